#pragma once

#include <string>

#include "frame/FrameInput.h"
#include "results/StringTable.h"
#include "units/Units.h"

// The texts of the sections dialog, filled from the frame's properties and
// read back into new ones. Column 1 of each grid holds the values, below the
// heading row, as in the spacing grids.
namespace kivrel {

// What the dialog shows beside its grids: the elastic modulus (empty without
// one) and the unit words of its combo boxes, and the drift limit.
struct SectionChoices {
    std::string modulus;
    std::string modulusUnit;  // "GPa", ...
    std::string inertiaUnit;  // "relative", "cm4", ...
    std::string areaUnit;     // "relative", "cm2", ...
    std::string driftLimit;
    std::string bases;  // "fixed", "pinned"; empty keeps the frame's
};

// The choices of the frame's properties, in the units they were given in; a
// frame without a modulus offers GPa, or ksi when its forces are pounds or kips.
SectionChoices SectionChoicesOf(const MemberProperties& properties, units::FrameUnits units,
                                char sep);

// sgColumnInertia a row a storey, sgBeamInertia a row a level, sgColumnAreas
// a row a column line, every value as FloatToStr writes it. Member by
// member, sgColumnInertia and sgColumnAreas have a column a column line
// ("Line 1", ...) and a row a storey, sgBeamInertia a column a bay ("Bay 1",
// ...) and a row a level.
void FillSectionGrids(const FrameModel& frame, const MemberProperties& properties,
                      StringTable& columnInertia, StringTable& beamInertia,
                      StringTable& columnAreas, char sep, bool memberByMember = false);

// The properties the dialog describes: every value in use read and checked
// first, so that a failure, whose message names the cell or the field,
// leaves nothing stored. Entries beyond the counts keep their values.
MemberProperties ReadSections(const FrameModel& frame, const MemberProperties& current,
                              const StringTable& columnInertia, const StringTable& beamInertia,
                              const StringTable& columnAreas, const SectionChoices& choices,
                              char sep, bool memberByMember = false);

// "Member by member" checked: the grids one a storey, level and line become
// the member grids, each row's text copied across (an area down its line).
void WidenSectionGrids(const FrameModel& frame, StringTable& columnInertia,
                       StringTable& beamInertia, StringTable& columnAreas);
// Unchecked: back to one a storey, level and line. Refused (Error naming the
// first storey, level or line whose members differ) before anything changes.
void NarrowSectionGrids(const FrameModel& frame, StringTable& columnInertia,
                        StringTable& beamInertia, StringTable& columnAreas, char sep);

}  // namespace kivrel
