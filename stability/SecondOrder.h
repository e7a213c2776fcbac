#pragma once

#include <optional>
#include <string>

#include "frame/FrameInput.h"
#include "gravity/CaseTable.h"
#include "gravity/GravityInput.h"
#include "runtime/Errors.h"

namespace kivrel {

// Second-order effects that cannot be given for this frame: the message
// says what is missing or why.
class StabilityError : public Error {
public:
    using Error::Error;
};

inline constexpr const char* kStabilityNeedsSections =
    "Second-order effects need the elastic modulus and the second moments of area in units "
    "(Frame, Sections...)";
inline constexpr const char* kStabilityNeedsGravity =
    "Second-order effects need the gravity loads (Frame, Gravity Loads...)";

// The loads of a second-order analysis: the factors of D, L and W and the
// gravity forces of columns outside the frame that lean on it, one a level
// from the roof in the frame's force unit, before the dead-load factor.
struct GeometricLoads {
    Combination factors;
    Row leaning{};
};

// A frame under one set of loads, to first order, with the columns' axial
// forces the geometric stiffness is built from.
struct FirstOrder {
    CaseTable members;
    Row sway{};                // each level's sway, the frame's length unit
    Matrix compression{};      // [column line][storey] N, compression positive
    Row leaningCompression{};  // N of each storey's leaning column
    bool compressed = false;   // whether any column or leaning column is
};

// The exact second-order answer: (K - K_G) u = F, one linear solve on the
// first-order axial forces, and the members' (k - k_G) u plus their
// fixed-end forces.
struct SecondOrderResult {
    FirstOrder first;
    CaseTable members;
    Row sway{};
    Matrix rotation{};   // [column line][level]
    Matrix vertical{};   // [column line][level], zero where the columns are axially rigid
    Row baseRotation{};  // of each pinned base
};

// How the critical load factor's eigenproblem is solved: every eigenvalue
// of the dense matrices, or the one sought by Lanczos on the sparse ones.
// By size takes the dense solver up to kDenseBucklingFreedoms freedoms.
enum class BucklingSolver { BySize, Dense, Krylov };
inline constexpr int kDenseBucklingFreedoms = 60;

// The smallest lambda > 0 with K - lambda K_G singular, over every freedom;
// none when the loads compress nothing (or K_G lowers no stiffness).
std::optional<double> CriticalLoadFactor(const FrameInput& input, const GeometricLoads& loads,
                                         BucklingSolver method = BucklingSolver::BySize);

// The first-order analysis alone.
FirstOrder FirstOrderAnalysis(const FrameInput& input, const GeometricLoads& loads);

// Throws StabilityError "the frame is unstable under NAME: its critical
// load factor is 0.83 (below 1)" when K - K_G is not positive definite.
SecondOrderResult SecondOrderAnalysis(const FrameInput& input, const GeometricLoads& loads);

// "0.83": a critical load factor in a message, two decimals (two digits
// where it is smaller than 0.01).
std::string FactorText(double alpha);

}  // namespace kivrel
