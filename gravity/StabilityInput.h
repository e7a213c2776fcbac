#pragma once

#include <optional>
#include <string>

#include "model/FrameModel.h"

namespace kivrel {

// What a frame file says of its second-order effects: the combination
// studied (none: the first of the frame's combinations with a lateral
// factor) and the leaning loads, one a level from the roof in the frame's
// force unit, factored by the combination's dead-load factor.
struct StabilityInput {
    std::optional<std::string> Combination;
    Row LeaningLoads{};
    friend bool operator==(const StabilityInput&, const StabilityInput&) = default;
};

}  // namespace kivrel
