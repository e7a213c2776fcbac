#pragma once

#include <string_view>

namespace kivrel {

// The face the pictures are drawn in, DejaVu Sans without kerning, measured
// as the Qt canvas measures it, so that a picture drawn without Qt places
// every label where Qt's places it. Exact at the pixel sizes of the
// diagrams (11 and 13, regular and bold), scaled from the nearest otherwise.
struct FaceMetrics {
    double height = 0;  // the line's height
    double ascent = 0;  // from its top to the baseline
};

FaceMetrics FaceMetricsOf(int pixels, bool bold);

// The advance of UTF-8 text: the sum of its characters' advances.
double TextAdvance(std::string_view text, int pixels, bool bold);

}  // namespace kivrel
