/*
 * Runs a response spectrum analysis: each mode's forces are put on the frame as a static load, and
 * each resulting quantity is combined across the modes into one magnitude. ComputeSpectrum takes
 * the modes from one condensed frame, solves each mode on that same frame, combines, and last
 * scales the combined values up to the static base shear when asked. Index 0 is the roof in the
 * arrays of levels. Signs matter until the combination and are gone after it, so a value derived
 * from others is formed per mode first. ViewSpectrum turns the result, or an error's message, into
 * display text.
 */
#include "spectrum/Spectrum.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "drift/Drift.h"
#include "loads/Levels.h"
#include "loads/LoadTable.h"
#include "modes/Condensed.h"
#include "modes/Modes.h"
#include "modes/ModesView.h"
#include "runtime/Conversions.h"
#include "runtime/FloatText.h"

namespace kivrel {
namespace {

// Taken when the input gives no damping; ViewSpectrum shows it as 5%.
constexpr double kDefaultDamping = 0.05;

double DesignAcceleration(const DesignSpectrum& d, double t) {
    const double ts = d.sd1 / d.sds;
    const double t0 = 0.2 * ts;
    if (t < t0)
        return d.sds * (0.4 + 0.6 * t / t0);
    if (t <= ts)
        return d.sds;
    if (t <= d.tl)
        return d.sd1 / t;
    return d.sd1 * d.tl / (t * t);
}

// The table must hold at least one point, which SpectralAcceleration checks first, and its periods
// must rise.
double TableAcceleration(const std::vector<SpectrumPoint>& table, double t) {
    if (t <= table.front().period)
        return table.front().sa;
    for (std::size_t i = 1; i < table.size(); ++i)
        if (t <= table[i].period) {
            // On reaching this interval t is already known to lie beyond a.period and not beyond
            // b.period, so the divisor is positive. Between (0.5, 1.0) and (1.0, 0.6) a period of
            // 0.75 gives 0.8.
            const SpectrumPoint& a = table[i - 1];
            const SpectrumPoint& b = table[i];
            return a.sa + (b.sa - a.sa) * (t - a.period) / (b.period - a.period);
        }
    return table.back().sa;
}

// One quantity's modal values combined into a magnitude.
class Combiner {
public:
    // The correlations depend on the frequencies alone, so they are worked out once and serve
    // every quantity. Under SRSS the matrix is the identity and the damping has no effect.
    Combiner(const std::vector<double>& omegas, ModalCombination rule, double damping)
        : n_(omegas.size()), rho_(n_ * n_, 0.0) {
        for (std::size_t i = 0; i < n_; ++i)
            for (std::size_t j = 0; j < n_; ++j)
                rho_[i * n_ + j] = rule == ModalCombination::Srss
                                       ? (i == j ? 1.0 : 0.0)
                                       : ModalCorrelation(omegas[i], omegas[j], damping);
    }
    // The values are signed, one for each mode in the order of the omegas. Modal values 3 and 4
    // give 5 under SRSS; with a correlation of 0.5 they give the root of 37, about 6.08, and 3 and
    // -4 the root of 13, about 3.61.
    double operator()(const std::vector<double>& values) const {
        // The order of the arguments to std::max below matters: with the sum first a NaN comes
        // through and CheckFinite can report it, while with 0.0 first it would turn into a zero.
        double sum = 0;
        for (std::size_t i = 0; i < n_; ++i)
            for (std::size_t j = 0; j < n_; ++j)
                sum += rho_[i * n_ + j] * values[i] * values[j];
        // The correlations form a positive semi-definite matrix; rounding
        // alone takes a sum of nearly cancelling terms below zero.
        return std::sqrt(std::max(sum, 0.0));
    }

private:
    // Must stay declared before rho_, whose initializer reads it: members are initialised in the
    // order of their declaration.
    std::size_t n_;
    std::vector<double> rho_;
};

// Every quantity of one mode's static response.
struct ModalResponse {
    std::vector<double> displacement, drift, shear, overturning;
    MemberTable members;
};

// The forces and heights run from the roof down and must be of equal length. The results keep
// their signs, as the combination needs them.
ModalResponse ResponseOf(const detail::CondensedFrame& frame, const std::vector<double>& forces,
                         const std::vector<double>& heights) {
    const std::size_t n = forces.size();
    const StiffnessSolution solution = frame.Solve(forces);
    ModalResponse r;
    r.members = solution.members;
    for (std::size_t i = 0; i < n; ++i) {
        r.displacement.push_back(solution.Sway[i]);
        // The lowest storey stands on the base, whose sway and height count as zero.
        r.drift.push_back(solution.Sway[i] - (i + 1 < n ? solution.Sway[i + 1] : 0.0));
        const double foot = i + 1 < n ? heights[i + 1] : 0.0;
        double shear = 0, overturning = 0;
        // Each storey carries the forces of its own level and of those above. Forces 10 and 5 at
        // heights 6 and 3 give shears 10 and 15, and overturning moments 10 * 3 = 30 and 10 * 6 +
        // 5 * 3 = 75.
        for (std::size_t k = 0; k <= i; ++k) {
            shear += forces[k];
            overturning += forces[k] * (heights[k] - foot);
        }
        r.shear.push_back(shear);
        r.overturning.push_back(overturning);
    }
    return r;
}

void CheckFinite(double value) {
    if (!std::isfinite(value))
        throw SpectrumError("the response spectrum's results are beyond the range of a double");
}

}  // namespace

double SpectralAcceleration(const SpectrumInput& spectrum, double period) {
    // A design spectrum takes precedence over a table when the input holds both.
    if (spectrum.design)
        return DesignAcceleration(*spectrum.design, period);
    if (spectrum.table.empty())
        throw SpectrumError(kSpectrumNeeded);
    return TableAcceleration(spectrum.table, period);
}

// The result is the same with i and j exchanged, and 1 for equal frequencies with damping above
// zero. At 5% damping a ratio r of 0.5 or of 2 gives about 0.018, and 0.9 about 0.47, so only
// close modes affect each other noticeably.
double ModalCorrelation(double omegaI, double omegaJ, double damping) {
    const double r = omegaJ / omegaI;
    const double z2 = damping * damping;
    const double onePlus = 1.0 + r;
    const double oneMinusSquare = 1.0 - r * r;
    return 8.0 * z2 * onePlus * std::pow(r, 1.5) /
           (oneMinusSquare * oneMinusSquare + 4.0 * z2 * r * onePlus * onePlus);
}

std::string CombinationName(ModalCombination combination) {
    return combination == ModalCombination::Cqc ? "CQC" : "SRSS";
}

SpectrumResult ComputeSpectrum(const FrameInput& input) {
    if (const std::string missing = ModesMissing(input); !missing.empty())
        throw ModesError(missing);
    const SpectrumInput& spectrum = input.spectrum;
    if (!spectrum.HasSpectrum())
        throw SpectrumError(kSpectrumNeeded);
    // Built once and shared by the modes and the static solutions, so both rest on the same
    // stiffness.
    const detail::CondensedFrame frame(input);
    const ModesResult modes = detail::CondensedModes(input, frame);

    SpectrumResult result;
    result.displacementUnit = DisplacementUnit(input.units.length);
    result.combination = spectrum.combination.value_or(ModalCombination::Cqc);
    result.damping = spectrum.damping.value_or(kDefaultDamping);
    result.reduction = spectrum.reduction.value_or(1.0);
    result.importance = spectrum.importance.value_or(1.0);
    // Applied to the forces, so it reaches displacements and drifts as much as shears and moments:
    // R 8 with Ie 1.25 multiplies them all by 0.15625.
    const double factor = result.importance / result.reduction;

    const std::vector<double> heights = loads::LevelHeights(input.frame);
    const std::size_t levels = heights.size();
    std::vector<ModalResponse> responses;
    std::vector<double> omegas;
    for (const Mode& mode : modes.modes) {
        const double sa = SpectralAcceleration(spectrum, mode.period);
        result.periods.push_back(mode.period);
        result.accelerations.push_back(sa);
        omegas.push_back(2.0 * std::numbers::pi / mode.period);
        // The acceleration is in g, so multiplying it by a weight gives a force directly, with no
        // gravity constant.
        std::vector<double> forces(levels);
        for (std::size_t x = 0; x < levels; ++x)
            forces[x] =
                mode.participation * mode.shape[x] * input.loads->seismic.weights[x] * sa * factor;
        responses.push_back(ResponseOf(frame, forces, heights));
    }
    const Combiner combine(omegas, result.combination, result.damping);
    // Picks one quantity from each mode's response, in the order in which the omegas were
    // gathered, and combines them. Each combined value passes through here, so an overflow in any
    // of them ends the analysis with an error.
    auto combined = [&](auto value) {
        std::vector<double> values;
        for (const ModalResponse& r : responses)
            values.push_back(value(r));
        const double c = combine(values);
        CheckFinite(c);
        return c;
    };

    const double toDisplacement = units::Factor(input.units.length, result.displacementUnit);
    // Drift is combined from the modal drifts, never from the combined displacements. If two modes
    // sway the roof by 10 and -2 and the floor below by 5 and 3, SRSS gives a drift of 7.07, while
    // the combined displacements differ by only 4.37.
    for (std::size_t x = 0; x < levels; ++x) {
        SpectrumLevel level;
        level.height = heights[x];
        level.displacement =
            combined([&](const ModalResponse& r) { return r.displacement[x]; }) * toDisplacement;
        level.drift = combined([&](const ModalResponse& r) { return r.drift[x]; }) * toDisplacement;
        level.shear = combined([&](const ModalResponse& r) { return r.shear[x]; });
        level.overturning = combined([&](const ModalResponse& r) { return r.overturning[x]; });
        result.levels.push_back(level);
    }
    // The last level's storey carries the forces of all levels, so its shear is the base shear. It
    // has to be above zero because the scale below divides by it.
    result.spectrumBaseShear = result.levels.back().shear;
    if (!(result.spectrumBaseShear > 0))
        throw SpectrumError("the response spectrum gives a base shear of zero");

    MemberTable& table = result.members;
    // Copied for its layout: the first mode's forces and reactions are overwritten with combined
    // ones below.
    table = responses.front().members;
    const auto nx = static_cast<std::size_t>(input.frame.CountX);
    // The four forces are combined independently, so their magnitudes need not occur together in
    // any one mode.
    auto combineForces = [&](MemberForces& target, auto member) {
        target.MStart = combined([&](const ModalResponse& r) { return member(r).MStart; });
        target.MEnd = combined([&](const ModalResponse& r) { return member(r).MEnd; });
        target.V = combined([&](const ModalResponse& r) { return member(r).V; });
        target.N = combined([&](const ModalResponse& r) { return member(r).N; });
    };
    for (std::size_t s = 0; s < levels; ++s) {
        for (std::size_t c = 0; c < nx; ++c)
            combineForces(table.Columns[c][s], [&](const ModalResponse& r) -> const MemberForces& {
                return r.members.Columns[c][s];
            });
        // There is one beam fewer than column lines in each storey; b + 1 < nx also avoids the
        // unsigned wrap of nx - 1 at zero.
        for (std::size_t b = 0; b + 1 < nx; ++b)
            combineForces(table.Beams[b][s], [&](const ModalResponse& r) -> const MemberForces& {
                return r.members.Beams[b][s];
            });
        // A mode's end moments of opposite signs cancel at the middle, so the
        // middle is combined from each mode's own, not from the ends' magnitudes.
        const auto middle = [](const MemberForces& f) { return (f.MStart + f.MEnd) / 2; };
        // Modal end moments of 30 and -30 give a middle of 0 here, where the ends' magnitudes
        // would give 30.
        for (std::size_t c = 0; c < nx; ++c)
            result.middles.Columns[c][s] =
                combined([&](const ModalResponse& r) { return middle(r.members.Columns[c][s]); });
        for (std::size_t b = 0; b + 1 < nx; ++b)
            result.middles.Beams[b][s] =
                combined([&](const ModalResponse& r) { return middle(r.members.Beams[b][s]); });
    }
    for (std::size_t c = 0; c < nx; ++c) {
        SupportReaction& reaction = table.Reactions[c];
        reaction.H = combined([&](const ModalResponse& r) { return r.members.Reactions[c].H; });
        reaction.V = combined([&](const ModalResponse& r) { return r.members.Reactions[c].V; });
        reaction.M = combined([&](const ModalResponse& r) { return r.members.Reactions[c].M; });
    }

    // The static force of the resolved period, never scaled.
    const loads::SeismicTable elf = loads::SeismicForces(input.loads->seismic, input.frame);
    for (std::size_t x = 0; x < levels; ++x)
        result.levels[x].staticShear = elf.rows[x].shear;
    result.staticBaseShear = elf.baseShear * input.loads->seismic.share;
    // Scaling only ever raises the results: 612.4 against a static 832.0 gives 1.359, and a larger
    // spectrum shear leaves the scale at 1. One factor after the combination equals scaling every
    // mode's forces before it. spectrumBaseShear keeps its unscaled value, so the lowest level's
    // shear then differs from it.
    if (spectrum.scaleToStatic && result.spectrumBaseShear < *result.staticBaseShear) {
        result.scale = *result.staticBaseShear / result.spectrumBaseShear;
        for (SpectrumLevel& level : result.levels)
            for (double* v : {&level.displacement, &level.drift, &level.shear, &level.overturning})
                *v *= result.scale;
        // A combined value added to the member table, the middles or the reactions must be scaled
        // here too, or it would disagree with the levels.
        for (std::size_t s = 0; s < levels; ++s) {
            for (std::size_t c = 0; c < nx; ++c)
                for (double* v : {&table.Columns[c][s].MStart, &table.Columns[c][s].MEnd,
                                  &table.Columns[c][s].V, &table.Columns[c][s].N,
                                  &result.middles.Columns[c][s]})
                    *v *= result.scale;
            for (std::size_t b = 0; b + 1 < nx; ++b)
                for (double* v :
                     {&table.Beams[b][s].MStart, &table.Beams[b][s].MEnd, &table.Beams[b][s].V,
                      &table.Beams[b][s].N, &result.middles.Beams[b][s]})
                    *v *= result.scale;
        }
        for (std::size_t c = 0; c < nx; ++c)
            for (double* v : {&table.Reactions[c].H, &table.Reactions[c].V, &table.Reactions[c].M})
                *v *= result.scale;
    }
    return result;
}

std::string SpectrumStatus(const SpectrumResult& result, units::FrameUnits units,
                           char decimalSeparator) {
    auto fixed = [&](double v, int decimals) {
        std::string text = FixedChars(v, decimals);
        std::replace(text.begin(), text.end(), '.', decimalSeparator);
        return text;
    };
    const std::string force(units::Word(units.force));
    std::string text = "Base shear " + fixed(result.spectrumBaseShear, 1) + " " + force +
                       " by the spectrum (" + CombinationName(result.combination) + ")";
    if (result.staticBaseShear)
        text += ", " + fixed(*result.staticBaseShear, 1) + " " + force + " static";
    // An exact comparison is enough, since the scale stays at its initial 1 unless ComputeSpectrum
    // replaced it.
    if (result.scale != 1.0)
        text += ": scaled by " + fixed(result.scale, 3);
    return text;
}

}  // namespace kivrel

