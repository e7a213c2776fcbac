/*
 * Turns the texts of a loads form into a LoadGenerator and back, shows a computed table in a grid
 * and writes its forces into the frame. In the reading direction each number goes through Read,
 * which ties a failed conversion to the Field it came from. Signs and ranges are not checked here:
 * a text of -5 is a number like another, and SeismicForces refuses bad seismic values later. The
 * choice flags decide which texts must be readable.
 */
#include "loads/LoadTexts.h"

#include <cstddef>

#include "runtime/Conversions.h"

namespace kivrel::loads {
namespace {

// A conversion error is rethrown as a LoadsError, with the input's name put before the original
// message.
double Read(const std::string& text, Field field, const std::string& what, char sep) {
    try {
        return StrToFloat(text, sep);
    } catch (const Error& e) {
        throw LoadsError(field, what + ": " + e.what());
    }
}

// A text that is not in use is not parsed at all, so leftovers in it cannot fail the reading.
std::optional<double> ReadIf(bool used, const std::string& text, Field field,
                             const std::string& what, char sep) {
    if (!used)
        return std::nullopt;
    return Read(text, field, what, sep);
}

// Only spaces count as blank, and an empty text does too; a tab does not.
bool Blank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

std::string Shown(const std::optional<double>& value, char sep) {
    return value ? FloatToStr(*value, sep) : std::string();
}

}  // namespace

LoadGenerator SeismicFromTexts(const SeismicTexts& t, char sep) {
    LoadGenerator g;
    g.kind = Kind::Seismic;
    SeismicLoads& s = g.seismic;
    // Checked before the loop, because the loop indexes the weights by the number of texts.
    if (t.weights.size() > static_cast<std::size_t>(MaxCount))
        throw LoadsError(Field::Weights, "more seismic weights than levels");
    for (std::size_t i = 0; i < t.weights.size(); ++i)
        s.weights[i] =
            Read(t.weights[i], Field::Weights,
                 "the seismic weight of level " + IntToStr(static_cast<std::int64_t>(i + 1)), sep);
    s.baseShear = ReadIf(t.byBaseShear, t.baseShear, Field::BaseShear, "the base shear V", sep);
    s.coefficient =
        ReadIf(!t.byBaseShear, t.coefficient, Field::Coefficient, "the coefficient C_s", sep);
    s.exponent = ReadIf(t.byExponent, t.exponent, Field::Exponent, "the exponent k", sep);
    // A given k switches the structure's period off, even if its flag is set.
    s.periodFromStructure = t.periodFromStructure && !t.byExponent;
    // T is needed to derive k or to work out the roof force, unless the structure supplies it.
    const bool periodInUse = (!t.byExponent || t.topForce) && !s.periodFromStructure;
    if (s.periodFromStructure) {
        // The caller resolves it from the structure.
    } else if (periodInUse || !Blank(t.period)) {
        // With k given and no roof force, T is optional: 0.8 is kept, while an unreadable text
        // just leaves the period unset. When T is in use the same failure goes on to the caller.
        try {
            s.period = Read(t.period, Field::Period, "the period T", sep);
        } catch (const LoadsError&) {
            if (periodInUse)
                throw;
        }
    }
    s.topForce = t.topForce;
    s.share = Read(t.share, Field::Share, "the frame's share s", sep);
    return g;
}

LoadGenerator WindFromTexts(const WindTexts& t, char sep) {
    LoadGenerator g;
    g.kind = Kind::Wind;
    WindLoads& w = g.wind;
    w.pressure = ReadIf(t.uniform, t.pressure, Field::Pressure, "the wind pressure p", sep);
    if (!t.uniform) {
        for (std::size_t i = 0; i < t.profile.size(); ++i) {
            const WindTexts::Point& p = t.profile[i];
            // Skipped rows still count in the numbering, so a message about point 3 means the
            // third row even if the second is blank.
            if (Blank(p.height) && Blank(p.pressure))
                continue;
            const std::string point =
                "point " + IntToStr(static_cast<std::int64_t>(i + 1)) + " of the wind profile";
            w.profile.push_back(
                {.height = Read(p.height, Field::Profile, point + ", height", sep),
                 .pressure = Read(p.pressure, Field::Profile, point + ", pressure", sep)});
        }
    }
    // The width has no default, so a blank text leaves it unset; the parapet below is read in
    // every case.
    if (!Blank(t.tributary))
        w.tributary = Read(t.tributary, Field::Tributary, "the tributary width b", sep);
    w.parapet = Read(t.parapet, Field::Parapet, "the parapet height", sep);
    return g;
}

SeismicTexts TextsOf(const SeismicLoads& s, int levels, char sep) {
    SeismicTexts t;
    // Zero weights show as empty texts only while V, C_s, k and T are all unset, as in a default
    // generator. Once one of them is given, a zero is a real input and is written out.
    const bool given = s.baseShear || s.coefficient || s.exponent || s.period;
    for (int i = 0; i < levels; ++i) {
        const double w = s.weights[static_cast<std::size_t>(i)];
        t.weights.push_back(given || w != 0 ? FloatToStr(w, sep) : std::string());
    }
    // With neither V nor C_s set this picks V, which matches the default of SeismicTexts.
    t.byBaseShear = !s.coefficient;
    t.baseShear = Shown(s.baseShear, sep);
    t.coefficient = Shown(s.coefficient, sep);
    t.byExponent = s.exponent.has_value();
    t.exponent = Shown(s.exponent, sep);
    t.period = Shown(s.period, sep);
    t.periodFromStructure = s.periodFromStructure;
    t.topForce = s.topForce;
    t.share = FloatToStr(s.share, sep);
    return t;
}

WindTexts TextsOf(const WindLoads& w, char sep) {
    WindTexts t;
    t.uniform = w.profile.empty();
    t.pressure = Shown(w.pressure, sep);
    for (const PressurePoint& p : w.profile)
        t.profile.push_back({FloatToStr(p.height, sep), FloatToStr(p.pressure, sep)});
    t.tributary = Shown(w.tributary, sep);
    t.parapet = FloatToStr(w.parapet, sep);
    return t;
}

// Row 0 holds the titles and column 0 the level numbers, so table cell (r, c) lands in grid row r
// + 1 and column c + 1. The titles therefore have to count one more than the values of a row.
void FillLoadsGrid(const LoadTable& table, units::FrameUnits units, StringTable& grid, char sep) {
    const std::vector<std::string> titles = ColumnTitles(table.kind, units);
    // Heights and weights are the inputs; the rest is worked out.
    const std::size_t inputs = 2;
    grid.SetColCount(static_cast<int>(titles.size()));
    grid.SetRowCount(static_cast<int>(table.rows.size()) + 1);
    for (std::size_t c = 0; c < titles.size(); ++c)
        grid.SetCell(static_cast<int>(c), 0, titles[c]);
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const int row = static_cast<int>(r) + 1;
        grid.SetCell(0, row, IntToStr(row));
        for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
            const double v = table.rows[r][c];
            grid.SetCell(static_cast<int>(c) + 1, row,
                         c < inputs ? FloatToStr(v, sep) : FormatFixed3(v, sep));
        }
    }
}

void StoreGeneratedLoads(FrameModel& frame, std::optional<LoadGenerator>& kept,
                         const LoadGenerator& generator, char sep) {
    // Generated first, because bad input throws here, before the frame or the kept generator is
    // touched.
    const LoadTable table = GenerateLoads(generator, frame);
    std::vector<std::string> texts;
    for (double f : table.forces)
        texts.push_back(FloatToStr(f, sep));
    // The forces go in by way of their texts, so the frame gets what the texts say rather than
    // every digit of the double. The generator is kept only after this has succeeded.
    StoreTexts(frame.ForceX, texts, sep);
    kept = generator;
}

}  // namespace kivrel::loads
