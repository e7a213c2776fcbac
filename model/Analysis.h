#pragma once

#include "model/FrameModel.h"

namespace kivrel {

// Lateral-load analysis by the hand method: contraflexure at mid-height of
// every column and mid-span of every beam, storey shear shared by tributary
// width. Writes the four result matrices within the counts and nothing else.
// Throws FloatError at the first division by zero or overflow; the entries
// stored before it keep their new values.
void RunAnalysis(FrameModel& frame);

}  // namespace kivrel
