// Copying out of a table and pasting into one, on in-memory tables: how a
// pasted block is split, which cells and headings a copy takes, how values
// go down a column.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ClipboardSupport.h"
#include "ModalDriver.h"
#include "editing/ClipboardText.h"
#include "editing/GridTexts.h"
#include "forms/EditGrid.h"
#include "forms/ErrorReport.h"
#include "forms/QtStringTable.h"
#include "forms/UAnalys.h"
#include "forms/UF.h"
#include "forms/UGrid.h"
#include "model/Analysis.h"
#include "model/FrameModel.h"
#include "results/ResultTable.h"
#include "runtime/Errors.h"
#include "support/ErrorOf.h"
#include "support/Frames.h"

namespace kivrel {
namespace {

using Values = std::vector<std::string>;
using testing_support::FillExampleResults;
using testing_support::FillSample;
using testing_support::kAllValues;

// ---- Splitting a pasted block ---------------------------------------------

struct SplitCase {
    // Becomes the last part of the test's name, so it has to be unique within its table and hold
    // nothing but letters, digits and underscores, as GoogleTest requires.
    const char* name;
    const char* text;
    // One flat list in reading order: a block of two rows by two columns comes out as four values,
    // with no trace of where a row ended.
    Values values;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SplitCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.name;
}

// A line end closes a field, while a tab or semicolon stands between two. So "1\n" is one value
// but "1;" is two, the second empty, and "1\n\n" also ends in an empty one. CR LF counts as one
// line end, LF CR as two. An empty text gives no value at all, not one empty value. Blanks and
// decimal commas stay in the value.
const SplitCase kSplitCases[] = {
    {"Empty", "", {}},
    {"OneValue", "2500", {"2500"}},
    {"OneCellFromASpreadsheet", "2500\r\n", {"2500"}},
    {"ColumnWithLineFeeds", "1\n2\n3\n", {"1", "2", "3"}},
    {"ColumnWithCrLf", "1\r\n2\r\n3", {"1", "2", "3"}},
    {"ColumnWithCarriageReturns", "1\r2\r", {"1", "2"}},
    {"RowWithTabs", "1\t2\t3", {"1", "2", "3"}},
    {"Semicolons", "1;2;3", {"1", "2", "3"}},
    {"BlockReadRowByRow", "1\t2\r\n3\t4\r\n", {"1", "2", "3", "4"}},
    {"EmptyCellBetweenTabs", "1\t\t3\n", {"1", "", "3"}},
    {"EmptyLastLine", "1\n\n", {"1", ""}},
    {"LoneLineEnd", "\n", {""}},
    {"TrailingSemicolon", "1;", {"1", ""}},
    {"LfThenCrIsTwoLineEnds", "1\n\r2", {"1", "", "2"}},
    {"TextsKeptAsTheyAre", " 2,5 ; abc\tx y", {" 2,5 ", " abc", "x y"}},
};

class SplitPasted : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitPasted, GivesOneValuePerField) {
    EXPECT_EQ(SplitPastedValues(GetParam().text), GetParam().values);
}

INSTANTIATE_TEST_SUITE_P(Texts, SplitPasted, ::testing::ValuesIn(kSplitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Copying cells --------------------------------------------------------

struct CopyCase {
    const char* name;
    // Columns come before rows and both ends are included: 2, 1, 3, 3 is two columns by three
    // rows. Index 0 is the label column or the heading row.
    int firstCol, firstRow, lastCol, lastRow;
    // The last row ends in a line end too, so a single cell is expected as "b2\n".
    const char* text;
};

void PrintTo(const CopyCase& c, std::ostream* os) {
    *os << c.name;
}

// Row 0 and column 0 are ordinary cells here: they are copied when the range names them and not
// otherwise.
const CopyCase kCellCases[] = {
    {"OneCell", 2, 2, 2, 2, "b2\n"},
    {"TwoByThree", 2, 1, 3, 3, "b1\tc1\nb2\tc2\nb3\tc3\n"},
    {"HeadingRow", 1, 0, 3, 0, "A\tB\tC\n"},
    {"EverythingWithTheCorner", 0, 0, 3, 4,
     "Level\tA\tB\tC\n1\ta1\tb1\tc1\n2\ta2\tb2\tc2\n3\ta3\tb3\tc3\n4\ta4\tb4\tc4\n"},
};

class CellsText : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CellsText, TabsBetweenCellsAndALineEndAfterEveryRow) {
    const CopyCase& c = GetParam();
    MemoryTable table;
    FillSample(table);
    EXPECT_EQ(SelectedCellsText(table, c.firstCol, c.firstRow, c.lastCol, c.lastRow), c.text);
}

INSTANTIATE_TEST_SUITE_P(Ranges, CellsText, ::testing::ValuesIn(kCellCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A selection of body cells takes the headings of the whole rows and whole
// columns it holds: spanning every body column brings column 0, spanning every
// body row brings row 0, both bring the corner.
const CopyCase kHeadingCases[] = {
    {"InnerBlockTakesNoHeading", 2, 1, 3, 2, "b1\tc1\nb2\tc2\n"},
    {"WholeRowTakesItsLabel", 1, 2, 3, 2, "2\ta2\tb2\tc2\n"},
    {"WholeColumnTakesItsHeading", 2, 1, 2, 4, "B\nb1\nb2\nb3\nb4\n"},
    {"WholeTableTakesTheCorner", 1, 1, 3, 4,
     "Level\tA\tB\tC\n1\ta1\tb1\tc1\n2\ta2\tb2\tc2\n3\ta3\tb3\tc3\n4\ta4\tb4\tc4\n"},
};

// A suite of its own, since GoogleTest runs each table with all tests of its fixture. The same
// range can give different texts: 1, 2, 3, 2 brings the label "2" here, but plain cell copying
// would start at "a2".
class SelectionText : public ::testing::TestWithParam<CopyCase> {};

TEST_P(SelectionText, HeadingsOfWholeRowsAndColumns) {
    const CopyCase& c = GetParam();
    MemoryTable table;
    FillSample(table);
    EXPECT_EQ(SelectionWithHeadingsText(table, c.firstCol, c.firstRow, c.lastCol, c.lastRow),
              c.text);
}

INSTANTIATE_TEST_SUITE_P(Selections, SelectionText, ::testing::ValuesIn(kHeadingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The sample's last column is 3 and its last row 4, so 4 and 5 are the first indexes past the end.
TEST(CopyText, RangesOutsideTheTableAreRefused) {
    MemoryTable table;
    FillSample(table);
    EXPECT_THROW(SelectedCellsText(table, 0, 0, 4, 4), std::out_of_range);
    EXPECT_THROW(SelectedCellsText(table, 0, 0, 3, 5), std::out_of_range);
    EXPECT_THROW(SelectedCellsText(table, -1, 0, 1, 1), std::out_of_range);
    // A last column before the first is refused; the ends are not swapped.
    EXPECT_THROW(SelectedCellsText(table, 2, 1, 1, 1), std::out_of_range);
    // Column 0 exists, but a selection that gets its headings added may hold body cells only, so
    // it has to start at column 1.
    EXPECT_THROW(SelectionWithHeadingsText(table, 0, 1, 1, 1), std::out_of_range);
}

// The same selections as the copy of the texts, as numbers: whole rows are
// labelled instead of numbered, whole columns keep their heading.
const CopyCase kValueCases[] = {
    {"OneCell", 2, 1, 2, 1, "375,000\n"},
    {"InnerBlockWithEmptyCells", 2, 1, 3, 3, "375,000\t\n187,500\t\n\t750,000\n"},
    {"PartOfARowTakesNoLabel", 1, 3, 4, 3, "375,000\t\t750,000\t\n"},
    {"WholeRowTakesItsLabel", 1, 3, 5, 3, "M columns storey 1\t375,000\t\t750,000\t\t375,000\n"},
    {"WholeRowsOfBeams", 1, 5, 5, 6,
     "M beams level 2\t\t1125,000\t\t1125,000\t\nV beams level 2\t\t562,500\t\t562,500\t\n"},
    {"WholeColumnTakesItsHeading", 3, 1, 3, 8, "2\n\n\n750,000\n500,000\n\n\n1500,000\n1000,000\n"},
    {"WholeTable", 1, 1, 5, 8, kAllValues},
};

class ValuesText : public ::testing::TestWithParam<CopyCase> {};

TEST_P(ValuesText, NumbersWithTheirDecimalsAndLabelsOfWholeRows) {
    const CopyCase& c = GetParam();
    MemoryTable table;
    FillExampleResults(table);
    // The table has body columns 1 to 5 and rows 1 to 8. Row 3 up to column 4 therefore gets no
    // label, and up to column 5 it does. Empty cells keep their tab or line: the whole column 3 is
    // nine lines, its heading and eight rows, four of them empty.
    EXPECT_EQ(SelectionValuesText(table, c.firstCol, c.firstRow, c.lastCol, c.lastRow), c.text);
}

INSTANTIATE_TEST_SUITE_P(Selections, ValuesText, ::testing::ValuesIn(kValueCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ValuesText, RangesOutsideTheTableAreRefused) {
    MemoryTable table;
    FillExampleResults(table);
    // The label column can't be selected itself; it comes along with a whole row.
    EXPECT_THROW(SelectionValuesText(table, 0, 1, 1, 1), std::out_of_range);
    EXPECT_THROW(SelectionValuesText(table, 1, 1, 6, 1), std::out_of_range);
    EXPECT_THROW(SelectionValuesText(table, 1, 1, 1, 9), std::out_of_range);
}

// ---- Pasting values down a column -----------------------------------------

struct PasteCase {
    const char* name;
    // May lie below the last row, in which case nothing is written.
    int firstRow;
    Values values;
    Values column;  // rows 1 to 5 afterwards
    // Values that found no row. They are counted, not treated as an error.
    std::size_t leftOut;
};

void PrintTo(const PasteCase& c, std::ostream* os) {
    *os << c.name;
}

// Five values from row 3 of 5 fill rows 3, 4 and 5 with "1", "2" and "3"; "4" and "5" are left
// out, so the count is 2. An empty field overwrites the cell with an empty text instead of
// skipping it.
const PasteCase kPasteCases[] = {
    {"FiveFromTheThirdRow", 3, {"1", "2", "3", "4", "5"}, {"v", "v", "1", "2", "3"}, 2},
    {"TwoFromTheFirstRow", 1, {"1", "2"}, {"1", "2", "v", "v", "v"}, 0},
    {"ExactlyToTheLastRow", 4, {"1", "2"}, {"v", "v", "v", "1", "2"}, 0},
    {"EmptyFieldsAsEmptyTexts", 2, {"", "x", ""}, {"v", "", "x", "", "v"}, 0},
    {"NothingToPaste", 1, {}, {"v", "v", "v", "v", "v"}, 0},
    {"BelowTheLastRow", 6, {"1", "2"}, {"v", "v", "v", "v", "v"}, 2},
};

class PasteDown : public ::testing::TestWithParam<PasteCase> {};

TEST_P(PasteDown, FillsTheRowsThereAreAndCountsTheRest) {
    const PasteCase& c = GetParam();
    // Two columns by six rows: the heading row and rows 1 to 5, which the cases describe.
    MemoryTable table(2, 6);
    table.SetCell(0, 0, "corner");
    table.SetCell(1, 0, "heading");
    for (int r = 1; r <= 5; ++r) {
        table.SetCell(0, r, std::to_string(r));
        // A known text in each body cell shows which ones the paste left alone.
        table.SetCell(1, r, "v");
    }
    EXPECT_EQ(PasteValues(table, 1, c.firstRow, c.values), c.leftOut);
    Values column;
    for (int r = 1; r <= 5; ++r) {
        column.push_back(table.Cell(1, r));
        // The paste goes into column 1 only, so the labels beside it have to survive.
        EXPECT_EQ(table.Cell(0, r), std::to_string(r)) << "label of row " << r;
    }
    EXPECT_EQ(column, c.column);
    EXPECT_EQ(table.Cell(1, 0), "heading");
    EXPECT_EQ(table.RowCount(), 6) << "the grid does not grow";
}

INSTANTIATE_TEST_SUITE_P(Blocks, PasteDown, ::testing::ValuesIn(kPasteCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The count is what PasteValues returns; one value takes the singular.
TEST(PasteText, TellsHowManyWereLeftOut) {
    EXPECT_EQ(LeftOutText(1), "1 value left out: no more rows");
    EXPECT_EQ(LeftOutText(2), "2 values left out: no more rows");
}

}  // namespace
}  // namespace kivrel
