/*
 * Builds the diagram from the frame and the request, then writes it by one of two routes, chosen
 * by the format of the request's path: a DXF drawing, or a picture painted through a VectorCanvas.
 */
#include "batch/BatchPicture.h"

#include <string_view>

#include "batch/GuiSession.h"
#include "dxf/DxfDrawing.h"
#include "outputs/Outputs.h"
#include "render/PictureWriter.h"
#include "render/QtVectorCanvas.h"

namespace kivrel {

void WriteBatchPicture(const FrameInput& input, const PictureRequest& request,
                       char decimalSeparator) {
    const PictureDiagram picture = MakePictureDiagram(
        input,
        {request.quantity, request.method, request.compareWith, request.width, request.caseName},
        decimalSeparator);
    // Made after the diagram, so an analysis that throws never starts Qt, and before either
    // branch, since measuring and drawing text both need the application object.
    GuiSession gui;
    if (PictureFormatOf(request.path) == PictureFormat::Dxf) {
        // Labels are placed as on a picture, measured in the picture's font.
        QtVectorCanvas fonts;
        SaveDiagramDxf(request.path, picture.input,
                       [&fonts](std::string_view text, const TextStyle& style) {
                           return fonts.MeasureText(text, style);
                       });
        return;
    }
    SavePicture(
        request.path, picture.width, picture.height,
        [&picture](VectorCanvas& canvas, double width, double height) {
            DrawDiagram(canvas, picture.input, width, height);
        },
        picture.title);
}

}  // namespace kivrel
