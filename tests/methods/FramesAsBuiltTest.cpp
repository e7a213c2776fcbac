// Pinned bases and the portal method's rule of interior columns twice the
// exterior ones, against closed forms and hand calculations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "methods/Checks.h"
#include "methods/Methods.h"
#include "model/Analysis.h"
#include "support/Frames.h"

namespace kivrel {
namespace {

using testing_support::MakeFrame;
using testing_support::UniformFrame;

FrameStructure Pinned(const FrameModel& frame) {
    FrameStructure input;
    input.frame = frame;
    input.properties.bases = Bases::Pinned;
    return input;
}

void ExpectForces(const MemberForces& actual, const MemberForces& expected, double tolerance,
                  const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual.MStart, expected.MStart, tolerance);
    EXPECT_NEAR(actual.MEnd, expected.MEnd, tolerance);
    EXPECT_NEAR(actual.V, expected.V, tolerance);
    EXPECT_NEAR(actual.N, expected.N, tolerance);
}

// The one-bay portal on pins under P at the roof, by slope-deflection with
// E = 1: a column hinged at its foot resists with 3 kc (theta - psi) at its
// head, the beam turning at both ends with 6 kb theta, so the joint balance
// gives theta = kc psi / (kc + 2 kb) and the sway stiffness
// K = 12 kc kb / (h^2 (kc + 2 kb)), 6 Ic / h^3 as the beam becomes rigid.
struct PinnedPortalCase {
    const char* name;
    double beamInertia;
    double columnInertia;
};

class PinnedPortal : public testing::TestWithParam<PinnedPortalCase> {};

TEST_P(PinnedPortal, SwayAndMomentsOfTheClosedForm) {
    const double P = 1000, h = 4, L = 6;
    FrameStructure input = Pinned(MakeFrame({L}, {h}, {P}));
    input.properties.BeamInertia[0] = GetParam().beamInertia;
    input.properties.ColumnInertia[0] = GetParam().columnInertia;
    const double kc = GetParam().columnInertia / h;
    const double kb = GetParam().beamInertia / L;
    const double stiffness = 12 * kc * kb / (h * h * (kc + 2 * kb));
    const double sway = P / stiffness;
    const double head = -kc * (sway / h) / (kc + 2 * kb);  // clockwise, as the frame leans
    // A pin carries nothing: 2 theta_foot + theta_head = 3 psi.
    const double foot = (-3 * sway / h - head) / 2;

    const StiffnessSolution solution = StiffnessAnalysis(input);
    EXPECT_NEAR(solution.Sway[0], sway, 1e-9 * sway);
    for (int c = 0; c < 2; ++c) {
        EXPECT_NEAR(solution.Rotation[c][0], head, 1e-9 * std::fabs(head));
        EXPECT_NEAR(solution.BaseRotation[c], foot, 1e-9 * std::fabs(foot));
    }
    // Statically determinate once the shear is shared equally: each head
    // carries P h / 2, the beam's shear is P h / L.
    const MemberTable& t = solution.members;
    const double tolerance = 1e-9 * P * h;
    const double beamShear = P * h / L;
    ExpectForces(t.Columns[0][0], {-P * h / 2, 0, P / 2, beamShear}, tolerance, "column 1");
    ExpectForces(t.Columns[1][0], {-P * h / 2, 0, P / 2, -beamShear}, tolerance, "column 2");
    ExpectForces(t.Beams[0][0], {P * h / 2, -P * h / 2, -beamShear, -P / 2}, tolerance, "beam");
    for (int c = 0; c < 2; ++c) {
        EXPECT_EQ(t.Columns[c][0].MEnd, 0.0);
        EXPECT_EQ(t.Reactions[c].M, 0.0);
        EXPECT_NEAR(t.Reactions[c].H, -P / 2, tolerance);
    }
    EXPECT_NEAR(t.Reactions[0].V, -beamShear, tolerance);
}

TEST(PinnedPortal, RigidBeamGivesSixEIOverHCubed) {
    const double P = 1000, h = 4, Ic = 3;
    FrameStructure input = Pinned(MakeFrame({6}, {h}, {P}));
    input.properties.ColumnInertia[0] = Ic;
    input.properties.BeamInertia[0] = 1e7;
    const double sway = StiffnessAnalysis(input).Sway[0];
    EXPECT_NEAR(P / sway, 6 * Ic / (h * h * h), 1e-6 * 6 * Ic / (h * h * h));
}

const PinnedPortalCase kPinnedPortals[] = {
    {"EqualInertias", 1, 1},
    {"StiffColumns", 1, 8},
    {"StiffBeam", 40, 1},
};

INSTANTIATE_TEST_SUITE_P(Methods, PinnedPortal, testing::ValuesIn(kPinnedPortals),
                         [](const auto& info) { return std::string(info.param.name); });

// The portal method on pins by hand: bay of 6 m, storeys of 3 m and 4 m,
// 1000 kg at both levels. Storey 1: V = 1000, 500 a column, moments
// 500 x 3 / 2 = 750. Storey 2 inflects at the pins: V = 2000, 1000 a
// column, head moments 1000 x 4 = 4000, feet 0. Beams: level 1 takes 750,
// level 2 the 4000 below and 750 above, 4750; shears 2 M / L.
TEST(PortalOnPins, GroundStoreyInflectsAtTheBase) {
    const FrameStructure input = Pinned(MakeFrame({6}, {3, 4}, {1000, 1000}));
    FrameModel analysed = input.frame;
    RunAnalysis(analysed, PortalOptionsOf(input.properties));
    EXPECT_DOUBLE_EQ(analysed.ColumnMoment[0][0], 750);
    EXPECT_DOUBLE_EQ(analysed.ColumnMoment[0][1], 4000);  // the result table's M: the head's
    EXPECT_DOUBLE_EQ(analysed.BeamMoment[0][1], 4750);

    const MemberTable t = RunMethod(Method::Portal, input);
    const double level1 = 2 * 750.0 / 6, level2 = 2 * 4750.0 / 6;
    ExpectForces(t.Columns[0][0], {-750, 750, 500, level1}, 1e-9, "column 1, storey 1");
    ExpectForces(t.Columns[0][1], {-4000, 0, 1000, level1 + level2}, 1e-9, "column 1, storey 2");
    ExpectForces(t.Columns[1][1], {-4000, 0, 1000, -level1 - level2}, 1e-9, "column 2, storey 2");
    ExpectForces(t.Beams[0][1], {4750, -4750, -level2, -500}, 1e-9, "beam, level 2");
    EXPECT_EQ(t.Reactions[0].M, 0.0);
    EXPECT_EQ(t.Reactions[1].M, 0.0);
    EXPECT_NEAR(t.Reactions[1].V, level1 + level2, 1e-9);
}

// The cantilever method on pins by hand: bay of 6 m, storey of 4 m, 1000 kg,
// equal areas. The cut is at the bases: M = 1000 x 4 = 4000 about the
// centroid 3 m from each line, so N = 4000 x 3 / (2 x 3^2) = 666.667; the
// shear is 500 a column, the heads carry 500 x 4 = 2000, the pins nothing.
TEST(CantileverOnPins, OneStoreyByHand) {
    const MemberTable t = RunMethod(Method::Cantilever, Pinned(MakeFrame({6}, {4}, {1000})));
    const double N = 4000.0 * 3 / 18;
    ExpectForces(t.Columns[0][0], {-2000, 0, 500, N}, 1e-9, "column 1");
    ExpectForces(t.Columns[1][0], {-2000, 0, 500, -N}, 1e-9, "column 2");
    ExpectForces(t.Beams[0][0], {2000, -2000, -N, -500}, 1e-9, "beam");
    for (int c = 0; c < 2; ++c)
        EXPECT_EQ(t.Reactions[c].M, 0.0);
    EXPECT_NEAR(t.Reactions[0].V, -N, 1e-9);
}

// Interior columns twice the exterior ones by hand on bays of 4 m and 8 m,
// storeys of 3 m and 4 m, forces 1000 and 2000 kg: storey 1, V = 1000,
// shears 250, 500, 250, moments 375, 750, 375; storey 2, V = 3000, shears
// 750, 1500, 750, moments 1500, 3000, 1500. Level 1: beams 375 and
// 750 - 375 = 375; level 2: 1500 + 375 = 1875 and 3000 + 750 - 1875 = 1875.
TEST(InteriorTwice, UnequalBaysByHand) {
    FrameModel frame = MakeFrame({4, 8}, {3, 4}, {1000, 2000});
    RunAnalysis(frame, {PortalShear::InteriorTwice, Bases::Fixed});
    const double shear[3][2] = {{250, 750}, {500, 1500}, {250, 750}};
    const double moment[3][2] = {{375, 1500}, {750, 3000}, {375, 1500}};
    for (int c = 0; c < 3; ++c)
        for (int s = 0; s < 2; ++s) {
            EXPECT_DOUBLE_EQ(frame.ColumnShear[c][s], shear[c][s]) << c << "," << s;
            EXPECT_DOUBLE_EQ(frame.ColumnMoment[c][s], moment[c][s]) << c << "," << s;
        }
    const double beam[2][2] = {{375, 1875}, {375, 1875}};
    const double beamShear[2][2] = {{187.5, 937.5}, {93.75, 468.75}};
    for (int b = 0; b < 2; ++b)
        for (int s = 0; s < 2; ++s) {
            EXPECT_DOUBLE_EQ(frame.BeamMoment[b][s], beam[b][s]) << b << "," << s;
            EXPECT_DOUBLE_EQ(frame.BeamShear[b][s], beamShear[b][s]) << b << "," << s;
        }
    // Tributary widths would give the interior column 1000 / 12 x 6 = 500
    // as well but the right one 333.333: the rules differ on unequal bays.
    FrameModel tributary = MakeFrame({4, 8}, {3, 4}, {1000, 2000});
    RunAnalysis(tributary);
    EXPECT_NE(tributary.ColumnShear[2][0], frame.ColumnShear[2][0]);
}

// A zero total width divides nothing under the textbooks' rule; a zero span
// still fails at its beam's shear.
TEST(InteriorTwice, NeedsNoTotalWidth) {
    FrameModel frame = MakeFrame({4, -4}, {3}, {1000});
    RunAnalysis(frame, {PortalShear::InteriorTwice, Bases::Fixed});
    EXPECT_DOUBLE_EQ(frame.ColumnShear[1][0], 500);
}

// On equal bays a tributary width is an interior column's half: both rules
// give the same table, on fixed bases and on pins.
TEST(InteriorTwice, EqualBaysGiveTheTributaryTable) {
    for (Bases bases : {Bases::Fixed, Bases::Pinned}) {
        FrameStructure twice;
        twice.frame = UniformFrame(5, 4, 6.5, 3.2, 1200);
        twice.properties.bases = bases;
        FrameStructure tributary = twice;
        twice.properties.portalShear = PortalShear::InteriorTwice;
        const MemberTable a = RunMethod(Method::Portal, twice);
        const MemberTable b = RunMethod(Method::Portal, tributary);
        for (int s = 0; s < 4; ++s)
            for (int c = 0; c < 5; ++c) {
                const double tolerance = 1e-12 * 4 * 1200 * 3.2;
                ExpectForces(a.Columns[c][s], b.Columns[c][s], tolerance, "column");
                if (c < 4)
                    ExpectForces(a.Beams[c][s], b.Beams[c][s], tolerance, "beam");
            }
    }
}

// Whatever their rule and bases, the tables balance: storey shears, joints,
// axial forces and the overturning moment against the reactions.
struct BalanceCase {
    const char* name;
    Method method;
    Bases bases;
    PortalShear shear;
};

class FramesAsBuiltBalance : public testing::TestWithParam<BalanceCase> {};

TEST_P(FramesAsBuiltBalance, HoldsEquilibrium) {
    FrameStructure input;
    input.frame = MakeFrame({4.5, 7, 3.5}, {3.1, 3.4, 4.6}, {900, 1400, 1700});
    input.properties.bases = GetParam().bases;
    input.properties.portalShear = GetParam().shear;
    input.properties.BeamInertia = {2, 3, 5};
    input.properties.ColumnInertia = {1, 2, 4};
    const MemberTable t = RunMethod(GetParam().method, input);
    double largest = 0;
    for (int c = 0; c < t.CountX; ++c)
        for (int s = 0; s < t.CountY; ++s)
            for (const MemberForces* f : {&t.Columns[c][s], &t.Beams[c][s]})
                largest = std::max({largest, std::fabs(f->MStart), std::fabs(f->MEnd),
                                    std::fabs(f->V), std::fabs(f->N)});
    const double rounding = 1e-12 * largest;
    const MemberChecks checks = CheckMembers(input.frame, t);
    for (std::size_t s = 0; s < checks.storeys.size(); ++s) {
        EXPECT_LE(std::fabs(checks.storeys[s].difference), rounding) << "storey " << s + 1;
        EXPECT_LE(std::fabs(checks.axialSums[s]), rounding) << "storey " << s + 1;
    }
    EXPECT_LE(std::fabs(checks.jointResidual), rounding);
    EXPECT_LE(std::fabs(checks.baseDifference), rounding * t.CountY);
    if (GetParam().bases == Bases::Pinned)
        for (int c = 0; c < t.CountX; ++c) {
            EXPECT_EQ(t.Columns[c][t.CountY - 1].MEnd, 0.0) << "line " << c + 1;
            EXPECT_EQ(t.Reactions[c].M, 0.0) << "line " << c + 1;
        }
}

const BalanceCase kBalanceCases[] = {
    {"PortalPinned", Method::Portal, Bases::Pinned, PortalShear::Tributary},
    {"PortalTwice", Method::Portal, Bases::Fixed, PortalShear::InteriorTwice},
    {"PortalTwicePinned", Method::Portal, Bases::Pinned, PortalShear::InteriorTwice},
    {"StiffnessPinned", Method::Stiffness, Bases::Pinned, PortalShear::Tributary},
    {"CantileverPinned", Method::Cantilever, Bases::Pinned, PortalShear::Tributary},
};

INSTANTIATE_TEST_SUITE_P(Methods, FramesAsBuiltBalance, testing::ValuesIn(kBalanceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// On pins, beams a billion times more flexible than the columns leave the
// frame next to a mechanism: the condition estimate refuses it. (A million
// times still solves to well over six digits, and is answered.)
TEST(PinnedPortal, NearMechanismIsRefused) {
    FrameStructure input = Pinned(UniformFrame(3, 2, 5, 3, 1000));
    input.properties.BeamInertia.fill(1e-9);
    input.properties.ColumnInertia.fill(1.0);
    try {
        (void)StiffnessAnalysis(input);
        FAIL() << "not refused";
    } catch (const MethodError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("stiffness analysis: the system is ", 0), 0u)
            << e.what();
    }
}

}  // namespace
}  // namespace kivrel
