/*
 * Turns a wind pressure over the height of a frame into one horizontal force per level, then into
 * the storey shears and overturning moments. WindForces checks the input first, brings a single
 * pressure and a profile into the same form, and integrates it over the strip of facade each level
 * carries. The strip forces are all collected before StoreyActionsOf runs, and its results are
 * written back into the same rows. Levels and rows run from the roof, index 0, downwards.
 */
#include <cstddef>

#include "loads/Levels.h"
#include "loads/LoadTable.h"
#include "runtime/Conversions.h"

namespace kivrel::loads {
namespace {

void CheckInputs(const WindLoads& loads) {
    if (loads.pressure && !loads.profile.empty())
        throw LoadsError(Field::Pressure, "the wind pressure (" + ShownValue(*loads.pressure) +
                                              ") and a wind profile are both given: give one");
    if (!loads.pressure && loads.profile.empty())
        throw LoadsError(Field::Profile, "the wind profile has no point");
    // Strictly increasing heights keep the divisor in ProfilePressure above zero. The negated
    // comparison also refuses a NaN height, which a plain <= test would let through.
    for (std::size_t i = 1; i < loads.profile.size(); ++i)
        if (!(loads.profile[i].height > loads.profile[i - 1].height))
            throw LoadsError(Field::Profile,
                             "the heights of the wind profile must increase: point " +
                                 IntToStr(static_cast<std::int64_t>(i + 1)) + " is at " +
                                 ShownValue(loads.profile[i].height) + ", after " +
                                 ShownValue(loads.profile[i - 1].height));
    if (!loads.tributary)
        throw LoadsError(Field::Tributary, "the tributary width b is missing");
    if (!(*loads.tributary > 0))
        throw LoadsError(Field::Tributary, "the tributary width b must be positive, not " +
                                               ShownValue(*loads.tributary));
    if (!(loads.parapet >= 0))
        throw LoadsError(Field::Parapet, "the parapet height must not be negative, not " +
                                             ShownValue(loads.parapet));
}

}  // namespace

// Expects at least one point. Outside the points the nearest end's pressure holds: with 0.6 at
// height 10 and 0.8 at 20, z = 15 gives 0.7 and z = 25 gives 0.8.
double ProfilePressure(const std::vector<PressurePoint>& profile, double z) {
    if (z <= profile.front().height)
        return profile.front().pressure;
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const PressurePoint& a = profile[i - 1];
        const PressurePoint& b = profile[i];
        if (z <= b.height)
            return a.pressure +
                   (b.pressure - a.pressure) * ((z - a.height) / (b.height - a.height));
    }
    return profile.back().pressure;
}

// Expects z0 <= z1. With 0.6 at height 10 and 0.8 at 20, the range 5 to 15 splits at 10: 0.6 * 5 =
// 3 plus 0.65 * 5 = 3.25, together 6.25.
double ProfileIntegral(const std::vector<PressurePoint>& profile, double z0, double z1) {
    // Linear between the points, so the trapezoids between them are exact.
    double sum = 0;
    double from = z0;
    for (const PressurePoint& point : profile) {
        if (point.height <= from)
            continue;
        if (point.height >= z1)
            break;
        sum += 0.5 * (ProfilePressure(profile, from) + point.pressure) * (point.height - from);
        from = point.height;
    }
    // The last piece reaches z1 from the last point inside the range, or covers the whole range
    // when no point lies inside.
    sum += 0.5 * (ProfilePressure(profile, from) + ProfilePressure(profile, z1)) * (z1 - from);
    return sum;
}

WindTable WindForces(const WindLoads& loads, const FrameModel& frame) {
    const std::vector<double> heights = LevelHeights(frame);
    CheckInputs(loads);
    // One point is enough for a uniform pressure, because ProfilePressure holds it at every
    // height.
    const std::vector<PressurePoint> profile =
        loads.pressure ? std::vector<PressurePoint>{{.height = 0, .pressure = *loads.pressure}}
                       : loads.profile;
    const double b = *loads.tributary;
    const std::size_t n = heights.size();
    WindTable table;
    std::vector<double> forces(n);
    for (std::size_t i = 0; i < n; ++i) {
        WindRow row;
        // Neighbouring strips meet at mid-storey, so no height counts twice. With levels at 8 and
        // 4, storeys of 4 and a parapet of 1, the strips are 6 to 9 and 2 to 6.
        row.bottom = heights[i] - 0.5 * frame.SpaceY[i];
        row.top = i == 0 ? heights[0] + loads.parapet : heights[i] + 0.5 * frame.SpaceY[i - 1];
        const double integral = ProfileIntegral(profile, row.bottom, row.top);
        const double depth = row.top - row.bottom;
        // A strip without depth takes the pressure at its height, which avoids 0 / 0.
        row.meanPressure = depth > 0 ? integral / depth : ProfilePressure(profile, row.bottom);
        row.force = b * integral;
        const std::string level = IntToStr(static_cast<std::int64_t>(i + 1));
        // The parapet extends the roof level's strip; the profile gives the rest.
        const Field strip = i == 0 && loads.parapet != 0 ? Field::Parapet
                            : loads.pressure             ? Field::Pressure
                                                         : Field::Profile;
        CheckFinite(row.meanPressure, strip, "the mean pressure of level " + level);
        CheckFinite(row.force, i == 0 && loads.parapet != 0 ? Field::Parapet : Field::Tributary,
                    "the force of level " + level);
        forces[i] = row.force;
        table.rows.push_back(row);
    }
    const StoreyActions actions = StoreyActionsOf(frame, forces);
    for (std::size_t i = 0; i < n; ++i) {
        table.rows[i].shear = actions.shear[i];
        table.rows[i].overturning = actions.overturning[i];
    }
    return table;
}

}  // namespace kivrel::loads
