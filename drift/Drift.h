#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/FrameInput.h"
#include "runtime/Errors.h"
#include "units/FrameUnits.h"
#include "units/Units.h"

namespace kivrel {

// What every place that shows drift says of a frame without real sections.
inline constexpr const char* kDriftNeedsSections =
    "Drift needs the elastic modulus and the second moments of area in units; see Frame, "
    "Sections...";

// A drift demanded of a frame that cannot give one: no real sections, or a
// limit that is no positive number.
class DriftError : public Error {
public:
    using Error::Error;
};

// One storey's drift. Lengths are in the frame's length unit, displacements
// in the drift's displacement unit; signs follow the sway, positive to the
// right.
struct StoreyDrift {
    int storey = 0;            // from the top, numbered from 0
    double height = 0;         // h
    double displacement = 0;   // of the level at the storey's top
    double drift = 0;          // that displacement less the one at the storey's foot
    double ratio = 0;          // drift over height, a plain signed number
    bool within = false;       // |drift| / h <= 1 / N
    double estimate = 0;       // the racking formula's drift, with the storey shear's sign
    double estimateRatio = 0;  // the estimate over the height
    double storeyShear = 0;    // V, the forces at and above the storey's top
    // (estimate - drift) / drift x 100; none when the exact drift is 0.
    std::optional<double> estimateDifferencePercent;
};

// The first-order elastic drift of a frame by the stiffness analysis.
struct DriftResult {
    units::Length lengthUnit = units::Length::m;
    units::Length displacementUnit = units::Length::mm;
    double limit = 400;                // N of the limit h/N
    double limitRatio = 0;             // 1 / N
    std::vector<StoreyDrift> storeys;  // from the top
    double frameHeight = 0;            // H, length unit
    double roofDisplacement = 0;       // displacement unit
    double roofLimit = 0;              // H / N, displacement unit
    bool roofWithin = false;           // |roof displacement| / H <= 1 / N
};

// The drift of every storey and the roof's displacement, exactly by the
// stiffness analysis and by the racking estimate
// V h^2 / (12 E) (1 / sum(Ic / h) + 1 / sum(Ib / L)), the first sum over the
// storey's columns, the second over the beams of the level at its top; on
// pinned bases the ground storey's is V h^2 / (12 E) (4 / sum(Ic / h) +
// 2 / sum(Ib / L)).
// Throws DriftError kDriftNeedsSections for a frame without real sections,
// and the stiffness analysis's own errors.
DriftResult ComputeDrift(const FrameInput& input);

// A drift ratio as "1/N", N = h / |drift| rounded down so that a ratio shown
// as the limit is never over it; "0" for no drift.
std::string DriftRatioText(double ratio);
// The limit h/N as "1/N", N in its shortest exact form: "1/400".
std::string DriftLimitText(double limit);
// The ratio in per cent with three decimals: "0.249 %".
std::string DriftPercentText(double ratio, char decimalSeparator);

// The storey with the largest |drift| / h; none for a frame of no storeys.
std::optional<StoreyDrift> LargestDriftRatio(const DriftResult& drift);

// The status line: "Largest drift 1/402 (0.249 %) in storey 1, within the
// limit 1/400".
std::string DriftStatus(const DriftResult& drift, char decimalSeparator);

}  // namespace kivrel
