#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>
#include <string_view>

#include "preview/Canvas.h"

namespace kivrel {

// Coordinates of a drawing in its own units: x to the right, y downward, one
// unit a pixel at 96 dpi. A picture writer maps them onto its device.
struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// An axis-aligned box; left <= right and top <= bottom.
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
    // Boxes that only touch do not overlap.
    bool Overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    bool Contains(const Box& inner) const {
        return inner.left >= left && inner.right <= right && inner.top >= top &&
               inner.bottom <= bottom;
    }
    bool Contains(Point p) const {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }
    friend bool operator==(const Box&, const Box&) = default;
};

enum class LineStyle { Solid, Dashed };

struct Pen {
    Color color = clBlack;
    double width = 1.0;
    LineStyle style = LineStyle::Solid;
};

struct Fill {
    Color color = clWhite;
    // The drawing strokes a line along the area's edge afterwards, so a
    // raster device may fill it unsmoothed, which is much faster.
    bool edgeStroked = false;
};

// Where the anchor of a text lies on its box, before the box is turned.
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    Color color = clBlack;
    double size = 11;  // the font's pixel size
    bool bold = false;
    HAlign h = HAlign::Left;
    VAlign v = VAlign::Top;
    double angle = 0;  // degrees, counter-clockwise about the anchor
};

// What a part of a drawing shows, for devices that keep the parts apart
// (a CAD drawing's layers); the background is what a picture paints under
// the drawing.
enum class DrawingLayer {
    Background,
    Frame,
    Loads,
    Reactions,
    Diagram,
    DiagramCompared,
    Labels,
    Dimensions
};

// The box a text takes: its advance and the font's line height.
struct TextExtent {
    double width = 0;
    double height = 0;
};

// The drawing operations of diagrams and other figures that are meant to be
// read rather than counted in pixels: real coordinates, pens of any width,
// dashes, filled areas and texts placed by an anchor. The preview keeps
// its own pixel-exact Canvas.
class VectorCanvas {
public:
    virtual ~VectorCanvas() = default;
    // An open line through the points; fewer than two draw nothing.
    virtual void Polyline(std::span<const Point> points, const Pen& pen) = 0;
    // A closed area, filled, then outlined when an outline is given; fewer than three points draw
    // nothing.
    virtual void Polygon(std::span<const Point> points, const Fill& fill,
                         const std::optional<Pen>& outline) = 0;
    // One line of text (UTF-8) in the style's colour and font, placed by its anchor.
    virtual void Text(Point anchor, std::string_view text, const TextStyle& style) = 0;
    // The extent that Text gives the same text in the same font.
    virtual TextExtent MeasureText(std::string_view text, const TextStyle& style) = 0;
    // What the drawing operations that follow show; pictures ignore it.
    virtual void Layer(DrawingLayer) {}
};

// The top-left corner of a text's box, unturned, relative to its anchor.
inline Point TextOrigin(TextExtent extent, const TextStyle& style) {
    const double x = style.h == HAlign::Left     ? 0.0
                     : style.h == HAlign::Center ? -extent.width / 2
                                                 : -extent.width;
    const double y = style.v == VAlign::Top      ? 0.0
                     : style.v == VAlign::Middle ? -extent.height / 2
                                                 : -extent.height;
    return {x, y};
}

// The box that a text of this extent covers on the drawing, turned as the style says.
inline Box TextBounds(Point anchor, TextExtent extent, const TextStyle& style) {
    const Point origin = TextOrigin(extent, style);
    const double radians = style.angle * std::numbers::pi / 180.0;
    // Counter-clockwise on the page, whose y points down.
    const double c = std::cos(radians), s = std::sin(radians);
    const Point corners[] = {{origin.x, origin.y},
                             {origin.x + extent.width, origin.y},
                             {origin.x, origin.y + extent.height},
                             {origin.x + extent.width, origin.y + extent.height}};
    Box box{anchor.x, anchor.y, anchor.x, anchor.y};
    bool first = true;
    for (const Point& p : corners) {
        const double x = anchor.x + p.x * c + p.y * s;
        const double y = anchor.y - p.x * s + p.y * c;
        if (first) {
            box = {x, y, x, y};
            first = false;
        }
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y);
    }
    return box;
}

}  // namespace kivrel
