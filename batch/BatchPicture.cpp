#include "batch/BatchPicture.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "batch/BatchGravity.h"
#include "batch/GuiSession.h"
#include "diagrams/DiagramSession.h"
#include "dxf/DxfDrawing.h"
#include "methods/Methods.h"
#include "model/Analysis.h"
#include "render/PictureWriter.h"
#include "render/QtVectorCanvas.h"

namespace kivrel {

void WriteBatchPicture(const FrameInput& input, const PictureRequest& request,
                       char decimalSeparator) {
    FrameInput analysed = input;
    RunAnalysis(analysed.frame);
    DiagramSession session(analysed);
    session.SetQuantity(request.quantity);
    session.SetMethod(request.method);
    session.SetCompare(request.compareWith);
    const std::vector<std::string> cases = session.CaseChoices();
    if (std::find(cases.begin(), cases.end(), request.caseName) == cases.end())
        throw CaseNameError(CaseChoicesMessage(request.caseName, cases));
    session.SetCase(request.caseName);
    for (const std::optional<Method> method :
         {std::optional(session.ShownMethod()), session.ComparedMethod()})
        if (method && !session.Outcome(*method).result)
            throw MethodError(session.Outcome(*method).error);
    const DiagramInput diagram = session.Input(decimalSeparator);
    if (session.ShownCase() != "W" && !diagram.loaded)
        throw MethodError(session.Status(decimalSeparator));
    GuiSession gui;
    if (PictureFormatOf(request.path) == PictureFormat::Dxf) {
        // Labels are placed as on a picture, measured in the picture's font.
        QtVectorCanvas fonts;
        SaveDiagramDxf(request.path, diagram,
                       [&fonts](std::string_view text, const TextStyle& style) {
                           return fonts.MeasureText(text, style);
                       });
        return;
    }
    const int height = DiagramPictureHeight(analysed.frame, request.width);
    SavePicture(
        request.path, request.width, height,
        [&diagram](VectorCanvas& canvas, double width, double height) {
            DrawDiagram(canvas, diagram, width, height);
        },
        "KIVREL " + std::string(QuantityName(request.quantity)) + " diagram");
}

}  // namespace kivrel
