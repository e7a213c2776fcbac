#pragma once

#include "model/FrameStructure.h"

namespace kivrel {

// The section values the stiffness analysis works with, in the frame's units:
// E in force per length squared and the inertias in length to the fourth
// when the inertias are absolute; otherwise E = 1 and the relative values, so
// that only their ratios count, as they always have. Areas in length squared
// when absolute.
struct SectionsInUse {
    bool absoluteInertia = false;
    bool absoluteArea = false;  // only with absolute inertias
    double modulus = 1.0;
    Row ColumnInertia{};
    Row BeamInertia{};
    Row ColumnArea{};
};
SectionsInUse SectionsOf(const FrameStructure& input);

// Whether the frame's sections make real displacements: E and absolute
// second moments of area.
bool HasRealSections(const MemberProperties& properties);

}  // namespace kivrel
