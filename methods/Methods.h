#pragma once

#include <string>

#include "methods/MemberTable.h"
#include "model/FrameModel.h"
#include "model/FrameStructure.h"
#include "runtime/Errors.h"

namespace kivrel {

// A method that cannot give forces for this frame: the message names the
// cause (a zero span, a zero height, a singular system...).
class MethodError : public Error {
public:
    using Error::Error;
};

// The portal method's member table from the values of a successful
// RunAnalysis on `analysed` (with the same bases), with signs, shears and
// axial forces added.
MemberTable PortalMembers(const FrameModel& analysed, Bases bases = Bases::Fixed);

// The portal method's options from a frame's properties.
PortalOptions PortalOptionsOf(const MemberProperties& properties);

// The cantilever method: column axial forces proportional to area times
// distance from the centroid of the column areas.
MemberTable CantileverMembers(const FrameStructure& input);

// The exact linear-elastic answer for rigid joints, fixed or pinned bases,
// each member its own section, and axially rigid beams (one sway a level:
// the floor is a diaphragm), and the displacements it rests on. Columns are axially rigid unless
// their areas are absolute (with E and absolute inertias): then each joint also moves vertically
// and the columns shorten and lengthen by N h / (E A). With the elastic modulus and absolute second
// moments of area the sways are in the frame's length unit and the rotations in radians. With
// relative inertias E is taken as 1: displacements are then in force times length cubed and
// rotations in force times length squared, divided by E·I of a member of relative inertia 1, so
// only their shape is meant.
struct StiffnessSolution {
    MemberTable members;
    Row Sway{};  // horizontal displacement of each level, from the roof, positive to the right
    Matrix Rotation{};  // [column line][level] joint rotation, positive counter-clockwise
    // [column line][level] vertical displacement of each joint, positive
    // upwards; zero where the columns are axially rigid.
    Matrix Vertical{};
    // Rotation of each pinned base, positive counter-clockwise; zero where
    // the bases are fixed.
    Row BaseRotation{};
};
StiffnessSolution StiffnessAnalysis(const FrameStructure& input);

// Loads on the joints of a frame: a horizontal force a level (to the right,
// at the level's diaphragm), and at every joint a moment (counter-clockwise)
// and a vertical force (upwards), [column line][level].
struct JointLoads {
    Row Horizontal{};
    Matrix Moment{};
    Matrix Vertical{};
};

// Any method on the frame of `input` (its results ignored): the portal
// method runs RunAnalysis on a copy first. Throws FloatError or MethodError.
MemberTable RunMethod(Method method, const FrameStructure& input);

}  // namespace kivrel
