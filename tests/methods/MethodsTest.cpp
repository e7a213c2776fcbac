/*
 * Checks the portal, cantilever and stiffness methods through the member tables they return. The
 * tables are held against hand-worked numbers, closed forms, the portal analysis stored in the
 * frame and the equilibrium residuals of CheckMembers; a last group feeds input that a method must
 * refuse and compares the error text. Small builder functions make the FrameStructure inputs, and
 * the parameterised suites pair them with methods. Arrays take the column line or bay first and
 * the storey or level second, with storeys counted from the top, so the bases belong to the last
 * storey.
 */
#include "methods/Methods.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "methods/Checks.h"
#include "model/Analysis.h"
#include "results/ResultTable.h"
#include "results/StringTable.h"
#include "runtime/Conversions.h"
#include "support/Frames.h"

namespace kivrel {
namespace {

using testing_support::MakeFrame;
using testing_support::UniformFrame;

// Drives the equilibrium cases and the zero-force test, so a method added here is covered by both.
constexpr Method kMethods[] = {Method::Portal, Method::Cantilever, Method::Stiffness};

// Leaves the properties at their defaults. The refusal messages further down show the default
// inertia as 1: a 4 m beam is quoted there with an I/L of 0.25.
FrameStructure InputOf(const FrameModel& frame) {
    FrameStructure input;
    input.frame = frame;
    return input;
}

// One bay of 6 m, one storey of 4 m, 1000 kg at the roof.
FrameStructure WorkedExample() {
    return InputOf(MakeFrame({6}, {4}, {1000}));
}

// The tolerance is absolute and shared by the moments and the forces, so callers scale it to the
// size of their numbers.
void ExpectForces(const MemberForces& actual, const MemberForces& expected, double tolerance,
                  const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual.MStart, expected.MStart, tolerance);
    EXPECT_NEAR(actual.MEnd, expected.MEnd, tolerance);
    EXPECT_NEAR(actual.V, expected.V, tolerance);
    EXPECT_NEAR(actual.N, expected.N, tolerance);
}

// Each column takes 1000 / 2 = 500, and with the contraflexure at mid-height its end moments are
// 500 × 4 / 2 = 1000. The beam then carries (1000 + 1000) / 6 = 333.33. With two equal columns
// both hand methods come to these numbers, so one set of expectations serves both.
TEST(HandMethods, WorkedExample) {
    const double third = 1000.0 / 3.0;
    for (Method method : {Method::Portal, Method::Cantilever}) {
        SCOPED_TRACE(std::string(MethodName(method)));
        const MemberTable t = RunMethod(method, WorkedExample());
        EXPECT_EQ(t.CountX, 2);
        EXPECT_EQ(t.CountY, 1);
        ExpectForces(t.Columns[0][0], {-1000, 1000, 500, third}, 1e-9, "column 1");
        ExpectForces(t.Columns[1][0], {-1000, 1000, 500, -third}, 1e-9, "column 2");
        ExpectForces(t.Beams[0][0], {1000, -1000, -third, -500}, 1e-9, "beam");
        // The bases hold the frame back, the windward one pulled down.
        EXPECT_NEAR(t.Reactions[0].H, -500, 1e-9);
        EXPECT_NEAR(t.Reactions[0].V, -third, 1e-9);
        EXPECT_NEAR(t.Reactions[0].M, 1000, 1e-9);
        EXPECT_NEAR(t.Reactions[1].V, third, 1e-9);
        // Two column lines have two bases, and the entry after them must keep its default value.
        EXPECT_EQ(t.Reactions[2], SupportReaction{});
    }
}

// The closed forms of the one-bay frame with fixed bases, for the beam's
// stiffness relative to the columns', k = (Ib/L)/(Ic/h).
struct ClosedFormCase {
    const char* name;
    double beamInertia;
    double columnInertia;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const ClosedFormCase& c, std::ostream* os) {
    *os << c.name;
}

class StiffnessClosedForm : public testing::TestWithParam<ClosedFormCase> {};

TEST_P(StiffnessClosedForm, OneBayFrame) {
    FrameStructure input = WorkedExample();
    input.properties.BeamInertia[0] = GetParam().beamInertia;
    input.properties.ColumnInertia[0] = GetParam().columnInertia;
    const double P = 1000, h = 4, L = 6;
    const double ic = GetParam().columnInertia / h;
    const double k = (GetParam().beamInertia / L) / ic;
    const double half = P * h / 2;
    // With k = 2/3, half is 2000, the head moment 2000 × 2 / 5 = 800 and the foot moment 2000 × 3
    // / 5 = 1200. Their sum stays P h / 2 for every k, as one column's shear times its height
    // requires, and a growing k moves both towards 1000.
    const double head = half * 3 * k / (1 + 6 * k);
    const double foot = half * (1 + 3 * k) / (1 + 6 * k);
    const double beamShear = -2 * head / L;

    const StiffnessSolution solution = StiffnessAnalysis(input);
    const MemberTable& t = solution.members;
    // half is 2000 in every case, which makes this 2e-6.
    const double tolerance = 1e-9 * half;
    ExpectForces(t.Columns[0][0], {-head, foot, P / 2, -beamShear}, tolerance, "column 1");
    ExpectForces(t.Columns[1][0], {-head, foot, P / 2, beamShear}, tolerance, "column 2");
    ExpectForces(t.Beams[0][0], {head, -head, beamShear, -P / 2}, tolerance, "beam");

    // E = 1: the sway and the equal joint rotations of slope-deflection.
    const double sway = P * h * h * (2 + 3 * k) / (12 * ic * (1 + 6 * k));
    // For equal inertias ic is 1/4 and k is 2/3, which gives a sway of 64000 / 15 = 4266.67 and a
    // rotation of -800.
    const double rotation = -3 * sway / (h * (2 + 3 * k));
    EXPECT_NEAR(solution.Sway[0], sway, 1e-9 * sway);
    // The rotation is negative, so its magnitude must scale the tolerance: no difference is within
    // a negative bound.
    EXPECT_NEAR(solution.Rotation[0][0], rotation, 1e-9 * std::fabs(rotation));
    EXPECT_NEAR(solution.Rotation[1][0], rotation, 1e-9 * std::fabs(rotation));
    // The frame has a single level, and the entry after it must be exactly zero.
    EXPECT_EQ(solution.Sway[1], 0.0);
}

const ClosedFormCase kClosedForms[] = {
    {"EqualInertias", 1, 1},           // k = 2/3: -800, 1200, beam 800, V -266.667
    {"StiffColumns", 1, 8},            // k = 1/12
    {"BeamAsStiffAsColumns", 1.5, 1},  // k = 1
    {"VeryStiffBeam", 1e6, 1},         // close to the portal method's -1000, 1000
};

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Methods, StiffnessClosedForm, testing::ValuesIn(kClosedForms),
                         [](const auto& info) { return std::string(info.param.name); });

