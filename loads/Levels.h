#pragma once

#include <string>
#include <vector>

#include "model/FrameModel.h"

// What both generators need of the frame's levels.
namespace kivrel::loads {

// The height of every level above the base, from the roof down. Throws
// LoadsError (Field::Heights) for a storey height that is not positive.
std::vector<double> LevelHeights(const FrameModel& frame);

// The shear and the overturning moment at the foot of the storey below every
// level, from the forces above it: sums from the roof down.
struct StoreyActions {
    std::vector<double> shear;
    std::vector<double> overturning;
};
StoreyActions StoreyActionsOf(const FrameModel& frame, const std::vector<double>& forces);

// A value as a message names it: in the shortest exact form, "NaN" or
// "infinity" for what has none.
std::string ShownValue(double value);

// Any result beyond the range of a double fails rather than being stored.
void CheckFinite(double value);

}  // namespace kivrel::loads
