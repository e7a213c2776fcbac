#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/FrameModel.h"

namespace kivrel {

// A load combination: a name and the factors of the dead, live and lateral
// cases, of any sign (the lateral load from the right is W with a negative
// factor).
struct Combination {
    std::string name;
    double dead = 0;
    double live = 0;
    double wind = 0;
    friend bool operator==(const Combination&, const Combination&) = default;
};

// 1.4D, 1.2D+1.6L, 1.2D+1.0L±1.0W and 0.9D±1.0W.
std::vector<Combination> DefaultCombinations();

// Why `name` cannot name a combination beside `earlier` ones, or "" when it
// can: letters, digits and + - . _ only, not W, D, L or Envelope, used once.
std::string CombinationNameFault(std::string_view name, const std::vector<Combination>& earlier);

// The gravity loads of a frame: a uniform load on every beam of a level,
// downward positive, in the frame's force per length, one a level from the
// roof; and the combinations of the cases.
struct GravityInput {
    Row DeadLoad{};
    Row LiveLoad{};
    std::vector<Combination> Combinations = DefaultCombinations();
    friend bool operator==(const GravityInput&, const GravityInput&) = default;
};

}  // namespace kivrel
