/*
 * Converts member properties to the grids and choices of the sections dialog and back, in two
 * layouts: one value a storey, level or line, or one a member. SectionChoicesOf and the Fill
 * function write the text, and ReadSections checks it and returns new properties. Widening and
 * narrowing switch the layout on the grid texts alone, without going through the properties, so
 * edits not yet read are carried over. Both gather the texts they need before rewriting, because
 * source and target are the same grids. Grid cells are addressed column first, with headings in
 * row 0 and numbers in column 0.
 */
#include "editing/SectionTexts.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/Sections.h"
#include "runtime/Conversions.h"
#include "runtime/Errors.h"

namespace kivrel {
namespace {

// Writes the layout with one value a row; the column count is left to the caller, which sets it to
// 2 first.
void FillGrid(StringTable& grid, const char* corner, const char* heading, const Row& values,
              int rows, char sep) {
    grid.SetRowCount(rows + 1);
    grid.SetCell(0, 0, corner);
    grid.SetCell(1, 0, heading);
    for (int i = 1; i <= rows; ++i) {
        grid.SetCell(0, i, IntToStr(i));
        grid.SetCell(1, i, FloatToStr(values[static_cast<std::size_t>(i - 1)], sep));
    }
}

// A positive number, or the failure with the field's name before the
// conversion's own message.
double PositiveValue(const std::string& text, const std::string& field, char sep) {
    double value = 0;
    try {
        value = StrToFloat(text, sep);
    } catch (const Error& e) {
        throw Error(field + ": " + e.what());
    }
    // The test is negated so that a NaN, for which each comparison is false, is refused along with
    // zero and negative numbers.
    if (!(value > 0))
        throw Error(field + ": " + text + " is not greater than 0");
    return value;
}

// Builds each cell's label from what and row, as in "Column inertia, storey 3", for PositiveValue
// to put before a failure.
void ReadGrid(const StringTable& grid, Row& values, int rows, const char* what, const char* row,
              char sep) {
    for (int i = 1; i <= rows; ++i)
        values[static_cast<std::size_t>(i - 1)] =
            PositiveValue(grid.Cell(1, i), std::string(what) + ", " + row + " " + IntToStr(i), sep);
}

// A grid of a column a member: `corner` above the row numbers, the columns
// "Line 1" or "Bay 1" onwards, a row a storey or level.
void FillMemberGrid(StringTable& grid, const char* corner, const char* column, const Matrix& values,
                    int members, int rows, char sep) {
    // One column more than the members, since column 0 holds the row numbers.
    grid.SetColCount(members + 1);
    grid.SetRowCount(rows + 1);
    grid.SetCell(0, 0, corner);
    for (int k = 1; k <= members; ++k)
        grid.SetCell(k, 0, std::string(column) + " " + IntToStr(k));
    // The matrix is indexed member first and row second, each from 0, so grid cell (2, 3) shows
    // values[1][2].
    for (int i = 1; i <= rows; ++i) {
        grid.SetCell(0, i, IntToStr(i));
        for (int k = 1; k <= members; ++k)
            grid.SetCell(
                k, i,
                FloatToStr(values[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(i - 1)],
                           sep));
    }
}

void ReadMemberGrid(const StringTable& grid, Matrix& values, int members, int rows,
                    const char* what, const char* member, const char* row, char sep) {
    // Goes row by row, then across the members, so the first bad cell reported is the first in
    // reading order, although the matrix is stored member first.
    for (int i = 1; i <= rows; ++i)
        for (int k = 1; k <= members; ++k)
            values[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(i - 1)] =
                PositiveValue(grid.Cell(k, i),
                              std::string(what) + ", " + member + " " + IntToStr(k) + ", " + row +
                                  " " + IntToStr(i),
                              sep);
}

// Two cells say the same where their numbers are equal, or, not numbers,
// their texts.
bool Same(const std::string& a, const std::string& b, char sep) {
    // Equal texts match without a conversion, which lets two identical entries pass even when they
    // are not numbers.
    if (a == b)
        return true;
    try {
        return StrToFloat(a, sep) == StrToFloat(b, sep);
    } catch (const Error&) {
        // The texts already differ, so if either one is not a number the cells cannot count as the
        // same.
        return false;
    }
}

}  // namespace

SectionChoices SectionChoicesOf(const MemberProperties& p, units::FrameUnits units, char sep) {
    SectionChoices choices;
    if (p.Modulus) {
        choices.modulus = FloatToStr(p.Modulus->value, sep);
        choices.modulusUnit = std::string(units::Word(p.Modulus->unit));
    } else {
        // Without a modulus its text stays empty and just a unit is preselected, chosen by the
        // force unit.
        const bool imperial = units.force == units::Force::lb || units.force == units::Force::kip;
        choices.modulusUnit =
            std::string(units::Word(imperial ? units::Modulus::ksi : units::Modulus::GPa));
    }
    choices.inertiaUnit = units::InertiaWord(p.InertiaUnit);
    choices.areaUnit = units::AreaWord(p.AreaUnit);
    choices.driftLimit = FloatToStr(p.DriftLimit, sep);
    choices.bases = std::string(Word(p.bases));
    return choices;
}

void FillSectionGrids(const FrameModel& frame, const MemberProperties& p,
                      StringTable& columnInertia, StringTable& beamInertia,
                      StringTable& columnAreas, char sep, bool memberByMember) {
    // Both counts are checked before a grid is touched, because they size the grids and index the
    // value rows.
    CheckColumnLines(frame.CountX);
    CheckStoreys(frame.CountY);
    if (memberByMember) {
        const MemberSections m = MemberSectionsOf(p);
        FillMemberGrid(columnInertia, "storey", "Line", m.ColumnInertia, frame.CountX, frame.CountY,
                       sep);
        FillMemberGrid(beamInertia, "level", "Bay", m.BeamInertia, frame.CountX - 1, frame.CountY,
                       sep);
        FillMemberGrid(columnAreas, "storey", "Line", m.ColumnArea, frame.CountX, frame.CountY,
                       sep);
        return;
    }
    // Brings the grids back to a number column and a value column; they may still have the wider
    // member layout from an earlier fill.
    for (StringTable* grid : {&columnInertia, &beamInertia, &columnAreas})
        grid->SetColCount(2);
    FillGrid(columnInertia, "storey", "Columns I", p.ColumnInertia, frame.CountY, sep);
    FillGrid(beamInertia, "level", "Beams I", p.BeamInertia, frame.CountY, sep);
    // Areas go by column line in this layout, so the row count is CountX here and CountY for the
    // two inertia grids.
    FillGrid(columnAreas, "line", "Columns A", p.ColumnArea, frame.CountX, sep);
}

MemberProperties ReadSections(const FrameModel& frame, const MemberProperties& current,
                              const StringTable& columnInertia, const StringTable& beamInertia,
                              const StringTable& columnAreas, const SectionChoices& choices,
                              char sep, bool memberByMember) {
    CheckColumnLines(frame.CountX);
    CheckStoreys(frame.CountY);
    // The work is done on this copy, so a throw further down discards it and current stays
    // untouched. Entries beyond the counts come along with the copy.
    MemberProperties p = current;
    if (memberByMember) {
        // Starts from the current member values for the same reason: the grids overwrite just the
        // entries within the counts.
        MemberSections m = MemberSectionsOf(current);
        ReadMemberGrid(columnInertia, m.ColumnInertia, frame.CountX, frame.CountY, "Column inertia",
                       "line", "storey", sep);
        ReadMemberGrid(beamInertia, m.BeamInertia, frame.CountX - 1, frame.CountY, "Beam inertia",
                       "bay", "level", sep);
        ReadMemberGrid(columnAreas, m.ColumnArea, frame.CountX, frame.CountY, "Column area", "line",
                       "storey", sep);
        // Reached once the cells of the three grids have been converted and found positive, so p
        // receives them together.
        StoreMemberSections(p, m, frame.CountX, frame.CountY);
    } else {
        ReadGrid(columnInertia, p.ColumnInertia, frame.CountY, "Column inertia", "storey", sep);
        ReadGrid(beamInertia, p.BeamInertia, frame.CountY, "Beam inertia", "level", sep);
        ReadGrid(columnAreas, p.ColumnArea, frame.CountX, "Column area", "line", sep);
        // Drops member values copied from current, since the rows just read now describe the
        // sections.
        p.ByMember.reset();
    }

    const units::SectionUnit inertia = units::InertiaOf(choices.inertiaUnit);
    const units::SectionUnit area = units::AreaOf(choices.areaUnit);
    const auto modulusUnit = units::ModulusOf(choices.modulusUnit);
    // A known word can still carry no length, as "relative" does, so known is tested apart from
    // the length stored below.
    if (!inertia.known || !area.known || !modulusUnit)
        throw Error("Unknown unit");  // the combo boxes offer none
    p.InertiaUnit = inertia.length;
    p.AreaUnit = area.length;
    // Clears the modulus copied from current, so that an emptied field means no modulus and not
    // the old one.
    p.Modulus.reset();
    if (!choices.modulus.empty())
        p.Modulus =
            ElasticModulus{PositiveValue(choices.modulus, "Elastic modulus", sep), *modulusUnit};
    // The units depend on each other in a chain: areas in units need inertias in units, and those
    // need a modulus. Areas in cm2 with relative inertias are refused, as are inertias in cm4 with
    // an empty modulus; relative for both is accepted without one.
    if (p.InertiaUnit && !p.Modulus)
        throw Error("The second moments of area in " + choices.inertiaUnit +
                    " need the elastic modulus");
    if (p.AreaUnit && !p.InertiaUnit)
        throw Error("The column areas in " + choices.areaUnit +
                    " need the second moments of area in units too");
    // The drift limit has no empty case like the modulus: its text is always converted and must be
    // greater than 0.
    p.DriftLimit = PositiveValue(choices.driftLimit, "Drift limit", sep);
    if (!choices.bases.empty()) {
        const std::optional<Bases> bases = BasesNamed(choices.bases);
        if (!bases)
            throw Error("Unknown bases");  // the combo box offers none
        p.bases = *bases;
    }
    return p;
}

void WidenSectionGrids(const FrameModel& frame, StringTable& columnInertia,
                       StringTable& beamInertia, StringTable& columnAreas) {
    CheckColumnLines(frame.CountX);
    CheckStoreys(frame.CountY);
    const int nx = frame.CountX, ny = frame.CountY;
    // The texts are copied out first because widening writes over the cells they come from. They
    // are not converted, so an entry that is not a number survives the switch and is reported when
    // the grids are read.
    std::vector<std::string> ci, bi, ca;
    for (int i = 1; i <= ny; ++i) {
        ci.push_back(columnInertia.Cell(1, i));
        bi.push_back(beamInertia.Cell(1, i));
    }
    for (int c = 1; c <= nx; ++c)
        ca.push_back(columnAreas.Cell(1, c));
    // Lays out one grid for ny rows and asks text(k, i) for the entry of member k in row i.
    const auto widen = [ny](StringTable& grid, const char* corner, const char* column, int members,
                            auto text) {
        grid.SetColCount(members + 1);
        grid.SetRowCount(ny + 1);
        grid.SetCell(0, 0, corner);
        for (int k = 1; k <= members; ++k)
            grid.SetCell(k, 0, std::string(column) + " " + IntToStr(k));
        for (int i = 1; i <= ny; ++i) {
            grid.SetCell(0, i, IntToStr(i));
            for (int k = 1; k <= members; ++k)
                grid.SetCell(k, i, text(k, i));
        }
    };
    const auto at = [](const std::vector<std::string>& v, int k) {
        return v[static_cast<std::size_t>(k - 1)];
    };
    widen(columnInertia, "storey", "Line", nx, [&](int, int i) { return at(ci, i); });
    widen(beamInertia, "level", "Bay", nx - 1, [&](int, int i) { return at(bi, i); });
    // Areas are turned round: row k of the old grid becomes column k, repeated down the storeys.
    // With 4 lines and 2 storeys, 4 rows of one value become 2 rows of 4. The inertias above
    // ignore the member and repeat across the row instead.
    widen(columnAreas, "storey", "Line", nx, [&](int k, int) { return at(ca, k); });
}

void NarrowSectionGrids(const FrameModel& frame, StringTable& columnInertia,
                        StringTable& beamInertia, StringTable& columnAreas, char sep) {
    CheckColumnLines(frame.CountX);
    CheckStoreys(frame.CountY);
    const int nx = frame.CountX, ny = frame.CountY;
    // The three comparisons run before a cell is written, so a refusal leaves the member grids as
    // they are. Each cell is compared with the first of its row by number, so "12" and "12.0"
    // count as the same.
    for (int i = 1; i <= ny; ++i)
        for (int k = 2; k <= nx; ++k)
            if (!Same(columnInertia.Cell(k, i), columnInertia.Cell(1, i), sep))
                throw Error("Column inertia, storey " + IntToStr(i) +
                            ": the columns differ, so the storey cannot have one value");
    // There are nx - 1 bays, hence k < nx; with two column lines there is a single bay and nothing
    // to compare.
    for (int i = 1; i <= ny; ++i)
        for (int k = 2; k < nx; ++k)
            if (!Same(beamInertia.Cell(k, i), beamInertia.Cell(1, i), sep))
                throw Error("Beam inertia, level " + IntToStr(i) +
                            ": the beams differ, so the level cannot have one value");
    // Areas are compared down the storeys of one line, not across the lines, because the narrow
    // layout keeps one area a line.
    for (int k = 1; k <= nx; ++k)
        for (int i = 2; i <= ny; ++i)
            if (!Same(columnAreas.Cell(k, i), columnAreas.Cell(k, 1), sep))
                throw Error("Column area, line " + IntToStr(k) +
                            ": the storeys differ, so the line cannot have one value");
    // The first member's text stands for the group: where "12" and "12.0" matched, the one in
    // column 1, or in row 1 for areas, is kept as typed.
    std::vector<std::string> ci, bi, ca;
    for (int i = 1; i <= ny; ++i) {
        ci.push_back(columnInertia.Cell(1, i));
        bi.push_back(beamInertia.Cell(1, i));
    }
    for (int k = 1; k <= nx; ++k)
        ca.push_back(columnAreas.Cell(k, 1));
    const auto narrow = [](StringTable& grid, const char* corner, const char* heading,
                           const std::vector<std::string>& texts) {
        // The row count follows the texts, giving ny rows for the inertias and nx for the areas,
        // plus the heading.
        grid.SetColCount(2);
        grid.SetRowCount(static_cast<int>(texts.size()) + 1);
        grid.SetCell(0, 0, corner);
        grid.SetCell(1, 0, heading);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            grid.SetCell(0, static_cast<int>(i) + 1, IntToStr(static_cast<std::int64_t>(i) + 1));
            grid.SetCell(1, static_cast<int>(i) + 1, texts[i]);
        }
    };
    narrow(columnInertia, "storey", "Columns I", ci);
    narrow(beamInertia, "level", "Beams I", bi);
    narrow(columnAreas, "line", "Columns A", ca);
}

}  // namespace kivrel