// Unlike the closed-form suite this runs on the default properties. It fails if the default
// inertias of beam and columns stop being equal, because k then leaves 2/3 and the moments leave
// 800 and 1200.
TEST(StiffnessAnalysis, WorkedExampleNumbers) {
    const MemberTable t = StiffnessAnalysis(WorkedExample()).members;
    ExpectForces(t.Columns[0][0], {-800, 1200, 500, 800.0 / 3}, 1e-9, "column 1");
    ExpectForces(t.Columns[1][0], {-800, 1200, 500, -800.0 / 3}, 1e-9, "column 2");
    ExpectForces(t.Beams[0][0], {800, -800, -800.0 / 3, -500}, 1e-9, "beam");
}

// Joints that cannot turn put the contraflexure of every column at
// mid-height and share a storey's shear equally between two columns: the
// portal method's assumptions, reached as the beams stiffen.
TEST(StiffnessAnalysis, StiffBeamsTendToThePortalColumns) {
    FrameStructure input = InputOf(MakeFrame({5.5}, {3.2, 4.1, 3.6}, {800, 1200, 1500}));
    const MemberTable portal = RunMethod(Method::Portal, input);
    // Infinity lets the first, most flexible beams pass the comparison; after that each
    // hundredfold stiffening must bring the columns closer.
    double previous = INFINITY;
    for (double beamInertia : {1e2, 1e4, 1e6}) {
        SCOPED_TRACE("beam inertia " + std::to_string(beamInertia));
        input.properties.BeamInertia.fill(beamInertia);
        const MemberTable stiff = StiffnessAnalysis(input).members;
        // Collects the largest difference in the end moments and V over the six columns. N and the
        // beams are not compared.
        double farthest = 0;
        for (int c = 0; c < 2; ++c)
            for (int s = 0; s < 3; ++s) {
                const MemberForces& a = stiff.Columns[c][s];
                const MemberForces& b = portal.Columns[c][s];
                farthest = std::max({farthest, std::fabs(a.MStart - b.MStart),
                                     std::fabs(a.MEnd - b.MEnd), std::fabs(a.V - b.V)});
            }
        EXPECT_LT(farthest, previous);
        previous = farthest;
    }
    // 7000 kg m is the largest moment; a millionth of it is left.
    EXPECT_LT(previous, 7e-3);
}

