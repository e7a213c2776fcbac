// Copying out of the output window and pasting into the dialogs' grids: the
// text work on in-memory tables, then the real windows on the offscreen platform.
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

#include "ModalDriver.h"
#include "forms/ClipboardText.h"
#include "forms/EditGrid.h"
#include "forms/ErrorReport.h"
#include "forms/GridTexts.h"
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

// A 4 by 5 grid: corner "Level", headings A to C, rows 1 to 4, cells a1 to c4.
void FillSample(StringTable& table) {
    // Both counts include the heading row and the label column: 4 columns are column 0 plus A to
    // C, 5 rows are row 0 plus 1 to 4. SetCell takes the column first, then the row.
    table.SetColCount(4);
    table.SetRowCount(5);
    table.SetCell(0, 0, "Level");
    // Column c gets the letter 'A' + c - 1, so c = 3 gives "C". The sum is an int, hence the cast
    // back to char before it becomes text.
    for (int c = 1; c <= 3; ++c)
        table.SetCell(c, 0, std::string(1, static_cast<char>('A' + c - 1)));
    for (int r = 1; r <= 4; ++r) {
        table.SetCell(0, r, std::to_string(r));
        for (int c = 1; c <= 3; ++c)
            table.SetCell(c, r, static_cast<char>('a' + c - 1) + std::to_string(r));
    }
}

// ---- Splitting a pasted block ---------------------------------------------

struct SplitCase {
    const char* name;
    const char* text;
    Values values;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of
// SplitCase. With it a failing case prints its name instead of a dump of the struct's bytes.
void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.name;
}

// A line end closes a field, so "1\n" is one value and "1\n\n" adds one empty value. A tab or
// semicolon stands between two fields, so "1;" leaves an empty second one. CR LF counts as one
// line end, LF CR as two. The comma is no separator, since " 2,5 " stays whole with its spaces.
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

// The case name becomes part of the test name, so names within a table have to be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Texts, SplitPasted, ::testing::ValuesIn(kSplitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Copying cells --------------------------------------------------------

struct CopyCase {
    const char* name;
    // Both corners belong to the range, and columns come before rows. Here the heading row and the
    // label column count as row 0 and column 0, unlike the numbers passed to the clicks on the Qt
    // table further down.
    int firstCol, firstRow, lastCol, lastRow;
    const char* text;
};

void PrintTo(const CopyCase& c, std::ostream* os) {
    *os << c.name;
}

// These cases take the range literally: headings are copied only when row 0 or column 0 lies
// inside it. The line end after the last row is part of the expected text, even for a single cell.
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

// The sample has columns 0 to 3 and rows 0 to 4, so column 4 and row 5 are each one past the end.
// The other two plain ranges start at column -1 and run backwards from column 2 to 1.
TEST(CopyText, RangesOutsideTheTableAreRefused) {
    MemoryTable table;
    FillSample(table);
    EXPECT_THROW(SelectedCellsText(table, 0, 0, 4, 4), std::out_of_range);
    EXPECT_THROW(SelectedCellsText(table, 0, 0, 3, 5), std::out_of_range);
    EXPECT_THROW(SelectedCellsText(table, -1, 0, 1, 1), std::out_of_range);
    EXPECT_THROW(SelectedCellsText(table, 2, 1, 1, 1), std::out_of_range);
    // Column 0 is valid for SelectedCellsText but refused here, because this function takes body
    // cells and adds the headings itself.
    EXPECT_THROW(SelectionWithHeadingsText(table, 0, 1, 1, 1), std::out_of_range);
}

// The example frame's result table (3 column lines, 2 storeys, bays of 4 m,
// storeys of 3 m, 1000 kg a level) with a comma as the decimal separator.
void FillExampleResults(StringTable& table) {
    // The frame is all that links the three calls, so the analysis has to run on it before the
    // table is filled.
    FrameModel frame = testing_support::UniformFrame(3, 2, 4.0, 3.0, 1000.0);
    RunAnalysis(frame);
    FillResultTable(frame, table, ',');
}

// A row has six cells and so five tabs, empty cells included; the heading line starts with a tab
// because the corner is empty. The numbers can be checked by hand: the shears of storey 1 add up
// to 250 + 500 + 250 = 1000, those of storey 2 to 2000, and 250 times half of the 3 m storey gives
// the moment 375.
const char* const kAllValues =
    "\t1\t-\t2\t-\t3\n"
    "M beams level 1\t\t375,000\t\t375,000\t\n"
    "V beams level 1\t\t187,500\t\t187,500\t\n"
    "M columns storey 1\t375,000\t\t750,000\t\t375,000\n"
    "V columns storey 1\t250,000\t\t500,000\t\t250,000\n"
    "M beams level 2\t\t1125,000\t\t1125,000\t\n"
    "V beams level 2\t\t562,500\t\t562,500\t\n"
    "M columns storey 2\t750,000\t\t1500,000\t\t750,000\n"
    "V columns storey 2\t500,000\t\t1000,000\t\t500,000\n";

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
    EXPECT_EQ(SelectionValuesText(table, c.firstCol, c.firstRow, c.lastCol, c.lastRow), c.text);
}

