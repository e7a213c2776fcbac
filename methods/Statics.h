#pragma once

#include <string>

#include "methods/MemberTable.h"
#include "model/FrameModel.h"

// What every method shares once its moments and shears are known: the axial
// forces and the reactions that the equilibrium of the joints leaves no
// choice about, and the last look at the table before it is handed out.
namespace kivrel::detail {

// Column axial forces from the vertical balance of each joint, top down: the
// column below a joint carries that above, less the shear of the beam on its
// right, plus that of the beam on its left.
void ColumnAxialForces(MemberTable& table);

// Beam axial forces from the horizontal balance of each joint, walking every
// level from the left: the level's force enters at column line 1, the shear
// of the column above pushes the joint one way and that of the column below
// the other.
void BeamAxialForces(const FrameModel& frame, MemberTable& table);

// The fixed bases' reactions from the columns of the lowest storey.
void SupportReactions(MemberTable& table);

// From finite inputs a non-finite entry can only come from an overflow on the
// way: throws FloatError "Floating point overflow" then. Negative zeros become
// zeros, so that no "-0" is ever written.
void Finish(MemberTable& table);

// A number in a refusal's message, with "." whatever the regional settings;
// "NaN" or "INF" for what a frame file never gives but a caller might.
std::string MessageNumber(double value);

// The table's counts and zero entries, for the frame's counts once checked.
MemberTable EmptyTable(const FrameModel& frame);

}  // namespace kivrel::detail