// The portal member table is the result table's analysis, value for value,
// with signs; its axial forces follow from the equal beam shears of a level.
TEST(PortalMembers, AreTheResultTableNumbers) {
    FrameModel f = MakeFrame({3.7, 5.3, 4.1}, {4.1, 3.3, 2.9}, {731.3, 1200.7, 999.1});
    // Has to run before the comparisons, which read the moments and shears it stores in the frame.
    RunAnalysis(f);
    const MemberTable t = PortalMembers(f);
    MemoryTable table;
    FillResultTable(f, table, '.');
    auto text = [](const char* prefix, double v) { return prefix + FormatFixed3(v, '.'); };
    double leftAxial = 0;
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE("storey and level " + std::to_string(s + 1));
        for (int c = 0; c < 4; ++c) {
            const MemberForces& column = t.Columns[c][s];
            // Compared exactly, without a tolerance: the member table is to carry over or negate
            // the analysis's values, not work them out again with other rounding.
            EXPECT_EQ(column.MStart, -f.ColumnMoment[c][s]);
            EXPECT_EQ(column.MEnd, f.ColumnMoment[c][s]);
            EXPECT_EQ(column.V, f.ColumnShear[c][s]);
            EXPECT_EQ(table.Cell(2 * c + 1, 4 * s + 3), text("M=", column.MEnd));
            EXPECT_EQ(table.Cell(2 * c + 1, 4 * s + 4), text("V=", column.V));
        }
        for (int b = 0; b < 3; ++b) {
            const MemberForces& beam = t.Beams[b][s];
            EXPECT_EQ(beam.MStart, f.BeamMoment[b][s]);
            EXPECT_EQ(beam.MEnd, -f.BeamMoment[b][s]);
            EXPECT_EQ(beam.V, -f.BeamShear[b][s]);
            EXPECT_EQ(table.Cell(2 * b + 2, 4 * s + 1), text("M=", beam.MStart));
            // The member's V is the negated BeamShear, so it is turned back before it is compared
            // with the table's text.
            EXPECT_EQ(table.Cell(2 * b + 2, 4 * s + 2), text("V=", -beam.V));
        }
        // An outer column gathers the beam shears of its own level and all levels above, so the
        // sum runs on from the top storey. An inner column gets equal shears from both sides,
        // which cancel to 0.
        leftAxial += f.BeamShear[0][s];
        EXPECT_NEAR(t.Columns[0][s].N, leftAxial, 1e-9);
        EXPECT_NEAR(t.Columns[1][s].N, 0.0, 1e-9);
        EXPECT_NEAR(t.Columns[2][s].N, 0.0, 1e-9);
        EXPECT_NEAR(t.Columns[3][s].N, -leftAxial, 1e-9);
    }
    // Index 2 is the lowest of the three storeys, whose column moment is the one at the base.
    EXPECT_EQ(t.Reactions[3].M, f.ColumnMoment[3][2]);
}

TEST(CantileverMembers, AxialForcesFollowAreaTimesDistance) {
    FrameStructure input = InputOf(MakeFrame({4, 8, 5}, {3, 4}, {1000, 2000}));
    input.properties.ColumnArea = {1, 2, 2, 1};
    const double x[] = {0, 4, 12, 17};
    // The areas add up to 6 and put the centroid at 49 / 6 = 8.167 m. Equal areas would put it at
    // 33 / 4 = 8.25 m, so a method that ignored the areas would fail here.
    const double centroid = (2 * 4 + 2 * 12 + 17) / 6.0;
    const MemberTable t = CantileverMembers(input);
    // Moments of the forces above the mid-height cuts: 1000 × 1.5, then
    // 1000 × 5 + 2000 × 2.
    const double overturning[] = {1500, 9000};
    double secondMoment = 0;
    for (int c = 0; c < 4; ++c)
        secondMoment += input.properties.ColumnArea[c] * (x[c] - centroid) * (x[c] - centroid);
    for (int s = 0; s < 2; ++s)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(
                t.Columns[c][s].N,
                -overturning[s] * input.properties.ColumnArea[c] * (x[c] - centroid) / secondMoment,
                1e-9)
                << "line " << c + 1 << ", storey " << s + 1;
    EXPECT_GT(t.Columns[0][1].N, 0);  // windward in tension

    // A force from the right reverses every sign.
    input.frame.ForceX = {-1000, -2000};
    const MemberTable reversed = CantileverMembers(input);
    EXPECT_NEAR(reversed.Columns[0][1].N, -t.Columns[0][1].N, 1e-9);
    EXPECT_NEAR(reversed.Beams[2][0].MStart, -t.Beams[2][0].MStart, 1e-9);
}

