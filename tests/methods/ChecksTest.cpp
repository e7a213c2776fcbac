/*
 * Tests the balances worked out from a frame's results and the text lines that print them. A
 * FrameModel goes through RunAnalysis before CheckEquilibrium or PortalMembers reads it, because
 * the analysis writes its shears and moments into the model itself. Expected numbers are hand sums
 * of the input forces, heights and bays, and two tests spoil chosen results and expect the fault
 * back with its sign, size and place. Indices start at zero at the top storey, while reported
 * column lines and levels count from 1.
 */
#include "methods/Checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "methods/Methods.h"
#include "model/Analysis.h"
#include "support/Frames.h"

namespace kivrel {
namespace {

using testing_support::MakeFrame;

// Unequal bays, heights and forces, none of them a round binary number.
FrameModel IrregularFrame() {
    FrameModel f = MakeFrame({3.7, 5.3, 4.1, 6.9, 2.2, 4.45}, {4.1, 3.3, 3.3, 2.9},
                             {731.3, 1200.7, 999.1, 1700.3});
    // Fills in the shears and moments in place; without it the checks would have no results to
    // balance.
    RunAnalysis(f);
    return f;
}

TEST(CheckEquilibrium, IrregularFrameBalancesToRounding) {
    const FrameModel f = IrregularFrame();
    const EquilibriumChecks checks = CheckEquilibrium(f);
    // A few units in the last place of the largest value, 4631.4 kg or 6000 kg m.
    const double rounding = 1e-11;

    // A wrong count stops the test here, before the loop indexes the entries.
    ASSERT_EQ(checks.storeys.size(), 4u);
    // Running sums of the forces from the top down: 731.3, then 731.3 + 1200.7 = 1932.0, then +
    // 999.1 and + 1700.3.
    const double storeyShears[] = {731.3, 1932.0, 2931.1, 4631.4};
    for (std::size_t s = 0; s < 4; ++s) {
        SCOPED_TRACE("storey " + std::to_string(s + 1));
        EXPECT_NEAR(checks.storeys[s].shear, storeyShears[s], rounding);
        EXPECT_NEAR(checks.storeys[s].columnSum, storeyShears[s], rounding);
        EXPECT_LE(std::fabs(checks.storeys[s].difference), rounding);
    }

    ASSERT_EQ(checks.levels.size(), 4u);
    const double width = 3.7 + 5.3 + 4.1 + 6.9 + 2.2 + 4.45;
    const double heights[] = {4.1, 3.3, 3.3, 2.9};
    for (std::size_t s = 0; s < 4; ++s) {
        SCOPED_TRACE("level " + std::to_string(s + 1));
        // Half of V h from the storey above and half from the one below go to a level, spread over
        // the total width of 26.65 m. Level 1 has no storey above: 0.5 x 731.3 x 4.1 / 26.65 =
        // 56.25 kg. Level 2: 0.5 x (1932.0 x 3.3 + 2998.33) / 26.65 = 175.87 kg.
        const double above = s == 0 ? 0.0 : storeyShears[s - 1] * heights[s - 1];
        const double share = 0.5 * (storeyShears[s] * heights[s] + above) / width;
        EXPECT_NEAR(checks.levels[s].share, share, rounding);
        // One shear for each of the six bays, compared for equality below: the check has to hand
        // on the analysis's own values, not recomputed ones.
        ASSERT_EQ(checks.levels[s].beamShears.size(), 6u);
        for (std::size_t b = 0; b < 6; ++b)
            EXPECT_EQ(checks.levels[s].beamShears[b], f.BeamShear[b][s]);
        EXPECT_LE(std::fabs(checks.levels[s].difference), rounding);
    }
    // The last column line's joints are never balanced by the analysis itself.
    EXPECT_LE(std::fabs(checks.jointResidual), rounding);
}

// On pins the lowest level takes the ground storey's whole V h: the share
// by hand is (V2 h2 + V1 h1 / 2) / W, and the analysis meets it. Under the
// interior-twice rule there is no share by width to meet, so no levels.
TEST(CheckEquilibrium, PinnedBasesAndTheTextbooksRule) {
    const double bays[] = {3.7, 5.3, 4.1};
    FrameModel pinned = MakeFrame({bays[0], bays[1], bays[2]}, {3.3, 4.4}, {800, 1300});
    // The check is given the same rule and bases as the analysis, since the share it expects
    // depends on both.
    RunAnalysis(pinned, {PortalShear::Tributary, Bases::Pinned});
    const EquilibriumChecks checks =
        CheckEquilibrium(pinned, {PortalShear::Tributary, Bases::Pinned});
    ASSERT_EQ(checks.levels.size(), 2u);
    const double width = bays[0] + bays[1] + bays[2];
    // Storey 2 carries 800 + 1300 = 2100 kg, so the share is (9240 + 1320) / 13.1 = 806.11 kg.
    // Halving the ground storey as well would give 453.44.
    EXPECT_NEAR(checks.levels[1].share, (2100 * 4.4 + 800 * 3.3 / 2) / width, 1e-11);
    EXPECT_LE(std::fabs(checks.levels[1].difference), 1e-11);
    EXPECT_LE(std::fabs(checks.jointResidual), 1e-11);

    FrameModel twice = MakeFrame({bays[0], bays[1], bays[2]}, {3.3, 4.4}, {800, 1300});
    RunAnalysis(twice, {PortalShear::InteriorTwice, Bases::Fixed});
    const EquilibriumChecks twiceChecks =
        CheckEquilibrium(twice, {PortalShear::InteriorTwice, Bases::Fixed});
    EXPECT_TRUE(twiceChecks.levels.empty());
    EXPECT_LE(std::fabs(twiceChecks.jointResidual), 1e-11);
    // The printed text drops the levels' section along with the empty list, while the joints,
    // which need no share by width, are still reported.
    const std::vector<std::string> lines = MethodCheckLines(
        Method::Portal, twice, PortalMembers(twice), '.', {}, {PortalShear::InteriorTwice});
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(),
                             [](const std::string& l) { return l.starts_with("Levels:"); }));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.starts_with("Joints:"); }));
}

