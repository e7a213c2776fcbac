#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gravity/GravityInput.h"
#include "stability/Stability.h"

namespace kivrel {

// The stability keys of a frame file:
//
//   stability-combination NAME   the combination studied, one of the frame's
//   leaning-loads P1 .. Pn       leaning gravity forces, one a level from the roof
//
// Without them the first combination with a lateral factor is studied and
// nothing leans on the frame.
class StabilityKeys {
public:
    explicit StabilityKeys(const std::string& fileName) : file_(fileName) {}
    // Whether `key` is a stability key; its values are then read (throws
    // FrameFileError "FILE:LINE: reason" on a fault).
    bool Read(int line, std::string_view key, const std::vector<std::string_view>& values);
    // The input for `storeys` levels and the frame's combinations, which the
    // combination named must be one of.
    StabilityInput Build(int storeys, const std::vector<Combination>& combinations) const;

private:
    [[noreturn]] void Fail(int line, const std::string& reason) const;
    const std::string& file_;
    int combinationLine_ = 0;
    std::string combination_;
    int leaningLine_ = 0;
    std::vector<double> leaning_;
};

// The keys of `stability` that say more than their defaults.
void AppendStabilityKeys(std::string& text, const StabilityInput& stability, int storeys);

}  // namespace kivrel
