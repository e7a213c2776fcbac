#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/FrameInput.h"
#include "methods/MemberTable.h"
#include "runtime/Errors.h"
#include "units/Units.h"

namespace kivrel {

// A frame that gives no spectrum analysis: the modes' messages, no spectrum,
// or a combined base shear of zero.
class SpectrumError : public Error {
public:
    using Error::Error;
};

inline constexpr const char* kSpectrumNeeded =
    "The response spectrum needs a spectrum in the frame file (spectrum design S_DS S_D1 T_L, "
    "or spectrum table T1 Sa1 T2 Sa2 ...)";

// Sa in g at period T: the design spectrum's four branches, or the table
// linear between its points and constant beyond the first and the last.
double SpectralAcceleration(const SpectrumInput& spectrum, double period);

// The CQC correlation of modes i and j with equal damping ζ:
// ρ = 8ζ²(1 + r) r^1.5 / ((1 − r²)² + 4ζ² r (1 + r)²), r = ω_j / ω_i.
double ModalCorrelation(double omegaI, double omegaJ, double damping);

// One level, from the roof: its height above the base, the combined
// displacement; of the storey below it the combined drift, storey shear and
// overturning moment at its foot; and the static storey shear beside them.
struct SpectrumLevel {
    double height = 0;        // length unit
    double displacement = 0;  // displacement unit
    double drift = 0;         // displacement unit
    double shear = 0;         // force unit
    double overturning = 0;   // force times length
    std::optional<double> staticShear;
};

struct SpectrumResult {
    units::Length displacementUnit = units::Length::mm;
    ModalCombination combination = ModalCombination::Cqc;
    double damping = 0.05;
    double reduction = 1, importance = 1;  // R and Ie
    std::vector<double> periods;           // of the modes, s
    std::vector<double> accelerations;     // Sa(T_n), g
    std::vector<SpectrumLevel> levels;
    MemberTable members;                    // combined magnitudes, scaled with the rest
    MemberMiddles middles;                  // combined moments at the members' middles
    double spectrumBaseShear = 0;           // combined, before scaling
    std::optional<double> staticBaseShear;  // the generator's V times its share
    double scale = 1;                       // applied to every combined value
};

// Every mode's forces F_xn = Γ_n φ_xn w_x Sa(T_n) Ie/R at column line 1,
// each analysed statically, every quantity combined on its own. Throws
// ModesError, SpectrumError and the stiffness analysis's MethodError.
SpectrumResult ComputeSpectrum(const FrameInput& input);

// "Base shear 612.4 kN by the spectrum (CQC), 832.0 kN static: scaled by 1.359".
std::string SpectrumStatus(const SpectrumResult& result, units::FrameUnits units,
                           char decimalSeparator);

// "CQC", "SRSS".
std::string CombinationName(ModalCombination combination);

}  // namespace kivrel

namespace kivrel {

// What the window and the report show of the spectrum analysis: the table
// a level from the roof (height, displacement, drift and its ratio, storey
// shear, overturning, the static storey shear and spectrum over static),
// the combination rule and the status line; for a frame that gives none, no
// rows and why in the status line.
struct SpectrumView {
    std::optional<SpectrumResult> result;
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> rows;
    std::string rule;    // "CQC, 5% damping; R 8, Ie 1"
    std::string status;  // SpectrumStatus, or the message
};
SpectrumView ViewSpectrum(const FrameInput& input, char decimalSeparator);

}  // namespace kivrel
