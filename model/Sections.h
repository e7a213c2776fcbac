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

// Whether the frame's sections make real displacements: E and absolute
// second moments of area.
bool HasRealSections(const MemberProperties& properties);

}  // namespace kivrel
