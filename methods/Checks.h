#pragma once

#include <string>
#include <vector>

#include "methods/MemberTable.h"
#include "model/FrameModel.h"
#include "model/Framing.h"
#include "units/Units.h"

namespace kivrel {

// The equilibrium the method rests on, recomputed from the inputs and the
// results of an analysis, so a user can see it balance. References are
// worked in extended precision; a difference is result minus reference.
struct EquilibriumChecks {
    struct Storey {
        double columnSum = 0;  // the storey's column shears added up
        double shear = 0;      // the forces at the levels above the storey's base
        double difference = 0;
    };
    struct Level {
        std::vector<double> beamShears;  // one a bay, from the left
        double share = 0;                // the shear every beam carries by tributary sharing
        double difference = 0;           // the beam shear farthest from the share, less it
    };
    std::vector<Storey> storeys;  // from the top
    std::vector<Level> levels;    // from the roof
    // Moments at a joint: the columns above and below less the beams left and
    // right. The largest in magnitude, and where (numbers from 1).
    double jointResidual = 0;
    int jointColumnLine = 1;
    int jointLevel = 1;
};

// `frame` holds the results of a successful RunAnalysis with `options`.
// The beams' share by tributary width is checked only where the columns
// were shared so (no levels otherwise); on pinned bases the ground storey's
// columns bring their whole V h into the lowest level's joints.
// Throws FloatError "Floating point overflow" if a reference exceeds a double.
EquilibriumChecks CheckEquilibrium(const FrameModel& frame, PortalOptions options = {});

// The checks as text lines, without line ends, in the 12-character fields
// of the result file; values with three decimals, differences in full; the
// headings name the frame's units.
std::vector<std::string> EquilibriumLines(const EquilibriumChecks& checks, char decimalSeparator,
                                          units::FrameUnits units);

// The equilibrium of a member table, whichever method made it, against the
// frame's inputs: what any table must satisfy, whatever its assumptions.
struct MemberChecks {
    std::vector<EquilibriumChecks::Storey> storeys;  // the columns' V against the storey shear
    // Moments at a joint in the table's convention, read as the columns
    // above and below less the beams left and right; the largest, and where.
    double jointResidual = 0;
    int jointColumnLine = 1;
    int jointLevel = 1;
    // The columns' N of each storey added up: no vertical load, so zero.
    std::vector<double> axialSums;  // from the top
    // About the foot of column line 1: the overturning moment of the level
    // forces (clockwise) against the moment of the support reactions
    // (counter-clockwise); the difference is the reactions' less the forces'.
    double forcesMoment = 0;
    double reactionsMoment = 0;
    double baseDifference = 0;
};

// Throws FloatError "Floating point overflow" if a reference exceeds a double.
MemberChecks CheckMembers(const FrameModel& frame, const MemberTable& table);

// The lines that --check adds after the result table for `method`. For the
// portal method `frame` holds a successful RunAnalysis, whose checks come
// first, as they always have, followed by the vertical and base balance of
// `table`; for the others, every check of `table` under a heading naming it.
std::vector<std::string> MethodCheckLines(Method method, const FrameModel& frame,
                                          const MemberTable& table, char decimalSeparator,
                                          units::FrameUnits units, PortalOptions options = {});

}  // namespace kivrel
