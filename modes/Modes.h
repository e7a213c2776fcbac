#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/FrameInput.h"
#include "methods/Methods.h"
#include "runtime/Errors.h"

// The frame's free vibration: lumped masses w/g at the floors, each floor
// rigid in its plane (one sway a level), no rotational inertia, the elastic
// frame of the stiffness analysis with its sections as given.
namespace kivrel {

// Standard gravity, m/s²; the masses are w/g in the frame's length unit.
inline constexpr double kStandardGravity = 9.80665;

// A frame that gives no periods; the message says what is missing.
class ModesError : public Error {
public:
    using Error::Error;
};

// What every place that shows the periods says of a frame that lacks what
// they need; empty when nothing is missing.
std::string ModesMissing(const FrameInput& input);

struct Mode {
    double period = 0;         // T = 2π/ω, s
    double frequency = 0;      // f = 1/T, Hz
    double participation = 0;  // Γ = Σmφ / Σmφ²
    double massRatio = 0;      // (Σmφ)² / (Σmφ² Σm)
    double cumulativeMassRatio = 0;
    // Every level from the roof, massless ones too; the largest magnitude is
    // 1 and the roof's component (or the first nonzero one) positive.
    std::vector<double> shape;
};

struct ModesResult {
    double gravity = kStandardGravity;  // g in the frame's length unit per s²
    std::vector<double> masses;         // w/g, one a level from the roof
    std::vector<Mode> modes;            // as many as levels with mass, longest first
};

// The exact modes. Throws ModesError (ModesMissing) for a frame without
// seismic weights or sections in units, and the stiffness analysis's
// MethodError.
ModesResult ComputeModes(const FrameInput& input);

// The fundamental period and the estimates beside it, each in s.
struct PeriodsResult {
    double exact = 0;
    // Rayleigh's, from the frame's level forces; none when they are all zero.
    std::optional<double> rayleigh;
    std::optional<double> formula;  // Ct h_n^x
    std::optional<double> limit;    // Cu Ct h_n^x
};
PeriodsResult ComputePeriods(const FrameInput& input);

// An estimate's difference from the exact period, in per cent.
double PeriodDifferencePercent(double estimate, double exact);

// The code formula's period of a frame, Ct h_n^x, h_n the roof's height.
double FormulaPeriod(const PeriodFormula& formula, const FrameModel& frame);

// The period of `seismic-period structure`: T1, or min(T1, Cu T_a) when the
// formula and its cap are given.
double StructurePeriod(const FrameInput& input);

}  // namespace kivrel

namespace kivrel {

// For `seismic-period structure`: the generator's period T from the modes
// (StructurePeriod), and the level forces generated from it when the file
// gave none. Any other frame is left as it is. Throws what ComputeModes
// throws, and the generator's LoadsError.
void ResolveStructurePeriod(FrameInput& input);

}  // namespace kivrel

namespace kivrel {

// Mode `index` (from 0, longest first) as the frame deflects in it: the
// static solution under its inertia forces, scaled so that the level sways
// are its shape, with the joints' rotations and vertical displacements.
// Throws what ComputeModes throws, and std::out_of_range for no such mode.
StiffnessSolution ModeDeflection(const FrameInput& input, std::size_t index);

}  // namespace kivrel
