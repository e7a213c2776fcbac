#include "batch/BatchPicture.h"

#include "batch/GuiSession.h"
#include "outputs/Outputs.h"
#include "render/PictureWriter.h"

namespace kivrel {

void WriteBatchPicture(const FrameInput& input, const PictureRequest& request,
                       char decimalSeparator) {
    const PictureDiagram picture = MakePictureDiagram(
        input,
        {request.quantity, request.method, request.compareWith, request.width, request.caseName},
        decimalSeparator);
    GuiSession gui;
    SavePicture(
        request.path, picture.width, picture.height,
        [&picture](VectorCanvas& canvas, double width, double height) {
            DrawDiagram(canvas, picture.input, width, height);
        },
        picture.title);
}

}  // namespace kivrel
