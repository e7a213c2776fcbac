#pragma once

#include "model/FrameModel.h"
#include "model/Framing.h"

namespace kivrel {

// Lateral-load analysis by the hand method: contraflexure at mid-height of
// every column and mid-span of every beam, storey shear shared by tributary
// width (or interior columns twice exterior ones). On pinned bases the
// ground storey's columns inflect at the pins, and their moment is the one
// at the head, V h. Writes the four result matrices within the counts and
// nothing else. Throws FloatError at the first division by zero or
// overflow; the entries stored before it keep their new values.
void RunAnalysis(FrameModel& frame, PortalOptions options = {});

}  // namespace kivrel
