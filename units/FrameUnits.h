#pragma once

#include "model/FrameInput.h"
#include "units/Units.h"

namespace kivrel {

// The frame in other units, the same frame: every bay width and storey
// height times the length factor, every level force times the force factor,
// all twenty entries, and the load generator's forces, lengths and
// pressures. Section properties keep their own unit words, so they
// stay as they are. The results are left alone; they need a new analysis.
void ConvertFrame(FrameInput& input, units::FrameUnits to);

// The units dialog's OK: converted, the frame stays the same frame; not
// converted, every number stays and now means the new units.
void ChangeUnits(FrameInput& input, units::FrameUnits to, bool convert);

// The start-up frame's round values in other units: bays of 4 m, 400 cm,
// 4000 mm, 12 ft or 144 in; storeys of 3 m, 300 cm, 3000 mm, 10 ft or
// 120 in; level forces of 1000 kg, 10000 N, 10 kN, 1 tf, 2000 lb or 2 kip.
struct StartUpValues {
    double bay;
    double height;
    double force;
};
StartUpValues StartUpValuesIn(units::FrameUnits units);

// The section values the stiffness analysis works with, in the frame's units:
// E in force per length squared and the inertias in length to the fourth
// when the inertias are absolute; otherwise E = 1 and the relative values, so
// that only their ratios count, as they always have. Areas in length squared
// when absolute.
// Every member its own: ColumnInertia and ColumnArea [column line][storey],
// BeamInertia [bay][level].
struct SectionsInUse {
    bool absoluteInertia = false;
    bool absoluteArea = false;  // only with absolute inertias
    double modulus = 1.0;
    Matrix ColumnInertia{};
    Matrix BeamInertia{};
    Matrix ColumnArea{};
};

// Whether the first `count` entries of a storey's or level's members (entry
// [k][s]) are all equal: such a storey keeps the arithmetic, and so the
// numbers to the last bit, of sections given one a storey.
bool Uniform(const Matrix& members, int count, int storey);
SectionsInUse SectionsOf(const FrameInput& input);
// The same members with the values as given, unconverted: what a message
// about a section quotes.
SectionsInUse GivenSections(const MemberProperties& properties);
// Every member's section as given, from the rows where the frame has them
// one a storey, level and line.
MemberSections MemberSectionsOf(const MemberProperties& properties);

// Whether the sections of the first `columnLines` lines and `storeys`
// storeys are the same across every storey (columns), level (beams) and
// down every line (areas): the frame can then give them one a storey,
// level and line.
bool ColumnInertiaUniform(const MemberSections& m, int columnLines, int storeys);
bool BeamInertiaUniform(const MemberSections& m, int columnLines, int storeys);
bool ColumnAreaUniform(const MemberSections& m, int columnLines, int storeys);

// Stores every member's section: one a storey, level and line (ByMember
// left empty) where all three allow it, else member by member. The rows
// take the first member of each storey, level and line either way.
void StoreMemberSections(MemberProperties& properties, const MemberSections& members,
                         int columnLines, int storeys);

// Whether the frame's sections make real displacements: E and absolute
// second moments of area.
bool HasRealSections(const MemberProperties& properties);

}  // namespace kivrel
