// The session's lateral loads, gravity loads and combinations dialogs,
// through the plain functions the desktop's dialogs call.
#include <cstddef>

#include "editing/GravityTexts.h"
#include "gravity/StabilityKeys.h"
#include "loads/LoadTable.h"
#include "loads/LoadTexts.h"
#include "results/StringTable.h"
#include "runtime/Conversions.h"
#include "units/Units.h"
#include "web/Session.h"
#include "web/SessionText.h"

namespace kivrel::web {
namespace {

// The newline is part of the flag, so callers add none after it; a second one would shift every
// value that follows by a line.
std::string Flag(bool on) {
    return on ? "1\n" : "0\n";
}

// A line past the end reads as empty text, so a short list from the page becomes blank fields
// instead of a read outside the vector.
std::string Line(const std::vector<std::string>& values, std::size_t k) {
    return k < values.size() ? values[k] : std::string();
}

// The generator the dialog's texts describe, read as its OK reads them.
loads::LoadGenerator GeneratorOf(const std::string& kind, const std::string& values,
                                 const std::string& weights, const std::string& profile, char sep) {
    // The positions are fixed and match what LoadsTexts writes after its kind line: 0 to 7 are the
    // seismic values, 8 to 11 the wind ones. Both sets are expected whatever the kind, so a value
    // added to one place must be added to the other.
    const std::vector<std::string> v = Lines(values);
    // Every kind but the exact word "wind" is read as seismic.
    if (kind == "wind") {
        loads::WindTexts t;
        t.uniform = Line(v, 8) == "1";
        t.pressure = Line(v, 9);
        for (const std::string& point : Lines(profile)) {
            // "4\t0.8" gives the height "4" and the pressure "0.8". Without a tab the whole line
            // is the height and the pressure is empty.
            const std::size_t tab = point.find('\t');
            t.profile.push_back({point.substr(0, tab),
                                 tab == std::string::npos ? std::string() : point.substr(tab + 1)});
        }
        t.tributary = Line(v, 10);
        t.parapet = Line(v, 11);
        return loads::WindFromTexts(t, sep);
    }
    loads::SeismicTexts t;
    t.byBaseShear = Line(v, 0) == "1";
    t.baseShear = Line(v, 1);
    t.coefficient = Line(v, 2);
    t.byExponent = Line(v, 3) == "1";
    t.exponent = Line(v, 4);
    t.period = Line(v, 5);
    t.topForce = Line(v, 6) == "1";
    t.share = Line(v, 7);
    t.weights = Lines(weights);
    return loads::SeismicFromTexts(t, sep);
}

// Unlike CombinationRows this includes column 0, and a firstRow of 0 brings the headings along.
std::string Rows(const StringTable& grid, int firstRow) {
    std::string text;
    for (int row = firstRow; row < grid.RowCount(); ++row) {
        for (int col = 0; col < grid.ColCount(); ++col)
            text += (col > 0 ? "\t" : "") + grid.Cell(col, row);
        text += '\n';
    }
    return text;
}

std::string CombinationRows(const std::vector<Combination>& combinations, char sep) {
    MemoryTable grid;
    FillCombinationGrid(combinations, grid, sep);
    std::string text;
    // Row 0 holds the headings and column 0 the row's number, so both are skipped; columns 1 to 4
    // are the name and the D, L and W factors.
    for (int row = 1; row < grid.RowCount(); ++row)
        text += grid.Cell(1, row) + '\t' + grid.Cell(2, row) + '\t' + grid.Cell(3, row) + '\t' +
                grid.Cell(4, row) + '\n';
    return text;
}

}  // namespace

std::string Session::LoadsTexts() const {
    // A frame without a stored generator shows the texts of a default one, so the dialog has a
    // value for each field.
    const loads::LoadGenerator shown = described_.loads.value_or(loads::LoadGenerator{});
    const loads::SeismicTexts s = loads::TextsOf(shown.seismic, frame_.CountY, separator_);
    const loads::WindTexts w = loads::TextsOf(shown.wind, separator_);
    std::string text = shown.kind == loads::Kind::Wind ? "wind\n" : "seismic\n";
    // Both kinds' values are written whichever is chosen, in the order GeneratorOf indexes. Lines
    // that seem to lack a newline end in a Flag, which brings its own.
    text += Flag(s.byBaseShear) + s.baseShear + '\n' + s.coefficient + '\n' + Flag(s.byExponent) +
            s.exponent + '\n' + s.period + '\n' + Flag(s.topForce) + s.share + '\n' +
            Flag(w.uniform) + w.pressure + '\n' + w.tributary + '\n' + w.parapet + "\n\f";
    for (const std::string& weight : s.weights)
        text += weight + '\n';
    text += '\f';
    for (const loads::WindTexts::Point& p : w.profile)
        text += p.height + '\t' + p.pressure + '\n';
    return text + '\f' + std::string(units::Word(described_.units.force)) + '\n' +
           std::string(units::Word(described_.units.length)) + '\n' +
           units::PressureWord(described_.units) + '\n';
}

std::string Session::LoadsTable(const std::string& kind, const std::string& values,
                                const std::string& weights, const std::string& profile) const {
    try {
        // The table is worked from the texts alone and nothing is kept, so the page can call this
        // while the user is still editing.
        const loads::LoadTable table =
            loads::GenerateLoads(GeneratorOf(kind, values, weights, profile, separator_), frame_);
        MemoryTable grid;
        loads::FillLoadsGrid(table, described_.units, grid, separator_);
        return Rows(grid, 0);
    } catch (const std::exception& e) {
        return "!" + ErrorReportText(e.what());
    }
}

std::string Session::StoreLoads(const std::string& kind, const std::string& values,
                                const std::string& weights, const std::string& profile) {
    return Reported([&] {
        // The generator is read while the arguments are evaluated, before StoreGeneratedLoads
        // starts, so texts that cannot be read leave both the forces and the stored generator
        // untouched.
        loads::StoreGeneratedLoads(frame_, described_.loads,
                                   GeneratorOf(kind, values, weights, profile, separator_),
                                   separator_);
    });
}

std::string Session::Gravity() const {
    MemoryTable dead, live;
    FillGravityGrids(frame_, described_.gravity, described_.units, dead, live, separator_);
    // From row 0, so the heading goes out with the values. StoreGravity expects the level lines
    // only, without that heading.
    const auto column = [](const StringTable& grid) {
        std::string text;
        for (int i = 0; i < grid.RowCount(); ++i)
            text += grid.Cell(1, i) + '\n';
        return text;
    };
    return column(dead) + '\f' + column(live);
}

std::string Session::StoreGravity(const std::string& dead, const std::string& live) {
    return Reported([&] {
        MemoryTable deadGrid, liveGrid;
        // Filling from the current loads gives both tables their shape and headings; the values
        // below are then replaced.
        FillGravityGrids(frame_, described_.gravity, described_.units, deadGrid, liveGrid,
                         separator_);
        const std::vector<std::string> d = Lines(dead), l = Lines(live);
        // Level row i takes line i - 1 of each text. The dead grid's row count serves for both, so
        // the two must be laid out alike, and a missing line clears its level.
        for (int i = 1; i < deadGrid.RowCount(); ++i) {
            deadGrid.SetCell(1, i, Line(d, static_cast<std::size_t>(i - 1)));
            liveGrid.SetCell(1, i, Line(l, static_cast<std::size_t>(i - 1)));
        }
        described_.gravity =
            ReadGravity(frame_, described_.gravity, deadGrid, liveGrid, separator_);
    });
}

std::string Session::Combinations() const {
    return CombinationRows(described_.gravity.Combinations, separator_);
}

std::string Session::DefaultCombinationsText() const {
    // Only shows the defaults; they become the frame's own when the page sends them back through
    // StoreCombinations.
    return CombinationRows(DefaultCombinations(), separator_);
}

std::string Session::StoreCombinations(const std::string& rows) {
    return Reported([&] {
        const std::vector<std::string> lines = Lines(rows);
        MemoryTable grid;
        // Number, name, D, L and W, under one heading row: the layout CombinationRows reads.
        grid.SetColCount(5);
        grid.SetRowCount(static_cast<int>(lines.size()) + 1);
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const int row = static_cast<int>(k) + 1;
            grid.SetCell(0, row, IntToStr(row));
            std::size_t from = 0;
            for (int col = 1; col <= 4; ++col) {
                // For "A\t1.2\t1.6" the cells are "A", "1.2", "1.6" and an empty one. With no tab
                // left, the count passed to substr is huge and is cut at the line's end; `from`
                // then stands at the line's size, where substr still gives empty text. Anything
                // after a fourth tab is dropped.
                const std::size_t tab = lines[k].find('\t', from);
                grid.SetCell(col, row, lines[k].substr(from, tab - from));
                from = tab == std::string::npos ? lines[k].size() : tab + 1;
            }
        }
        described_.gravity.Combinations = ReadCombinations(grid, separator_);
        // Has to follow the assignment, because the studied combination is matched with the new
        // list and not the one just replaced.
        KeepStudiedCombination(described_.stability, described_.gravity);
    });
}

}  // namespace kivrel::web
