#pragma once

#include "frame/FrameInput.h"
#include "report/Document.h"

namespace kivrel {

// Whether the frame carries a dead or live load anywhere.
bool HasGravityLoads(const FrameInput& input);

// After the lateral sections, numbered on from `sectionsBefore`: the
// gravity loads, the combinations and the envelope of the members by the
// stiffness analysis with the hand methods' envelope (the approximate
// method for D and L, the portal method for W) beside it and the
// difference. Nothing for a frame without gravity loads. Returns the
// number of the last section then written.
int AppendGravityReport(Document& document, const FrameInput& input, int sectionsBefore,
                        char decimalSeparator);

}  // namespace kivrel