// A frame of unequal bays, storeys, forces and properties, nothing round.
FrameStructure IrregularInput() {
    // Six bays make seven column lines and so need seven areas, while four storeys need four
    // inertias of each kind. The third force points the other way, yet the storey shears stay
    // positive: 731.3, 1932, 932.9 and 2633.2.
    FrameStructure input = InputOf(MakeFrame({3.7, 5.3, 4.1, 6.9, 2.2, 4.45}, {4.1, 3.3, 3.3, 2.9},
                                             {731.3, 1200.7, -999.1, 1700.3}));
    input.properties.ColumnInertia = {1, 1.7, 2.3, 3.1};
    input.properties.BeamInertia = {2.2, 1.9, 2.5, 4};
    input.properties.ColumnArea = {1, 1.5, 2, 2, 1.2, 0.8, 1};
    return input;
}

// Every bay, height and force different on the largest frame.
FrameStructure LargestInput() {
    FrameStructure input;
    input.frame.CountX = MaxCount;
    input.frame.CountY = MaxCount;
    for (int k = 0; k < MaxCount; ++k) {
        // CountX counts column lines, so the last width set here belongs to no bay.
        input.frame.SpaceX[k] = 3.0 + 0.37 * (k % 7);
        input.frame.SpaceY[k] = 2.8 + 0.23 * (k % 5);
        input.frame.ForceX[k] = 1000.0 + 137.0 * k;
        input.properties.ColumnInertia[k] = 1.0 + 0.1 * k;
        // Falls by 0.05 a level and would reach zero at k = 40, so the input keeps every inertia
        // positive only while MaxCount is at most 40.
        input.properties.BeamInertia[k] = 2.0 - 0.05 * k;
        input.properties.ColumnArea[k] = 1.0 + 0.3 * (k % 3);
    }
    return input;
}

struct EquilibriumCase {
    const char* name;
    // A function and not a ready frame, so that the input is built when its test runs and not when
    // the cases are registered.
    FrameStructure (*input)();
    Method method;
};

// Joins the input's name and the method's, since each alone occurs in several cases and the test
// names must differ.
std::string EquilibriumName(const testing::TestParamInfo<EquilibriumCase>& info) {
    return std::string(info.param.name) + "_" + std::string(MethodName(info.param.method));
}

class EveryMethod : public testing::TestWithParam<EquilibriumCase> {};

TEST_P(EveryMethod, HoldsEquilibrium) {
    const FrameStructure input = GetParam().input();
    const MemberTable t = RunMethod(GetParam().method, input);
    double largest = 0;
    for (int c = 0; c < t.CountX; ++c)
        for (int s = 0; s < t.CountY; ++s)
            for (const MemberForces* f : {&t.Columns[c][s], &t.Beams[c][s]})
                largest = std::max({largest, std::fabs(f->MStart), std::fabs(f->MEnd),
                                    std::fabs(f->V), std::fabs(f->N)});
    // A table of zeros would balance perfectly, so the entries must be shown to have some size
    // before equilibrium means anything.
    ASSERT_GT(largest, 100.0);
    // Relative to the largest moment or force: a table that peaks at 10000 may be off by 1e-8.
    const double rounding = 1e-12 * largest;

    const MemberChecks checks = CheckMembers(input.frame, t);
    ASSERT_EQ(checks.storeys.size(), static_cast<std::size_t>(t.CountY));
    for (std::size_t s = 0; s < checks.storeys.size(); ++s) {
        SCOPED_TRACE("storey " + std::to_string(s + 1));
        EXPECT_LE(std::fabs(checks.storeys[s].difference), rounding);
        EXPECT_LE(std::fabs(checks.axialSums[s]), rounding);
    }
    EXPECT_LE(std::fabs(checks.jointResidual), rounding);
    // The forces of every storey add up at the bases, so the allowance grows with the number of
    // storeys.
    EXPECT_LE(std::fabs(checks.baseDifference), rounding * t.CountY);
    EXPECT_GT(checks.forcesMoment, 0);

    // V is the end moments' difference over the length, for every member.
    for (int s = 0; s < t.CountY; ++s)
        for (int c = 0; c < t.CountX; ++c) {
            const MemberForces& column = t.Columns[c][s];
            // In the worked example 500 × 4 = 1000 - (-1000), and for the beam -333.33 × 6 = -1000
            // - 1000.
            EXPECT_NEAR(column.V * input.frame.SpaceY[s], column.MEnd - column.MStart, rounding);
            // The last column line has no bay to its right.
            if (c + 1 < t.CountX) {
                const MemberForces& beam = t.Beams[c][s];
                EXPECT_NEAR(beam.V * input.frame.SpaceX[c], beam.MEnd - beam.MStart, rounding);
            }
        }
}

