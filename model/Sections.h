#pragma once

#include "model/FrameStructure.h"

namespace kivrel {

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
SectionsInUse SectionsOf(const FrameStructure& input);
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