// Each check sees a fault planted in the results, at its place and size.
TEST(CheckEquilibrium, ShowsAFaultInTheResults) {
    FrameModel f = IrregularFrame();
    f.ColumnShear[2][1] += 1.0;   // column line 3, storey 2
    f.BeamShear[3][2] -= 0.5;     // bay 4, level 3
    f.ColumnMoment[6][3] += 2.0;  // column line 7, storey 4: only the joint above it
    const EquilibriumChecks checks = CheckEquilibrium(f);
    // A difference is the column sum less the storey shear, so an added kilogram shows as +1, and
    // storey 1 stays at rounding.
    EXPECT_NEAR(checks.storeys[1].difference, 1.0, 1e-9);
    EXPECT_LE(std::fabs(checks.storeys[0].difference), 1e-11);
    EXPECT_NEAR(checks.levels[2].difference, -0.5, 1e-9);
    EXPECT_LE(std::fabs(checks.levels[1].difference), 1e-11);
    // The joints balance moments, so the two planted shears do not enter them and the 2 kg m is
    // the largest residual.
    EXPECT_NEAR(checks.jointResidual, 2.0, 1e-9);
    EXPECT_EQ(checks.jointColumnLine, 7);
    EXPECT_EQ(checks.jointLevel, 4);
}

TEST(EquilibriumLines, SmallestFrameText) {
    FrameModel f = MakeFrame({4}, {3}, {1000});
    RunAnalysis(f);
    // Fields are 12 characters wide and the difference 24: 4 blanks and "1000,000" make 12, 23
    // blanks and "0" make 24.
    const std::string b2(2, ' '), b5(5, ' '), b6(6, ' '), b7(7, ' '), b11(11, ' '), b14(14, ' ');
    const std::string b23(23, ' '), b4(4, ' ');
    // The beam shear and its share are both 0.5 x 1000 x 3 / 4 = 375 kg.
    EXPECT_EQ(EquilibriumLines(CheckEquilibrium(f), ',', {}),
              (std::vector<std::string>{
                  "Equilibrium checks",
                  "Storeys: the column shears added up against the storey shear, kg",
                  b6 + "Storey" + b2 + "Column sum" + b7 + "Shear" + b14 + "Difference",
                  b11 + "1" + b4 + "1000,000" + b4 + "1000,000" + b23 + "0",
                  "Levels: every beam shear against the share by tributary width, kg",
                  b7 + "Level" + b7 + "Bay 1" + b7 + "Share" + b14 + "Difference",
                  b11 + "1" + b5 + "375,000" + b5 + "375,000" + b23 + "0",
                  "Joints: columns above and below less beams left and right, kg m",
                  "Largest residual 0: every joint balances exactly",
              }));
}

TEST(EquilibriumLines, DifferencesInFullWithTheSeparator) {
    FrameModel f = MakeFrame({4, 6}, {3, 2.5}, {1000, 1500});
    RunAnalysis(f);
    EquilibriumChecks checks = CheckEquilibrium(f);
    // Set by hand over the computed values, so that the expected text does not hang on how the
    // analysis happens to round.
    checks.storeys[1].difference = -2.5e-13;
    checks.levels[0].difference = 1.0 / 3.0;
    checks.jointResidual = -4.547473508864641e-13;
    checks.jointColumnLine = 3;
    checks.jointLevel = 2;
    const std::vector<std::string> lines = EquilibriumLines(checks, ',', {});
    // One title, four lines each for the storeys and the levels (two headings, two rows), and two
    // for the joints.
    ASSERT_EQ(lines.size(), 11u);
    // Every difference fits its field, so the columns line up at any size.
    EXPECT_EQ(lines[4], std::string(11, ' ') + "2" + std::string(4, ' ') + "2500,000" +
                            std::string(4, ' ') + "2500,000" + std::string(16, ' ') + "-2,5E-13");
    EXPECT_EQ(lines[7].size(), lines[6].size());
    EXPECT_TRUE(lines[7].ends_with("     0,333333333333333")) << lines[7];
    // Fifteen significant digits are printed, so ...864641 ends as ...86464. A residual other than
    // zero is followed by its joint.
    EXPECT_EQ(lines[10], "Largest residual -4,54747350886464E-13 at column line 3, level 2");
}

