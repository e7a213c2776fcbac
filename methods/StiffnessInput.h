#pragma once

// What the stiffness analysis asks of its input before it assembles the
// system, and the member stiffnesses both the assembly and those checks use.
#include <cmath>
#include <cstddef>
#include <string>

#include "methods/Methods.h"
#include "model/FrameStructure.h"
#include "model/Sections.h"

namespace kivrel::detail {

[[noreturn]] inline void RefuseStiffness(const std::string& cause) {
    throw MethodError("stiffness analysis: " + cause);
}

inline std::string Numbered(const char* what, std::size_t k) {
    return std::string(what) + " " + std::to_string(k + 1);
}

// The end moments of a prismatic member, E = 1, from its end rotations and
// the sideways movement of its start relative to its end (slope-deflection):
// near = 4I/L, far = 2I/L, sway = 6I/L², shear = 12I/L³.
struct MemberStiffness {
    double near = 0;
    double far = 0;
    double sway = 0;
    double shear = 0;
};

inline MemberStiffness StiffnessOf(double inertia, double length) {
    const double perLength = inertia / length;
    return {4.0 * perLength, 2.0 * perLength, 6.0 * perLength / length,
            12.0 * perLength / length / length};
}

inline bool Finite(const MemberStiffness& k) {
    return std::isfinite(k.near) && std::isfinite(k.sway) && std::isfinite(k.shear);
}

// Every length longer than zero, every inertia positive, every stiffness
// within the range of a double; each refusal names the member.
void CheckInput(const FrameStructure& input, const SectionsInUse& given);

// With absolute areas: every area positive, every axial stiffness EA/h
// within the range of a double.
void CheckAreas(const FrameStructure& input, const SectionsInUse& given,
                const SectionsInUse& sections);

// The members' I/L from the most flexible to the stiffest: why a system
// cannot be solved to enough digits.
std::string StiffnessRange(const FrameStructure& input, const SectionsInUse& given);

}  // namespace kivrel::detail
