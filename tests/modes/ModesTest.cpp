#include "modes/Modes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "frame/ConvertUnits.h"
#include "modes/ModesCsv.h"
#include "support/ErrorOf.h"
#include "support/Frames.h"
#include "support/ModalFrames.h"

namespace kivrel {
namespace {

using testing_support::ErrorOf;
using testing_support::MakeFrame;

constexpr double kPi = std::numbers::pi;
constexpr double kE = 200e6;  // kN/m², 200 GPa

// The frame of SeismicBay under a base shear of 100 kN.
FrameInput Frame(const std::vector<double>& heights, const std::vector<double>& columns,
                 const std::vector<double>& beams, const std::vector<double>& weights) {
    FrameInput input = testing_support::SeismicBay(heights, columns, beams, weights);
    input.loads->seismic.baseShear = 100;
    return input;
}

// The storey stiffness of two fixed columns under a beam that does not turn.
double ShearStiffness(double inertia, double height) {
    return 2 * 12 * kE * inertia / (height * height * height);
}

// Beams this much stiffer than the columns turn by a few parts in 1e5.
constexpr double kRigid = 1e5;
constexpr double kRigidTolerance = 1e-4;

double Mass(double weight) {
    return weight / kStandardGravity;
}

// A portal's lateral stiffness, both joints turning alike:
// 24 E Ic / h³ · (1 + 6ρ) / (4 + 6ρ), ρ = (Ib / L) / (Ic / h).
struct PortalCase {
    const char* name;
    double beamOverColumn;  // Ib / Ic
    double tolerance;
};

class Portal : public ::testing::TestWithParam<PortalCase> {};

TEST_P(Portal, OneModeOfTheSlopeDeflectionStiffness) {
    const double h = 4, L = 6, ic = 2e-4, w = 500;
    const double ib = ic * GetParam().beamOverColumn;
    const ModesResult r = ComputeModes(Frame({h}, {ic}, {ib}, {w}));
    ASSERT_EQ(r.modes.size(), 1u);
    const double rho = (ib / L) / (ic / h);
    const double k = 24 * kE * ic / (h * h * h) * (1 + 6 * rho) / (4 + 6 * rho);
    const double t = 2 * kPi * std::sqrt(Mass(w) / k);
    EXPECT_NEAR(r.modes[0].period, t, t * GetParam().tolerance);
    EXPECT_NEAR(r.modes[0].frequency, 1 / t, GetParam().tolerance / t);
    EXPECT_DOUBLE_EQ(r.modes[0].shape[0], 1.0);
    EXPECT_NEAR(r.modes[0].participation, 1.0, 1e-12);
    EXPECT_NEAR(r.modes[0].massRatio, 1.0, 1e-12);
}

TEST(PortalStiffBeam, IsTwentyFourEIOverHCubed) {
    const double h = 3.5, ic = 1e-4, w = 800;
    const ModesResult r = ComputeModes(Frame({h}, {ic}, {ic * kRigid}, {w}));
    const double t = 2 * kPi * std::sqrt(Mass(w) / ShearStiffness(ic, h));
    EXPECT_NEAR(r.modes[0].period, t, t * kRigidTolerance);
}

INSTANTIATE_TEST_SUITE_P(Modes, Portal,
                         ::testing::Values(PortalCase{"EqualSections", 1, 1e-10},
                                           PortalCase{"StiffBeam", 50, 1e-10},
                                           PortalCase{"FlexibleBeam", 0.05, 1e-10}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two storeys, rigid beams: K = [k1 -k1; -k1 k1+k2], M = diag(m1, m2), roof
// first; ω² are the roots of m1 m2 ω⁴ - (m1 (k1+k2) + m2 k1) ω² + k1 k2 = 0.
TEST(ShearBuilding, TwoStoreysByHand) {
    const double h1 = 3.2, h2 = 4.0, i1 = 1e-4, i2 = 2.5e-4, w1 = 400, w2 = 650;
    const ModesResult r =
        ComputeModes(Frame({h1, h2}, {i1, i2}, {i1 * kRigid, i2 * kRigid}, {w1, w2}));
    ASSERT_EQ(r.modes.size(), 2u);
    const double k1 = ShearStiffness(i1, h1), k2 = ShearStiffness(i2, h2);
    const double m1 = Mass(w1), m2 = Mass(w2);
    const double a = m1 * m2, b = m1 * (k1 + k2) + m2 * k1, c = k1 * k2;
    const double root = std::sqrt(b * b - 4 * a * c);
    const double omega2[] = {(b - root) / (2 * a), (b + root) / (2 * a)};
    double cumulative = 0;
    for (int n = 0; n < 2; ++n) {
        const Mode& mode = r.modes[static_cast<std::size_t>(n)];
        const double t = 2 * kPi / std::sqrt(omega2[n]);
        EXPECT_NEAR(mode.period, t, t * kRigidTolerance) << n;
        // From the roof's row: (k1 - m1 ω²) φ1 = k1 φ2.
        const double ratio = (k1 - m1 * omega2[n]) / k1;  // φ2 / φ1
        std::vector<double> phi = {1.0, ratio};
        if (std::fabs(ratio) > 1)
            phi = {1.0 / std::fabs(ratio), ratio / std::fabs(ratio)};
        EXPECT_NEAR(mode.shape[0], phi[0], kRigidTolerance) << n;
        EXPECT_NEAR(mode.shape[1], phi[1], kRigidTolerance) << n;
        const double mPhi = m1 * phi[0] + m2 * phi[1];
        const double mPhi2 = m1 * phi[0] * phi[0] + m2 * phi[1] * phi[1];
        EXPECT_NEAR(mode.participation, mPhi / mPhi2, kRigidTolerance) << n;
        EXPECT_NEAR(mode.massRatio, mPhi * mPhi / (mPhi2 * (m1 + m2)), kRigidTolerance) << n;
        cumulative += mode.massRatio;
        EXPECT_DOUBLE_EQ(mode.cumulativeMassRatio, cumulative) << n;
    }
    EXPECT_GT(r.modes[0].period, r.modes[1].period);
    EXPECT_NEAR(cumulative, 1.0, 1e-12);
    EXPECT_LT(r.modes[1].shape[1], 0.0);  // the second mode turns back
}

// The lower level weightless: one mode, the two storeys in series, and the
// level's sway recovered from the roof's force alone.
TEST(ShearBuilding, MasslessLevelIsCondensedOut) {
    const double h = 3.0, i1 = 1e-4, i2 = 3e-4, w = 900;
    const ModesResult r = ComputeModes(Frame({h, h}, {i1, i2}, {i1 * kRigid, i2 * kRigid}, {w, 0}));
    ASSERT_EQ(r.modes.size(), 1u);
    const double k1 = ShearStiffness(i1, h), k2 = ShearStiffness(i2, h);
    const double t = 2 * kPi * std::sqrt(Mass(w) * (k1 + k2) / (k1 * k2));
    EXPECT_NEAR(r.modes[0].period, t, t * kRigidTolerance);
    ASSERT_EQ(r.modes[0].shape.size(), 2u);
    EXPECT_DOUBLE_EQ(r.modes[0].shape[0], 1.0);
    EXPECT_NEAR(r.modes[0].shape[1], k1 / (k1 + k2), kRigidTolerance);
    EXPECT_EQ(r.masses[1], 0.0);
    EXPECT_NEAR(r.modes[0].massRatio, 1.0, 1e-12);
}

// A weightless roof: its sway in the mode follows the level below, and the
// shape's largest magnitude may be the roof's.
TEST(ShearBuilding, WeightlessRoofLeadsTheShape) {
    const double h = 3.0, i = 1e-4, w = 900;
    const ModesResult r = ComputeModes(Frame({h, h}, {i, i}, {i * kRigid, i * kRigid}, {0, w}));
    ASSERT_EQ(r.modes.size(), 1u);
    // No force reaches the roof storey: the roof sways as the level below.
    EXPECT_NEAR(r.modes[0].shape[0], 1.0, 1e-9);
    EXPECT_NEAR(r.modes[0].shape[1], 1.0, kRigidTolerance);
    const double t = 2 * kPi * std::sqrt(Mass(w) / ShearStiffness(i, h));
    EXPECT_NEAR(r.modes[0].period, t, t * kRigidTolerance);
}

TEST(Modes, KilonewtonMetreAndKipFootGiveTheSamePeriods) {
    const FrameInput metric =
        Frame({3.6, 3.2, 4.1}, {2e-4, 3e-4, 4e-4}, {3e-4, 3e-4, 5e-4}, {350, 500, 520});
    FrameInput imperial = metric;
    ConvertFrame(imperial, {units::Force::kip, units::Length::ft});
    ASSERT_NE(imperial.loads->seismic.weights[0], metric.loads->seismic.weights[0]);
    const ModesResult a = ComputeModes(metric);
    const ModesResult b = ComputeModes(imperial);
    ASSERT_EQ(a.modes.size(), 3u);
    ASSERT_EQ(b.modes.size(), 3u);
    for (std::size_t n = 0; n < 3; ++n) {
        EXPECT_NEAR(b.modes[n].period, a.modes[n].period, 1e-9 * a.modes[n].period) << n;
        EXPECT_NEAR(b.modes[n].participation, a.modes[n].participation, 1e-9) << n;
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(b.modes[n].shape[i], a.modes[n].shape[i], 1e-9) << n << ' ' << i;
    }
}

// T_R = 2π √(Σ w δ² / (g Σ F δ)), the sways of the shear building by hand.
TEST(Periods, RayleighAgainstItsFormula) {
    const double h = 3.5, i1 = 1.5e-4, i2 = 2e-4, w1 = 420, w2 = 610, f1 = 60, f2 = 35;
    FrameInput input = Frame({h, h}, {i1, i2}, {i1 * kRigid, i2 * kRigid}, {w1, w2});
    input.frame.ForceX[0] = f1;
    input.frame.ForceX[1] = f2;
    input.periodFormula = PeriodFormula{0.0466, 0.9, 1.4};
    const PeriodsResult p = ComputePeriods(input);
    const double k1 = ShearStiffness(i1, h), k2 = ShearStiffness(i2, h);
    const double d2 = (f1 + f2) / k2, d1 = d2 + f1 / k1;
    const double tr =
        2 * kPi *
        std::sqrt((w1 * d1 * d1 + w2 * d2 * d2) / (kStandardGravity * (f1 * d1 + f2 * d2)));
    ASSERT_TRUE(p.rayleigh);
    EXPECT_NEAR(*p.rayleigh, tr, tr * kRigidTolerance);
    // Rayleigh's quotient is an upper bound of ω², so its period never exceeds T1.
    EXPECT_LE(*p.rayleigh, p.exact);
    const double ta = 0.0466 * std::pow(2 * h, 0.9);
    ASSERT_TRUE(p.formula && p.limit);
    EXPECT_DOUBLE_EQ(*p.formula, ta);
    EXPECT_DOUBLE_EQ(*p.limit, 1.4 * ta);
    EXPECT_DOUBLE_EQ(StructurePeriod(input), std::min(p.exact, 1.4 * ta));

    input.frame.ForceX.fill(0.0);
    EXPECT_FALSE(ComputePeriods(input).rayleigh);
    EXPECT_EQ(ErrorOf([&] { PeriodsCsvLines(ComputePeriods(input)); }), kRayleighNeedsForces);
}

TEST(Modes, SayWhatIsMissing) {
    FrameInput input = Frame({3}, {1e-4}, {1e-4}, {100});
    FrameInput noWeights = input;
    noWeights.loads.reset();
    FrameInput noSections = input;
    noSections.properties.InertiaUnit.reset();
    FrameInput neither = noSections;
    neither.loads.reset();
    EXPECT_EQ(ModesMissing(input), "");
    EXPECT_EQ(ErrorOf([&] { ComputeModes(noWeights); }),
              "The periods need the seismic weights (Frame, Lateral Loads..., Seismic)");
    EXPECT_EQ(ErrorOf([&] { ComputeModes(noSections); }),
              "The periods need the sections in units (Frame, Sections...)");
    EXPECT_EQ(ErrorOf([&] { ComputePeriods(neither); }),
              "The periods need the seismic weights (Frame, Lateral Loads..., Seismic) and the "
              "sections in units (Frame, Sections...)");
    FrameInput wind = input;
    wind.loads->kind = loads::Kind::Wind;
    EXPECT_EQ(ModesMissing(wind), ModesMissing(noWeights));
}

}  // namespace
}  // namespace kivrel
