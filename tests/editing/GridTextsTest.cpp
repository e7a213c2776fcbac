// The texts of the spacing and forces grids: what they show of a frame and
// what they store back, on string tables with no window.
#include "editing/GridTexts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "model/FrameModel.h"
#include "results/StringTable.h"
#include "runtime/Conversions.h"
#include "runtime/Errors.h"
#include "support/ErrorOf.h"
#include "support/Frames.h"

namespace kivrel {
namespace {

using testing_support::ErrorOf;
using testing_support::StartUpFrame;

// The label of row i names the two lines or levels its span lies between, so Label(3) gives "3 to
// 4".
std::string Label(int i) {
    return std::to_string(i) + " to " + std::to_string(i + 1);
}

TEST(SpacingGrids, StartUpFrameFillsHeadingsLabelsAndValues) {
    const FrameModel frame = StartUpFrame();
    // Both tables open with five rows, so the fill has to shrink one and grow the other.
    MemoryTable sgL(2, 5), sgH(2, 5);
    FillSpacingGrids(frame, sgL, sgH, '.', {});

    // Row 0 holds the headings: three bays make 4 rows, five storeys make 6.
    EXPECT_EQ(sgL.RowCount(), 4);
    EXPECT_EQ(sgH.RowCount(), 6);
    for (const MemoryTable* grid : {&sgL, &sgH}) {
        EXPECT_EQ(grid->Cell(0, 0), "between");
        EXPECT_EQ(grid->Cell(1, 0), "Value (m)");
    }
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(sgL.Cell(0, i), Label(i));
        EXPECT_EQ(sgL.Cell(1, i), "4");
    }
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(sgH.Cell(0, i), Label(i));
        EXPECT_EQ(sgH.Cell(1, i), "3");
    }
}

// Column lines are counted, not bays, so a case has one bay fewer than columnLines, while storeys
// count directly.
struct CountCase {
    const char* name;
    int columnLines;
    int storeys;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of its raw bytes.
void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.name;
}

// Opposite shapes: one bay under twenty storeys, then nineteen bays under a single storey.
const CountCase kCountCases[] = {
    {"TwoLinesTwentyStoreys", 2, 20},
    {"TwentyLinesOneStorey", 20, 1},
};

class SpacingRows : public ::testing::TestWithParam<CountCase> {};

