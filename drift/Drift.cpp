/*
 * Takes each storey's drift from the stiffness method's sways, checks it against the limit h/N and
 * sets a hand estimate beside it; the functions after ComputeDrift put the result into words.
 * Storeys are indexed from the top, with 0 below the roof, so the shear grows as the loop goes
 * down. Ratios are formed in the frame's own length unit, and lengths are converted only for the
 * result.
 */
#include "drift/Drift.h"

#include <cmath>
#include <cstddef>
#include <limits>

#include "methods/Methods.h"
#include "model/Sections.h"
#include "runtime/Conversions.h"
#include "units/FrameUnits.h"

namespace kivrel {

DriftResult ComputeDrift(const FrameInput& input) {
    if (!HasRealSections(input.properties))
        throw DriftError(kDriftNeedsSections);
    // The test for a finite value is needed because NaN would pass the comparison with 0.
    const double limit = input.properties.DriftLimit;
    if (!std::isfinite(limit) || limit <= 0)
        throw DriftError("The drift limit h/N needs N above 0");
    // 1/N is the limit's ratio; below about 5.6E-309 it is no double.
    if (!std::isfinite(1.0 / limit))
        throw DriftError("The drift limit h/N needs N of at least " +
                         FloatToStr(1.0 / std::numeric_limits<double>::max(), '.') + ", not " +
                         FloatToStr(limit, '.'));
    const FrameModel& frame = input.frame;
    CheckColumnLines(frame.CountX);
    CheckStoreys(frame.CountY);

    const StiffnessSolution solution = StiffnessAnalysis(input);
    const SectionsInUse sections = SectionsOf(input);

    DriftResult result;
    result.lengthUnit = input.units.length;
    result.displacementUnit = DisplacementUnit(input.units.length);
    result.limit = limit;
    result.limitRatio = 1.0 / limit;
    const double toDisplacement = units::Factor(result.lengthUnit, result.displacementUnit);

    // Storeys and levels whose members share one section keep the arithmetic
    // of sections given one a storey: n I / h and I sum(1 / L).
    double bayFlexibility = 0;  // sum of 1 / L over the bays
    for (int b = 0; b + 1 < frame.CountX; ++b)
        bayFlexibility += 1.0 / frame.SpaceX[b];
    const bool pinned = input.properties.bases == Bases::Pinned;

    // Running sum of the lateral forces from the roof down: forces of 10, 20 and 20 give storey
    // shears of 10, 30 and 50.
    double shear = 0;
    for (int s = 0; s < frame.CountY; ++s) {
        const auto k = static_cast<std::size_t>(s);
        const double h = frame.SpaceY[k];
        const double top = solution.Sway[k];
        // The lowest storey stands on the bases, which do not sway. Sways of 9, 6 and 2 from the
        // top give drifts of 3, 4 and 2.
        const double foot = s + 1 < frame.CountY ? solution.Sway[k + 1] : 0.0;
        const double drift = top - foot;
        shear += frame.ForceX[k];
        double columns = 0;
        if (Uniform(sections.ColumnInertia, frame.CountX, s))
            columns = frame.CountX * sections.ColumnInertia[0][k] / h;
        else
            for (std::size_t c = 0; c < static_cast<std::size_t>(frame.CountX); ++c)
                columns += sections.ColumnInertia[c][k] / h;
        double beams = 0;
        if (Uniform(sections.BeamInertia, frame.CountX - 1, s))
            beams = sections.BeamInertia[0][k] * bayFlexibility;
        else
            for (std::size_t b = 0; b + 1 < static_cast<std::size_t>(frame.CountX); ++b)
                beams += sections.BeamInertia[b][k] / frame.SpaceX[b];
        // On pins the ground storey's columns hang from their heads: the
        // whole V h, not half of it, turns the joints at their tops.
        const double estimate =
            pinned && s + 1 == frame.CountY
                ? shear * h * h / (12 * sections.modulus) * (4.0 / columns + 2.0 / beams)
                : shear * h * h / (12 * sections.modulus) * (1.0 / columns + 1.0 / beams);

        StoreyDrift d;
        d.storey = s;
        d.height = h;
        d.displacement = top * toDisplacement;
        d.drift = drift * toDisplacement;
        d.ratio = drift / h;
        // The sign is dropped, so a sway to either side counts, and a drift exactly at the limit
        // is within it.
        d.within = std::fabs(drift) / h <= result.limitRatio;
        d.estimate = estimate * toDisplacement;
        d.estimateRatio = estimate / h;
        d.storeyShear = shear;
        // Without drift there is nothing to relate the estimate to, and the percentage stays
        // empty.
        if (drift != 0)
            d.estimateDifferencePercent = (d.estimate - d.drift) / d.drift * 100;
        // Values that overflowed or became NaN stop the calculation here instead of reaching the
        // result.
        if (!std::isfinite(d.ratio) || !std::isfinite(d.estimate) ||
            (d.estimateDifferencePercent && !std::isfinite(*d.estimateDifferencePercent)))
            ThrowInvalidOp();
        result.storeys.push_back(d);
        result.frameHeight += h;
    }
    result.roofDisplacement = solution.Sway[0] * toDisplacement;
    result.roofLimit = result.frameHeight / limit * toDisplacement;
    result.roofWithin = std::fabs(solution.Sway[0]) / result.frameHeight <= result.limitRatio;
    return result;
}

std::string DriftRatioText(double ratio) {
    const double magnitude = std::fabs(ratio);
    if (magnitude == 0)
        return "0";
    double n = std::floor(1.0 / magnitude);
    // The quotient may round below a whole N that the ratio still meets.
    if ((n + 1) * magnitude <= 1)
        n += 1;
    // A drift beyond the storey's own height has no 1/N worth showing.
    if (n < 1)
        return FormatFixed3(ratio, '.');
    // Keeps N within the range of the 64-bit integer it is converted to, and also catches an
    // infinite quotient.
    if (n >= 1e18)
        return "0";
    return "1/" + IntToStr(static_cast<std::int64_t>(n));
}

std::string DriftLimitText(double limit) {
    return "1/" + ShortestText(limit);
}

std::string DriftPercentText(double ratio, char decimalSeparator) {
    return FormatFixed3(ratio * 100, decimalSeparator) + " %";
}

// Compares magnitudes; of equal ratios the uppermost storey wins. The result is empty when there
// are no storeys, and DriftStatus then returns an empty text.
std::optional<StoreyDrift> LargestDriftRatio(const DriftResult& drift) {
    std::optional<StoreyDrift> largest;
    for (const StoreyDrift& d : drift.storeys)
        if (!largest || std::fabs(d.ratio) > std::fabs(largest->ratio))
            largest = d;
    return largest;
}

std::string DriftStatus(const DriftResult& drift, char decimalSeparator) {
    const std::optional<StoreyDrift> largest = LargestDriftRatio(drift);
    if (!largest)
        return "";
    return "Largest drift " + DriftRatioText(largest->ratio) + " (" +
           DriftPercentText(std::fabs(largest->ratio), decimalSeparator) + ") in storey " +
           IntToStr(largest->storey + 1) + ", " +
           (largest->within ? "within the limit " : "over the limit ") +
           DriftLimitText(drift.limit);
}

}  // namespace kivrel