std::vector<EquilibriumCase> EquilibriumCases() {
    std::vector<EquilibriumCase> cases;
    for (Method method : kMethods) {
        cases.push_back({"Irregular", IrregularInput, method});
        cases.push_back({"Largest", LargestInput, method});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Methods, EveryMethod, testing::ValuesIn(EquilibriumCases()),
                         EquilibriumName);

// The sign bit is read because -0.0 == 0.0 holds, so an equality check could not tell the two
// apart. Negating a zero moment or shear, as the sign convention asks for at some member ends, is
// enough to produce -0.0.
TEST(Methods, NoNegativeZeroWithoutForces) {
    FrameStructure input = InputOf(UniformFrame(3, 2, 4, 3, 0));
    for (Method method : kMethods) {
        const MemberTable t = RunMethod(method, input);
        for (int c = 0; c < 3; ++c)
            for (int s = 0; s < 2; ++s)
                for (double v : {t.Columns[c][s].MStart, t.Columns[c][s].N, t.Beams[c][s].MEnd,
                                 t.Beams[c][s].V, t.Reactions[c].H, t.Reactions[c].V})
                    EXPECT_FALSE(std::signbit(v)) << MethodName(method);
    }
}

struct RefusalCase {
    const char* name;
    Method method;
    FrameStructure (*input)();
    // The whole text of what(), so a change of wording or number format in a method has to be
    // repeated here.
    const char* message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

FrameStructure ZeroSpan() {
    return InputOf(MakeFrame({4, 0, 5}, {3, 3}, {1000, 1000}));
}
FrameStructure ZeroHeight() {
    return InputOf(MakeFrame({4, 5}, {3, 0}, {1000, 1000}));
}
FrameStructure NegativeHeight() {
    return InputOf(MakeFrame({4, 5}, {-3, 3}, {1000, 1000}));
}
// All three column lines fall on the same point, so every distance from the centroid is zero and
// the cantilever method has nothing to divide by.
FrameStructure EveryBayZero() {
    return InputOf(MakeFrame({0, 0}, {3}, {1000}));
}
FrameStructure ZeroColumnInertia() {
    FrameStructure input = WorkedExample();
    input.properties.ColumnInertia[0] = 0;
    return input;
}
// NaN fails every ordered comparison: a check for inertia <= 0 would let it through, while one for
// !(inertia > 0) catches it.
FrameStructure NaNBeamInertia() {
    FrameStructure input = WorkedExample();
    input.properties.BeamInertia[0] = NAN;
    return input;
}
FrameStructure ZeroArea() {
    FrameStructure input = WorkedExample();
    input.properties.ColumnArea[1] = 0;
    return input;
}
// A stiff top storey on a flexible one: its sway is all but tied to theirs.
FrameStructure StiffnessesTooFarApart() {
    FrameStructure input = InputOf(MakeFrame({4, 4}, {3, 3}, {1000, 1000}));
    // Gives the top columns an I/L of 1e12 / 3 against 1 / 4 for the beams, the two figures the
    // message quotes. Each is valid by itself; it is their ratio, about 1.3e12, that spoils the
    // system.
    input.properties.ColumnInertia[0] = 1e12;
    return input;
}
// The height is above zero and so is not refused as a zero height. The failure comes from the
// stiffness, which divides by powers of the height: 1 / h² would already be 1e400.
FrameStructure SubnormalHeight() {
    return InputOf(MakeFrame({4}, {1e-200}, {1000}));
}
// Each force fits in a double, whose largest value is about 1.8e308, but the 2e308 that storey 2
// carries does not.
FrameStructure HugeForces() {
    return InputOf(MakeFrame({4}, {3, 3}, {1e308, 1e308}));
}

const RefusalCase kRefusals[] = {
    {"StiffnessZeroSpan", Method::Stiffness, ZeroSpan,
     "stiffness analysis: bay 2 has a width of 0 m; every span must be longer than zero"},
    {"StiffnessZeroHeight", Method::Stiffness, ZeroHeight,
     "stiffness analysis: storey 2 has a height of 0 m; every storey must be higher than zero"},
    {"StiffnessNegativeHeight", Method::Stiffness, NegativeHeight,
     "stiffness analysis: storey 1 has a height of -3 m; every storey must be higher than zero"},
    {"StiffnessZeroInertia", Method::Stiffness, ZeroColumnInertia,
     "stiffness analysis: the columns of storey 1 have an inertia of 0; every inertia must be "
     "positive"},
    {"StiffnessInertiaNotANumber", Method::Stiffness, NaNBeamInertia,
     "stiffness analysis: the beams of level 1 have an inertia of NaN; every inertia must be "
     "positive"},
    {"StiffnessIllConditioned", Method::Stiffness, StiffnessesTooFarApart,
     "stiffness analysis: the system is ill-conditioned (estimated reciprocal condition number "
     "2.7e-14): the members' stiffnesses differ too widely, I/L from 0.25 (the "
     "beam of bay 1, level 1) to 333333333333.333 (the columns of storey 1)"},
    {"StiffnessBeyondDoubles", Method::Stiffness, SubnormalHeight,
     "stiffness analysis: the stiffness of the columns of storey 1 is beyond the range of a "
     "double (inertia 1, height 1E-200 m)"},
    {"StiffnessForcesBeyondDoubles", Method::Stiffness, HugeForces,
     "stiffness analysis: the forces move the frame beyond the range of a double: the sway of "
     "level 1 cannot be held in one"},
    {"CantileverZeroHeight", Method::Cantilever, ZeroHeight,
     "cantilever method: storey 2 has a height of 0 m, and a column's shear is its end moments' "
     "difference over its height"},
    {"CantileverEveryBayZero", Method::Cantilever, EveryBayZero,
     "cantilever method: every bay has a width of 0 m, so no column line stands away from the "
     "others"},
    {"CantileverZeroArea", Method::Cantilever, ZeroArea,
     "cantilever method: column line 2 has an area of 0; every area must be positive"},
    {"CantileverOverflow", Method::Cantilever, HugeForces,
     "cantilever method: the shear of storey 2 is beyond the range of a double"},
    {"PortalZeroSpan", Method::Portal, ZeroSpan,
     "portal method: bay 2 has a width of 0, and a beam's shear is its end moments over half its "
     "span"},
    {"PortalOverflow", Method::Portal, HugeForces,
     "portal method: the shear of the column of column line 1, storey 1 leaves the range of a "
     "double"},
};

class Refusal : public testing::TestWithParam<RefusalCase> {};

// Which of the two errors a method throws, and its message.
std::string Thrown(Method method, const FrameStructure& input) {
    // The prefix records which type was caught. An empty result means that nothing was thrown,
    // which matches no expected text, and an exception of another type passes through to
    // GoogleTest and fails the test.
    try {
        RunMethod(method, input);
    } catch (const FloatError& e) {
        return std::string("FloatError: ") + e.what();
    } catch (const MethodError& e) {
        return std::string("MethodError: ") + e.what();
    }
    return "";
}

TEST_P(Refusal, NamesTheCause) {
    const RefusalCase& c = GetParam();
    const std::string thrown = Thrown(c.method, c.input());
    // The portal analysis's arithmetic faults are the program's
    // floating-point errors; what a method cannot do is its own error.
    const bool floating = c.method == Method::Portal;
    EXPECT_EQ(thrown, (floating ? "FloatError: " : "MethodError: ") + std::string(c.message));
}

INSTANTIATE_TEST_SUITE_P(Methods, Refusal, testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kivrel
