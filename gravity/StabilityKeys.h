#pragma once

#include <string>
#include <vector>

#include "gravity/GravityInput.h"
#include "gravity/StabilityInput.h"
#include "model/FileKeys.h"

namespace kivrel {

// The stability keys of a frame file:
//
//   stability-combination NAME   the combination studied, one of the frame's
//   leaning-loads P1 .. Pn       leaning gravity forces, one a level from the roof
//
// Without them the first combination with a lateral factor is studied and
// nothing leans on the frame.
struct StabilityReading {
    explicit StabilityReading(const std::string& fileName) : file(fileName) {}
    const std::string& file;
    int combinationLine = 0;
    std::string combination;
    int leaningLine = 0;
    std::vector<double> leaning;
};

// The stability rows of the frame file's key table, written after the
// combinations, each only when it says more than its default.
FileKeys<StabilityReading, StabilityInput> StabilityFileKeys();

// Why the combination `stability` names is none of `gravity`'s, or "" when
// it is one (or none is named): checked once the whole file is read, the
// combinations being another key's.
std::string StudiedCombinationFault(const StabilityInput& stability, const GravityInput& gravity);

// After the combinations change: a studied combination no longer among them
// is forgotten, the default studied in its place, so that the frame file
// saved next reads back.
void KeepStudiedCombination(StabilityInput& stability, const GravityInput& gravity);

}  // namespace kivrel
