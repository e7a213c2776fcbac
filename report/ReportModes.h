#pragma once

#include <string>
#include <vector>

#include "frame/FrameInput.h"
#include "report/Document.h"

namespace kivrel {

// The report's section on the periods and modes, headed `heading`: the
// model, the modes' table, the first three shapes drawn and the periods
// compared; nothing for a frame without seismic weights or real sections.
std::vector<Block> ModesBlocks(const FrameInput& input, const std::string& heading,
                               char decimalSeparator);

// The response spectrum's section: the spectrum drawn with the periods, the
// rule, the storeys' table against the static shears and the base shears
// compared; nothing for a frame without a spectrum or without modes.
std::vector<Block> SpectrumBlocks(const FrameInput& input, const std::string& heading,
                                  char decimalSeparator);

}  // namespace kivrel
