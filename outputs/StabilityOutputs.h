#pragma once

#include <string>
#include <vector>

#include "frame/FrameInput.h"

namespace kivrel {

// The CSV of --stability: the storeys of the combination studied.
std::vector<std::string> StabilityLines(const FrameInput& input);

// The CSV of --buckling: α_cr exactly and estimated.
std::vector<std::string> BucklingLines(const FrameInput& input);

// The member CSV of --second-order: the second-order forces of the case or
// combination `caseName` (empty: the combination studied). An unknown name
// throws CaseNameError naming the choices.
std::vector<std::string> SecondOrderMemberLines(const FrameInput& input,
                                                const std::string& caseName);

}  // namespace kivrel
