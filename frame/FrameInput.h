#pragma once

#include <optional>

#include "gravity/GravityInput.h"
#include "gravity/StabilityInput.h"
#include "loads/LoadGenerator.h"
#include "loads/ModalInput.h"
#include "model/FrameStructure.h"

namespace kivrel {

// Everything a frame file describes: the frame (results zero), its units and
// its properties, the description its level forces may be generated from,
// and its gravity loads. The analyses take the structure alone.
struct FrameInput : FrameStructure {
    std::optional<loads::LoadGenerator> loads = std::nullopt;
    GravityInput gravity = {};
    std::optional<PeriodFormula> periodFormula = std::nullopt;
    SpectrumInput spectrum = {};
    // The level forces wait for the generator's period from the structure,
    // which the modes resolve (no `forces` in the file).
    bool forcesPending = false;
    StabilityInput stability = {};
};

}  // namespace kivrel
