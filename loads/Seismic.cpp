/*
 * Spreads a seismic base shear over the levels of a frame. Heights and inputs are validated first,
 * since the helpers for the exponent and the roof force read optional values without checking
 * them. Then come the total weight, the base shear, k and F_t, the products w h^k with their sum,
 * the level forces, and last the storey shears and moments from StoreyActionsOf. Index 0 is the
 * roof throughout, and results that overflow end in a LoadsError.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "loads/Levels.h"
#include "loads/LoadTable.h"
#include "runtime/Conversions.h"

namespace kivrel::loads {
namespace {

// The exponent follows the period linearly from 1 at 0.5 s to 2 at 2.5 s.
constexpr double kShortPeriod = 0.5, kLongPeriod = 2.5;
// No roof force up to 0.7 s; 0.07 T V above, at most a quarter of V.
constexpr double kNoTopForcePeriod = 0.7, kTopForceFactor = 0.07, kTopForceLimit = 0.25;

// An absent value passes; whether it may be absent is decided in CheckInputs. NaN fails the
// negated comparison.
void CheckPositive(const std::optional<double>& value, Field field, const char* what) {
    if (value && !(*value > 0))
        throw LoadsError(field, std::string(what) + " must be positive, not " + ShownValue(*value));
}

// After this returns, at least one weight is above 0, exactly one of V and C_s is set, and T is
// present wherever ExponentOf or TopForceOf dereferences it. Single levels may weigh 0.
void CheckInputs(const SeismicLoads& loads, int levels) {
    bool anyWeight = false;
    for (int i = 0; i < levels; ++i) {
        const double w = loads.weights[static_cast<std::size_t>(i)];
        if (!(w >= 0))
            throw LoadsError(Field::Weights, "the seismic weight of level " + IntToStr(i + 1) +
                                                 " must not be negative, not " + ShownValue(w));
        anyWeight = anyWeight || w > 0;
    }
    if (!anyWeight)
        throw LoadsError(Field::Weights, "the seismic weights are all zero");
    if (loads.baseShear && loads.coefficient)
        throw LoadsError(Field::BaseShear, "the base shear V (" + ShownValue(*loads.baseShear) +
                                               ") and the coefficient C_s (" +
                                               ShownValue(*loads.coefficient) +
                                               ") are both given: give one");
    if (!loads.baseShear && !loads.coefficient)
        throw LoadsError(Field::BaseShear,
                         "neither the base shear V nor the coefficient C_s is given");
    CheckPositive(loads.baseShear, Field::BaseShear, "the base shear V");
    CheckPositive(loads.coefficient, Field::Coefficient, "the coefficient C_s");
    CheckPositive(loads.exponent, Field::Exponent, "the exponent k");
    CheckPositive(loads.period, Field::Period, "the period T");
    // A given k does not replace T here, because F_t itself is computed from T.
    if (loads.topForce && !loads.period)
        throw LoadsError(Field::Period, "the roof force F_t needs the period T");
    if (!loads.topForce && !loads.exponent && !loads.period)
        throw LoadsError(Field::Period, "the period T is needed for the exponent k (no k given)");
    if (!(loads.share > 0 && loads.share <= 1))
        throw LoadsError(Field::Share, "the frame's share s must be above 0 and at most 1, not " +
                                           ShownValue(loads.share));
}

double ExponentOf(const SeismicLoads& loads) {
    // With the roof force the rest goes linearly, as the codes that use F_t say.
    if (loads.topForce)
        return 1.0;
    if (loads.exponent)
        return *loads.exponent;
    const double t = *loads.period;
    if (t <= kShortPeriod)
        return 1.0;
    if (t >= kLongPeriod)
        return 2.0;
    return 1.0 + (t - kShortPeriod) / (kLongPeriod - kShortPeriod);
}

// T = 1 gives 0.07 V; T = 4 would give 0.28 V and is cut to 0.25 V. The flag is tested first, as T
// may be unset without the roof force.
double TopForceOf(const SeismicLoads& loads, double baseShear) {
    if (!loads.topForce || *loads.period <= kNoTopForcePeriod)
        return 0.0;
    return std::min(kTopForceFactor * *loads.period * baseShear, kTopForceLimit * baseShear);
}

}  // namespace

// Two storeys of 3 with weights of 100, V = 90, k = 1, no F_t and s = 1: the heights are 6 and 3,
// w h^k is 600 and 300, and the forces are 60 and 30. The shears are then 60 and 90, the moments
// 180 and 450.
SeismicTable SeismicForces(const SeismicLoads& loads, const FrameModel& frame) {
    const std::vector<double> heights = LevelHeights(frame);
    const std::size_t n = heights.size();
    CheckInputs(loads, frame.CountY);
    SeismicTable table;
    for (std::size_t i = 0; i < n; ++i)
        table.totalWeight += loads.weights[i];
    CheckFinite(table.totalWeight, Field::Weights, "the sum of the seismic weights");
    // CheckInputs has made sure that one of the two is set, so the dereference of C_s holds.
    table.baseShear = loads.baseShear ? *loads.baseShear : *loads.coefficient * table.totalWeight;
    CheckFinite(table.baseShear, Field::Coefficient, "the base shear C_s W");
    table.exponent = ExponentOf(loads);
    table.topForce = TopForceOf(loads, table.baseShear);

    std::vector<double> whk(n);
    double sum = 0;
    // k is given, or follows the period.
    const Field exponent = loads.exponent ? Field::Exponent : Field::Period;
    const std::string k = " (k = " + ShownValue(table.exponent) + ")";
    for (std::size_t i = 0; i < n; ++i) {
        whk[i] = loads.weights[i] * std::pow(heights[i], table.exponent);
        const std::string level = IntToStr(static_cast<std::int64_t>(i + 1));
        // Checked level by level, so the message can name the level where the power or the sum
        // overflows.
        CheckFinite(whk[i], exponent, "w h^k of level " + level + k);
        sum += whk[i];
        CheckFinite(sum, exponent, "the sum of w h^k down to level " + level + k);
    }
    // Some weight is positive, yet every product can still underflow to 0, for instance with tiny
    // heights and a large k. Dividing by this sum would then give NaN shares.
    if (sum == 0)
        throw LoadsError(exponent, "w h^k is below the smallest double at every level" + k +
                                       ", so the base shear has no distribution");
    std::vector<double> forces(n);
    // F_t is taken out of V before the split and added back at the roof, so the forces add up to s
    // V apart from rounding.
    const double distributed = table.baseShear - table.topForce;
    for (std::size_t i = 0; i < n; ++i) {
        const double share = whk[i] / sum;
        // The frame's share scales both parts here, while baseShear and topForce in the table stay
        // the whole building's.
        forces[i] = loads.share * (distributed * share + (i == 0 ? table.topForce : 0.0));
        CheckFinite(forces[i], Field::Share,
                    "the force of level " + IntToStr(static_cast<std::int64_t>(i + 1)));
        table.rows.push_back(SeismicRow{.height = heights[i],
                                        .weight = loads.weights[i],
                                        .whk = whk[i],
                                        .share = share,
                                        .force = forces[i],
                                        .shear = 0,
                                        .overturning = 0});
    }
    // Needs the complete list of forces, so the rows hold zeros for shear and moment until the
    // loop below fills them in.
    const StoreyActions actions = StoreyActionsOf(frame, forces);
    for (std::size_t i = 0; i < n; ++i) {
        table.rows[i].shear = actions.shear[i];
        table.rows[i].overturning = actions.overturning[i];
    }
    return table;
}

}  // namespace kivrel::loads
