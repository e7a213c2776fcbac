#pragma once

#include <memory>
#include <vector>

#include "frame/FrameInput.h"
#include "methods/Methods.h"
#include "modes/Modes.h"

namespace kivrel::detail {

class StiffnessSystem;

// The frame's stiffness analysis reduced to its level sways: the flexibility
// of every level under a unit force at every level (the inverse of the
// stiffness statically condensed to the sways), from one factor.
class CondensedFrame {
public:
    // Throws the stiffness analysis's MethodError.
    explicit CondensedFrame(const FrameInput& input);
    ~CondensedFrame();
    CondensedFrame(const CondensedFrame&) = delete;
    CondensedFrame& operator=(const CondensedFrame&) = delete;

    int Levels() const { return levels_; }
    // The sway of `level` under a unit force at `at`, both from the roof.
    double Flexibility(int level, int at) const {
        return flexibility_[static_cast<std::size_t>(level * levels_ + at)];
    }
    // The level sways under forces at the levels, one a level from the roof.
    std::vector<double> Sways(const std::vector<double>& forces) const;
    // The whole static solution under level forces, member forces with the
    // statics the stiffness analysis adds.
    StiffnessSolution Solve(const std::vector<double>& forces) const;

private:
    std::unique_ptr<StiffnessSystem> system_;
    int levels_ = 0;
    std::vector<double> flexibility_;  // row-major, symmetric
};

// The modes of `input` (its requirements checked) from its condensed frame.
ModesResult CondensedModes(const FrameInput& input, const CondensedFrame& frame);

}  // namespace kivrel::detail
