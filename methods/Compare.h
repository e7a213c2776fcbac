#pragma once

#include <string>
#include <vector>

#include "methods/MemberTable.h"
#include "model/FrameStructure.h"
#include "units/Units.h"

namespace kivrel {

// Every member end's bending moment by the three methods side by side, with
// each hand method's difference from the stiffness analysis in kg·m and in
// per cent of the stiffness analysis's largest end moment, then one line per
// hand method with its largest difference. Text lines without line ends, in
// the 12-character fields of the result file, numbers with three decimals;
// the headings name the frame's units.
std::vector<std::string> ComparisonLines(const MemberTable& portal, const MemberTable& cantilever,
                                         const MemberTable& stiffness, char decimalSeparator,
                                         units::FrameUnits units);

// The three methods run on `input`, then ComparisonLines. Throws the first
// method's FloatError or MethodError.
std::vector<std::string> CompareMethods(const FrameStructure& input, char decimalSeparator);

}  // namespace kivrel