namespace kivrel {

SpectrumView ViewSpectrum(const FrameInput& input, char sep) {
    SpectrumView view;
    const std::string l(units::Word(input.units.length));
    const std::string d(units::Word(DisplacementUnit(input.units.length)));
    const std::string f = units::ForceHeading(input.units.force);
    // Set before the analysis, so a frame that fails still has its headings. The cells of each row
    // below follow this order.
    view.headings = {"Level",
                     "Height (" + l + ")",
                     "Displacement (" + d + ")",
                     "Drift (" + d + ")",
                     "Drift ratio",
                     "Storey shear (" + f + ")",
                     "Overturning (" + units::MomentText(input.units) + ")",
                     "Static shear (" + f + ")",
                     "Spectrum / static"};
    try {
        view.result = ComputeSpectrum(input);
    } catch (const Error& e) {
        view.status = e.what();
        return view;
    }
    const SpectrumResult& r = *view.result;
    view.rule = CombinationName(r.combination);
    // Damping is named only where it entered the result, and SRSS does not use it.
    if (r.combination == ModalCombination::Cqc)
        view.rule += ", " + ShortestText(100 * r.damping) + "% damping";
    view.rule += "; R " + ShortestText(r.reduction) + ", Ie " + ShortestText(r.importance);
    // Drift is brought back to the length unit before it is divided by the storey height: 12 mm in
    // a 3 m storey is 0.012 / 3 = 0.004.
    const double toLength = units::Factor(r.displacementUnit, input.units.length);
    for (std::size_t x = 0; x < r.levels.size(); ++x) {
        const SpectrumLevel& level = r.levels[x];
        const double storey = input.frame.SpaceY[x];
        // The last two cells stay blank without a static shear, and the ratio also when that shear
        // is not above zero, which keeps the division defined.
        std::vector<std::string> row{std::to_string(x + 1),
                                     FormatFixed3(level.height, sep),
                                     FormatFixed3(level.displacement, sep),
                                     FormatFixed3(level.drift, sep),
                                     DriftRatioText(level.drift * toLength / storey),
                                     FormatFixed3(level.shear, sep),
                                     FormatFixed3(level.overturning, sep),
                                     level.staticShear ? FormatFixed3(*level.staticShear, sep) : "",
                                     level.staticShear && *level.staticShear > 0
                                         ? FixedText(level.shear / *level.staticShear, 3, sep)
                                         : ""};
        view.rows.push_back(std::move(row));
    }
    view.status = SpectrumStatus(r, input.units, sep);
    return view;
}

}  // namespace kivrel
