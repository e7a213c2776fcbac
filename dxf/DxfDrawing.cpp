/*
 * Lays a frame out as for a picture and records that drawing on a DxfCanvas, whose placement
 * undoes the picture's scale so that the frame comes out in its own lengths. Both drawing
 * functions follow the same path: size, placement, canvas, drawing, bytes.
 */
#include "dxf/DxfDrawing.h"

#include "runtime/FileBytes.h"

namespace kivrel {

DxfPlacement DxfPlacementOf(const FrameModel& frame, double width, double height) {
    const DiagramLayout layout = ComputeDiagramLayout(frame, width, height);
    // A frame with no length at all keeps a scale that divides.
    const double scale = layout.scale > 0 ? layout.scale : 1.0;
    return {scale, {layout.X[0], layout.Y[static_cast<std::size_t>(layout.storeys)]}};
}

std::string DiagramDxf(const DiagramInput& input, const TextMeasure& measure) {
    const double width = kDxfLayoutWidth;
    const double height = DiagramPictureHeight(input.frame, kDxfLayoutWidth);
    // The placement and the drawing must get the same width and height, or the origin and scale
    // would belong to another layout.
    DxfCanvas canvas(DxfPlacementOf(input.frame, width, height), input.units.length, measure);
    DrawDiagram(canvas, input, width, height);
    return canvas.Bytes();
}

std::string FrameDrawingDxf(const FrameModel& frame, units::FrameUnits units, char decimalSeparator,
                            const TextMeasure& measure, Bases bases) {
    const double width = kDxfLayoutWidth;
    const double height = DiagramPictureHeight(frame, kDxfLayoutWidth);
    DxfCanvas canvas(DxfPlacementOf(frame, width, height), units.length, measure);
    DrawFrameDrawing(canvas, frame, width, height, decimalSeparator, units, bases);
    return canvas.Bytes();
}

void SaveDiagramDxf(const std::string& path, const DiagramInput& input,
                    const TextMeasure& measure) {
    // The text is complete before the file is touched, so an error while drawing leaves the file
    // alone.
    SaveFileBytes(path, DiagramDxf(input, measure));
}

}  // namespace kivrel