TEST_P(SpacingRows, OneRowPerBayAndPerStorey) {
    const CountCase& c = GetParam();
    FrameModel frame = StartUpFrame();
    ApplyDirX(frame, c.columnLines, "2,5", ',');
    ApplyDirY(frame, c.storeys, "3,25", ',');
    // Rows left over from a larger opening must not count.
    MemoryTable sgL(2, 30), sgH(2, 30);
    FillSpacingGrids(frame, sgL, sgH, ',', {});

    // Bays plus the heading row equal the number of column lines, whereas storeys need one row
    // more than their count.
    ASSERT_EQ(sgL.RowCount(), c.columnLines);
    ASSERT_EQ(sgH.RowCount(), c.storeys + 1);
    // The last bay's row is columnLines - 1; with 20 lines that is row 19, labelled "19 to 20".
    EXPECT_EQ(sgL.Cell(0, c.columnLines - 1), Label(c.columnLines - 1));
    EXPECT_EQ(sgL.Cell(1, c.columnLines - 1), "2,5");
    EXPECT_EQ(sgH.Cell(0, c.storeys), Label(c.storeys));
    EXPECT_EQ(sgH.Cell(1, c.storeys), "3,25");
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Counts, SpacingRows, ::testing::ValuesIn(kCountCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SpacingGrids, OkWithoutEditsStoresTheShownValuesTo15Digits) {
    FrameModel frame = StartUpFrame();
    // As a double this sum is 0.30000000000000004, which 15 significant digits shorten to 0.3.
    frame.SpaceX[0] = 0.1 + 0.2;
    frame.SpaceY[4] = 1.0 / 3.0;
    frame.SpaceX[3] = 9.0;  // beyond the bays in use
    frame.SpaceY[5] = 9.0;  // beyond the storeys in use
    MemoryTable sgL(2, 5), sgH(2, 5);
    FillSpacingGrids(frame, sgL, sgH, '.', {});
    EXPECT_EQ(sgL.Cell(1, 1), "0.3");
    EXPECT_EQ(sgH.Cell(1, 5), "0.333333333333333");

    // Storing parses the shown text, so even untouched cells replace the frame's values with their
    // rounded forms; entries without a row keep theirs.
    StoreSpacingGrids(frame, sgL, sgH, '.');
    EXPECT_EQ(frame.SpaceX[0], 0.3);
    EXPECT_EQ(frame.SpaceY[4], 0.333333333333333);
    EXPECT_EQ(frame.SpaceX[3], 9.0);
    EXPECT_EQ(frame.SpaceY[5], 9.0);
}

// One bad cell and what the store leaves behind: the stored counts are the values written before
// the error. The forces cases reuse storeysStored for levels and leave the bay fields at false and
// 0.
struct StoreFailure {
    const char* name;
    bool inBays;  // the bad cell is in sgL, else in sgH
    int row;
    const char* text;
    char sep;
    const char* message;
    int baysStored;
    int storeysStored;
};

void PrintTo(const StoreFailure& c, std::ostream* os) {
    *os << c.name;
}

// Bays are read before storeys, so a bad first storey still leaves all 3 bays stored, and a bad
// fifth storey leaves 3 bays and 4 storeys.
const StoreFailure kSpacingFailures[] = {
    {"LettersInSecondBay", true, 2, "abc", '.', "'abc' is not a valid floating point value", 1, 0},
    {"OverflowInFirstBay", true, 1, "1e400", '.', "Floating point overflow", 0, 0},
    {"EmptyFirstStorey", false, 1, "", '.', "'' is not a valid floating point value", 3, 0},
    {"WrongSeparatorInLastStorey", false, 5, "2.5", ',',
     "'2.5' is not a valid floating point value", 3, 4},
};

class SpacingStoreFails : public ::testing::TestWithParam<StoreFailure> {};

// Everything read before the bad cell is stored, nothing after it.
TEST_P(SpacingStoreFails, AtTheFirstBadCellInReadingOrder) {
    const StoreFailure& c = GetParam();
    FrameModel frame = StartUpFrame();
    MemoryTable sgL(2, 5), sgH(2, 5);
    FillSpacingGrids(frame, sgL, sgH, c.sep, {});
    // 7 and 8 differ from the start-up 4 and 3, so each value afterwards shows whether it was
    // stored.
    for (int i = 1; i <= 3; ++i)
        sgL.SetCell(1, i, "7");
    for (int i = 1; i <= 5; ++i)
        sgH.SetCell(1, i, "8");
    (c.inBays ? sgL : sgH).SetCell(1, c.row, c.text);

    EXPECT_EQ(ErrorOf([&] { StoreSpacingGrids(frame, sgL, sgH, c.sep); }), c.message);
    // Row i stores into index i - 1: a bad row 2 leaves SpaceX[0] at 7 and the next two at 4.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(frame.SpaceX[k], k < c.baysStored ? 7.0 : 4.0) << "bay " << k + 1;
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(frame.SpaceY[k], k < c.storeysStored ? 8.0 : 3.0) << "storey " << k + 1;
}

INSTANTIATE_TEST_SUITE_P(Cells, SpacingStoreFails, ::testing::ValuesIn(kSpacingFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ForcesGrid, StartUpFrameFillsLevelsUnderTheHeading) {
    FrameModel frame = StartUpFrame();
    // Index 2 appears in row 3, below the heading row.
    frame.ForceX[2] = 2500.5;
    MemoryTable sgF(2, 21);
    sgF.SetCell(0, 0, "corner");
    FillForcesGrid(frame, sgF, ',', {});

    EXPECT_EQ(sgF.RowCount(), 6);
    EXPECT_EQ(sgF.Cell(0, 0), "corner");  // never written
    EXPECT_EQ(sgF.Cell(1, 0), "Forces (UNIT = Kg)");
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(sgF.Cell(0, i), std::to_string(i));
        EXPECT_EQ(sgF.Cell(1, i), i == 3 ? "2500,5" : "1000");
    }
}

TEST(ForcesGrid, OkWithoutEditsStoresTheLevelsInUseTo15Digits) {
    FrameModel frame = StartUpFrame();
    // With one storey in use the grid has the heading and one level, and ForceX[1] has no row.
    ApplyDirY(frame, 1, "3", '.');
    frame.ForceX[0] = 2.0 / 3.0;
    frame.ForceX[1] = 1.0 / 3.0;  // a level out of use keeps its force
    MemoryTable sgF(2, 5);
    FillForcesGrid(frame, sgF, '.', {});
    EXPECT_EQ(sgF.RowCount(), 2);

    StoreForcesGrid(frame, sgF, '.');
    // Two thirds rounds up in its fifteenth digit, so the stored value is no longer the exact
    // quotient's double.
    EXPECT_EQ(frame.ForceX[0], 0.666666666666667);
    EXPECT_EQ(frame.ForceX[1], 1.0 / 3.0);
}

const StoreFailure kForceFailures[] = {
    {"LettersAtLevelTwo", false, 2, "x12", '.', "'x12' is not a valid floating point value", 0, 1},
    {"OverflowAtLevelFive", false, 5, "-1E400", '.', "Floating point overflow", 0, 4},
};

class ForcesStoreFails : public ::testing::TestWithParam<StoreFailure> {};

TEST_P(ForcesStoreFails, AtTheFirstBadLevelFromTheTop) {
    const StoreFailure& c = GetParam();
    FrameModel frame = StartUpFrame();
    MemoryTable sgF(2, 5);
    FillForcesGrid(frame, sgF, c.sep, {});
    // A negative force is an ordinary value here, so only the cell set next can stop the store.
    for (int i = 1; i <= 5; ++i)
        sgF.SetCell(1, i, "-250");
    sgF.SetCell(1, c.row, c.text);

    EXPECT_EQ(ErrorOf([&] { StoreForcesGrid(frame, sgF, c.sep); }), c.message);
    // A bad row 2 leaves just ForceX[0] at -250; a bad row 5 leaves only ForceX[4] at 1000.
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(frame.ForceX[k], k < c.storeysStored ? -250.0 : 1000.0) << "level " << k + 1;
}

INSTANTIATE_TEST_SUITE_P(Cells, ForcesStoreFails, ::testing::ValuesIn(kForceFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GridTexts, CountsBeyondTheFrameAreRefusedBeforeAnyCellIsWritten) {
    FrameModel frame = StartUpFrame();
    frame.CountX = MaxCount + 1;
    MemoryTable sgL(2, 5), sgH(2, 5), sgF(2, 5);
    EXPECT_THROW(FillSpacingGrids(frame, sgL, sgH, '.', {}), std::out_of_range);
    // The row count and the empty corner show that the counts are checked before the table is
    // resized or written.
    EXPECT_EQ(sgL.RowCount(), 5);
    EXPECT_EQ(sgL.Cell(0, 0), "");
    FillForcesGrid(frame, sgF, '.', {});  // forces do not depend on the column lines
    // The grid was filled while the storey count was still valid, so its texts all parse and the
    // refusal comes from the count, not from a cell.
    frame.CountY = 0;
    EXPECT_THROW(StoreForcesGrid(frame, sgF, '.'), std::out_of_range);
}

// ---- The editable grid ----------------------------------------------------

}  // namespace
}  // namespace kivrel
