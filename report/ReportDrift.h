#pragma once

#include <string>
#include <vector>

#include "frame/FrameInput.h"
#include "report/Document.h"

namespace kivrel {

// The report's drift section for a frame with real sections, headed
// `heading`: what is computed and how, the drift table, the chart of the
// ratios against the limit and the roof's displacement; where the drift
// cannot be had, why. Nothing for a frame without real sections.
std::vector<Block> DriftBlocks(const FrameInput& input, const std::string& heading,
                               char decimalSeparator);

}  // namespace kivrel
