#pragma once

#include <string>
#include <vector>

#include "gravity/CaseTable.h"
#include "gravity/GravityInput.h"
#include "model/FrameStructure.h"

namespace kivrel {

// The equilibrium of a load case's or combination's member table against
// the frame's loads, the lateral forces times `wind` and the beam loads
// dead · D + live · L: differences are the table's less the loads'.
struct CaseChecks {
    struct Storey {
        double columnShear = 0;  // the columns' shears added up
        double shear = 0;        // the lateral forces above the storey's base
        double axial = 0;        // the columns' compression added up (minus their N)
        double gravity = 0;      // the beams' loads above the storey's base
    };
    std::vector<Storey> storeys;  // from the top
    // Moments at a joint: the columns above and below less the beams left
    // and right; the largest in magnitude, and where (numbers from 1).
    double jointResidual = 0;
    int jointColumnLine = 1;
    int jointLevel = 1;
};
CaseChecks CheckCase(const FrameStructure& input, const GravityInput& gravity,
                     const CaseTable& table, const Combination& factors);

// A case's table that misses one of these balances by more than 1e-9 of the
// largest value entering it (a column's shear enters by the end moments at
// its joints over its height, an axial force by the beams' shears, a joint
// by the table's largest moment) lost its digits to arithmetic a double
// cannot hold: throws MethodError "WHO: ..." naming the storey or joint.
// Without `storeyShears` the column shears are not held to the storey
// shear: the approximate method does not balance them where a storey's
// columns differ in I/h.
void RefuseUnbalancedCase(const std::string& who, const FrameStructure& input,
                          const GravityInput& gravity, const CaseTable& table,
                          const Combination& factors, bool storeyShears = true);

// The checks as lines in the result file's 12-character fields, the
// heading naming the case.
std::vector<std::string> CaseCheckLines(const CaseChecks& checks, const std::string& caseName,
                                        char decimalSeparator, units::FrameUnits units);

}  // namespace kivrel
