/*
 * Turns the calls of a vector canvas into the text of a DXF drawing. Layer chooses where the
 * following shapes go; Polyline and Polygon check their points and hand them to Lines, which like
 * Text converts positions through Place and appends groups to entities_. Group and Real write the
 * pairs of a code line and a value line that the whole format consists of. Bytes wraps the
 * collected entities in a header and a table of layers. Pens and fills leave no colour or line
 * style in the output: a shape is told apart by its layer.
 */
#include "dxf/DxfCanvas.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <limits>
#include <string>

#include "runtime/Conversions.h"
#include "runtime/Errors.h"
#include "runtime/FloatText.h"

namespace kivrel {
namespace {

struct LayerInfo {
    DrawingLayer layer;
    const char* name;
    short colour;  // AutoCAD colour index
};

// Colours near the picture's inks: dark frame, red loads, green reactions,
// blue diagram, orange comparison.
constexpr std::array<LayerInfo, 7> kLayers{{
    {DrawingLayer::Frame, "FRAME", 7},
    {DrawingLayer::Loads, "LOADS", 1},
    {DrawingLayer::Reactions, "REACTIONS", 3},
    {DrawingLayer::Diagram, "DIAGRAM", 5},
    {DrawingLayer::DiagramCompared, "DIAGRAM-COMPARED", 30},
    {DrawingLayer::Labels, "LABELS", 7},
    {DrawingLayer::Dimensions, "DIMENSIONS", 8},
}};

// DXF of this age is not UTF-8: characters beyond ASCII are written \U+XXXX.
std::string DxfText(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        // The lead byte gives the sequence's length and its own payload bits, and each following
        // byte adds six more. For the bytes C3 A9 the length is 2, C3 leaves 3, and 3 x 64 + 0x29
        // gives \U+00E9. A continuation byte with no lead becomes the code of '?', and a sequence
        // cut off by the end of the text is written from the bits it has.
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            // A control character such as a line feed would end the value's line early and put all
            // later codes and values out of step.
            out += (c < 0x20) ? '?' : static_cast<char>(c);
            ++i;
            continue;
        }
        const int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        unsigned code = length == 1 ? 0x3F : c & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < utf8.size(); ++k)
            code = (code << 6) |
                   (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "\\U+%04X", code);
        out += buffer;
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// A rough measure for a canvas given none: DejaVu Sans's average advance.
TextExtent RoughMeasure(std::string_view text, const TextStyle& style) {
    return {0.6 * style.size * static_cast<double>(text.size()), 1.17 * style.size};
}

}  // namespace

std::string_view DxfLayerName(DrawingLayer layer) {
    for (const LayerInfo& info : kLayers)
        if (info.layer == layer)
            return info.name;
    // The background has no entry in the table and ends here.
    return "";
}

int DxfInsertionUnits(units::Length length) {
    switch (length) {
        case units::Length::m:
            return 6;
        case units::Length::cm:
            return 5;
        case units::Length::mm:
            return 4;
        case units::Length::ft:
            return 2;
        case units::Length::in:
            return 1;
    }
    return 0;
}

namespace {

// A group: its code right-aligned in three columns, then its value.
void Group(std::string& out, int code, std::string_view value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%3d\n", code);
    out += buffer;
    out += value;
    out += '\n';
}

// A 16-bit integer value, right-aligned in six columns.
void Group(std::string& out, int code, int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%6d", value);
    Group(out, code, std::string_view(buffer));
}

// A real value in the shortest form that reads back to the same double, with
// a point where it would otherwise read as a whole number.
void Real(std::string& out, int code, double value) {
    // Dividing by a very small scale can overflow a coordinate, and infinity or NaN has no form as
    // a DXF real. The throw can come in the middle of an entity, leaving its first groups in
    // entities_, so the canvas should be dropped after it.
    if (!std::isfinite(value))
        throw FloatError("Cannot make the DXF drawing: a coordinate lies beyond " +
                         ShortestText(std::numeric_limits<double>::max()) + ", the largest double");
    std::string text = ShortestText(value);
    if (text.find_first_of(".eE") == std::string::npos)
        text += ".0";
    Group(out, code, text);
}

}  // namespace

DxfCanvas::DxfCanvas(DxfPlacement placement, units::Length length, TextMeasure measure)
    : placement_(placement),
      measure_(measure ? std::move(measure) : TextMeasure(RoughMeasure)),
      insertionUnits_(DxfInsertionUnits(length)) {
    // Shapes drawn before the first call of Layer by the user of the canvas land on FRAME.
    Layer(DrawingLayer::Frame);
}

DxfCanvas::~DxfCanvas() = default;

void DxfCanvas::Layer(DrawingLayer layer) {
    layer_ = layer;
    // An empty name is the switch that Lines and Text test to draw nothing. It stays in force
    // until the next call of Layer.
    layerName_ = layer == DrawingLayer::Background ? "" : std::string(DxfLayerName(layer));
}

