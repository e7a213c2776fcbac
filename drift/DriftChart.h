#pragma once

#include "drift/Drift.h"
#include "preview/VectorCanvas.h"

namespace kivrel {

// The drift ratio of every storey as horizontal bars, the top storey at the
// top: the stiffness analysis's solid and the estimate's beside it, the
// limit 1/N as a dashed line across them, each bar's ratio as 1/N at its end.
void DrawDriftChart(VectorCanvas& canvas, const DriftResult& drift, double width, double height);

// The height that suits a chart of this width for this many storeys.
int DriftChartHeight(int storeys, int width);

}  // namespace kivrel
