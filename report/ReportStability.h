#pragma once

#include <string>
#include <vector>

#include "frame/FrameInput.h"
#include "report/Document.h"

namespace kivrel {

// The report's section on second-order effects, headed `heading`, for a
// frame with real sections and gravity loads: how they are found, the
// storeys' table of the combination studied, the critical load factor and
// a picture of θ and the drifts; for an unstable frame its critical load
// factor alone. Nothing for a frame without real sections or gravity.
std::vector<Block> StabilityBlocks(const FrameInput& input, const std::string& heading,
                                   char decimalSeparator);

}  // namespace kivrel
