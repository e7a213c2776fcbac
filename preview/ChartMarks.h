#pragma once

#include "preview/VectorCanvas.h"

namespace kivrel {

// The pixel size of a chart's labels; titles are larger.
inline constexpr double kChartLabelSize = 11;

// A chart's text: its ink, its anchor, its size and weight.
inline TextStyle ChartTextStyle(Color color, HAlign h, VAlign v, double size = kChartLabelSize,
                                bool bold = false) {
    TextStyle s;
    s.color = color;
    s.size = size;
    s.bold = bold;
    s.h = h;
    s.v = v;
    return s;
}

// A chart's bar: a rectangle filled and outlined with a one-pixel line.
inline void ChartBar(VectorCanvas& canvas, double left, double top, double right, double bottom,
                     Color fill, Color ink) {
    const Point corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    canvas.Polygon(corners, Fill{fill, true}, Pen{ink, 1.0, LineStyle::Solid});
}

}  // namespace kivrel