INSTANTIATE_TEST_SUITE_P(Selections, ValuesText, ::testing::ValuesIn(kValueCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The instantiated suite is called Selections/ValuesText, so this plain test can use the bare name
// without mixing two fixtures in one suite.
TEST(ValuesText, RangesOutsideTheTableAreRefused) {
    MemoryTable table;
    FillExampleResults(table);
    // The results fill columns 0 to 5 and rows 0 to 8. Column 0 is refused because labels are
    // added by the function itself; column 6 and row 9 are each one past the end.
    EXPECT_THROW(SelectionValuesText(table, 0, 1, 1, 1), std::out_of_range);
    EXPECT_THROW(SelectionValuesText(table, 1, 1, 6, 1), std::out_of_range);
    EXPECT_THROW(SelectionValuesText(table, 1, 1, 1, 9), std::out_of_range);
}

// ---- Pasting values down a column -----------------------------------------

struct PasteCase {
    const char* name;
    // Counted with the heading as row 0, so 1 is the first body row. It may lie below the last
    // row, in which case nothing is written and the whole list counts as left out.
    int firstRow;
    Values values;
    Values column;  // rows 1 to 5 afterwards
    // The number of values that found no row, which PasteValues returns.
    std::size_t leftOut;
};

void PrintTo(const PasteCase& c, std::ostream* os) {
    *os << c.name;
}

// The table has body rows 1 to 5. Five values from row 3 put "1", "2" and "3" into rows 3 to 5 and
// leave two out. An empty value still takes a row and overwrites its "v", so gaps in a pasted
// column keep their place.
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
    // Two columns by six rows: labels in column 0, the column pasted into beside it, and the
    // headings in row 0. Each cell gets a known text first, so a write to a wrong place shows up.
    MemoryTable table(2, 6);
    table.SetCell(0, 0, "corner");
    table.SetCell(1, 0, "heading");
    for (int r = 1; r <= 5; ++r) {
        table.SetCell(0, r, std::to_string(r));
        table.SetCell(1, r, "v");
    }
    EXPECT_EQ(PasteValues(table, 1, c.firstRow, c.values), c.leftOut);
    Values column;
    for (int r = 1; r <= 5; ++r) {
        column.push_back(table.Cell(1, r));
        // The labels are compared as well, so that a paste spilling into the neighbouring column
        // fails the test.
        EXPECT_EQ(table.Cell(0, r), std::to_string(r)) << "label of row " << r;
    }
    EXPECT_EQ(column, c.column);
    EXPECT_EQ(table.Cell(1, 0), "heading");
    EXPECT_EQ(table.RowCount(), 6) << "the grid does not grow";
}

INSTANTIATE_TEST_SUITE_P(Blocks, PasteDown, ::testing::ValuesIn(kPasteCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The count picks between "value" and "values", so both one and more than one are checked.
TEST(PasteText, TellsHowManyWereLeftOut) {
    EXPECT_EQ(LeftOutText(1), "1 value left out: no more rows");
    EXPECT_EQ(LeftOutText(2), "2 values left out: no more rows");
}

// ---- Driving the windows --------------------------------------------------

// Runs `act` on the context menu that a right-click at `pos` in `target`
// opens; false when no menu opens.
bool RightClickMenu(QWidget* target, QPoint pos, const std::function<void(QMenu&)>& act) {
    bool shown = false;
    // Queued before the click, because a menu run with exec() holds the calling code in its own
    // event loop until it closes; the timer then fires inside that loop. The lambda captures
    // locals by reference, which works because it runs before this function returns.
    QTimer::singleShot(0, target, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        shown = true;
        act(*menu);
        // An action that left the menu open would otherwise keep such an event loop, and with it
        // the test, waiting.
        if (menu->isVisible())
            menu->close();
    });
    // The click, then the menu request, as a platform that opens menus on release sends them.
    QTest::mouseClick(target, Qt::RightButton, {}, pos);
    // The position is given twice, in the target's coordinates and on the screen. sendEvent
    // delivers the request at once, so a blocking menu has come and gone when it returns.
    QContextMenuEvent request(QContextMenuEvent::Mouse, pos, target->mapToGlobal(pos));
    QApplication::sendEvent(target, &request);
    // When no menu has opened, the timer is still pending here. This lets it run, find no popup
    // and leave `shown` false.
    QApplication::processEvents();
    return shown;
}

// Looks the action up by object name, so the caption can change without breaking the tests, and
// clicks it with the mouse as a user would. A missing item is a non-fatal failure; RightClickMenu
// then closes the menu.
void ClickMenuItem(QMenu& menu, const char* name) {
    for (QAction* action : menu.actions()) {
        if (action->objectName() == name) {
            QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
            return;
        }
    }
    ADD_FAILURE() << "no menu item " << name;
}

// QTableView has no accessor for its corner button, so it is looked up by type. The search stops
// at direct children, which keeps buttons deeper in the table out of it.
QAbstractButton* CornerButton(const QTableWidget& table) {
    return table.findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
}

// The point is in the coordinates of the table's viewport, so events using it have to be sent to
// the viewport and not to the table. Row and column are the Qt model's, without the headings.
QPoint CellCentre(const QTableWidget& table, int row, int col) {
    return table.visualRect(table.model()->index(row, col)).center();
}

// sectionViewportPosition runs along the header and allows for scrolling: it is a y for the row
// labels and an x for the column headings. A section at 30 with size 20 gives a middle of 40.
QPoint SectionCentre(const QHeaderView& header, int section) {
    const int middle = header.sectionViewportPosition(section) + header.sectionSize(section) / 2;
    return header.orientation() == Qt::Vertical ? QPoint(header.width() / 2, middle)
                                                : QPoint(middle, header.height() / 2);
}

// The output window, shown, with the sample table in sgOut.
class OutputCopy : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed before the window is filled and shown, so that errors reported during those
        // steps are collected too. The hook holds `this`, so TearDown has to remove it before the
        // fixture goes away.
        SetErrorReportHook([this](const QString& text) { reports.push_back(text.toStdString()); });
        // The wrapper lives only as long as SetUp; the texts it writes stay in the sgOut widget,
        // which the tests then work on.
        QtStringTable table(*window.sgOut);
        Fill(table);
        window.show();
        window.activateWindow();
        // Key presses reach a window's shortcuts only while it is active. A failure here is fatal,
        // and GoogleTest then skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.sgOut->setFocus();
        // A known text, so that a test can tell a clipboard left alone from one that was
        // overwritten.
        QGuiApplication::clipboard()->setText("before");
    }
    void TearDown() override {
        SetErrorReportHook({});
        // The message is evaluated only when the check fails, which is when there is a first
        // report to show.
        EXPECT_TRUE(reports.empty()) << reports.front();
    }
    // Called from SetUp and not from a constructor, so an override in a derived fixture is the one
    // that runs.
    virtual void Fill(StringTable& table) { FillSample(table); }

public:  // for the selection cases
    // Takes the row first, the reverse of SetCell, and counts body cells from 0. Click(0, 1) hits
    // the cell that the sample table knows as column 2, row 1: "b1".
    void Click(int row, int col, Qt::KeyboardModifiers keys = {}) {
        QTest::mouseClick(window.sgOut->viewport(), Qt::LeftButton, keys,
                          CellCentre(*window.sgOut, row, col));
    }
    void ClickSection(Qt::Orientation side, int section, Qt::KeyboardModifiers keys = {}) {
        QHeaderView* header = side == Qt::Vertical ? window.sgOut->verticalHeader()
                                                   : window.sgOut->horizontalHeader();
        // A header is a scroll area like the table itself, so the click goes to its viewport.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, keys,
                          SectionCentre(*header, section));
    }
    std::string Clipboard() const { return QGuiApplication::clipboard()->text().toStdString(); }

    TfrmAnalys window;
    std::vector<std::string> reports;
};

