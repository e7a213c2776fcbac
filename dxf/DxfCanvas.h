#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "preview/VectorCanvas.h"
#include "units/Units.h"

namespace kivrel {

// How wide and high a text is in drawing units; a DXF file keeps no font,
// so the placing of labels measures as the picture does.
using TextMeasure = std::function<TextExtent(std::string_view text, const TextStyle& style)>;

// The layer of a DXF drawing that holds a part: "FRAME", "LOADS",
// "REACTIONS", "DIAGRAM", "DIAGRAM-COMPARED", "LABELS", "DIMENSIONS"; the
// background has none.
std::string_view DxfLayerName(DrawingLayer layer);

// The $INSUNITS code of a length unit: m 6, cm 5, mm 4, ft 2, in 1.
int DxfInsertionUnits(units::Length length);

// Where a drawing lies in the DXF file: drawing units per unit of length,
// and the point of the drawing that becomes the DXF's origin. DXF's y points
// up, the drawing's down.
struct DxfPlacement {
    double scale = 1;
    Point origin;
};

// The vector canvas as a DXF drawing: two-point lines as LINE,
// longer ones as POLYLINE, areas as closed polylines (an area whose edge the
// drawing strokes anyway is left to that stroke), texts as TEXT with their
// alignment and angle. Every part on its layer; the background is not drawn.
// Every real in the shortest form that reads back to the same double (a CAD
// library of floats would round to six digits and lose the range of a
// double's exponent).
class DxfCanvas : public VectorCanvas {
public:
    DxfCanvas(DxfPlacement placement, units::Length length, TextMeasure measure);
    ~DxfCanvas() override;
    DxfCanvas(const DxfCanvas&) = delete;
    DxfCanvas& operator=(const DxfCanvas&) = delete;

    void Polyline(std::span<const Point> points, const Pen& pen) override;
    void Polygon(std::span<const Point> points, const Fill& fill,
                 const std::optional<Pen>& outline) override;
    void Text(Point anchor, std::string_view text, const TextStyle& style) override;
    TextExtent MeasureText(std::string_view text, const TextStyle& style) override;
    void Layer(DrawingLayer layer) override;

    // The DXF file of what was drawn so far, LF line ends.
    std::string Bytes();

private:
    void Lines(std::span<const Point> points, bool closed);
    Point Place(Point p) const;

    DxfPlacement placement_;
    TextMeasure measure_;
    int insertionUnits_ = 0;
    DrawingLayer layer_ = DrawingLayer::Frame;
    std::string layerName_;  // "" for the background, which is not drawn
    std::string entities_;   // the ENTITIES section's groups so far
};

}  // namespace kivrel
