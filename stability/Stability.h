#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/FrameInput.h"
#include "gravity/StabilityInput.h"
#include "stability/SecondOrder.h"
#include "units/Units.h"

namespace kivrel {

// The loads of the combination studied. Throws StabilityError for relative
// sections, for a frame without gravity loads, for a name that is none of
// the frame's combinations, and when no combination has a lateral factor.
GeometricLoads StudiedLoads(const FrameInput& input, const StabilityInput& stability);

// The loads of the case or combination `name` (W, D and L alone, or one of
// the frame's combinations), with the same refusals.
GeometricLoads LoadsNamed(const FrameInput& input, const StabilityInput& stability,
                          const std::string& name);

// One storey's second-order effects, from the top. Lengths in the frame's
// unit, drifts in the drift's displacement unit, forces in the frame's.
struct StoreyStability {
    double height = 0;
    double gravity = 0;              // P: the gravity on all levels at and above its top
    double shear = 0;                // V: the factored level forces at and above its top
    double drift = 0;                // first order
    std::optional<double> theta;     // P Δ / (V h); none where V = 0
    std::optional<double> estimate;  // 1 / (1 - θ); none where θ is none or >= 1
    double secondOrderDrift = 0;
    std::optional<double> amplification;  // Δ2 / Δ; none where Δ = 0
};

struct StabilityTable {
    std::string combination;
    units::FrameUnits units;
    units::Length displacementUnit = units::Length::mm;
    std::vector<StoreyStability> storeys;
};

// The storeys' estimate beside the exact second-order drifts. Throws
// StabilityError when the frame is unstable under the combination.
StabilityTable StabilityOf(const FrameInput& input, const StabilityInput& stability);

// The critical load factor exactly and estimated: min over the storeys with
// θ > 0 of 1/θ (the higher storey on a tie).
struct Buckling {
    std::string combination;
    double alphaCr = 0;
    std::optional<double> estimate;
    std::optional<double> differencePercent;  // (estimate - exact) / exact x 100
    std::optional<int> storey;                // of the estimate, from the top, from 0
};

// Throws StabilityError when the combination compresses nothing: it has no
// critical load factor. An unstable frame still has one.
Buckling BucklingOf(const FrameInput& input, const StabilityInput& stability);

// "α_cr = 7.42 exact, 6.95 estimated (storey 6, −6.3%); second-order
// effects matter (α_cr < 10)".
std::string BucklingText(const Buckling& buckling);

}  // namespace kivrel
