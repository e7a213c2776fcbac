/*
 * Picks the loads to study, then sets a hand estimate, made from each storey's gravity, shear and
 * first-order drift, beside the exact results. StudiedLoads and LoadsNamed check the frame and
 * return the factors together with the leaning loads. StabilityOf runs the second-order analysis,
 * reuses the first-order part of its result for Estimates and then fills in the second-order
 * fields. BucklingOf pairs the critical load factor with the smallest 1/θ, and BucklingText puts
 * that pair into words.
 */
#include "stability/Stability.h"

#include <cmath>
#include <cstddef>

#include "drift/Drift.h"
#include "gravity/LoadCases.h"
#include "model/Sections.h"
#include "runtime/FloatText.h"
#include "units/FrameUnits.h"

namespace kivrel {
namespace {

bool AllZero(const Row& values, int count) {
    for (std::size_t k = 0; k < static_cast<std::size_t>(count); ++k)
        if (values[k] != 0)
            return false;
    return true;
}

// Looks at the loads before any factor is applied: one non-zero level of dead, live or leaning
// load is enough to pass, even if the chosen combination gives it a factor of zero.
void CheckFrame(const FrameInput& input, const StabilityInput& stability) {
    if (!HasRealSections(input.properties))
        throw StabilityError(kStabilityNeedsSections);
    const int ny = input.frame.CountY;
    if (AllZero(input.gravity.DeadLoad, ny) && AllZero(input.gravity.LiveLoad, ny) &&
        AllZero(stability.LeaningLoads, ny))
        throw StabilityError(kStabilityNeedsGravity);
}

std::string CombinationList(const FrameInput& input) {
    std::string names;
    for (const Combination& c : input.gravity.Combinations)
        names += (names.empty() ? "" : ", ") + c.name;
    return names;
}

// The leaning loads stay unfactored here; FirstOrderOn and Estimates each multiply them by the
// dead factor.
GeometricLoads WithLeaning(const Combination& factors, const StabilityInput& stability) {
    return {.factors = factors, .leaning = stability.LeaningLoads};
}

// The first-order estimate of every storey, the second-order fields left
// for the caller.
std::vector<StoreyStability> Estimates(const FrameInput& input, const GeometricLoads& loads,
                                       const FirstOrder& first) {
    const FrameModel& frame = input.frame;
    const Combination& f = loads.factors;
    const double toDisplacement =
        units::Factor(input.units.length, DisplacementUnit(input.units.length));
    // The beam load of a level is uniform over its bays, so its weight is that load times the sum
    // of the CountX - 1 spans.
    double spans = 0;
    for (std::size_t b = 0; b + 1 < static_cast<std::size_t>(frame.CountX); ++b)
        spans += frame.SpaceX[b];
    std::vector<StoreyStability> storeys;
    double gravity = 0, forces = 0;
    for (std::size_t s = 0; s < static_cast<std::size_t>(frame.CountY); ++s) {
        // Adds up from the roof. With factors 1.2 and 1.6, loads 20 and 10, spans of 12 in all and
        // a leaning load of 50, the level adds 40 x 12 + 60 = 540.
        gravity +=
            (f.dead * input.gravity.DeadLoad[s] + f.live * input.gravity.LiveLoad[s]) * spans +
            f.dead * loads.leaning[s];
        forces += frame.ForceX[s];
        StoreyStability storey;
        storey.height = frame.SpaceY[s];
        storey.gravity = gravity + 0.0;
        storey.shear = f.wind * forces + 0.0;
        // The lowest storey stands on the base, whose sway is zero.
        const double foot = s + 1 < static_cast<std::size_t>(frame.CountY) ? first.sway[s + 1] : 0;
        const double drift = first.sway[s] - foot;
        storey.drift = drift * toDisplacement + 0.0;
        if (storey.shear != 0) {
            // Uses the unconverted drift, as drift and height must share a unit to cancel. P =
            // 2000, Δ = 0.01, V = 50 and h = 4 give θ = 0.1 and an estimate of 1.11.
            const double theta = gravity * drift / (storey.shear * storey.height);
            // A tiny shear can push the quotient out of range; θ then stays empty, as it does for
            // zero shear.
            if (std::isfinite(theta)) {
                storey.theta = theta + 0.0;
                // At θ = 1 the formula would divide by zero, and above 1 it turns negative. A
                // negative θ is let through and gives an estimate below 1.
                if (theta < 1)
                    storey.estimate = 1.0 / (1.0 - theta);
            }
        }
        storeys.push_back(storey);
    }
    return storeys;
}

}  // namespace

// A given name must match exactly. Without one, the first combination in the frame's order with a
// non-zero wind factor is taken, whatever its sign.
GeometricLoads StudiedLoads(const FrameInput& input, const StabilityInput& stability) {
    CheckFrame(input, stability);
    if (stability.Combination) {
        for (const Combination& c : input.gravity.Combinations)
            if (c.name == *stability.Combination)
                return WithLeaning(c, stability);
        throw StabilityError("no combination '" + *stability.Combination + "'; the frame has " +
                             CombinationList(input));
    }
    for (const Combination& c : input.gravity.Combinations)
        if (c.wind != 0)
            return WithLeaning(c, stability);
    throw StabilityError(
        "none of the frame's combinations has a lateral factor: name the one to study with "
        "stability-combination");
}

GeometricLoads LoadsNamed(const FrameInput& input, const StabilityInput& stability,
                          const std::string& name) {
    CheckFrame(input, stability);
    // No wind factor is asked for here, unlike the default choice in StudiedLoads, so a pure
    // gravity case is accepted.
    const std::optional<Combination> factors = FactorsOf(input.gravity, name);
    if (!factors)
        throw StabilityError("no load case or combination '" + name + "'; the frame has W, D, L" +
                             (input.gravity.Combinations.empty() ? "" : ", ") +
                             CombinationList(input));
    return WithLeaning(*factors, stability);
}

StabilityTable StabilityOf(const FrameInput& input, const StabilityInput& stability) {
    const GeometricLoads loads = StudiedLoads(input, stability);
    // Throws for an unstable frame before any of the table is filled.
    const SecondOrderResult second = SecondOrderAnalysis(input, loads);
    StabilityTable table;
    table.combination = loads.factors.name;
    table.units = input.units;
    table.displacementUnit = DisplacementUnit(input.units.length);
    table.storeys = Estimates(input, loads, second.first);
    const double toDisplacement = units::Factor(input.units.length, table.displacementUnit);
    for (std::size_t s = 0; s < table.storeys.size(); ++s) {
        StoreyStability& storey = table.storeys[s];
        const double foot = s + 1 < table.storeys.size() ? second.sway[s + 1] : 0;
        storey.secondOrderDrift = (second.sway[s] - foot) * toDisplacement + 0.0;
        // Both drifts are already in the displacement unit, so it cancels. The ratio stays empty
        // where there is no first-order drift to divide by.
        if (storey.drift != 0)
            storey.amplification = storey.secondOrderDrift / storey.drift;
    }
    return table;
}

Buckling BucklingOf(const FrameInput& input, const StabilityInput& stability) {
    const GeometricLoads loads = StudiedLoads(input, stability);
    // Does not go through SecondOrderAnalysis, which throws for an unstable frame, so a factor
    // below 1 is returned like any other.
    const std::optional<double> alpha = CriticalLoadFactor(input, loads);
    if (!alpha)
        throw StabilityError("the combination " + loads.factors.name +
                             " compresses no column: it has no critical load factor");
    Buckling buckling;
    buckling.combination = loads.factors.name;
    buckling.alphaCr = *alpha;
    const std::vector<StoreyStability> storeys =
        Estimates(input, loads, FirstOrderAnalysis(input, loads));
    // θ of 0.05, 0.125 and 0.1 give 20, 8 and 10, so 8 is kept with storey index 1. The strict
    // comparison leaves a tie with the storey met first, the higher one.
    for (std::size_t s = 0; s < storeys.size(); ++s) {
        const std::optional<double>& theta = storeys[s].theta;
        if (!theta || !(*theta > 0))
            continue;
        const double estimate = 1.0 / *theta;
        if (!buckling.estimate || estimate < *buckling.estimate) {
            buckling.estimate = estimate;
            buckling.storey = static_cast<int>(s);
        }
    }
    // An estimate of 8 against an exact 10 gives -20.
    if (buckling.estimate)
        buckling.differencePercent = (*buckling.estimate - *alpha) / *alpha * 100.0 + 0.0;
    return buckling;
}

std::string BucklingText(const Buckling& buckling) {
    std::string text = "\u03b1_cr = " + FactorText(buckling.alphaCr) + " exact, ";
    if (buckling.estimate && buckling.storey && buckling.differencePercent) {
        const double percent = *buckling.differencePercent;
        // The magnitude is formatted first so that the sign can be left off when it rounds to
        // nothing: -0.04 reads 0.0, while -6.3 gets its minus sign.
        std::string signedPercent = FixedChars(std::fabs(percent), 1);
        if (signedPercent != "0.0" && percent < 0)
            signedPercent = "\u2212" + signedPercent;
        text += FactorText(*buckling.estimate) + " estimated (storey " +
                std::to_string(*buckling.storey + 1) + ", " + signedPercent + "%)";
    } else {
        text += "no estimate (no storey sways with its shear)";
    }
    // The limits are tested in rising order on the unrounded factor, so the second test covers
    // what lies above 1 and below 10.
    if (buckling.alphaCr <= 1)
        return text + "; the frame is unstable (\u03b1_cr \u2264 1)";
    if (buckling.alphaCr < 10)
        return text + "; second-order effects matter (\u03b1_cr < 10)";
    return text + "; a first-order analysis is enough (\u03b1_cr \u2265 10)";
}

}  // namespace kivrel