struct SelectCase {
    const char* name;
    // Takes the base fixture, so the same kind of case serves both the texts and the numbers. That
    // is why the helpers it calls are public in OutputCopy.
    std::function<void(OutputCopy&)> select;
    const char* text;
};

void PrintTo(const SelectCase& c, std::ostream* os) {
    *os << c.name;
}

// Rows and columns are numbered as the Qt table counts them (from 0, headers apart).
const SelectCase kSelectCases[] = {
    {"TwoByThreeByShiftClick",
     [](OutputCopy& t) {
         // From "b1" to "c3": Qt's rows 0 to 2 and columns 1 to 2. Column 0 stays out, so no row
         // is whole and no label is copied.
         t.Click(0, 1);
         t.Click(2, 2, Qt::ShiftModifier);
     },
     "b1\tc1\nb2\tc2\nb3\tc3\n"},
    {"OneCell", [](OutputCopy& t) { t.Click(1, 1); }, "b2\n"},
    {"RowByItsHeader", [](OutputCopy& t) { t.ClickSection(Qt::Vertical, 1); }, "2\ta2\tb2\tc2\n"},
    {"TwoRowsByTheirHeaders",
     [](OutputCopy& t) {
         t.ClickSection(Qt::Vertical, 0);
         t.ClickSection(Qt::Vertical, 1, Qt::ShiftModifier);
     },
     "1\ta1\tb1\tc1\n2\ta2\tb2\tc2\n"},
    {"ColumnByItsHeader", [](OutputCopy& t) { t.ClickSection(Qt::Horizontal, 2); },
     "C\nc1\nc2\nc3\nc4\n"},
    {"AllByTheCornerButton",
     [](OutputCopy& t) { QTest::mouseClick(CornerButton(*t.window.sgOut), Qt::LeftButton); },
     "Level\tA\tB\tC\n1\ta1\tb1\tc1\n2\ta2\tb2\tc2\n3\ta3\tb3\tc3\n4\ta4\tb4\tc4\n"},
    // Cells spanning the width are a whole row, however they were selected.
    {"FullWidthCellsAsAWholeRow",
     [](OutputCopy& t) {
         // Columns 0 to 2 are the sample's three body columns, so this drag-like selection spans
         // the row and brings its label "3".
         t.Click(2, 0);
         t.Click(2, 2, Qt::ShiftModifier);
     },
     "3\ta3\tb3\tc3\n"},
};

