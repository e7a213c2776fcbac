#pragma once

#include <string>

#include "model/FrameModel.h"

namespace kivrel {

// Lateral-load analysis by the hand method: contraflexure at mid-height of
// every column and mid-span of every beam, storey shear shared by tributary
// width. Writes the four result matrices within the counts and nothing else.
// Throws FloatError at the first division by zero or overflow; the entries
// stored before it keep their new values.
void RunAnalysis(FrameModel& frame);

}  // namespace kivrel

namespace kivrel {

// RunAnalysis for the outputs that say where a frame fails: its FloatError
// then names the quantity that could not be computed ("portal method: the
// shear of storey 2 is beyond the range of a double"). The main window keeps
// RunAnalysis's own messages.
void RunAnalysisSayingWhere(FrameModel& frame);

// Which quantity of the analysis of `frame` (its inputs) fails, or `fallback`.
std::string AnalysisFault(const FrameModel& frame, const std::string& fallback);

}  // namespace kivrel
