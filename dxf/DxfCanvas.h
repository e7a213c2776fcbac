#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "preview/VectorCanvas.h"
#include "units/Units.h"

class dimeModel;
class dimeLayer;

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

// The vector canvas as a DXF drawing through dime: two-point lines as LINE,
// longer ones as POLYLINE, areas as closed polylines (an area whose edge the
// drawing strokes anyway is left to that stroke), texts as TEXT with their
// alignment and angle. Every part on its layer; the background is not drawn.
// dime holds numbers as floats: a coordinate beyond their range throws
// FloatError naming the limit rather than being written as inf or 0.0.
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

    // The DXF file of what was drawn so far. Throws kivrel::Error when dime
    // cannot write it.
    std::string Bytes();

private:
    void Lines(std::span<const Point> points, bool closed);

    DxfPlacement placement_;
    TextMeasure measure_;
    std::unique_ptr<dimeModel> model_;
    DrawingLayer layer_ = DrawingLayer::Frame;
    const dimeLayer* dimeLayer_ = nullptr;
};

}  // namespace kivrel
