#pragma once

#include <vector>

#include "frame/FrameInput.h"
#include "report/Document.h"

namespace kivrel {

// The report's account of the frame's load generator: its inputs in a
// paragraph, what follows from them, and its table a level from the roof.
// Inputs as the dialogs show them, results with three decimals and `sep`.
// Nothing for a frame without one.
std::vector<Block> LateralLoadsBlocks(const FrameInput& input, char sep);

}  // namespace kivrel
