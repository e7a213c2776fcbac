#pragma once

#include <optional>
#include <string>

#include "diagrams/Diagram.h"
#include "frame/FrameInput.h"
#include "methods/MemberTable.h"

namespace kivrel {

// What --picture draws.
struct PictureRequest {
    std::string path;  // its extension names the format
    Quantity quantity = Quantity::Moment;
    Method method = Method::Portal;
    std::optional<Method> compareWith;
    int width = 1200;            // the height follows the frame
    std::string caseName = "W";  // or D, L, a combination, Envelope
};

// Analyses the frame, runs the methods and writes the diagram picture as the
// diagrams window's File, Export Picture... does, with no display: without
// an application object one is made for the drawing, on Qt's offscreen
// platform unless QT_QPA_PLATFORM names another. Throws the analysis's
// FloatError, MethodError with the message of a method that cannot solve
// the frame, or the save's FileError; nothing is written then.
void WriteBatchPicture(const FrameInput& input, const PictureRequest& request,
                       char decimalSeparator);

}  // namespace kivrel
