/*
 * Throws the three floating point errors with their fixed messages and finishes a message for the
 * error box.
 */
#include "runtime/Errors.h"

namespace kivrel {

void ThrowZeroDivide() {
    throw FloatError(kZeroDivideMessage);
}
void ThrowInvalidOp() {
    throw FloatError(kInvalidOpMessage);
}
void ThrowOverflow() {
    throw FloatError(kOverflowMessage);
}

std::string ErrorReportText(const std::string& message) {
    std::string text = message;
    // The cast makes bytes above 127 sort above the full stop even where char is signed.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

}  // namespace kivrel
