#pragma once

#include "frame/FrameInput.h"
#include "units/Units.h"

namespace kivrel {

// The frame in other units, the same frame: every bay width and storey
// height times the length factor, every level force times the force factor,
// all twenty entries, and the load generator's forces, lengths and
// pressures. Section properties keep their own unit words, so they
// stay as they are. The results are left alone; they need a new analysis.
void ConvertFrame(FrameInput& input, units::FrameUnits to);

// The units dialog's OK: converted, the frame stays the same frame; not
// converted, every number stays and now means the new units.
void ChangeUnits(FrameInput& input, units::FrameUnits to, bool convert);

}  // namespace kivrel
