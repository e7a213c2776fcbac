// Copying out of the output window, by keys and by its context menu, as
// text and as numbers, on the offscreen platform.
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
using testing_support::CellCentre;
using testing_support::ClickMenuItem;
using testing_support::CornerButton;
using testing_support::FillExampleResults;
using testing_support::FillSample;
using testing_support::kAllValues;
using testing_support::RightClickMenu;
using testing_support::SectionCentre;

// The output window, shown, with the sample table in sgOut.
class OutputCopy : public ::testing::Test {
protected:
    // The hook comes first, so that errors raised while filling or showing the window are recorded
    // too. The window must be active and sgOut focused before a test sends keys. Fill is virtual
    // and SetUp runs after construction, so a derived fixture's table is used.
    void SetUp() override {
        SetErrorReportHook([this](const QString& text) { reports.push_back(text.toStdString()); });
        QtStringTable table(*window.sgOut);
        Fill(table);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.sgOut->setFocus();
        // A known text: a copy that does nothing leaves it there, and leftovers from an earlier
        // test cannot pass for a result.
        QGuiApplication::clipboard()->setText("before");
    }
    void TearDown() override {
        // The hook holds a pointer to this fixture, so it is removed before the fixture goes away.
        SetErrorReportHook({});
        EXPECT_TRUE(reports.empty()) << reports.front();
    }
    // Override to put other contents in sgOut; it runs before the window is shown.
    virtual void Fill(StringTable& table) { FillSample(table); }

public:  // for the selection cases
    // The click goes to the viewport, which is the widget that receives mouse events in a Qt
    // table. Passing ShiftModifier extends the selection from the cell clicked before.
    void Click(int row, int col, Qt::KeyboardModifiers keys = {}) {
        QTest::mouseClick(window.sgOut->viewport(), Qt::LeftButton, keys,
                          CellCentre(*window.sgOut, row, col));
    }
    // Qt::Vertical means the row headers at the side, Qt::Horizontal the column headers on top.
    void ClickSection(Qt::Orientation side, int section, Qt::KeyboardModifiers keys = {}) {
        QHeaderView* header = side == Qt::Vertical ? window.sgOut->verticalHeader()
                                                   : window.sgOut->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, keys,
                          SectionCentre(*header, section));
    }
    std::string Clipboard() const { return QGuiApplication::clipboard()->text().toStdString(); }

    TfrmAnalys window;
    std::vector<std::string> reports;
};

// One way to select and the text the clipboard must then hold. A part of the table is copied
// without headers, a whole row starts with its row header, a whole column with its column header,
// and the full table has both.
struct SelectCase {
    const char* name;
    // Takes the fixture by reference and is called from outside the class, which is why the
    // helpers there are public.
    std::function<void(OutputCopy&)> select;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const SelectCase& c, std::ostream* os) {
    *os << c.name;
}

// Rows and columns are numbered as the Qt table counts them (from 0, headers apart).
const SelectCase kSelectCases[] = {
    {"TwoByThreeByShiftClick",
     [](OutputCopy& t) {
         // The two clicks span rows 0 to 2 and columns 1 to 2, giving three lines of two cells.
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
         // Columns 0 to 2 are the sample's full width, so the row header 3 is copied along, unlike
         // in the first case.
         t.Click(2, 0);
         t.Click(2, 2, Qt::ShiftModifier);
     },
     "3\ta3\tb3\tc3\n"},
};

// Joins the window fixture with the case parameter, so each case gets a freshly filled window.
class OutputCtrlC : public OutputCopy, public ::testing::WithParamInterface<SelectCase> {};

