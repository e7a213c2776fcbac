#pragma once

#include <string>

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

// RunAnalysis for the outputs that say where a frame fails: its FloatError
// then names the quantity that could not be computed ("portal method: the
// shear of storey 2 leaves the range of a double"). The main window keeps
// RunAnalysis's own messages.
void RunAnalysisSayingWhere(FrameModel& frame, PortalOptions options = {});

// Which quantity of the analysis of `frame` (its inputs) fails, or `fallback`.
std::string AnalysisFault(const FrameModel& frame, PortalOptions options,
                          const std::string& fallback);

}  // namespace kivrel
