#pragma once

#include <array>
#include <string>
#include <vector>

#include "gravity/LoadCases.h"

namespace kivrel {

// The quantities of a loaded member, in the order the envelope lists them.
inline constexpr std::array<const char*, 6> kQuantityNames = {"M_start", "M_mid", "M_end",
                                                              "V_start", "V_end", "N"};
double ValueOf(const LoadedForces& forces, std::size_t quantity);

// One quantity's largest and smallest value over the combinations and the
// combination that gives each (the first in the list on a tie).
struct Extreme {
    double max = 0;
    std::size_t maxCombination = 0;
    double min = 0;
    std::size_t minCombination = 0;
};
using MemberEnvelope = std::array<Extreme, 6>;

struct Envelope {
    int CountX = 0;
    int CountY = 0;
    std::vector<std::string> names;  // the combinations', in the list's order
    std::array<std::array<MemberEnvelope, MaxCount>, MaxCount> Columns{};
    std::array<std::array<MemberEnvelope, MaxCount>, MaxCount> Beams{};
};

// The envelope of the frame's combinations; a frame without combinations
// has none (MethodError).
Envelope EnvelopeOf(const LoadCases& cases, const std::vector<Combination>& combinations);

}  // namespace kivrel