// Each member check sees a fault planted in a table, at its place and size.
TEST(CheckMembers, ShowsAFaultInTheTable) {
    FrameModel f = IrregularFrame();
    MemberTable t = PortalMembers(f);
    // The intact table comes first. Its moment is the sum of V h, about 32478 kg m, so the lower
    // bound shows that the two sides do not agree merely by both being zero.
    const MemberChecks clean = CheckMembers(f, t);
    EXPECT_NEAR(clean.forcesMoment, clean.reactionsMoment, 1e-9);
    EXPECT_GT(clean.forcesMoment, 1e4);

    t.Columns[2][1].V += 1.0;     // column line 3, storey 2
    t.Columns[4][2].N -= 0.25;    // column line 5, storey 3
    t.Beams[3][1].MStart += 2.0;  // bay 4, level 2: the joint on its left
    t.Reactions[5].V += 0.5;      // 0.5 kg at 3.7 + 5.3 + 4.1 + 6.9 + 2.2 m
    const MemberChecks checks = CheckMembers(f, t);
    EXPECT_NEAR(checks.storeys[1].difference, 1.0, 1e-9);
    EXPECT_LE(std::fabs(checks.storeys[2].difference), 1e-11);
    EXPECT_NEAR(checks.axialSums[2], -0.25, 1e-9);
    EXPECT_LE(std::fabs(checks.axialSums[1]), 1e-11);
    EXPECT_NEAR(checks.jointResidual, -2.0, 1e-9);
    EXPECT_EQ(checks.jointColumnLine, 4);
    EXPECT_EQ(checks.jointLevel, 2);
    EXPECT_NEAR(checks.baseDifference, 0.5 * 22.2, 1e-9);
    // The forces' side comes from the frame alone, so spoiling the table must leave it exactly
    // equal.
    EXPECT_EQ(checks.forcesMoment, clean.forcesMoment);
}

TEST(MethodCheckLines, PortalAddsTheBalancesToTheChecksItHad) {
    FrameModel f = MakeFrame({4}, {3}, {1000});
    RunAnalysis(f);
    const std::vector<std::string> before = EquilibriumLines(CheckEquilibrium(f), ',', {});
    const std::vector<std::string> lines =
        MethodCheckLines(Method::Portal, f, PortalMembers(f), ',', {});
    // Three lines for the axial forces and three for the base, after the earlier lines, which must
    // stay unchanged.
    ASSERT_EQ(lines.size(), before.size() + 6);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), lines.begin()));
    const std::string b6(6, ' '), b11(11, ' '), b21(21, ' '), b23(23, ' '), b14(14, ' ');
    EXPECT_EQ(
        std::vector<std::string>(lines.begin() + static_cast<long>(before.size()), lines.end()),
        (std::vector<std::string>{
            "Axial forces: the columns of every storey added up, kg",
            b6 + "Storey" + b21 + "Sum",
            b11 + "1" + b23 + "0",
            "Base: the reactions' moment about the foot of column line 1 against the "
            "forces', kg m",
            b6 + "Forces" + "   Reactions" + b14 + "Difference",
            "    3000,000    3000,000" + b23 + "0",
        }));
}

TEST(MethodCheckLines, OtherMethodsCheckTheirOwnTable) {
    FrameStructure input;
    input.frame = MakeFrame({4, 6}, {3, 2.5}, {1000, 1500});
    for (Method method : {Method::Cantilever, Method::Stiffness}) {
        SCOPED_TRACE(std::string(MethodName(method)));
        // RunMethod starts from the plain structure, so no RunAnalysis call is needed here.
        const MemberTable t = RunMethod(method, input);
        const std::vector<std::string> lines = MethodCheckLines(method, input.frame, t, '.', {});
        // One title, four lines for the storeys, two for the joints, four for the axial forces and
        // three for the base; there is no section on levels.
        ASSERT_EQ(lines.size(), 14u);
        EXPECT_EQ(lines[0], method == Method::Cantilever
                                ? "Equilibrium checks of the cantilever method"
                                : "Equilibrium checks of the stiffness analysis");
        EXPECT_EQ(lines[1], "Storeys: the column shears added up against the storey shear, kg");
        EXPECT_TRUE(lines[4].starts_with(std::string(11, ' ') + "2    2500.000    2500.000"))
            << lines[4];
        EXPECT_EQ(lines[5], "Joints: columns above and below less beams left and right, kg m");
        EXPECT_EQ(lines[7], "Axial forces: the columns of every storey added up, kg");
        // Moment of the forces about the base: 1000 x 5.5 + 1500 x 2.5 = 9250 kg m.
        EXPECT_TRUE(lines[13].starts_with("    9250.000    9250.000")) << lines[13];
    }
}

}  // namespace
}  // namespace kivrel
