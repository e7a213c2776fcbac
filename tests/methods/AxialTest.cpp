// The stiffness analysis with the columns' axial deformation: absolute
// column areas give every joint a vertical displacement.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "frame/ConvertUnits.h"
#include "methods/Methods.h"
#include "support/ErrorOf.h"
#include "support/Frames.h"

namespace kivrel {
namespace {

using testing_support::MakeFrame;

// Steel in kN and m: E 200 GPa, I in cm4, A in cm2.
FrameInput SteelFrame(const FrameModel& frame, double columnInertia, double beamInertia,
                      double area) {
    FrameInput input;
    input.frame = frame;
    input.units = {units::Force::kN, units::Length::m};
    input.properties.Modulus = ElasticModulus{.value = 200, .unit = units::Modulus::GPa};
    input.properties.InertiaUnit = units::Length::cm;
    input.properties.ColumnInertia.fill(columnInertia);
    input.properties.BeamInertia.fill(beamInertia);
    input.properties.AreaUnit = units::Length::cm;
    input.properties.ColumnArea.fill(area);
    return input;
}

// One bay under a roof force P. By antisymmetry both joints turn by θ and
// rise by ±v; with kc = EIc/h, kb = EIb/L and u the sway, slope-deflection
// gives, at the windward joint and for the storey:
//   rotation:  (4 kc + 6 kb) θ + 6 kc/h u + 12 kb/L v = 0
//   vertical:  12 kb/L θ + (EA/h + 24 kb/L²) v = 0
//   shear:     2 (6 kc/h θ + 12 kc/h² u) = P
// so v = -c θ with c = (12 kb/L) / (EA/h + 24 kb/L²), and eliminating u,
//   θ = -(P/2)(6 kc/h) / ((12 kc/h²)(4 kc + 6 kb - 12 kb c/L) - (6 kc/h)²).
TEST(AxialDeformation, OneBayPortalClosedForm) {
    const double P = 50, h = 4, L = 6;
    const FrameInput input = SteelFrame(MakeFrame({L}, {h}, {P}), 8356, 23130, 53.8);
    const double E = 200e6;  // kN/m2
    const double kc = E * 8356e-8 / h, kb = E * 23130e-8 / L, ea = E * 53.8e-4;
    const double c = (12 * kb / L) / (ea / h + 24 * kb / (L * L));
    const double a = 4 * kc + 6 * kb - 12 * kb * c / L;
    const double theta =
        -(P / 2) * (6 * kc / h) / ((12 * kc / (h * h)) * a - std::pow(6 * kc / h, 2));
    const double u = -a * theta / (6 * kc / h);
    const double v = -c * theta;

    const StiffnessSolution s = StiffnessAnalysis(input);
    EXPECT_NEAR(s.Sway[0], u, 1e-12 * u);
    EXPECT_NEAR(s.Rotation[0][0], theta, 1e-11 * std::fabs(theta));
    EXPECT_NEAR(s.Rotation[1][0], theta, 1e-11 * std::fabs(theta));
    EXPECT_GT(v, 0);  // the windward column lengthens
    EXPECT_NEAR(s.Vertical[0][0], v, 1e-10 * v);
    EXPECT_NEAR(s.Vertical[1][0], -v, 1e-10 * v);
    // The windward column's tension stretches it by N h / (E A).
    EXPECT_NEAR(s.members.Columns[0][0].N, ea / h * v, 1e-9 * ea / h * v);
    EXPECT_NEAR(s.members.Columns[1][0].N, -ea / h * v, 1e-9 * ea / h * v);
    const double beamEnd = 6 * kb * theta + 12 * kb / L * v;  // counter-clockwise
    EXPECT_NEAR(s.members.Beams[0][0].MStart, -beamEnd, 1e-9 * std::fabs(beamEnd));
    EXPECT_NEAR(s.members.Beams[0][0].MEnd, beamEnd, 1e-9 * std::fabs(beamEnd));
    EXPECT_NEAR(s.members.Columns[0][0].V, P / 2, 1e-9 * P);
}

double Largest(const MemberTable& t) {
    double largest = 0;
    for (int c = 0; c < t.CountX; ++c)
        for (int s = 0; s < t.CountY; ++s)
            for (const MemberForces& m : {t.Columns[c][s], t.Beams[c][s]})
                largest = std::max({largest, std::fabs(m.MStart), std::fabs(m.MEnd), std::fabs(m.V),
                                    std::fabs(m.N)});
    return largest;
}

double Farthest(const MemberTable& a, const MemberTable& b) {
    double farthest = 0;
    for (int c = 0; c < a.CountX; ++c)
        for (int s = 0; s < a.CountY; ++s)
            for (int beam = 0; beam < 2; ++beam) {
                const MemberForces& x = beam ? a.Beams[c][s] : a.Columns[c][s];
                const MemberForces& y = beam ? b.Beams[c][s] : b.Columns[c][s];
                farthest =
                    std::max({farthest, std::fabs(x.MStart - y.MStart), std::fabs(x.MEnd - y.MEnd),
                              std::fabs(x.V - y.V), std::fabs(x.N - y.N)});
            }
    return farthest;
}

// Stiffer and stiffer columns approach the axially rigid answer, the gap
// shrinking with 1/A; without areas in units the rigid answer is the one.
TEST(AxialDeformation, LargeAreasTendToTheRigidColumns) {
    const FrameModel frame = MakeFrame({6, 4.5, 6}, {3.5, 3.5, 4.5}, {30, 25, 20});
    FrameInput rigid = SteelFrame(frame, 20000, 30000, 1);
    rigid.properties.AreaUnit.reset();
    const StiffnessSolution exact = StiffnessAnalysis(rigid);
    for (const double v : exact.Vertical[0])
        EXPECT_EQ(v, 0.0);
    double previous = INFINITY;
    for (double area : {1e1, 1e3, 1e5}) {
        SCOPED_TRACE("area " + std::to_string(area));
        const StiffnessSolution s = StiffnessAnalysis(SteelFrame(frame, 20000, 30000, area));
        const double gap = Farthest(s.members, exact.members);
        EXPECT_GT(gap, 0.0);
        EXPECT_LT(gap, previous / 20);
        previous = gap;
    }
    EXPECT_LT(previous, 1e-4 * Largest(exact.members));
}

// The same frame in kN and m and in kip and ft gives the same forces and
// displacements, converted, to 1e-12 of the largest.
TEST(AxialDeformation, IndependentOfTheFramesUnits) {
    const FrameInput metric =
        SteelFrame(MakeFrame({6, 4.5}, {3.5, 4.0}, {30, 20}), 12000, 25000, 80);
    FrameInput imperial = metric;
    ConvertFrame(imperial, {units::Force::kip, units::Length::ft});
    const StiffnessSolution a = StiffnessAnalysis(metric);
    const StiffnessSolution b = StiffnessAnalysis(imperial);
    const double force = units::Factor(units::Force::kip, units::Force::kN);
    const double length = units::Factor(units::Length::ft, units::Length::m);
    const MemberTable& t = a.members;
    const double largest = Largest(t);
    for (int c = 0; c < t.CountX; ++c)
        for (int s = 0; s < t.CountY; ++s)
            for (int beam = 0; beam < 2; ++beam) {
                const MemberForces& x = beam ? t.Beams[c][s] : t.Columns[c][s];
                const MemberForces& y = beam ? b.members.Beams[c][s] : b.members.Columns[c][s];
                EXPECT_NEAR(y.MStart * force * length, x.MStart, 1e-12 * largest);
                EXPECT_NEAR(y.MEnd * force * length, x.MEnd, 1e-12 * largest);
                EXPECT_NEAR(y.V * force, x.V, 1e-12 * largest);
                EXPECT_NEAR(y.N * force, x.N, 1e-12 * largest);
            }
    double moved = 0, turned = 0;
    for (int s = 0; s < 2; ++s) {
        moved = std::max(moved, std::fabs(a.Sway[s]));
        for (int c = 0; c < 3; ++c) {
            moved = std::max(moved, std::fabs(a.Vertical[c][s]));
            turned = std::max(turned, std::fabs(a.Rotation[c][s]));
        }
    }
    for (int s = 0; s < 2; ++s) {
        EXPECT_NEAR(b.Sway[s] * length, a.Sway[s], 1e-12 * moved);
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(b.Vertical[c][s] * length, a.Vertical[c][s], 1e-12 * moved);
            EXPECT_NEAR(b.Rotation[c][s], a.Rotation[c][s], 1e-12 * turned);
        }
    }
}

TEST(AxialDeformation, RefusesAnAreaThatIsNotPositive) {
    FrameInput input = SteelFrame(MakeFrame({6}, {4}, {50}), 8356, 23130, 53.8);
    input.properties.ColumnArea[1] = 0;
    EXPECT_THROW(StiffnessAnalysis(input), MethodError);
    EXPECT_EQ(testing_support::ErrorOf([&] { StiffnessAnalysis(input); }),
              "stiffness analysis: the columns of column line 2 have an area of 0; every area "
              "must be positive");
}

}  // namespace
}  // namespace kivrel
