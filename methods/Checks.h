#pragma once

#include <string>
#include <vector>

#include "model/FrameModel.h"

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

// `frame` holds the results of a successful RunAnalysis.
// Throws FloatError "Floating point overflow" if a reference exceeds a double.
EquilibriumChecks CheckEquilibrium(const FrameModel& frame);

// The checks as text lines, without line ends, in the 12-character fields
// of the result file; values with three decimals, differences in full.
std::vector<std::string> EquilibriumLines(const EquilibriumChecks& checks, char decimalSeparator);

}  // namespace kivrel
