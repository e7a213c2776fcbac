/*
 * Finds the natural periods and mode shapes of a frame from its seismic weights and its condensed
 * flexibility, and derives from them the period estimates and the period used for seismic loads.
 * The public functions first check through Require that weights and real sections are there, then
 * build a CondensedFrame and pass it to CondensedModes. Modes come out with the longest period
 * first, so front() is the fundamental one.
 */
#include "modes/Modes.h"

#include <Eigen/Eigenvalues>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "loads/Levels.h"
#include "loads/LoadTable.h"
#include "model/Sections.h"
#include "modes/Condensed.h"

namespace kivrel {
namespace {

// A shape's component counts as zero below this, after scaling to 1.
constexpr double kZeroComponent = 1e-12;

constexpr const char* kNeedBoth =
    "The periods need the seismic weights (Frame, Lateral Loads..., Seismic) and the sections "
    "in units (Frame, Sections...)";
constexpr const char* kNeedWeights =
    "The periods need the seismic weights (Frame, Lateral Loads..., Seismic)";
constexpr const char* kNeedSections = "The periods need the sections in units (Frame, Sections...)";

// True only for seismic loads with a positive weight on a level in use. This guarantees at least
// one mode, which the calls of modes.front() rely on.
bool HasWeights(const FrameInput& input) {
    if (!input.loads || input.loads->kind != loads::Kind::Seismic)
        return false;
    const auto& w = input.loads->seismic.weights;
    return std::any_of(w.begin(), w.begin() + input.frame.CountY, [](double v) { return v > 0; });
}

// Expresses g in the frame's length unit so that weight over g fits the flexibility. With a unit
// of 0.01 m the number is a hundred times that in metres.
double GravityIn(units::Length length) {
    return kStandardGravity / units::Metres(length);
}

// The largest magnitude 1, over every level; the roof's component positive,
// or where it vanishes the first one from the roof that does not.
void Normalise(std::vector<double>& shape) {
    double largest = 0;
    for (double v : shape)
        largest = std::max(largest, std::fabs(v));
    for (double& v : shape)
        v /= largest;
    for (double v : shape)
        if (std::fabs(v) >= kZeroComponent) {
            if (v < 0)
                for (double& u : shape)
                    u = 0.0 - u;
            break;
        }
}

void Check(bool finite) {
    if (!finite)
        throw ModesError("the modes are beyond the range of a double");
}

}  // namespace

// Reads input.loads without a test, so the caller must have checked the requirements.
ModesResult detail::CondensedModes(const FrameInput& input, const detail::CondensedFrame& frame) {
    const int n = frame.Levels();
    ModesResult result;
    result.gravity = GravityIn(input.units.length);
    std::vector<int> massed;
    for (int i = 0; i < n; ++i) {
        const double m = input.loads->seismic.weights[static_cast<std::size_t>(i)] / result.gravity;
        result.masses.push_back(m);
        // Levels without mass stay out of the eigenvalue problem: their root would be zero, and
        // the shape is later divided by it.
        if (m > 0)
            massed.push_back(i);
    }
    // F M φ = φ/ω² on the massed levels, made symmetric as
    // M^½ F M^½ ψ = λ ψ with φ = M^-½ ψ: the flexibility needs no inverse.
    const auto na = static_cast<Eigen::Index>(massed.size());
    Eigen::VectorXd root(na);
    for (Eigen::Index i = 0; i < na; ++i)
        root[i] =
            std::sqrt(result.masses[static_cast<std::size_t>(massed[static_cast<std::size_t>(i)])]);
    Eigen::MatrixXd s(na, na);
    for (Eigen::Index i = 0; i < na; ++i)
        for (Eigen::Index j = 0; j < na; ++j)
            s(i, j) = root[i] *
                      frame.Flexibility(massed[static_cast<std::size_t>(i)],
                                        massed[static_cast<std::size_t>(j)]) *
                      root[j];
    // Overflow has to be caught before the solver, which needs finite entries.
    Check(s.allFinite());
    const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> solver(s);
    if (solver.info() != Eigen::Success)
        throw ModesError("the modes: the eigenvalue problem did not converge");

    double totalMass = 0;
    for (double m : result.masses)
        totalMass += m;
    double cumulative = 0;
    // Eigen sorts the eigenvalues in increasing order and λ is 1/ω², so counting down gives the
    // longest period first.
    for (Eigen::Index k = na; k-- > 0;) {
        const double lambda = solver.eigenvalues()[k];
        // The negated test also stops a NaN before the square root and the division.
        if (!(lambda > 0))
            throw ModesError("the modes: the frame's condensed stiffness is not positive definite");
        Mode mode;
        mode.period = 2.0 * std::numbers::pi * std::sqrt(lambda);
        mode.frequency = 1.0 / mode.period;
        // The massless levels follow the massed ones under the inertia
        // forces ω² M φ: φ = F M φ / λ.
        std::vector<double> inertia(static_cast<std::size_t>(n), 0.0);
        for (Eigen::Index i = 0; i < na; ++i)
            inertia[static_cast<std::size_t>(massed[static_cast<std::size_t>(i)])] =
                root[i] * solver.eigenvectors()(i, k) / lambda;
        mode.shape = frame.Sways(inertia);
        // Sways gives all levels, but the massed ones are known directly from the eigenvector, so
        // these values replace the computed ones.
        for (Eigen::Index i = 0; i < na; ++i)
            mode.shape[static_cast<std::size_t>(massed[static_cast<std::size_t>(i)])] =
                solver.eigenvectors()(i, k) / root[i];
        // Must come before the sums, because the participation factor depends on the scale of the
        // shape; the mass ratio does not.
        Normalise(mode.shape);
        double mPhi = 0, mPhi2 = 0;
        for (std::size_t i = 0; i < mode.shape.size(); ++i) {
            mPhi += result.masses[i] * mode.shape[i];
            mPhi2 += result.masses[i] * mode.shape[i] * mode.shape[i];
        }
        // Two equal masses of 1 with shape 1, 0.5 give sums of 1.5 and 1.25: participation 1.2 and
        // mass ratio 2.25 / (1.25 * 2) = 0.9.
        mode.participation = mPhi / mPhi2;
        mode.massRatio = mPhi * mPhi / (mPhi2 * totalMass);
        cumulative += mode.massRatio;
        mode.cumulativeMassRatio = cumulative;
        Check(std::isfinite(mode.period) && std::isfinite(mode.participation) &&
              std::isfinite(mode.massRatio));
        result.modes.push_back(std::move(mode));
    }
    return result;
}

namespace {

void Require(const FrameInput& input) {
    if (const std::string missing = ModesMissing(input); !missing.empty())
        throw ModesError(missing);
}

}  // namespace

// Returns the text for the user, or an empty string when nothing is missing; Require turns a text
// into a ModesError.
std::string ModesMissing(const FrameInput& input) {
    const bool weights = HasWeights(input);
    const bool sections = HasRealSections(input.properties);
    if (!weights && !sections)
        return kNeedBoth;
    if (!weights)
        return kNeedWeights;
    if (!sections)
        return kNeedSections;
    return "";
}

ModesResult ComputeModes(const FrameInput& input) {
    Require(input);
    const detail::CondensedFrame frame(input);
    return detail::CondensedModes(input, frame);
}

double PeriodDifferencePercent(double estimate, double exact) {
    // The sign shows the direction: an estimate of 1.1 against an exact 1.0 gives +10. The exact
    // period must not be zero.
    return (estimate - exact) / exact * 100.0;
}

double FormulaPeriod(const PeriodFormula& formula, const FrameModel& frame) {
    // The height enters in the frame's own length unit, so ct must suit that unit. With ct = 0.05,
    // x = 0.75 and a roof at 16, the period is 0.05 * 8 = 0.4.
    const double roof = loads::LevelHeights(frame).front();
    const double period = formula.ct * std::pow(roof, formula.x);
    Check(std::isfinite(period));
    return period;
}

PeriodsResult ComputePeriods(const FrameInput& input) {
    Require(input);
    const detail::CondensedFrame frame(input);
    const ModesResult modes = detail::CondensedModes(input, frame);
    PeriodsResult result;
    result.exact = modes.modes.front().period;

    const auto n = static_cast<std::size_t>(input.frame.CountY);
    const std::vector<double> forces(input.frame.ForceX.begin(), input.frame.ForceX.begin() + n);
    const std::vector<double> sways = frame.Sways(forces);
    double work = 0, inertia = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Rayleigh's quotient takes the sways under the frame's own level forces as the trial
        // shape. The weights stand in for masses, which is why g appears in the divisor below.
        work += forces[i] * sways[i];
        inertia += input.loads->seismic.weights[i] * sways[i] * sways[i];
    }
    // Without work, as when all forces are zero, the quotient has no value and rayleigh stays
    // unset.
    if (work > 0) {
        result.rayleigh = 2.0 * std::numbers::pi * std::sqrt(inertia / (modes.gravity * work));
        Check(std::isfinite(*result.rayleigh));
    }
    if (input.periodFormula) {
        result.formula = FormulaPeriod(*input.periodFormula, input.frame);
        if (input.periodFormula->limit)
            result.limit = *input.periodFormula->limit * *result.formula;
    }
    return result;
}

