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
    // The frame file's line that named the combination, for its message
    // once the combinations are known; 0 when none did.
    int CombinationLine = 0;
    friend bool operator==(const StabilityInput& a, const StabilityInput& b) {
        return a.Combination == b.Combination && a.LeaningLoads == b.LeaningLoads;
    }
};

}  // namespace kivrel
