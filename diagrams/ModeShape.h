#pragma once

#include <cstddef>

#include "frame/FrameInput.h"
#include "preview/VectorCanvas.h"

namespace kivrel {

// Mode `index` (from 0) of the frame drawn on a width by height area: the
// undeformed frame thin beneath, the members bent through the mode's level
// sways and joint rotations to the scale stated in the title, and the
// shape's value at every level beyond the last column line. Throws what
// ModeDeflection throws.
void DrawModeShape(VectorCanvas& canvas, const FrameInput& input, std::size_t index, double width,
                   double height, char decimalSeparator);

}  // namespace kivrel
