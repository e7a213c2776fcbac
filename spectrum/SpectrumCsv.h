#pragma once

#include <string>
#include <vector>

#include "spectrum/Spectrum.h"
#include "units/Units.h"

namespace kivrel {

// The spectrum analysis as kivrel-batch writes it:
// level,height_L,displacement_D,drift_D,storey_shear_F,overturning_FL,elf_storey_shear_F,
// one line a level from the roof, numbers in their shortest exact form.
std::vector<std::string> SpectrumCsvLines(const SpectrumResult& result, units::FrameUnits units);

}  // namespace kivrel
