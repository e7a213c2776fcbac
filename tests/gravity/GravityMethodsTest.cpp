// The gravity cases against frames worked by hand and closed forms, the
// combinations' superposition and the envelope's names.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "frame/FrameInput.h"
#include "gravity/Envelope.h"
#include "gravity/LoadCases.h"
#include "gravity/VerticalCheck.h"
#include "methods/Methods.h"
#include "model/Sections.h"
#include "support/Frames.h"

namespace kivrel {
namespace {

using testing_support::MakeFrame;

FrameInput InputOf(const FrameModel& frame, double dead, double live = 0) {
    FrameInput input;
    input.frame = frame;
    input.gravity.DeadLoad.fill(dead);
    input.gravity.LiveLoad.fill(live);
    return input;
}

void Expect(const LoadedForces& a, const LoadedForces& e, double tolerance,
            const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(a.MStart, e.MStart, tolerance);
    EXPECT_NEAR(a.MMid, e.MMid, tolerance);
    EXPECT_NEAR(a.MEnd, e.MEnd, tolerance);
    EXPECT_NEAR(a.VStart, e.VStart, tolerance);
    EXPECT_NEAR(a.VEnd, e.VEnd, tolerance);
    EXPECT_NEAR(a.N, e.N, tolerance);
}

// Bays of 6 m and 4 m, one storey of 4 m, 10 a metre on the beams, equal
// columns. Beams: 0.045 w L² = 16.2 and 7.2 at the ends, 0.08 w L² = 28.8
// and 12.8 at mid-span. The interior joint takes 16.2 - 7.2 = 9 into its
// column; every base half its head's moment back.
TEST(ApproximateVertical, TwoUnequalBaysByHand) {
    const CaseTable t = ApproximateVertical(InputOf(MakeFrame({6, 4}, {4}, {0}), 10), Row{10, 0});
    const double e = 1e-12;
    Expect(t.Beams[0][0], {-16.2, 28.8, -16.2, 30, -30, -6.075}, e, "beam 1");
    Expect(t.Beams[1][0], {-7.2, 12.8, -7.2, 20, -20, -2.7}, e, "beam 2");
    Expect(t.Columns[0][0], {16.2, 4.05, -8.1, -6.075, -6.075, -30}, e, "column 1");
    Expect(t.Columns[1][0], {-9, -2.25, 4.5, 3.375, 3.375, -50}, e, "column 2");
    Expect(t.Columns[2][0], {-7.2, -1.8, 3.6, 2.7, 2.7, -20}, e, "column 3");
    EXPECT_NEAR(t.Reactions[0].H, 6.075, e);
    EXPECT_NEAR(t.Reactions[1].V, 50, e);
    EXPECT_NEAR(t.Reactions[2].M, 3.6, e);
}

// One bay of 6 m on columns 4 m high under 24 a metre: 0.045 w L² = 38.88
// at the beam's ends, 0.08 w L² = 69.12 at mid-span; each column head takes
// its joint's 38.88, the base half of it back; the columns' shear
// (-19.44 - 38.88)/4 = -14.58 is what the beam's axial force balances.
TEST(ApproximateVertical, OneBayByHand) {
    const CaseTable t = ApproximateVertical(InputOf(MakeFrame({6}, {4}, {0}), 24), Row{24});
    const double e = 1e-12;
    Expect(t.Beams[0][0], {-38.88, 69.12, -38.88, 72, -72, -14.58}, e, "beam");
    Expect(t.Columns[0][0], {38.88, 9.72, -19.44, -14.58, -14.58, -72}, e, "column 1");
    Expect(t.Columns[1][0], {-38.88, -9.72, 19.44, 14.58, 14.58, -72}, e, "column 2");
}

// Two storeys: a joint between them shares its moment by I/h, and the
// upper column's foot takes only its share from the joint below.
TEST(ApproximateVertical, SharesByStiffnessAtAnInnerJoint) {
    FrameInput input = InputOf(MakeFrame({5}, {3, 4}, {0, 0}), 8);
    input.properties.ColumnInertia = Row{1.5, 4};
    const CaseTable t = ApproximateVertical(input, input.gravity.DeadLoad);
    const double end = 0.045 * 8 * 25;                // 9
    const double above = 1.5 / 3, below = 4.0 / 4;    // I/h
    EXPECT_NEAR(t.Columns[0][0].MStart, end, 1e-12);  // the roof: all to the column below
    EXPECT_NEAR(t.Columns[0][0].MEnd, -end * above / (above + below), 1e-12);
    EXPECT_NEAR(t.Columns[0][1].MStart, end * below / (above + below), 1e-12);
    EXPECT_NEAR(t.Columns[0][1].MEnd, -end * below / (above + below) / 2, 1e-12);
    EXPECT_NEAR(t.Columns[1][1].N, -2 * 8 * 5 / 2.0, 1e-12);
}

// One bay: the beam's ends hog by w L²/12 · 2/(2 + k), k = (Ib/L)/(Ic/h);
// with columns far stiffer than the beam, the fixed-fixed beam's w L²/12.
TEST(ExactVertical, OneBayPortalAndTheFixedEndedBeam) {
    const double w = 24, L = 6, h = 4;
    for (double columnInertia : {1.0, 0.36, 1e7}) {
        SCOPED_TRACE("column inertia " + std::to_string(columnInertia));
        FrameInput input = InputOf(MakeFrame({L}, {h}, {0}), w);
        input.properties.ColumnInertia.fill(columnInertia);
        input.properties.BeamInertia.fill(2.5);
        const double k = (2.5 / L) / (columnInertia / h);
        const double end = w * L * L / 12 * 2 / (2 + k);
        const CaseTable t = RunLoadCases(Method::Stiffness, input, input.gravity).D;
        const double e = 1e-10 * w * L * L;
        const double shear = -1.5 * end / h;  // (-end/2 - end)/h
        Expect(t.Beams[0][0], {-end, -end + w * L * L / 8, -end, w * L / 2, -w * L / 2, shear}, e,
               "beam");
        Expect(t.Columns[0][0], {end, end / 4, -end / 2, shear, shear, -w * L / 2}, e, "column 1");
        Expect(t.Columns[1][0], {-end, -end / 4, end / 2, -shear, -shear, -w * L / 2}, e,
               "column 2");
    }
    FrameInput fixed = InputOf(MakeFrame({L}, {h}, {0}), w);
    fixed.properties.ColumnInertia.fill(1e7);
    EXPECT_NEAR(RunLoadCases(Method::Stiffness, fixed, fixed.gravity).D.Beams[0][0].MStart,
                -w * L * L / 12, 1e-5 * w * L * L);
}

// The analysis is linear: a combination's table is the run of its loads
// put together, whether the columns are rigid or shorten.
TEST(Combinations, EqualTheRunOfTheLoadsPutTogether) {
    FrameInput input = InputOf(MakeFrame({6, 4.5}, {3.5, 4}, {30, 20}), 20, 8);
    input.gravity.DeadLoad[1] = 25;
    const Combination c{.name = "1.2D+1.0L-1.0W", .dead = 1.2, .live = 1.0, .wind = -1.0};
    for (bool axial : {false, true}) {
        SCOPED_TRACE(axial ? "elastic columns" : "rigid columns");
        if (axial) {
            input.units = {units::Force::kN, units::Length::m};
            input.properties.Modulus = ElasticModulus{.value = 30, .unit = units::Modulus::GPa};
            input.properties.InertiaUnit = units::Length::m;
            input.properties.ColumnInertia.fill(0.004);
            input.properties.BeamInertia.fill(0.005);
            input.properties.AreaUnit = units::Length::m;
            input.properties.ColumnArea.fill(0.01);
        }
        for (Method method : {Method::Portal, Method::Stiffness}) {
            SCOPED_TRACE(std::string(MethodName(method)));
            const CaseTable combined =
                CombinationTable(RunLoadCases(method, input, input.gravity), c);
            FrameInput together = input;
            for (std::size_t s = 0; s < 2; ++s) {
                together.gravity.DeadLoad[s] =
                    1.2 * input.gravity.DeadLoad[s] + 1.0 * input.gravity.LiveLoad[s];
                together.frame.ForceX[s] = -input.frame.ForceX[s];
            }
            const LoadCases run = RunLoadCases(method, together, together.gravity);
            for (int m = 0; m < 3; ++m)
                for (int s = 0; s < 2; ++s) {
                    LoadedForces sum = run.D.Columns[m][s];
                    const LoadedForces& w = run.W.Columns[m][s];
                    sum = {sum.MStart + w.MStart, sum.MMid + w.MMid, sum.MEnd + w.MEnd,
                           sum.VStart + w.VStart, sum.VEnd + w.VEnd, sum.N + w.N};
                    Expect(combined.Columns[m][s], sum, 1e-9, "column");
                }
        }
    }
}

// Wind alone: +W and -W give the column's head moment either sign, and on
// a tie the first combination in the list is named.
TEST(Envelope, TheWindsSignDecidesAndTiesNameTheFirst) {
    const FrameInput input = InputOf(MakeFrame({6}, {4}, {1000}), 0);
    const Envelope e =
        EnvelopeOf(RunLoadCases(Method::Portal, input, input.gravity), input.gravity.Combinations);
    const Extreme& head = e.Columns[0][0][0];  // M_start: -1000 under W
    EXPECT_DOUBLE_EQ(head.max, 1000);
    EXPECT_EQ(e.names[head.maxCombination], "1.2D+1.0L-1.0W");
    EXPECT_DOUBLE_EQ(head.min, -1000);
    EXPECT_EQ(e.names[head.minCombination], "1.2D+1.0L+1.0W");
    const Extreme& middle = e.Columns[0][0][1];  // contraflexure at mid-height
    EXPECT_EQ(middle.max, 0.0);
    EXPECT_EQ(e.names[middle.maxCombination], "1.4D");
    EXPECT_EQ(e.names[middle.minCombination], "1.4D");
    EXPECT_THROW(EnvelopeOf(RunLoadCases(Method::Portal, input, input.gravity), {}), MethodError);
}

// Every storey carries the loads above it, by the hand method and the
// stiffness analysis alike, and every joint balances.
TEST(CaseChecks, VerticalBalanceOfEveryStorey) {
    const FrameInput input = InputOf(MakeFrame({6, 4}, {3.5, 4}, {1500, 2500}), 2000, 500);
    const Combination c{.name = "1.2D+1.6L", .dead = 1.2, .live = 1.6, .wind = 0};
    for (Method method : {Method::Cantilever, Method::Stiffness}) {
        const CaseChecks checks =
            CheckCase(input, input.gravity,
                      CombinationTable(RunLoadCases(method, input, input.gravity), c), c);
        const double perLevel = (1.2 * 2000 + 1.6 * 500) * 10;
        ASSERT_EQ(checks.storeys.size(), 2u);
        for (std::size_t s = 0; s < 2; ++s) {
            EXPECT_DOUBLE_EQ(checks.storeys[s].gravity, perLevel * static_cast<double>(s + 1));
            EXPECT_NEAR(checks.storeys[s].axial, checks.storeys[s].gravity, 1e-9 * perLevel);
        }
        EXPECT_LT(std::fabs(checks.jointResidual), 1e-8);
    }
}

TEST(CombinationNames, RefusedWithTheirReason) {
    const std::vector<Combination> earlier = DefaultCombinations();
    EXPECT_EQ(CombinationNameFault("Wind_1", earlier), "");
    EXPECT_EQ(CombinationNameFault("1.4D", earlier), "the combination '1.4D' is given twice");
    for (const char* name : {"W", "D", "L", "Envelope"}) {
        std::string expected(1, '\'');
        expected.append(name).append("' names a load case or the envelope, not a combination");
        EXPECT_EQ(CombinationNameFault(name, {}), expected);
    }
    EXPECT_EQ(CombinationNameFault("a b", {}),
              "the combination name 'a b' may hold only ASCII letters, digits and + - . _");
    EXPECT_EQ(CombinationNameFault("", {}), "a combination needs a name");
}

// A long name is cut in the --case message as any quoted word is.
TEST(CombinationNames, ALongNameIsCutInTheListOfChoices) {
    FrameInput input;
    input.frame = MakeFrame({4}, {3}, {1000});
    const std::string longName(200, 'A');
    input.gravity.Combinations = {{.name = longName, .dead = 1, .live = 0, .wind = 0}};
    const LoadCases cases = RunLoadCases(Method::Portal, input, input.gravity);
    try {
        CaseByName(cases, input.gravity, std::string(60, 'B'));
        ADD_FAILURE() << "no refusal";
    } catch (const MethodError& e) {
        EXPECT_EQ(std::string(e.what()), "no load case or combination '" + std::string(40, 'B') +
                                             "...'; the frame has W, D, L, " +
                                             std::string(40, 'A') + "...");
    }
}

// Columns of one storey with different I/h share the joints' moments
// unequally, and the approximate method's storey shears stop adding up to
// zero; the table is that method's, not refused. Bays of 6 and 4 m, storeys
// of 3 m, 10 a metre: unbalanced moments 16.2, -9 and -7.2 at every level
// (0.045 w L^2). The roof's go wholly down; at level 2 the ground columns,
// I = 1, 3, 2 below columns of I = 1, take 1/2, 3/4 and 2/3 of them. The top
// storey's column c: head u, foot -u (1 - share), so its shears add up to
// -sum(u (2 - share)) / 3 = -(24.3 - 11.25 - 9.6) / 3 = -1.15.
TEST(ApproximateVertical, ColumnsOfUnequalStiffnessLeaveAStoreyResidual) {
    FrameInput input = InputOf(MakeFrame({6, 4}, {3, 3}, {0, 0}), 10);
    MemberSections m = MemberSectionsOf(input.properties);
    m.ColumnInertia[1][1] = 3;
    m.ColumnInertia[2][1] = 2;
    input.properties.ByMember = m;
    const CaseTable d = RunLoadCases(Method::Portal, input, input.gravity).D;
    const Combination dead{.name = "D", .dead = 1, .live = 0, .wind = 0};
    const CaseChecks checks = CheckCase(input, input.gravity, d, dead);
    EXPECT_NEAR(checks.storeys[0].columnShear, -1.15, 1e-12);
    EXPECT_NEAR(d.Columns[1][1].MStart, -9 * 0.75, 1e-12);
    EXPECT_NEAR(checks.jointResidual, 0, 1e-12);  // the joints still balance
}

}  // namespace
}  // namespace kivrel
