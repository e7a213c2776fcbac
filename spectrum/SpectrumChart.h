#pragma once

#include <vector>

#include "loads/ModalInput.h"
#include "preview/VectorCanvas.h"

namespace kivrel {

// Sa against T on a width by height area, the modes' periods marked on the
// curve ("T1", "T2", ...), axes in s and g with round ticks.
void DrawSpectrumChart(VectorCanvas& canvas, const SpectrumInput& spectrum,
                       const std::vector<double>& periods, double width, double height,
                       char decimalSeparator);

}  // namespace kivrel