Point DxfCanvas::Place(Point p) const {
    // The subtraction is turned round for y because the two axes point opposite ways. With the
    // origin at (100, 500) and a scale of 50, the point (200, 400) becomes (2, 2). The scale must
    // not be zero.
    return {(p.x - placement_.origin.x) / placement_.scale,
            (placement_.origin.y - p.y) / placement_.scale};
}

void DxfCanvas::Lines(std::span<const Point> points, bool closed) {
    if (layerName_.empty())
        return;
    std::string& out = entities_;
    if (points.size() == 2 && !closed) {
        const Point a = Place(points[0]), b = Place(points[1]);
        Group(out, 0, "LINE");
        Group(out, 8, layerName_);
        Real(out, 10, a.x);
        Real(out, 20, a.y);
        Real(out, 30, 0);
        Real(out, 11, b.x);
        Real(out, 21, b.y);
        Real(out, 31, 0);
        return;
    }
    // A polyline's own point is its elevation, zero; then its vertices.
    Group(out, 0, "POLYLINE");
    Group(out, 8, layerName_);
    // Code 66 announces that vertices follow; they belong to this polyline until the SEQEND below,
    // so nothing else may be written in between.
    Group(out, 66, 1);
    Real(out, 10, 0);
    Real(out, 20, 0);
    Real(out, 30, 0);
    // The flag 1 makes the reader join the last vertex to the first, so the first point is not
    // repeated.
    Group(out, 70, closed ? 1 : 0);
    for (const Point& p : points) {
        const Point at = Place(p);
        Group(out, 0, "VERTEX");
        Group(out, 8, layerName_);
        Group(out, 70, 0);
        Real(out, 10, at.x);
        Real(out, 20, at.y);
        Real(out, 30, 0);
    }
    Group(out, 0, "SEQEND");
    Group(out, 8, layerName_);
}

void DxfCanvas::Polyline(std::span<const Point> points, const Pen&) {
    if (points.size() >= 2)
        Lines(points, false);
}

void DxfCanvas::Polygon(std::span<const Point> points, const Fill& fill,
                        const std::optional<Pen>& outline) {
    // An area whose edge is stroked after it would be drawn twice.
    if (points.size() < 3 || (fill.edgeStroked && !outline))
        return;
    Lines(points, true);
}

void DxfCanvas::Text(Point anchor, std::string_view text, const TextStyle& style) {
    if (layerName_.empty() || text.empty())
        return;
    std::string& out = entities_;
    const Point at = Place(anchor);
    // The numbers are DXF's justification codes: 0, 1, 2 from left to right, and 1, 2, 3 from
    // bottom to top.
    const int h = style.h == HAlign::Left ? 0 : style.h == HAlign::Center ? 1 : 2;
    const int v = style.v == VAlign::Top ? 3 : style.v == VAlign::Middle ? 2 : 1;
    Group(out, 0, "TEXT");
    Group(out, 8, layerName_);
    Group(out, 100, "AcDbText");
    Group(out, 1, DxfText(text));
    Real(out, 10, at.x);
    Real(out, 20, at.y);
    Real(out, 30, 0);
    // DXF's height is the capitals', about 0.73 of the font's size.
    Real(out, 40, 0.73 * style.size / placement_.scale);
    if (style.angle != 0)
        Real(out, 50, style.angle);
    // Left is the format's default for code 72, so it can be omitted, as the angle is when it is
    // zero.
    if (h != 0)
        Group(out, 72, h);
    // Justified text is placed by its second alignment point.
    Real(out, 11, at.x);
    Real(out, 21, at.y);
    Real(out, 31, 0);
    // The vertical justification belongs to a second AcDbText part, so the marker is repeated
    // before code 73.
    Group(out, 100, "AcDbText");
    Group(out, 73, v);
}

TextExtent DxfCanvas::MeasureText(std::string_view text, const TextStyle& style) {
    return measure_(text, style);
}

std::string DxfCanvas::Bytes() {
    // Builds a fresh string and leaves entities_ alone, so it can be called again after more
    // drawing. The layers come before the entities that refer to them by name, and the whole table
    // is written even for layers with no shapes.
    std::string out;
    Group(out, 0, "SECTION");
    Group(out, 2, "HEADER");
    Group(out, 9, "$INSUNITS");
    Group(out, 70, insertionUnits_);
    Group(out, 0, "ENDSEC");
    Group(out, 0, "SECTION");
    Group(out, 2, "TABLES");
    Group(out, 0, "TABLE");
    Group(out, 2, "LAYER");
    Group(out, 70, static_cast<int>(kLayers.size()));
    for (const LayerInfo& info : kLayers) {
        Group(out, 0, "LAYER");
        Group(out, 70, 0);
        Group(out, 6, "CONTINUOUS");
        Group(out, 2, info.name);
        Group(out, 62, info.colour);
    }
    Group(out, 0, "ENDTAB");
    Group(out, 0, "ENDSEC");
    Group(out, 0, "SECTION");
    Group(out, 2, "ENTITIES");
    out += entities_;
    Group(out, 0, "ENDSEC");
    Group(out, 0, "EOF");
    return out;
}

}  // namespace kivrel
