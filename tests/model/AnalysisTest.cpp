/*
 * Checks RunAnalysis, which fills the moment and shear matrices of a FrameModel from its bays,
 * storey heights and level forces. Hand-worked tables come first, then equilibrium on irregular
 * frames, then what a run must leave alone: entries outside the frame in use, and whatever comes
 * after a failing division. The matrices are indexed by column line or bay first and by storey
 * second, with storey 0 at the top, while the expected tables are written storey by storey.
 * RunAnalysis changes the model it is given, so a test that needs the earlier state copies it
 * first.
 */
#include "model/Analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "runtime/Errors.h"
#include "support/Frames.h"

namespace kivrel {
namespace {

using testing_support::MakeFrame;
using testing_support::UniformFrame;

// Results are compared to three decimals, as they are shown.
constexpr double kShown = 0.0005;

using Rows = std::vector<std::vector<double>>;  // [storey or level][line or bay]

// Swaps the indexes, since expected rows are storeys and the matrix has the line or bay first.
// Only entries listed in the table are compared; a storey left out of it goes unnoticed.
void ExpectMatrix(const Matrix& m, const Rows& expected, const char* what) {
    for (std::size_t s = 0; s < expected.size(); ++s)
        for (std::size_t c = 0; c < expected[s].size(); ++c)
            EXPECT_NEAR(m[c][s], expected[s][c], kShown) << what << " [" << c << "][" << s << "]";
}

TEST(RunAnalysis, StartUpFrame) {
    FrameModel f = UniformFrame(4, 5, 4.0, 3.0, 1000.0);
    RunAnalysis(f);
    const double t = 1000.0 / 6.0;  // a sixth of the first storey's shear
    Rows shears, moments, beamMoments, beamShears;
    for (int j = 1; j <= 5; ++j) {
        // The shear above storey j is 1000 j, shared 1:2:2:1 because an inner column carries half
        // a bay from each side. The moments are these shears times half the height: 166.667 * 1.5
        // = 250.
        shears.push_back({j * t, 2 * j * t, 2 * j * t, j * t});
        moments.push_back({250.0 * j, 500.0 * j, 500.0 * j, 250.0 * j});
        // At an outer joint the beam takes the column moments from below and above: 250 j + 250 (j
        // - 1). Its shear is this moment over half the bay of 4, hence bm / 2.
        const double bm = 500.0 * j - 250.0;
        beamMoments.push_back({bm, bm, bm});
        beamShears.push_back({bm / 2, bm / 2, bm / 2});
    }
    ExpectMatrix(f.ColumnShear, shears, "ColumnShear");
    ExpectMatrix(f.ColumnMoment, moments, "ColumnMoment");
    ExpectMatrix(f.BeamMoment, beamMoments, "BeamMoment");
    ExpectMatrix(f.BeamShear, beamShears, "BeamShear");
    EXPECT_NEAR(f.ColumnShear[1][3], 1333.333, kShown);
    EXPECT_NEAR(f.BeamShear[2][4], 1125.0, kShown);
}

TEST(RunAnalysis, UnequalBays) {
    // Column shares follow the half bays beside each line: 2, 6 and 4 of 12, so 1000 splits into
    // 166.667, 500 and 333.333. At the middle joint of the top level, 750 less the 250 of the
    // first beam leaves 500 for the second.
    FrameModel f = MakeFrame({4, 8}, {3, 4}, {1000, 2000});
    RunAnalysis(f);
    ExpectMatrix(f.ColumnShear, {{166.667, 500, 333.333}, {500, 1500, 1000}}, "ColumnShear");
    ExpectMatrix(f.ColumnMoment, {{250, 750, 500}, {1000, 3000, 2000}}, "ColumnMoment");
    ExpectMatrix(f.BeamMoment, {{250, 500}, {1250, 2500}}, "BeamMoment");
    ExpectMatrix(f.BeamShear, {{125, 125}, {625, 625}}, "BeamShear");
}

TEST(RunAnalysis, OneBayOneStorey) {
    FrameModel f = MakeFrame({6}, {3.5}, {1500});
    RunAnalysis(f);
    ExpectMatrix(f.ColumnShear, {{750, 750}}, "ColumnShear");
    ExpectMatrix(f.ColumnMoment, {{1312.5, 1312.5}}, "ColumnMoment");
    // Exact comparison is possible because these values have exact binary forms: 750 * 1.75 =
    // 1312.5, and 1312.5 / 3 = 437.5.
    EXPECT_EQ(f.BeamMoment[0][0], 1312.5);
    EXPECT_EQ(f.BeamShear[0][0], 437.5);
}

// Heights and forces occur only in numerators, so zeros there give zero results. A zero bay is
// different, as the fault tests below show.
TEST(RunAnalysis, ZeroHeightsAndForcesAreNoError) {
    FrameModel f = MakeFrame({4, 4}, {0, 3}, {0, 0});
    RunAnalysis(f);
    EXPECT_EQ(f.ColumnMoment[1][0], 0.0);
    EXPECT_EQ(f.BeamShear[1][1], 0.0);
}

// The method balances: the column shears of a storey add up to its shear, and
// every beam of a level carries the same shear.
TEST(RunAnalysis, EquilibriumOnIrregularFrames) {
    const std::vector<FrameModel> frames{
        MakeFrame({3.2, 7.5, 4.1, 6.0}, {4.5, 3.0, 3.3}, {1200, -300, 2500}),
        MakeFrame({10, 0.5}, {2.8, 2.8, 6, 1}, {10, 20, 30, 40}),
        MakeFrame({5.5}, {3.1}, {-777}),
        UniformFrame(20, 20, 1.25, 2.75, 333.3),
    };
    // Taken by value, since RunAnalysis writes into the model and the list is const.
    for (FrameModel f : frames) {
        RunAnalysis(f);
        double width = 0, shear = 0, shearAbove = 0;
        for (int b = 0; b < f.CountX - 1; ++b)
            width += f.SpaceX[b];
        for (int s = 0; s < f.CountY; ++s) {
            shear += f.ForceX[s];
            double sum = 0;
            for (int c = 0; c < f.CountX; ++c)
                sum += f.ColumnShear[c][s];
            // The absolute part keeps the tolerance usable when the shear is small.
            EXPECT_NEAR(sum, shear, 1e-9 * std::abs(shear) + 1e-9);
            // Half of each adjoining storey's shear times its height, over the full width. For the
            // UnequalBays frame at level 1: 0.5 * (3000 * 4 + 1000 * 3) / 12 = 625. The top level
            // has no storey above, and the test on s also keeps SpaceY[s - 1] inside the row.
            const double beam =
                0.5 * (shear * f.SpaceY[s] + (s ? shearAbove * f.SpaceY[s - 1] : 0)) / width;
            for (int b = 0; b < f.CountX - 1; ++b)
                EXPECT_NEAR(f.BeamShear[b][s], beam, 1e-9 * std::abs(beam) + 1e-9) << b << "," << s;
            shearAbove = shear;
        }
    }
}

TEST(RunAnalysis, ASmallerFrameLeavesTheEntriesOutsideItAsTheyWere) {
    FrameModel f = UniformFrame(6, 4, 4.0, 3.0, 1000.0);
    RunAnalysis(f);
    // Taken after the first run, so the entries outside the smaller frame hold real results that a
    // stray write would change.
    const FrameModel before = f;
    f.CountX = 4;
    f.CountY = 2;
    f.ForceX[0] = 5000.0;
    RunAnalysis(f);
    EXPECT_NE(f.ColumnShear[0][0], before.ColumnShear[0][0]);
    for (int c = 0; c < MaxCount; ++c)
        for (int s = 0; s < MaxCount; ++s) {
            if (c >= 4 || s >= 2) {
                EXPECT_EQ(f.ColumnShear[c][s], before.ColumnShear[c][s]);
                EXPECT_EQ(f.ColumnMoment[c][s], before.ColumnMoment[c][s]);
            }
            // Four column lines have three bays, so for beams the unused part begins at 3, not at
            // 4.
            if (c >= 3 || s >= 2) {
                EXPECT_EQ(f.BeamMoment[c][s], before.BeamMoment[c][s]);
                EXPECT_EQ(f.BeamShear[c][s], before.BeamShear[c][s]);
            }
        }
}

// A fault stops the analysis where it arises: what was stored before keeps
// its new value, nothing later is written.
struct Fault {
    const char* name;
    std::vector<double> bays;
    const char* message;
    bool columnsStored;  // the failing division is a beam shear
};

class AnalysisFault : public testing::TestWithParam<Fault> {};

TEST_P(AnalysisFault, StopsAtTheFailingDivision) {
    const Fault& p = GetParam();
    FrameModel f = MakeFrame(p.bays, {3, 3}, {1000, 1000});
    // None of the results of these frames is -1, so any other value in an entry means that it was
    // written.
    const double kOld = -1.0;  // marks entries the analysis did not write
    for (Matrix* m : {&f.BeamMoment, &f.BeamShear, &f.ColumnMoment, &f.ColumnShear})
        for (Row& row : *m)
            row.fill(kOld);
    const FrameModel inputs = f;
    try {
        RunAnalysis(f);
        FAIL() << "no fault";
    } catch (const FloatError& e) {
        EXPECT_STREQ(e.what(), p.message);
    }
    EXPECT_EQ(f.SpaceX, inputs.SpaceX);
    EXPECT_EQ(f.ForceX, inputs.ForceX);
    const int nx = f.CountX;
    for (int c = 0; c < MaxCount; ++c)
        for (int s = 0; s < MaxCount; ++s) {
            const bool inFrame = c < nx && s < 2;
            // A fault in sharing out the shear comes before anything is stored. In the other case
            // all columns and all beam moments are already stored when the first beam shear fails,
            // so BeamShear keeps its marks throughout.
            const bool columnWritten = p.columnsStored && inFrame;
            EXPECT_EQ(f.ColumnShear[c][s] != kOld, columnWritten) << c << "," << s;
            EXPECT_EQ(f.ColumnMoment[c][s] != kOld, columnWritten) << c << "," << s;
            EXPECT_EQ(f.BeamMoment[c][s] != kOld, columnWritten && c < nx - 1) << c << "," << s;
            EXPECT_EQ(f.BeamShear[c][s], kOld) << c << "," << s;
        }
}

// With both bays 0 the share is 0 / 0, an invalid operation. Bays of 4 and -4 also add up to 0,
// but the numerator is not 0, so it is a division by zero. With a first bay of 0 the total is 4
// and the columns work out; the first beam then has moment 0 over width 0.
INSTANTIATE_TEST_SUITE_P(
    RunAnalysis, AnalysisFault,
    testing::Values(Fault{"EveryBayZero", {0, 0}, "Invalid floating point operation", false},
                    Fault{"WidthsCancel", {4, -4}, "Floating point division by zero", false},
                    Fault{"FirstBayZero", {0, 4}, "Invalid floating point operation", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunAnalysis, AZeroBayBetweenOthersFailsAtItsOwnBeamShear) {
    FrameModel f = MakeFrame({4, 0, 4}, {3}, {1000});
    try {
        RunAnalysis(f);
        FAIL();
    } catch (const FloatError& e) {
        EXPECT_STREQ(e.what(), "Invalid floating point operation");  // its moment is 0 too
    }
    // The outer column carries 250, its moment is 250 * 1.5 = 375, and 375 / 2 = 187.5. Bay 3
    // would get the same value, so the 0 below shows that it was not reached.
    EXPECT_NEAR(f.BeamShear[0][0], 187.5, kShown);  // bay 1 was stored before bay 2 failed
    EXPECT_EQ(f.BeamShear[2][0], 0.0);
}

TEST(RunAnalysis, AResultBeyondRangeIsAnOverflow) {
    // The widths still add up to 2e300 here, but a force times a length is beyond the range of a
    // double. In the second frame the sum of the widths, 3.4e308, already is.
    FrameModel f = MakeFrame({1e300, 1e300}, {1e300}, {1e300});
    EXPECT_THROW(RunAnalysis(f), FloatError);
    FrameModel g = MakeFrame({1.7e308, 1.7e308}, {3}, {1});
    try {
        RunAnalysis(g);
        FAIL();
    } catch (const FloatError& e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
}

}  // namespace
}  // namespace kivrel
