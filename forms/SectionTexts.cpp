/*
 * Carries the member properties to the section dialog's texts and back. FillSectionGrids and
 * SectionChoicesOf write the stored values out; ReadSections parses the same grids and choices
 * into a new set of properties or throws an Error that names the field. Both directions must use
 * the same decimal separator and the same grid layout, with headings in row 0 and column 0.
 */
#include "forms/SectionTexts.h"

#include <cstddef>
#include <optional>
#include <string>

#include "runtime/Conversions.h"
#include "runtime/Errors.h"

namespace kivrel {
namespace {

// One row is added for the headings, so value i - 1 stands in grid row i: with three storeys the
// grid gets four rows, and values[0] goes to row 1. The values must hold at least that many
// elements.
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
        // The caller's field name goes in front, so a bad cell reads like "Column inertia, storey
        // 2: " followed by the conversion's message.
        throw Error(field + ": " + e.what());
    }
    // Written as a negation so that a NaN is refused too; a test for value <= 0 would let it
    // through.
    if (!(value > 0))
        throw Error(field + ": " + text + " is not greater than 0");
    return value;
}

// Stops at the first bad cell, with the rows before it already written. ReadSections therefore
// passes in a copy.
void ReadGrid(const StringTable& grid, Row& values, int rows, const char* what, const char* row,
              char sep) {
    for (int i = 1; i <= rows; ++i)
        values[static_cast<std::size_t>(i - 1)] =
            PositiveValue(grid.Cell(1, i), std::string(what) + ", " + row + " " + IntToStr(i), sep);
}

}  // namespace

SectionChoices SectionChoicesOf(const MemberProperties& p, units::FrameUnits units, char sep) {
    SectionChoices choices;
    if (p.Modulus) {
        choices.modulus = FloatToStr(p.Modulus->value, sep);
        choices.modulusUnit = std::string(units::Word(p.Modulus->unit));
    } else {
        // With no modulus stored its text stays empty, but a unit is still proposed: ksi when
        // forces are in lb or kip, GPa otherwise.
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
                      StringTable& columnAreas, char sep) {
    // Both counts set how many values are read from the rows below, so they are checked first.
    CheckColumnLines(frame.CountX);
    CheckStoreys(frame.CountY);
    FillGrid(columnInertia, "storey", "Columns I", p.ColumnInertia, frame.CountY, sep);
    FillGrid(beamInertia, "level", "Beams I", p.BeamInertia, frame.CountY, sep);
    FillGrid(columnAreas, "line", "Columns A", p.ColumnArea, frame.CountX, sep);
}

MemberProperties ReadSections(const FrameModel& frame, const MemberProperties& current,
                              const StringTable& columnInertia, const StringTable& beamInertia,
                              const StringTable& columnAreas, const SectionChoices& choices,
                              char sep) {
    CheckColumnLines(frame.CountX);
    CheckStoreys(frame.CountY);
    // Starting from a copy keeps what the dialog does not edit, such as portalShear, and leaves
    // the current properties untouched if a later step throws.
    MemberProperties p = current;
    ReadGrid(columnInertia, p.ColumnInertia, frame.CountY, "Column inertia", "storey", sep);
    ReadGrid(beamInertia, p.BeamInertia, frame.CountY, "Beam inertia", "level", sep);
    ReadGrid(columnAreas, p.ColumnArea, frame.CountX, "Column area", "line", sep);

    const units::SectionUnit inertia = units::InertiaOf(choices.inertiaUnit);
    const units::SectionUnit area = units::AreaOf(choices.areaUnit);
    const auto modulusUnit = units::ModulusOf(choices.modulusUnit);
    if (!inertia.known || !area.known || !modulusUnit)
        throw Error("Unknown unit");  // the combo boxes offer none
    // A choice can be known and yet have no length unit. The optional is then empty, and the
    // demands below do not apply to it.
    p.InertiaUnit = inertia.length;
    p.AreaUnit = area.length;
    // The copy brought the old modulus along; clearing it lets an empty text mean that there is
    // none.
    p.Modulus.reset();
    if (!choices.modulus.empty())
        p.Modulus =
            ElasticModulus{PositiveValue(choices.modulus, "Elastic modulus", sep), *modulusUnit};
    // The units build on each other: areas in units need inertias in units, and those need a
    // modulus.
    if (p.InertiaUnit && !p.Modulus)
        throw Error("The second moments of area in " + choices.inertiaUnit +
                    " need the elastic modulus");
    if (p.AreaUnit && !p.InertiaUnit)
        throw Error("The column areas in " + choices.areaUnit +
                    " need the second moments of area in units too");
    p.DriftLimit = PositiveValue(choices.driftLimit, "Drift limit", sep);
    // An empty text keeps the bases copied from the current properties.
    if (!choices.bases.empty()) {
        const std::optional<Bases> bases = BasesNamed(choices.bases);
        if (!bases)
            throw Error("Unknown bases");  // the combo box offers none
        p.bases = *bases;
    }
    return p;
}

}  // namespace kivrel