// OutputCopy is already a test class, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class OutputCtrlC : public OutputCopy, public ::testing::WithParamInterface<SelectCase> {};

TEST_P(OutputCtrlC, CopiesTheSelectionAsTabSeparatedLines) {
    GetParam().select(*this);
    QTest::keyClick(window.sgOut, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Selections, OutputCtrlC, ::testing::ValuesIn(kSelectCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OutputCopy, ContextMenuCopyKeepsTheSelection) {
    Click(0, 1);
    Click(2, 2, Qt::ShiftModifier);
    QStringList items;
    // Qt's cell (1, 2) lies inside the selection just made, so the right-click has to leave that
    // selection as it is.
    const bool shown =
        RightClickMenu(window.sgOut->viewport(), CellCentre(*window.sgOut, 1, 2), [&](QMenu& menu) {
            // The captions are read while the menu is open, joined with their shortcuts, so one
            // comparison below covers the texts, the keys and the order.
            for (const QAction* action : menu.actions())
                items << action->text() + "|" + action->shortcut().toString();
            ClickMenuItem(menu, "Copy1");
        });
    ASSERT_TRUE(shown);
    EXPECT_EQ(items, (QStringList{"Copy|Ctrl+C", "Copy Values|Ctrl+Shift+C"}));
    EXPECT_TRUE(window.Copy1->isShortcutVisibleInContextMenu());
    EXPECT_EQ(Clipboard(), "b1\tc1\nb2\tc2\nb3\tc3\n");
    // Three rows by two columns are still selected after the copy.
    EXPECT_EQ(window.sgOut->selectedItems().size(), 6);
    // The File menu is left as it was.
    EXPECT_EQ(window.File1->actions(),
              (QList<QAction*>{window.Save1, window.Print1, window.PrintPreview1, window.N1,
                               window.Close1}));
}

TEST_F(OutputCopy, NoSelectionLeavesTheClipboardAlone) {
    // This clears the selection but not the current cell, so the test also shows that copying goes
    // by the selection alone.
    window.sgOut->clearSelection();
    QTest::keyClick(window.sgOut, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), "before");
}

// The output window with the example's results, as numbers.
class OutputCopyValues : public OutputCopy {
protected:
    void Fill(StringTable& table) override { FillExampleResults(table); }
};

// Rows and columns as the Qt table counts them, as for the copy of the texts.
const SelectCase kValueSelectCases[] = {
    {"TwoByThreeByShiftClick",
     [](OutputCopy& t) {
         t.Click(0, 1);
         t.Click(2, 2, Qt::ShiftModifier);
     },
     "375,000\t\n187,500\t\n\t750,000\n"},
    {"OneCell", [](OutputCopy& t) { t.Click(3, 2); }, "500,000\n"},
    {"RowByItsHeader", [](OutputCopy& t) { t.ClickSection(Qt::Vertical, 2); },
     "M columns storey 1\t375,000\t\t750,000\t\t375,000\n"},
    {"ColumnByItsHeader", [](OutputCopy& t) { t.ClickSection(Qt::Horizontal, 2); },
     "2\n\n\n750,000\n500,000\n\n\n1500,000\n1000,000\n"},
    {"AllByTheCornerButton",
     [](OutputCopy& t) { QTest::mouseClick(CornerButton(*t.window.sgOut), Qt::LeftButton); },
     kAllValues},
    {"FullWidthCellsAsAWholeRow",
     [](OutputCopy& t) {
         // Qt's row 4 is table row 5, and columns 0 to 4 are the whole body, so the label "M beams
         // level 2" comes along.
         t.Click(4, 0);
         t.Click(4, 4, Qt::ShiftModifier);
     },
     "M beams level 2\t\t1125,000\t\t1125,000\t\n"},
};

class OutputCtrlShiftC : public OutputCopyValues,
                         public ::testing::WithParamInterface<SelectCase> {};

TEST_P(OutputCtrlShiftC, CopiesTheSelectionAsNumbers) {
    GetParam().select(*this);
    QTest::keyClick(window.sgOut, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Clipboard(), GetParam().text);
    // Ctrl+C still copies the texts.
    QTest::keyClick(window.sgOut, Qt::Key_C, Qt::ControlModifier);
    // The numeric copies hold no equals sign, so finding one shows that the clipboard now has the
    // cells' own texts.
    EXPECT_NE(Clipboard().find('='), std::string::npos) << Clipboard();
}

INSTANTIATE_TEST_SUITE_P(Selections, OutputCtrlShiftC, ::testing::ValuesIn(kValueSelectCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OutputCopyValues, ContextMenuCopyValuesKeepsTheSelection) {
    // Sections 6 and 7 are table rows 7 and 8, the two lines for the columns of storey 2. The
    // right-click that follows lands on the first of them, inside the selection.
    ClickSection(Qt::Vertical, 6);
    ClickSection(Qt::Vertical, 7, Qt::ShiftModifier);
    const bool shown = RightClickMenu(window.sgOut->viewport(), CellCentre(*window.sgOut, 6, 2),
                                      [&](QMenu& menu) { ClickMenuItem(menu, "CopyValues1"); });
    ASSERT_TRUE(shown);
    EXPECT_EQ(Clipboard(),
              "M columns storey 2\t750,000\t\t1500,000\t\t750,000\n"
              "V columns storey 2\t500,000\t\t1000,000\t\t500,000\n");
    EXPECT_EQ(window.sgOut->selectedItems().size(), 6);  // the empty cells hold no item
    EXPECT_TRUE(window.CopyValues1->isShortcutVisibleInContextMenu());
}

TEST_F(OutputCopyValues, NoSelectionLeavesTheClipboardAlone) {
    window.sgOut->clearSelection();
    QTest::keyClick(window.sgOut, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Clipboard(), "before");
}

// ---- Pasting into the dialogs ---------------------------------------------

FrameModel FrameWithLevels(int storeys) {
    FrameModel frame;
    // Four column lines give three bays. The tests below count on the starting texts: "4" for a
    // bay, "3" for a storey, and "1000" for a force in the forces grid.
    InitFrame(frame, 4, storeys, "4", "3", '.');
    return frame;
}

// Null when the focus is not in a line edit. Tests ask again after moving to another row, because
// the focus may then be in a different editor.
QLineEdit* FocusedEditor() {
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

// The key goes to whatever has the focus, an open cell editor included. The fatal assertion leaves
// only this function, so the caller carries on after a failure.
void PressCtrlV() {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
}

using testing_support::ErrorOf;

// Shows `dialog` modally, runs `act` once it is the active window, presses OK
// when `ok` (else Cancel) and returns ShowModal's result.
template <class Dialog>
int DriveModal(Dialog& dialog, bool ok, const std::function<void()>& act) {
    return testing_support::DriveModal(dialog, [&] {
        // A fatal assertion inside `act` returns from `act` alone. The button is still clicked
        // afterwards, so the modal loop ends even when a test fails halfway.
        act();
        EXPECT_EQ(QApplication::activeModalWidget(), &dialog) << "no other box opened";
        QTest::mouseClick(ok ? dialog.Button2 : dialog.Button1, Qt::LeftButton);
    });
}

// Collects reported errors as OutputCopy does, but opens no window: each test builds its own
// dialog on a frame of the size it needs.
class DialogPaste : public ::testing::Test {
protected:
    void SetUp() override {
        SetErrorReportHook([this](const QString& text) { reports.push_back(text.toStdString()); });
    }
    void TearDown() override {
        // A tooltip belongs to the application and not to the dialog. Left showing, it could make
        // a later test's check for no tooltip fail.
        QToolTip::hideText();
        SetErrorReportHook({});
        EXPECT_TRUE(reports.empty()) << reports.front();
    }

    std::vector<std::string> reports;
};

TEST_F(DialogPaste, FiveValuesFromTheThirdOfFiveLevelsFillThreeAndTellTwoLeftOut) {
    FrameModel frame = FrameWithLevels(5);
    TfrmF dialog;
    QtStringTable sgF(*dialog.sgF);
    FillForcesGrid(frame, sgF, '.', {});
    const QRect gridBefore = dialog.sgF->geometry();

    const int result = DriveModal(dialog, true, [&] {
        // The dialog opens with an editor on level 1, so two steps down reach level 3, which is
        // Qt's row 2.
        QTest::keyClick(FocusedEditor(), Qt::Key_Down);
        QTest::keyClick(FocusedEditor(), Qt::Key_Down);
        // The last line end closes the fifth value and adds no sixth. Levels 3 to 5 take 10, 20
        // and 30, which leaves 40 and 50 over.
        QGuiApplication::clipboard()->setText("10\n20\n30\n40\n50\n");
        PressCtrlV();

        for (int level = 1; level <= 5; ++level) {
            const char* expected[] = {"1000", "1000", "10", "20", "30"};
            EXPECT_EQ(sgF.Cell(1, level), expected[level - 1]) << "level " << level;
            EXPECT_EQ(sgF.Cell(0, level), std::to_string(level));
        }
        EXPECT_EQ(dialog.sgF->currentRow(), 2);
        ASSERT_NE(FocusedEditor(), nullptr);
        EXPECT_EQ(FocusedEditor()->text(), "10") << "the open editor shows the pasted text";
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), "2 values left out: no more rows");
        EXPECT_EQ(dialog.sgF->geometry(), gridBefore);
        EXPECT_EQ(dialog.sgF->rowCount(), 5);
    });
    ASSERT_EQ(result, 1);
    // Storing happens after the dialog has closed but while it still exists, since sgF reads the
    // dialog's own grid.
    StoreForcesGrid(frame, sgF, '.');
    const double stored[] = {1000, 1000, 10, 20, 30};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(frame.ForceX[k], stored[k]) << "level " << k + 1;
}

TEST_F(DialogPaste, OneValueWithTheEditorOpenIsATextPasteAtTheCursor) {
    FrameModel frame = FrameWithLevels(3);
    TfrmF dialog;
    QtStringTable sgF(*dialog.sgF);
    FillForcesGrid(frame, sgF, '.', {});

    DriveModal(dialog, false, [&] {
        // One value and a line end, as a spreadsheet copies a single cell. The line end must not
        // reach the cell's text.
        QGuiApplication::clipboard()->setText("25\r\n");
        PressCtrlV();  // over the editor's selected text
        EXPECT_EQ(sgF.Cell(1, 1), "25");
        // With the cursor at the start and nothing selected, the second paste goes in front: "25"
        // before "25" gives "2525".
        QTest::keyClick(FocusedEditor(), Qt::Key_Home);
        PressCtrlV();
        EXPECT_EQ(FocusedEditor()->text(), "2525");
        // The grid already has the text while the editor is still open; no change of row is needed
        // first.
        EXPECT_EQ(sgF.Cell(1, 1), "2525");
        EXPECT_EQ(sgF.Cell(1, 2), "1000");
        EXPECT_FALSE(QToolTip::isVisible());
        QTest::keyClick(FocusedEditor(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(FocusedEditor()->text(), "25") << "undone as an edit";
    });
}

// The X selection under the middle button, and text dropped on the open
// editor, go down the column as Paste does; one value is typed in.
TEST_F(DialogPaste, MiddleClickAndDropPasteAsPasteDoes) {
    FrameModel frame = FrameWithLevels(5);
    TfrmF dialog;
    QtStringTable sgF(*dialog.sgF);
    FillForcesGrid(frame, sgF, '.', {});
    QClipboard* clipboard = QGuiApplication::clipboard();

    DriveModal(dialog, false, [&] {
        QLineEdit* editor = FocusedEditor();
        ASSERT_NE(editor, nullptr);
        // The event keeps only a pointer to the data, so the data is declared first and outlives
        // it.
        QMimeData dropped;
        dropped.setText("10\n20\n30\n");
        // QLineEdit declares event() as protected and QObject as public, so the call below goes
        // through the base class; being virtual, it still reaches the editor's own handler.
        QDropEvent drop(QPointF(4, 4), Qt::CopyAction, &dropped, Qt::LeftButton, {});
        // Handed to the editor as a drag that it accepted ends.
        static_cast<QObject*>(editor)->event(&drop);
        EXPECT_TRUE(drop.isAccepted());
        const char* afterDrop[] = {"10", "20", "30", "1000", "1000"};
        for (int level = 1; level <= 5; ++level)
            EXPECT_EQ(sgF.Cell(1, level), afterDrop[level - 1]) << "level " << level;

        if (!clipboard->supportsSelection())
            return;  // a platform with no X selection pastes none
        // One row down, so the next paste starts at level 2 and leaves the dropped "10" above it
        // alone.
        QTest::keyClick(FocusedEditor(), Qt::Key_Down);
        clipboard->setText("7\n8\n", QClipboard::Selection);
        // The ordinary clipboard gets a different text, so pasting from the wrong one of the two
        // would show in the grid.
        clipboard->setText("the clipboard is not the selection");
        QTest::mouseClick(FocusedEditor(), Qt::MiddleButton);
        const char* afterClick[] = {"10", "7", "8", "1000", "1000"};
        for (int level = 1; level <= 5; ++level)
            EXPECT_EQ(sgF.Cell(1, level), afterClick[level - 1]) << "level " << level;
    });
}

TEST_F(DialogPaste, ContextMenuPasteAtTheClickedBayOfSgL) {
    FrameModel frame = FrameWithLevels(5);  // four column lines: three bays
    TfrmGrid dialog;
    QtStringTable sgL(*dialog.sgL), sgH(*dialog.sgH);
    FillSpacingGrids(frame, sgL, sgH, '.', {});

    DriveModal(dialog, false, [&] {
        QGuiApplication::clipboard()->setText("7;8;9");
        QStringList items;
        QString tip;
        const bool shown =
            RightClickMenu(dialog.sgL->viewport(), CellCentre(*dialog.sgL, 1, 0), [&](QMenu& menu) {
                for (const QAction* action : menu.actions())
                    items << action->text() + "|" + action->shortcut().toString();
                ClickMenuItem(menu, "Paste1");
                // Read at once: the offscreen platform deactivates the dialog
                // once the menu has gone, which hides any tooltip.
                tip = QToolTip::text();
            });
        ASSERT_TRUE(shown);
        EXPECT_EQ(items, QStringList{"Paste|Ctrl+V"});
        // The right-click has made the clicked bay the current row.
        EXPECT_EQ(dialog.sgL->currentRow(), 1);
        EXPECT_EQ(sgL.Cell(1, 1), "4");
        EXPECT_EQ(sgL.Cell(1, 2), "7");
        EXPECT_EQ(sgL.Cell(1, 3), "8");
        EXPECT_EQ(sgH.Cell(1, 1), "3") << "the other grid is untouched";
        EXPECT_EQ(tip, "1 value left out: no more rows");

        // The headings offer no "Paste".
        QHeaderView* labels = dialog.sgL->verticalHeader();
        EXPECT_FALSE(RightClickMenu(labels->viewport(), SectionCentre(*labels, 0), [](QMenu&) {}));
        EXPECT_EQ(sgL.Cell(1, 1), "4");
    });
}

// The open editor's own context menu: a block goes down the column as the
// grid's Paste sends it, not into the one cell as a text that OK cannot read.
TEST_F(DialogPaste, EditorMenuPastesABlockDownTheColumn) {
    FrameModel frame = FrameWithLevels(5);
    TfrmGrid dialog;
    QtStringTable sgL(*dialog.sgL), sgH(*dialog.sgH);
    FillSpacingGrids(frame, sgL, sgH, '.', {});

    const int result = DriveModal(dialog, true, [&] {
        // Tab moves from sgL to sgH, and Down then goes to storey 2. The ancestor check below
        // makes sure the editor belongs to sgH before anything is pasted.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(FocusedEditor(), Qt::Key_Down);
        QLineEdit* editor = FocusedEditor();
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(dialog.sgH->isAncestorOf(editor));
        // Six values from storey 2 of five: 4 to 7 fill storeys 2 to 5, and 8 and 9 are left out.
        QGuiApplication::clipboard()->setText("4\n5\n6\n7\n8\n9\n");
        QStringList items;
        QString tip;
        const bool shown = RightClickMenu(editor, editor->rect().center(), [&](QMenu& menu) {
            for (const QAction* action : menu.actions())
                if (!action->isSeparator())
                    items << action->text();
            ClickMenuItem(menu, "edit-paste");
            // Read at once: the offscreen platform deactivates the dialog once
            // the menu has gone, which closes the editor and hides the tooltip.
            tip = QToolTip::text();
            EXPECT_EQ(dialog.sgH->CurrentEditor(), editor) << "still open on storey 2";
            EXPECT_EQ(editor->text(), "4");
        });
        ASSERT_TRUE(shown);
        // A lower bound and not an exact list, because the entries of a line edit's standard menu
        // are Qt's to choose.
        EXPECT_GE(items.size(), 6) << "the editor's own menu: " << items.join('|').toStdString();
        const char* heights[] = {"3", "4", "5", "6", "7"};
        for (int storey = 1; storey <= 5; ++storey)
            EXPECT_EQ(sgH.Cell(1, storey), heights[storey - 1]) << "storey " << storey;
        EXPECT_EQ(sgL.Cell(1, 1), "4");
        EXPECT_EQ(tip, "2 values left out: no more rows");
    });
    ASSERT_EQ(result, 1);
    // An empty message means that storing raised no error, so the pasted texts were all readable
    // as numbers.
    EXPECT_EQ(ErrorOf([&] { StoreSpacingGrids(frame, sgL, sgH, '.'); }), "");
    const double stored[] = {3, 4, 5, 6, 7};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(frame.SpaceY[k], stored[k]) << "storey " << k + 1;
}

// One value from the editor's menu is the editor's own paste at the cursor.
TEST_F(DialogPaste, EditorMenuPastesOneValueAsText) {
    FrameModel frame = FrameWithLevels(3);
    TfrmF dialog;
    QtStringTable sgF(*dialog.sgF);
    FillForcesGrid(frame, sgF, '.', {});

    DriveModal(dialog, false, [&] {
        QLineEdit* editor = FocusedEditor();
        ASSERT_NE(editor, nullptr);
        // End drops the selection and puts the cursor behind "1000", so the paste gives "100025"
        // instead of replacing the text.
        QTest::keyClick(editor, Qt::Key_End);
        QGuiApplication::clipboard()->setText("25\r\n");
        ASSERT_TRUE(RightClickMenu(editor, editor->rect().center(), [&](QMenu& menu) {
            ClickMenuItem(menu, "edit-paste");
            EXPECT_EQ(editor->text(), "100025");
        }));
        EXPECT_EQ(sgF.Cell(1, 1), "100025");
        EXPECT_EQ(sgF.Cell(1, 2), "1000");
        EXPECT_FALSE(QToolTip::isVisible());
    });
}

TEST_F(DialogPaste, CtrlVInSgHPastesThere) {
    FrameModel frame = FrameWithLevels(5);
    TfrmGrid dialog;
    QtStringTable sgL(*dialog.sgL), sgH(*dialog.sgH);
    FillSpacingGrids(frame, sgL, sgH, '.', {});

    DriveModal(dialog, false, [&] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(dialog.sgH->isAncestorOf(QApplication::focusWidget()));
        // A copied row also goes down the column: the tab separates two values, for storeys 1 and
        // 2.
        QGuiApplication::clipboard()->setText("3.5\t4.5\n");
        PressCtrlV();
        EXPECT_EQ(sgH.Cell(1, 1), "3.5");
        EXPECT_EQ(sgH.Cell(1, 2), "4.5");
        EXPECT_EQ(sgL.Cell(1, 1), "4");
        EXPECT_FALSE(QToolTip::isVisible());
    });
}

// OK after a paste stores what OK after typing the same texts stores, failures
// included: nothing converts on paste.
struct StoreCase {
    const char* name;
    const char* clipboard;
    Values texts;  // what the user would type in levels 1 to 3
    // The message expected when the grid is stored, "" when storing succeeds.
    const char* error;
};

void PrintTo(const StoreCase& c, std::ostream* os) {
    *os << c.name;
}

// The dialogs run with a point as the decimal separator. In "5;2,5;6" the comma splits nothing, so
// "2,5" arrives as one text and fails only when it is stored.
const StoreCase kStoreCases[] = {
    {"SpreadsheetColumn", "2500\r\n-12.5\r\n0\r\n", {"2500", "-12.5", "0"}, ""},
    {"SpacesAndExponents", " 7 ;1E3;-0", {" 7 ", "1E3", "-0"}, ""},
    {"EmptyCell", "1\t\t3", {"1", "", "3"}, "'' is not a valid floating point value"},
    {"WrongSeparator", "5;2,5;6", {"5", "2,5", "6"}, "'2,5' is not a valid floating point value"},
    {"Overflow", "5\n1e400\n6", {"5", "1e400", "6"}, "Floating point overflow"},
};

class PasteThenOk : public DialogPaste, public ::testing::WithParamInterface<StoreCase> {
protected:
    // Opens the forces dialog on three levels, lets `edit` work in it, presses
    // OK and stores; returns the error message, "" when none.
    std::string EditAndStore(FrameModel& frame, const std::function<void(QtStringTable&)>& edit) {
        frame = FrameWithLevels(3);
        // Gives level 2 a starting value unlike the 1000 of its neighbours, so the levels do not
        // all begin with the same text.
        frame.ForceX[1] = 2000;
        TfrmF dialog;
        QtStringTable sgF(*dialog.sgF);
        FillForcesGrid(frame, sgF, '.', {});
        // OK has to close the dialog with 1 even for texts that are no numbers; the conversion and
        // its errors come with StoreForcesGrid below.
        EXPECT_EQ(DriveModal(dialog, true, [&] { edit(sgF); }), 1);
        for (int level = 1; level <= 3; ++level)
            EXPECT_EQ(sgF.Cell(1, level), GetParam().texts[level - 1]) << "level " << level;
        return ErrorOf([&] { StoreForcesGrid(frame, sgF, '.'); });
    }
};

TEST_P(PasteThenOk, StoresExactlyAsTyping) {
    const StoreCase& c = GetParam();
    FrameModel pasted, typed;
    const std::string pasteError = EditAndStore(pasted, [&](QtStringTable&) {
        QGuiApplication::clipboard()->setText(c.clipboard);
        PressCtrlV();
    });
    const std::string typeError = EditAndStore(typed, [&](QtStringTable&) {
        for (const std::string& text : c.texts) {
            QLineEdit* editor = FocusedEditor();
            ASSERT_NE(editor, nullptr);
            // Selects the old text so that the typed one replaces it. For an empty text there are
            // no keys to type, and without the Backspace the old value would stay.
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            if (text.empty())
                QTest::keyClick(editor, Qt::Key_Backspace);
            else
                QTest::keyClicks(editor, QString::fromStdString(text));
            QTest::keyClick(editor, Qt::Key_Down);
        }
    });
    EXPECT_EQ(pasteError, c.error);
    EXPECT_EQ(typeError, c.error);
    // Goes over the whole array and not just the three levels, and runs for the failing cases too:
    // whatever was stored before an error has to be the same after pasting and after typing.
    for (int k = 0; k < MaxCount; ++k)
        EXPECT_EQ(pasted.ForceX[k], typed.ForceX[k]) << "level " << k + 1;
}

INSTANTIATE_TEST_SUITE_P(Texts, PasteThenOk, ::testing::ValuesIn(kStoreCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kivrel
