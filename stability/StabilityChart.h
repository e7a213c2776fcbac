#pragma once

#include "preview/VectorCanvas.h"
#include "stability/Stability.h"

namespace kivrel {

// Every storey, the top storey at the top: on the left its θ as a bar with
// its value, on the right its first-order drift and its second-order drift
// as two bars side by side.
void DrawStabilityChart(VectorCanvas& canvas, const StabilityTable& table, double width,
                        double height);

}  // namespace kivrel
