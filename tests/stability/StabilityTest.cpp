// The second-order analysis and the critical load factor against closed
// forms worked out here, the storeys' estimate against its formula, the
// same frame in two sets of units, and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <tuple>

#include "StabilityFrames.h"
#include "stability/SecondOrder.h"
#include "stability/Stability.h"
#include "support/ErrorOf.h"
#include "support/Frames.h"
#include "support/ReferenceFiles.h"

namespace kivrel {
namespace {

using testing_support::ErrorOf;

constexpr double kE = 200e6;  // kN/m², 200 GPa
constexpr double kI = 8000;   // cm4 of the columns
constexpr double kEI = kE * kI * 1e-8;

// A fixed-base portal in kN and m, one bay of `span`, one storey of
// `height`, columns of 8000 cm4, a level force `force` and beams of
// `beamInertia` cm4, studied under `combination` with `leaning` kN leaning
// on its roof.
struct Portal {
    FrameInput input;
    StabilityInput stability;
};

Portal MakePortal(double span, double height, double force, double beamInertia, double dead,
                  double leaning, const Combination& combination) {
    Portal p;
    p.input.frame = testing_support::MakeFrame({span}, {height}, {force});
    p.input.units = {.force = units::Force::kN, .length = units::Length::m};
    p.input.properties.Modulus = ElasticModulus{200, units::Modulus::GPa};
    p.input.properties.InertiaUnit = units::Length::cm;
    p.input.properties.ColumnInertia[0] = kI;
    p.input.properties.BeamInertia[0] = beamInertia;
    p.input.gravity.DeadLoad[0] = dead;
    p.input.gravity.Combinations = {combination};
    p.stability.LeaningLoads[0] = leaning;
    return p;
}

const Combination kDeadOnly{.name = "1.0D", .dead = 1.0, .live = 0, .wind = 0};
const Combination kWindy{.name = "1.2D+1.0W", .dead = 1.2, .live = 0, .wind = 1.0};

// Lateral stiffness of a fixed-base portal whose beam has r = (Ib/L)/(Ic/h)
// times the columns' stiffness: 24 EI/h³ (1 + 6r)/(4 + 6r), from slope
// deflection with both joints turning alike.
double PortalStiffness(double height, double span, double beamInertia) {
    const double r = (beamInertia / span) / (kI / height);
    return 24 * kEI / std::pow(height, 3) * (1 + 6 * r) / (4 + 6 * r);
}

// A column held from turning at its head by a beam nearly rigid, swaying.
// Fixed at its foot: 12EI/h³ against the consistent matrix's 6P/(5h), so
// α_cr P = 10 EI/h² per column (the exact π² EI/h² is 1.3% lower). Pinned
// at its foot, its rotation there free: det of (EI/h³)[[12, 6h], [6h, 4h²]]
// - (λP/(30h))[[36, 3h], [3h, 4h²]] vanishes at λP = 30x EI/h² with x the
// smaller root of 135x² - 156x + 12 = 0 (the exact π²/4 is 0.7% lower).
struct RigidBeamCase {
    Bases bases;
    double coefficient;  // of EI/h²
    double exact;
};

// Both eigensolvers on the same closed forms: the portal's few freedoms
// take the dense one by size, the Krylov one forced.
class RigidBeamPortal : public ::testing::TestWithParam<std::tuple<RigidBeamCase, BucklingSolver>> {
};

TEST_P(RigidBeamPortal, BucklesAtTheConsistentMatrixLoad) {
    const auto [c, solver] = GetParam();
    const double span = 6, height = 4, dead = 30;
    Portal p = MakePortal(span, height, 10, kI * 1e5, dead, 0, kDeadOnly);
    p.input.properties.bases = c.bases;
    p.stability.Combination = "1.0D";
    const double perColumn = dead * span / 2;
    const double expected = c.coefficient * kEI / (height * height) / perColumn;
    const std::optional<double> alpha =
        CriticalLoadFactor(p.input, StudiedLoads(p.input, p.stability), solver);
    ASSERT_TRUE(alpha);
    EXPECT_NEAR(*alpha, expected, 1e-4 * expected);
    const double exact = c.exact * kEI / (height * height) / perColumn;
    EXPECT_GT(*alpha, exact * 1.005);
}

INSTANTIATE_TEST_SUITE_P(
    Bases, RigidBeamPortal,
    ::testing::Combine(
        ::testing::Values(RigidBeamCase{Bases::Fixed, 10.0, std::numbers::pi* std::numbers::pi},
                          RigidBeamCase{Bases::Pinned, (156 - std::sqrt(17856.0)) / 9,
                                        std::numbers::pi* std::numbers::pi / 4}),
        ::testing::Values(BucklingSolver::BySize, BucklingSolver::Krylov)));

// Under twice the compression the factor halves: λ scales the loads, so
// it is a property of the combination.
TEST(CriticalLoadFactor, ScalesInverselyWithTheLoads) {
    const Portal once = MakePortal(6, 4, 10, kI * 3, 30, 200, kWindy);
    const Portal twice = MakePortal(6, 4, 20, kI * 3, 60, 400, kWindy);
    const double a1 = *CriticalLoadFactor(once.input, StudiedLoads(once.input, once.stability));
    const double a2 = *CriticalLoadFactor(twice.input, StudiedLoads(twice.input, twice.stability));
    EXPECT_NEAR(a2, a1 / 2, 1e-9 * a1);
}

// Columns bent as cantilevers (a beam of a ten-thousandth of their
// stiffness), all the gravity on a leaning column: P-Δ alone, the sway
// amplified by exactly 1/(1 - P/(k h)); θ = P Δ/(V h) with Δ = V/k.
struct LeaningCase {
    double span, height, force, leaning, beamInertia;
};

class LeaningColumn : public ::testing::TestWithParam<LeaningCase> {};

TEST_P(LeaningColumn, AmplifiesTheSwayByOneOverOneLessPOverKH) {
    const LeaningCase c = GetParam();
    const Combination combination{.name = "1.0D+1.0W", .dead = 1.0, .live = 0, .wind = 1.0};
    const Portal p =
        MakePortal(c.span, c.height, c.force, c.beamInertia, 0, c.leaning, combination);
    const double k = PortalStiffness(c.height, c.span, c.beamInertia);
    const StabilityTable table = StabilityOf(p.input, p.stability);
    ASSERT_EQ(table.storeys.size(), 1u);
    const StoreyStability& s = table.storeys[0];
    const double drift = c.force / k;
    EXPECT_NEAR(s.drift, drift * 1000, 1e-9 * std::fabs(drift * 1000));
    const double theta = c.leaning * drift / (c.force * c.height);
    ASSERT_TRUE(s.theta);
    EXPECT_NEAR(*s.theta, theta, 1e-9 * theta);
    ASSERT_TRUE(s.estimate);
    EXPECT_NEAR(*s.estimate, 1 / (1 - theta), 1e-9);
    ASSERT_TRUE(s.amplification);
    const double exact = 1 / (1 - c.leaning / (k * c.height));
    EXPECT_NEAR(*s.amplification, exact, 1e-6 * exact);
    EXPECT_NEAR(s.secondOrderDrift, drift * 1000 * exact, 1e-6 * std::fabs(drift * 1000 * exact));
    // The frame buckles when the leaning load reaches k h.
    const Buckling b = BucklingOf(p.input, p.stability);
    EXPECT_NEAR(b.alphaCr, k * c.height / c.leaning, 1e-5 * b.alphaCr);
}

INSTANTIATE_TEST_SUITE_P(Portals, LeaningColumn,
                         ::testing::Values(LeaningCase{6, 4, 20, 500, 0.8},
                                           LeaningCase{8, 3.5, -15, 1500, 0.8},
                                           LeaningCase{5, 5, 40, 300, 0.8}));

// θ of each storey from P on and above its top, the factored shear V, the
// first-order drift and h, computed here; the estimate of α_cr the
// smallest 1/θ, the higher storey on a tie.
TEST(StoreyEstimate, FollowsItsFormulaStoreyByStorey) {
    FrameInput input;
    input.frame = testing_support::MakeFrame({5, 7}, {3, 4}, {30, 50});
    input.units = {.force = units::Force::kN, .length = units::Length::m};
    input.properties.Modulus = ElasticModulus{200, units::Modulus::GPa};
    input.properties.InertiaUnit = units::Length::cm;
    input.properties.ColumnInertia = {9000, 12000};
    input.properties.BeamInertia = {20000, 25000};
    input.gravity.DeadLoad = {20, 25};
    input.gravity.LiveLoad = {5, 10};
    StabilityInput stability;
    stability.LeaningLoads = {100, 250};
    const StabilityTable table = StabilityOf(input, stability);
    ASSERT_EQ(table.combination, "1.2D+1.0L+1.0W");
    ASSERT_EQ(table.storeys.size(), 2u);
    const double p1 = (1.2 * 20 + 5) * 12 + 1.2 * 100;
    const double p2 = p1 + (1.2 * 25 + 10) * 12 + 1.2 * 250;
    const double v[] = {30, 80}, p[] = {p1, p2}, h[] = {3, 4};
    for (std::size_t s = 0; s < 2; ++s) {
        const StoreyStability& st = table.storeys[s];
        EXPECT_DOUBLE_EQ(st.gravity, p[s]);
        EXPECT_DOUBLE_EQ(st.shear, v[s]);
        EXPECT_GT(st.drift, 0.0);
        const double theta = p[s] * (st.drift / 1000) / (v[s] * h[s]);
        ASSERT_TRUE(st.theta);
        EXPECT_NEAR(*st.theta, theta, 1e-12);
        EXPECT_GT(*st.amplification, 1.0);
    }
    const Buckling b = BucklingOf(input, stability);
    const std::size_t lower = *table.storeys[1].theta > *table.storeys[0].theta ? 1 : 0;
    ASSERT_TRUE(b.storey && b.estimate && b.differencePercent);
    EXPECT_EQ(static_cast<std::size_t>(*b.storey), lower);
    EXPECT_DOUBLE_EQ(*b.estimate, 1 / *table.storeys[lower].theta);
    EXPECT_NEAR(*b.differencePercent, (*b.estimate - b.alphaCr) / b.alphaCr * 100, 1e-9);
}

// The reference frame in kN and m, and again with every length in ft and
// every force in kip (the sections keep their own units): the same θ, the
// same amplifications, the same α_cr, drifts in in for mm.
TEST(StabilityUnits, KipFootFrameGivesTheKilonewtonMetreNumbers) {
    const std::string text =
        testing_support::ReadText(testing_support::ReferenceFile("stability", "leaning-kN.txt"));
    const auto [metric, stability] = testing_support::ParseStabilityFrame(text, "leaning-kN");
    constexpr double ft = 0.3048, kip = 4.4482216152605;
    FrameInput imperial = metric;
    StabilityInput leaning = stability;
    imperial.units = {.force = units::Force::kip, .length = units::Length::ft};
    for (std::size_t k = 0; k < MaxCount; ++k) {
        imperial.frame.SpaceX[k] /= ft;
        imperial.frame.SpaceY[k] /= ft;
        imperial.frame.ForceX[k] /= kip;
        imperial.gravity.DeadLoad[k] *= ft / kip;
        imperial.gravity.LiveLoad[k] *= ft / kip;
        leaning.LeaningLoads[k] /= kip;
    }
    const StabilityTable m = StabilityOf(metric, stability);
    const StabilityTable i = StabilityOf(imperial, leaning);
    ASSERT_EQ(m.storeys.size(), i.storeys.size());
    for (std::size_t s = 0; s < m.storeys.size(); ++s) {
        EXPECT_NEAR(*i.storeys[s].theta, *m.storeys[s].theta, 1e-9 * *m.storeys[s].theta);
        EXPECT_NEAR(*i.storeys[s].amplification, *m.storeys[s].amplification, 1e-9);
        EXPECT_NEAR(i.storeys[s].drift * 25.4, m.storeys[s].drift, 1e-9 * m.storeys[s].drift);
        EXPECT_NEAR(i.storeys[s].gravity * kip, m.storeys[s].gravity, 1e-9 * m.storeys[s].gravity);
    }
    const double am = BucklingOf(metric, stability).alphaCr;
    EXPECT_NEAR(BucklingOf(imperial, leaning).alphaCr, am, 1e-9 * am);
}

TEST(StabilityRefusals, SayWhatIsMissing) {
    const Portal good = MakePortal(6, 4, 10, 16000, 30, 100, kWindy);
    Portal relative = good;
    relative.input.properties.Modulus.reset();
    relative.input.properties.InertiaUnit.reset();
    Portal weightless = good;
    weightless.input.gravity.DeadLoad[0] = 0;
    weightless.stability.LeaningLoads[0] = 0;
    Portal still = good;
    still.input.gravity.Combinations = {kDeadOnly};
    Portal unknown = good;
    unknown.stability.Combination = "1.4D";
    const struct {
        const Portal& portal;
        std::string message;
    } cases[] = {
        {relative, kStabilityNeedsSections},
        {weightless, kStabilityNeedsGravity},
        {still,
         "none of the frame's combinations has a lateral factor: name the one to study with "
         "stability-combination"},
        {unknown, "no combination '1.4D'; the frame has 1.2D+1.0W"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorOf([&] { (void)StabilityOf(c.portal.input, c.portal.stability); }),
                  c.message);
        EXPECT_EQ(ErrorOf([&] { (void)BucklingOf(c.portal.input, c.portal.stability); }),
                  c.message);
    }
}

// Loaded to twice its critical load the frame has no second-order answer,
// but still its critical load factor.
TEST(StabilityRefusals, UnstableFrameGivesOnlyItsCriticalLoadFactor) {
    const double span = 6, height = 4;
    const double critical = 10 * kEI / (height * height) * 2 / span;  // w at α_cr = 1
    const Combination combination{.name = "1.0D+1.0W", .dead = 1.0, .live = 0, .wind = 1.0};
    const Portal p = MakePortal(span, height, 10, kI * 1e5, 2 * critical, 0, combination);
    EXPECT_EQ(ErrorOf([&] { (void)StabilityOf(p.input, p.stability); }),
              "the frame is unstable under 1.0D+1.0W: its critical load factor is 0.50 (below 1)");
    EXPECT_NEAR(BucklingOf(p.input, p.stability).alphaCr, 0.5, 1e-4);
    // In tension throughout there is nothing to buckle.
    const Portal lifted = MakePortal(span, height, 0, kI, -20, 0, kDeadOnly);
    StabilityInput named = lifted.stability;
    named.Combination = "1.0D";
    EXPECT_EQ(ErrorOf([&] { (void)BucklingOf(lifted.input, named); }),
              "the combination 1.0D compresses no column: it has no critical load factor");
}

TEST(BucklingText, SaysWhetherSecondOrderEffectsMatter) {
    Buckling b{.combination = "1.2D+1.0L+1.0W",
               .alphaCr = 7.42,
               .estimate = 6.95,
               .differencePercent = -6.334,
               .storey = 5};
    EXPECT_EQ(BucklingText(b),
              "\u03b1_cr = 7.42 exact, 6.95 estimated (storey 6, \u22126.3%); second-order effects "
              "matter (\u03b1_cr < 10)");
    b.alphaCr = 14.27;
    b.estimate = 14.32;
    b.differencePercent = 0.378;
    b.storey = 2;
    EXPECT_EQ(BucklingText(b),
              "\u03b1_cr = 14.27 exact, 14.32 estimated (storey 3, 0.4%); a first-order analysis "
              "is enough (\u03b1_cr \u2265 10)");
}

}  // namespace
}  // namespace kivrel