double StructurePeriod(const FrameInput& input) {
    const double t1 = ComputeModes(input).modes.front().period;
    // The limit is a factor on the formula's period: with a factor of 1.4 and a formula period of
    // 0.5, a computed 0.9 is cut to 0.7.
    if (input.periodFormula && input.periodFormula->limit)
        return std::min(
            t1, *input.periodFormula->limit * FormulaPeriod(*input.periodFormula, input.frame));
    return t1;
}

}  // namespace kivrel

namespace kivrel {

void ResolveStructurePeriod(FrameInput& input) {
    if (!input.loads || input.loads->kind != loads::Kind::Seismic ||
        !input.loads->seismic.periodFromStructure)
        return;
    // The period must be stored before the loads are generated from input.loads, and pending
    // forces are replaced only after that. If a step throws, forcesPending stays set.
    input.loads->seismic.period = StructurePeriod(input);
    if (!input.forcesPending)
        return;
    const std::vector<double> forces = loads::GenerateLoads(*input.loads, input.frame).forces;
    std::copy(forces.begin(), forces.end(), input.frame.ForceX.begin());
    input.forcesPending = false;
}

}  // namespace kivrel

namespace kivrel {

StiffnessSolution ModeDeflection(const FrameInput& input, std::size_t index) {
    Require(input);
    const detail::CondensedFrame frame(input);
    const ModesResult modes = detail::CondensedModes(input, frame);
    // The index counts from 0 at the longest period; at() throws std::out_of_range beyond the last
    // mode.
    const Mode& mode = modes.modes.at(index);
    // Under ω² M φ the sways are φ.
    const double omega = 2.0 * std::numbers::pi / mode.period;
    std::vector<double> forces(mode.shape.size());
    for (std::size_t i = 0; i < forces.size(); ++i)
        forces[i] = omega * omega * modes.masses[i] * mode.shape[i];
    return frame.Solve(forces);
}

}  // namespace kivrel
