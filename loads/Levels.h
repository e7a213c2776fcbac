#pragma once

#include <string>
#include <vector>

#include "loads/LoadGenerator.h"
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

// Any result beyond the range of a double fails rather than being stored:
// a value the loads cannot hold: LoadsError at `field`, "WHAT is beyond the
// range of a double".
void CheckFinite(double value, Field field, const std::string& what);

}  // namespace kivrel::loads
