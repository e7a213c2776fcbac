/*
 * Sums a frame's storeys in two directions, with index 0 as the roof: heights add up from the last
 * storey, shears and moments from the first. Heights and moments are checked for finiteness before
 * they are stored, and a failure becomes a LoadsError.
 */
#include "loads/Levels.h"

#include <cmath>
#include <cstddef>

#include "loads/LoadGenerator.h"
#include "runtime/Conversions.h"

namespace kivrel::loads {

// Storey heights 3, 4 and 5 from the roof down give levels at 12, 9 and 5.
std::vector<double> LevelHeights(const FrameModel& frame) {
    CheckStoreys(frame.CountY);
    const auto n = static_cast<std::size_t>(frame.CountY);
    std::vector<double> heights(n);
    double below = 0;
    // The test comes before the decrement, so the unsigned index ends at 0 without wrapping.
    for (std::size_t i = n; i-- > 0;) {
        const double storey = frame.SpaceY[i];
        // The negated comparison also refuses NaN.
        if (!(storey > 0))
            throw LoadsError(Field::Heights,
                             "the height of storey " + IntToStr(static_cast<std::int64_t>(i + 1)) +
                                 " must be positive for the loads, not " + ShownValue(storey));
        below += storey;
        CheckFinite(below, Field::Heights,
                    "the height of level " + IntToStr(static_cast<std::int64_t>(i + 1)) +
                        " above the bases");
        heights[i] = below;
    }
    return heights;
}

StoreyActions StoreyActionsOf(const FrameModel& frame, const std::vector<double>& forces) {
    StoreyActions actions;
    double shear = 0, moment = 0;
    for (std::size_t i = 0; i < forces.size(); ++i) {
        shear += forces[i];
        // Every force above moves one storey further from the foot.
        moment += shear * frame.SpaceY[i];
        // A shear that is not finite makes the moment so too, so one check covers both. Forces 10
        // and 5 over storeys 3 and 4 give shears 10, 15 and moments 30, 90.
        CheckFinite(
            moment, Field::Heights,
            "the overturning moment of storey " + IntToStr(static_cast<std::int64_t>(i + 1)));
        actions.shear.push_back(shear);
        actions.overturning.push_back(moment);
    }
    return actions;
}

std::string ShownValue(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "infinity" : "-infinity";
    return ShortestText(value);
}

void CheckFinite(double value, Field field, const std::string& what) {
    if (!std::isfinite(value))
        throw LoadsError(field, what + " is beyond the range of a double");
}

}  // namespace kivrel::loads