// Cells are parted by tabs and each line ends with a newline, the last one included.
TEST_P(OutputCtrlC, CopiesTheSelectionAsTabSeparatedLines) {
    GetParam().select(*this);
    QTest::keyClick(window.sgOut, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), GetParam().text);
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Selections, OutputCtrlC, ::testing::ValuesIn(kSelectCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The right click lands on a cell inside the selection, which must survive both the click and the
// copy.
TEST_F(OutputCopy, ContextMenuCopyKeepsTheSelection) {
    Click(0, 1);
    Click(2, 2, Qt::ShiftModifier);
    QStringList items;
    const bool shown =
        RightClickMenu(window.sgOut->viewport(), CellCentre(*window.sgOut, 1, 2), [&](QMenu& menu) {
            // Text and shortcut are gathered while the menu is open, before the click on Copy1
            // closes it.
            for (const QAction* action : menu.actions())
                items << action->text() + "|" + action->shortcut().toString();
            ClickMenuItem(menu, "Copy1");
        });
    ASSERT_TRUE(shown);
    EXPECT_EQ(items, (QStringList{"Copy|Ctrl+C", "Copy Values|Ctrl+Shift+C"}));
    // Qt may hide shortcuts in context menus, depending on platform and style, so the action has
    // to ask for them to be shown.
    EXPECT_TRUE(window.Copy1->isShortcutVisibleInContextMenu());
    EXPECT_EQ(Clipboard(), "b1\tc1\nb2\tc2\nb3\tc3\n");
    // Three rows of two filled cells.
    EXPECT_EQ(window.sgOut->selectedItems().size(), 6);
    // The File menu is left as it was.
    EXPECT_EQ(window.File1->actions(),
              (QList<QAction*>{window.Save1, window.Print1, window.PrintPreview1, window.N1,
                               window.Close1}));
}

// With nothing selected the clipboard must keep its old text, not be overwritten with an empty
// one.
TEST_F(OutputCopy, NoSelectionLeavesTheClipboardAlone) {
    window.sgOut->clearSelection();
    QTest::keyClick(window.sgOut, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), "before");
}

// The output window with the example's results, as numbers.
class OutputCopyValues : public OutputCopy {
protected:
    // Replaces the sample table, so the helpers and SetUp of the base class work on results
    // instead.
    void Fill(StringTable& table) override { FillExampleResults(table); }
};

// Rows and columns as the Qt table counts them, as for the copy of the texts.
const SelectCase kValueSelectCases[] = {
    {"TwoByThreeByShiftClick",
     [](OutputCopy& t) {
         // A cell without a number becomes an empty field but keeps its tab, so columns stay
         // aligned: the first line is 375,000, a tab and nothing. The decimal sign is a comma.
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
         // This table is five columns wide, so columns 0 to 4 make a whole row. Its header comes
         // first, followed by five fields, three of them empty.
         t.Click(4, 0);
         t.Click(4, 4, Qt::ShiftModifier);
     },
     "M beams level 2\t\t1125,000\t\t1125,000\t\n"},
};

// The same pairing of fixture and parameter as for Ctrl+C, on top of the results table.
class OutputCtrlShiftC : public OutputCopyValues,
                         public ::testing::WithParamInterface<SelectCase> {};

// Copies one selection twice, first as numbers and then as texts, to show that the two shortcuts
// do not get in each other's way.
TEST_P(OutputCtrlShiftC, CopiesTheSelectionAsNumbers) {
    GetParam().select(*this);
    QTest::keyClick(window.sgOut, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Clipboard(), GetParam().text);
    // Ctrl+C still copies the texts.
    QTest::keyClick(window.sgOut, Qt::Key_C, Qt::ControlModifier);
    // The cell texts contain an equals sign, which the numbers written out in the cases above do
    // not, so finding one shows that the second copy replaced the first.
    EXPECT_NE(Clipboard().find('='), std::string::npos) << Clipboard();
}

INSTANTIATE_TEST_SUITE_P(Selections, OutputCtrlShiftC, ::testing::ValuesIn(kValueSelectCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OutputCopyValues, ContextMenuCopyValuesKeepsTheSelection) {
    // Selects the rows for storey 2 by their headers, so both lines of the copy start with the row
    // header.
    ClickSection(Qt::Vertical, 6);
    ClickSection(Qt::Vertical, 7, Qt::ShiftModifier);
    // Cell 6, 2 is the one holding 1500,000 and lies within the selected rows, so the right click
    // does not start a new selection.
    const bool shown = RightClickMenu(window.sgOut->viewport(), CellCentre(*window.sgOut, 6, 2),
                                      [&](QMenu& menu) { ClickMenuItem(menu, "CopyValues1"); });
    ASSERT_TRUE(shown);
    EXPECT_EQ(Clipboard(),
              "M columns storey 2\t750,000\t\t1500,000\t\t750,000\n"
              "V columns storey 2\t500,000\t\t1000,000\t\t500,000\n");
    EXPECT_EQ(window.sgOut->selectedItems().size(), 6);  // the empty cells hold no item
    EXPECT_TRUE(window.CopyValues1->isShortcutVisibleInContextMenu());
}

// The same rule as for Ctrl+C, checked separately because the copy as numbers has its own action.
TEST_F(OutputCopyValues, NoSelectionLeavesTheClipboardAlone) {
    window.sgOut->clearSelection();
    QTest::keyClick(window.sgOut, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Clipboard(), "before");
}

}  // namespace
}  // namespace kivrel
