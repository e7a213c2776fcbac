#pragma once

#include <optional>

#include "units/Units.h"

namespace kivrel {

// The units new frames come in, kept in the user's settings (QSettings,
// organisation and application "kivrel"); none until the user chose some.
std::optional<units::FrameUnits> StoredDefaultUnits();
void StoreDefaultUnits(units::FrameUnits units);

}  // namespace kivrel
