#pragma once

#include <array>
#include <string_view>

#include "model/FrameModel.h"
#include "model/FrameStructure.h"

namespace kivrel {

// Sign convention, one for every method:
// - members run from start to end: columns from top to bottom, beams from
//   left to right;
// - a bending moment is positive where the tension is on the right-hand side
//   of someone walking from start to end (beams: the bottom face, sagging
//   positive; columns: the left face);
// - shear V = (MEnd - MStart) / length, as no member carries a load along it;
// - axial force N is positive in tension;
// - the level forces act from left to right at column line 1 (a negative
//   force from right to left); the bases are fixed.
struct MemberForces {
    double MStart = 0;  // kg·m
    double MEnd = 0;    // kg·m
    double V = 0;       // kg
    double N = 0;       // kg
    friend bool operator==(const MemberForces&, const MemberForces&) = default;
};

// What a fixed base does to the frame: H positive to the right, V positive
// upwards, M positive counter-clockwise.
struct SupportReaction {
    double H = 0;  // kg
    double V = 0;  // kg
    double M = 0;  // kg·m
    friend bool operator==(const SupportReaction&, const SupportReaction&) = default;
};

using MemberRow = std::array<MemberForces, MaxCount>;

// The forces in every member of a frame by one method. Indexed as the
// frame's matrices: Columns[column line][storey], Beams[bay][level], both
// from the left and from the roof down; entries outside the counts are zero.
struct MemberTable {
    int CountX = 0;
    int CountY = 0;
    std::array<MemberRow, MaxCount> Columns{};
    std::array<MemberRow, MaxCount> Beams{};
    std::array<SupportReaction, MaxCount> Reactions{};  // one a column line
};

// The bending moment at the middle of every member, indexed as a table's
// members: where a table holds magnitudes its ends do not give it.
struct MemberMiddles {
    std::array<std::array<double, MaxCount>, MaxCount> Columns{};
    std::array<std::array<double, MaxCount>, MaxCount> Beams{};
};

enum class Method { Portal, Cantilever, Stiffness };

// "portal", "cantilever", "stiffness".
std::string_view MethodName(Method method);

}  // namespace kivrel
