/*
 * Checks the response spectrum calculation from its parts up to the finished result. The first
 * tests take the spectral acceleration and the correlation of two modes by themselves; the later
 * ones run ComputeSpectrum on small one-bay frames and compare it with hand formulas, with the
 * other combination rule, or with the same frame unscaled. The last one covers the input it
 * refuses.
 */
#include "spectrum/Spectrum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "frame/FrameFile.h"
#include "modes/Modes.h"
#include "support/ErrorOf.h"
#include "support/Frames.h"
#include "support/ModalFrames.h"

namespace kivrel {
namespace {

using testing_support::ErrorOf;
using testing_support::MakeFrame;

constexpr double kE = 200e6;  // kN/m²

// The frame of SeismicBay under 0.2 of its weight, and a spectrum.
FrameInput Frame(const std::vector<double>& heights, const std::vector<double>& columns,
                 const std::vector<double>& beams, const std::vector<double>& weights,
                 const SpectrumInput& spectrum) {
    // SeismicBay supplies the loads, which the next line relies on. The coefficient sets the
    // static base shear, 0.2 times the total weight.
    FrameInput input = testing_support::SeismicBay(heights, columns, beams, weights);
    input.loads->seismic.coefficient = 0.2;
    input.spectrum = spectrum;
    return input;
}

SpectrumInput Design(double sds, double sd1, double tl) {
    SpectrumInput s;
    s.design = DesignSpectrum{sds, sd1, tl};
    return s;
}

TEST(SpectrumShape, DesignBranchesMeetAtTheirJoints) {
    const SpectrumInput s = Design(0.9, 0.45, 4);
    // Ts = 0.45 / 0.9 = 0.5 and T0 = 0.2 Ts = 0.1.
    const double ts = 0.5, t0 = 0.1;
    // The rising branch is 0.9 (0.4 + 0.6 T / T0): 0.36 at 0 and 0.63 at half of T0. Then come the
    // plateau of 0.9, 0.45 / T up to 4, and 0.45 × 4 / T² beyond, both giving 0.1125 at T = 4.
    const struct {
        double t, sa;
    } points[] = {{0, 0.36}, {t0 / 2, 0.63}, {t0, 0.9},   {0.3, 0.9},
                  {ts, 0.9}, {1, 0.45},      {4, 0.1125}, {8, 0.45 * 4 / 64.0}};
    for (const auto& p : points)
        EXPECT_NEAR(SpectralAcceleration(s, p.t), p.sa, 1e-15) << p.t;
    // Continuous across every joint.
    for (double joint : {t0, ts, 4.0})
        EXPECT_NEAR(SpectralAcceleration(s, joint * (1 - 1e-12)),
                    SpectralAcceleration(s, joint * (1 + 1e-12)), 1e-9)
            << joint;
}

TEST(SpectrumShape, TableIsLinearAndConstantBeyondItsEnds) {
    SpectrumInput s;
    s.table = {{0.1, 0.4}, {0.5, 1.0}, {2, 0.25}};
    EXPECT_EQ(SpectralAcceleration(s, 0.0), 0.4);
    EXPECT_EQ(SpectralAcceleration(s, 0.1), 0.4);
    // Halfway from 0.1 to 0.5, so the mean of 0.4 and 1.0. Likewise 1.25 lies halfway from 0.5 to
    // 2 and gives (1.0 + 0.25) / 2 = 0.625. The ends must come out exactly.
    EXPECT_NEAR(SpectralAcceleration(s, 0.3), 0.7, 1e-15);
    EXPECT_NEAR(SpectralAcceleration(s, 1.25), 0.625, 1e-15);
    EXPECT_EQ(SpectralAcceleration(s, 2.0), 0.25);
    EXPECT_EQ(SpectralAcceleration(s, 9.0), 0.25);
}

TEST(Correlation, EqualPeriodsCorrelateFullyAndDistantOnesHardly) {
    for (double zeta : {0.02, 0.05, 0.2})
        EXPECT_NEAR(ModalCorrelation(7.0, 7.0, zeta), 1.0, 1e-15) << zeta;
    // r = 0.5, ζ = 0.05 by hand: 8·0.0025·1.5·0.5^1.5 / (0.75² + 4·0.0025·0.5·1.5²).
    EXPECT_NEAR(ModalCorrelation(10.0, 5.0, 0.05), 0.0106066017 / 0.57375, 1e-10);
    // Swapping the two modes must not change the value, so the order of the arguments does not
    // matter.
    EXPECT_NEAR(ModalCorrelation(10.0, 5.0, 0.05), ModalCorrelation(5.0, 10.0, 0.05), 1e-15);
}

// One storey: one mode, Γ = φ = 1, so the force is w Sa Ie/R and every
// combined value that mode's, by either rule.
TEST(Spectrum, OneModeGivesThatModesValues) {
    const double h = 4, L = 6, ic = 2e-4, ib = 4e-4, w = 600;
    for (ModalCombination rule : {ModalCombination::Cqc, ModalCombination::Srss}) {
        SpectrumInput s = Design(1.0, 0.6, 6);
        s.reduction = 8;
        s.importance = 1.25;
        s.combination = rule;
        const FrameInput input = Frame({h}, {ic}, {ib}, {w}, s);
        const SpectrumResult r = ComputeSpectrum(input);
        const double rho = (ib / L) / (ic / h);
        // The sway stiffness of a one-bay portal with fixed bases. Here rho = 4/3, so k = 15000 ×
        // 9 / 12 = 11250 kN/m. It lies between two cantilevers, 6EI/h³ for rho = 0, and two
        // columns held against rotation at both ends, 24EI/h³.
        const double k = 24 * kE * ic / (h * h * h) * (1 + 6 * rho) / (4 + 6 * rho);
        // The weight divided by gravity is the mass. These numbers give a period of about 0.46 s.
        const double t = 2 * std::numbers::pi * std::sqrt(w / kStandardGravity / k);
        ASSERT_EQ(r.periods.size(), 1u);
        EXPECT_NEAR(r.periods[0], t, 1e-10 * t);
        // Ts is 0.6 / 1.0, so 0.46 s lies on the plateau and the force is 600 × 1.0 × 1.25 / 8 =
        // 93.75 kN. The rising branch below 0.12 s is left out; new dimensions that made the frame
        // so stiff would need it.
        const double sa = t <= 0.6 ? 1.0 : 0.6 / t;
        const double force = w * sa * 1.25 / 8;
        ASSERT_EQ(r.levels.size(), 1u);
        EXPECT_NEAR(r.levels[0].shear, force, 1e-9 * force);
        EXPECT_NEAR(r.levels[0].overturning, force * h, 1e-9 * force * h);
        // The factor 1000 turns metres into millimetres: 93.75 / 11250 gives about 8.33.
        EXPECT_NEAR(r.levels[0].displacement, force / k * 1000, 1e-9 * force / k * 1000);
        EXPECT_EQ(r.levels[0].drift, r.levels[0].displacement);
        EXPECT_NEAR(r.spectrumBaseShear, force, 1e-9 * force);
        EXPECT_EQ(r.scale, 1.0);
        // The two column shears carry the storey's force between them.
        EXPECT_NEAR(r.members.Columns[0][0].V + r.members.Columns[1][0].V, force, 1e-9 * force);
    }
}

// Two storeys whose periods differ by far more than the damping: the modes
// hardly correlate and CQC is SRSS.
TEST(Spectrum, DistantPeriodsGiveCqcAsSrss) {
    SpectrumInput s = Design(1.0, 0.6, 6);
    // The frame takes the spectrum with its default rule, CQC, before the next line changes s to
    // SRSS. Nothing else differs between the two frames.
    const FrameInput cqcFrame = Frame({3.5, 3.5}, {2.5e-3, 3e-4}, {1e-2, 1e-2}, {300, 900}, s);
    s.combination = ModalCombination::Srss;
    const FrameInput srssFrame = Frame({3.5, 3.5}, {2.5e-3, 3e-4}, {1e-2, 1e-2}, {300, 900}, s);
    const SpectrumResult cqc = ComputeSpectrum(cqcFrame);
    const SpectrumResult srss = ComputeSpectrum(srssFrame);
    ASSERT_EQ(cqc.periods.size(), 2u);
    // Guards the premise: if the periods moved closer together, the rules could differ by more
    // than the 1e-3 allowed below.
    ASSERT_GT(cqc.periods[0] / cqc.periods[1], 2.0);
    for (std::size_t x = 0; x < 2; ++x) {
        EXPECT_NEAR(cqc.levels[x].displacement, srss.levels[x].displacement,
                    1e-3 * srss.levels[x].displacement);
        EXPECT_NEAR(cqc.levels[x].shear, srss.levels[x].shear, 1e-3 * srss.levels[x].shear);
        EXPECT_NEAR(cqc.levels[x].overturning, srss.levels[x].overturning,
                    1e-3 * srss.levels[x].overturning);
    }
    EXPECT_NEAR(cqc.members.Columns[0][1].MEnd, srss.members.Columns[0][1].MEnd,
                1e-3 * srss.members.Columns[0][1].MEnd);
    // Every combined value is a magnitude.
    EXPECT_GE(cqc.members.Beams[0][0].MStart, 0.0);
    EXPECT_GE(cqc.levels[0].drift, 0.0);
}

// Scaled up to the static base shear, every combined value grows by the
// same factor; the static column does not.
TEST(Spectrum, ScaledToTheStaticBaseShear) {
    SpectrumInput s = Design(0.5, 0.2, 6);
    // Dividing by 8 brings the spectrum's shear below the static 0.2 × 1200 = 240 kN, so that
    // there is something to scale up.
    s.reduction = 8;
    const FrameInput plain = Frame({3.2, 3.6}, {2e-4, 3e-4}, {3e-4, 4e-4}, {500, 700}, s);
    FrameInput scaled = plain;
    scaled.spectrum.scaleToStatic = true;
    const SpectrumResult a = ComputeSpectrum(plain);
    const SpectrumResult b = ComputeSpectrum(scaled);
    const double v = 0.2 * (500 + 700);  // C_s W
    ASSERT_TRUE(a.staticBaseShear);
    EXPECT_NEAR(*a.staticBaseShear, v, 1e-12 * v);
    // Without this the scaled frame would not show the factor being applied.
    ASSERT_LT(a.spectrumBaseShear, v);
    EXPECT_EQ(a.scale, 1.0);
    EXPECT_NEAR(b.scale, v / a.spectrumBaseShear, 1e-12);
    // Level 1 is the lower one, since its shear is the full base shear; level 0 is at the top.
    EXPECT_NEAR(b.levels[1].shear, v, 1e-9 * v);
    for (std::size_t x = 0; x < 2; ++x) {
        EXPECT_NEAR(b.levels[x].displacement, a.levels[x].displacement * b.scale, 1e-12);
        EXPECT_NEAR(b.levels[x].drift, a.levels[x].drift * b.scale, 1e-12);
        EXPECT_EQ(b.levels[x].staticShear, a.levels[x].staticShear);
    }
    EXPECT_NEAR(b.members.Columns[1][1].MStart, a.members.Columns[1][1].MStart * b.scale, 1e-9);
    char expected[128];
    // The 240.0 is the static shear v; the other two numbers come from the results, so this checks
    // the wording and the rounding.
    std::snprintf(expected, sizeof expected,
                  "Base shear %.1f kN by the spectrum (CQC), 240.0 kN static: scaled by %.3f",
                  a.spectrumBaseShear, b.scale);
    EXPECT_EQ(SpectrumStatus(b, plain.units, '.'), expected);
    // With a scale of 1 the status must leave out the scaling altogether.
    EXPECT_EQ(SpectrumStatus(a, plain.units, ',').find(": scaled"), std::string::npos);
}

TEST(Spectrum, RefusesFramesWithoutOne) {
    // Has seismic weights but an empty spectrum, so the missing spectrum is what gets reported.
    FrameInput input = Frame({3}, {2e-4}, {2e-4}, {500}, {});
    EXPECT_EQ(ErrorOf([&] { ComputeSpectrum(input); }), kSpectrumNeeded);
    // Now weights and spectrum are both missing, and the message about the weights must win: they
    // are checked first.
    input.loads.reset();
    EXPECT_EQ(ErrorOf([&] { ComputeSpectrum(input); }),
              "The periods need the seismic weights (Frame, Lateral Loads..., Seismic)");
    SpectrumInput zero;
    // A single point holds its value for every period, so this spectrum is 0 throughout. It counts
    // as a spectrum but gives no force, which is refused instead of returning zeros.
    zero.table = {{0, 0}};
    EXPECT_EQ(ErrorOf([&] { ComputeSpectrum(Frame({3}, {2e-4}, {2e-4}, {500}, zero)); }),
              "the response spectrum gives a base shear of zero");
}

}  // namespace
}  // namespace kivrel
