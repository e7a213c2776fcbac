#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "preview/VectorCanvas.h"

namespace kivrel {

// A vector canvas that writes an SVG document in plain C++, laid out as
// the Qt canvas's SVG pictures are: the same elements (polyline, path, rect,
// text) at the same coordinates with the same pens, fills and fonts, texts
// measured with the same metrics (TextMetrics.h). Drawing units are the
// view box's, one a pixel at 96 dpi.
class SvgCanvas : public VectorCanvas {
public:
    SvgCanvas(int width, int height, std::string title, std::string description);

    void Polyline(std::span<const Point> points, const Pen& pen) override;
    void Polygon(std::span<const Point> points, const Fill& fill,
                 const std::optional<Pen>& outline) override;
    void Text(Point anchor, std::string_view text, const TextStyle& style) override;
    TextExtent MeasureText(std::string_view text, const TextStyle& style) override;

    // The whole document so far, closed.
    std::string Document() const;

private:
    // Opens a group of these attributes unless the open one has them.
    void Group(const std::string& attributes);
    void Stroke(std::span<const Point> points, const Pen& pen, bool close);

    int width_;
    int height_;
    std::string title_;
    std::string description_;
    std::string body_;
    std::string group_;
};

// A number as the SVG writer writes coordinates: six significant digits,
// no trailing zeros ("177.252", "1058.75", "20.0625" as "20.0625").
std::string SvgNumber(double value);

}  // namespace kivrel
