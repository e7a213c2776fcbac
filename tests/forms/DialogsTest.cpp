// Tests of the spacing and forces dialogs; the texts of their grids are
// tested in tests/editing/.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "ModalDriver.h"
#include "editing/GridTexts.h"
#include "forms/EditGrid.h"
#include "forms/QtStringTable.h"
#include "forms/UF.h"
#include "forms/UGrid.h"
#include "model/FrameModel.h"
#include "runtime/Conversions.h"
#include "runtime/Errors.h"
#include "support/Frames.h"

namespace kivrel {
namespace {

using testing_support::StartUpFrame;

// The grid's settings shared by the three dialog grids.
void ExpectEditGrid(const QTableWidget& grid, int valueWidth) {
    // One column is enough because row and column titles live in the headers and are not cells.
    EXPECT_EQ(grid.columnCount(), 1);
    EXPECT_EQ(grid.verticalHeader()->width(), 64);
    // Equal limits keep the heading column at its width, whatever the layout or the texts ask for.
    EXPECT_EQ(grid.verticalHeader()->minimumWidth(), grid.verticalHeader()->maximumWidth());
    EXPECT_EQ(grid.columnWidth(0), valueWidth);
    EXPECT_EQ(grid.verticalHeader()->defaultSectionSize(), 24);
    EXPECT_EQ(grid.horizontalHeader()->height(), 24);
    // Row heights cannot be dragged, whereas the value column can be.
    EXPECT_EQ(grid.verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_EQ(grid.horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
    EXPECT_TRUE(grid.showGrid());
    EXPECT_EQ(grid.selectionMode(), QAbstractItemView::ContiguousSelection);
    EXPECT_EQ(grid.frameShape(), QFrame::Box);
    EXPECT_EQ(grid.frameShadow(), QFrame::Plain);
}

QLineEdit* FocusedEditor() {
    // Null when the focus is not in a line edit, which is why callers assert before they use the
    // result.
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

// The fixture shows a bare EditGrid without a dialog, holding "1", "2" and "3", so the editor's
// behaviour is tested apart from the dialogs' buttons and texts.
class EditGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        QtStringTable table(grid);
        // The count includes the heading row. Table rows 1 to 3 are therefore widget rows 0 to 2.
        table.SetRowCount(4);
        for (int i = 1; i <= 3; ++i)
            table.SetCell(1, i, std::to_string(i));
        grid.resize(200, 150);
        grid.show();
        grid.activateWindow();
        // Qt gives a focus widget only for the active window, so without this wait FocusedEditor
        // could return null. A failure here keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
        grid.setFocus();
    }

    EditGrid grid{64, 64};
};

// The editor must be open on the current cell however that cell became current: at first focus, by
// a key, by a click or by a call.
TEST_F(EditGridTest, TheEditorFollowsTheCurrentCellWithoutAKey) {
    QLineEdit* editor = FocusedEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(grid.CurrentEditor(), editor);
    EXPECT_EQ(grid.currentRow(), 0);
    // The whole text is selected, so the first key typed replaces the value.
    EXPECT_EQ(editor->selectedText(), "1");

    QTest::keyClick(editor, Qt::Key_Down);
    EXPECT_EQ(grid.currentRow(), 1);
    // The pointer is fetched again because the editor that now has the focus belongs to another
    // cell.
    editor = FocusedEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(grid.CurrentEditor(), editor);
    EXPECT_EQ(editor->selectedText(), "2");

    // visualRect gives viewport coordinates, so the click has to be sent to the viewport and not
    // to the grid.
    const QRect third = grid.visualRect(grid.model()->index(2, 0));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(grid.currentRow(), 2);
    ASSERT_NE(FocusedEditor(), nullptr);
    EXPECT_EQ(grid.CurrentEditor(), FocusedEditor());

    grid.setCurrentCell(0, 0);  // by the program
    ASSERT_NE(FocusedEditor(), nullptr);
    EXPECT_EQ(grid.CurrentEditor(), FocusedEditor());
    EXPECT_EQ(FocusedEditor()->text(), "1");
}

TEST_F(EditGridTest, EveryKeystrokeReachesTheCellAndTheCursorStays) {
    QLineEdit* editor = FocusedEditor();
    ASSERT_NE(editor, nullptr);
    // The selected "1" is replaced, so the cell reads 12 and not 112, and it does so without Enter
    // or a change of cell.
    QTest::keyClicks(editor, "12");
    EXPECT_EQ(grid.item(0, 0)->text(), "12");
    // Writing each key to the cell must not disturb the cursor. Were it thrown to the end after
    // the 3, the 4 would land there and give 3124 instead of 3412.
    QTest::keyClick(editor, Qt::Key_Home);
    QTest::keyClicks(editor, "34");
    EXPECT_EQ(editor->text(), "3412");
    EXPECT_EQ(grid.item(0, 0)->text(), "3412");
}

TEST_F(EditGridTest, CommitEditorWritesTextSetWithoutTyping) {
    QLineEdit* editor = FocusedEditor();
    ASSERT_NE(editor, nullptr);
    // QLineEdit does not send textEdited for setText, as it does for typing. The cell keeps its
    // "1" until CommitEditor copies the text over.
    editor->setText("4.5");
    EXPECT_EQ(grid.item(0, 0)->text(), "1");
    grid.CommitEditor();
    EXPECT_EQ(grid.item(0, 0)->text(), "4.5");
}

// ---- The dialogs ----------------------------------------------------------

using testing_support::DriveModal;

void ExpectFixedDialog(const QDialog& dialog, const char* name, const char* caption, QSize size) {
    EXPECT_EQ(dialog.objectName(), name);
    EXPECT_EQ(dialog.windowTitle(), caption);
    EXPECT_EQ(dialog.size(), size);
    // Minimum and maximum both equal the size, so the user cannot resize the window.
    EXPECT_EQ(dialog.minimumSize(), size);
    EXPECT_EQ(dialog.maximumSize(), size);
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);
}

// The search covers nested children and needs both the name and the type to match. A miss is
// recorded but null is still returned, so callers must check before they use the pointer.
template <class W>
W* Child(const QWidget& parent, const char* name) {
    W* w = parent.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

void ExpectButton(const QWidget& dialog, const char* name, const char* text, QRect where,
                  bool isDefault) {
    auto* button = Child<QPushButton>(dialog, name);
    // This leaves the helper before the null pointer is used; the remaining checks of the calling
    // test still run.
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), text);
    EXPECT_EQ(button->geometry(), where);
    // The default button is the one that Enter presses in a dialog.
    EXPECT_EQ(button->isDefault(), isDefault);
}

// Every header label fits its section, so no heading is cut.
void ExpectHeadingsFit(const QTableWidget& grid) {
    // The style keeps this margin on both sides of a header text, hence twice the margin in the
    // sums below.
    const int margin = grid.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &grid);
    const QFontMetrics metrics(grid.horizontalHeader()->font());
    const QString columnHeading = grid.horizontalHeaderItem(0)->text();
    EXPECT_LE(metrics.horizontalAdvance(columnHeading) + 2 * margin, grid.columnWidth(0))
        << columnHeading.toStdString();
    // Row labels are measured one by one, as a label such as "20 to 21" is wider than "1 to 2".
    for (int r = 0; r < grid.rowCount(); ++r) {
        const QString label = grid.verticalHeaderItem(r)->text();
        EXPECT_LE(metrics.horizontalAdvance(label) + 2 * margin, grid.verticalHeader()->width())
            << label.toStdString();
    }
}

TEST(SpacingDialog, DesignSettings) {
    TfrmGrid dialog;
    ExpectFixedDialog(dialog, "frmGrid", "Custom grid data", QSize(299, 411));
    EXPECT_EQ(dialog.font().pointSize(), 8);

    const struct {
        const char* name;
        const char* text;
        QPoint where;
    } labels[] = {{"Label1", "L: Space", {16, 16}}, {"Label2", "H: Space", {160, 16}}};
    for (const auto& l : labels) {
        auto* label = Child<QLabel>(dialog, l.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), l.text);
        EXPECT_EQ(label->pos(), l.where);
        // The label must be at least as wide as its text in its own font, or the text would be
        // cut.
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(l.text));
        // 32 is the top of both grids, as their geometry below shows.
        EXPECT_LT(label->geometry().bottom(), 32) << "clear of the grid below";
    }
    auto* sgL = Child<EditGrid>(dialog, "sgL");
    auto* sgH = Child<EditGrid>(dialog, "sgH");
    ASSERT_TRUE(sgL && sgH);
    // The child found by name and the public member must be one and the same widget.
    EXPECT_EQ(sgL, dialog.sgL);
    EXPECT_EQ(sgL->geometry(), QRect(8, 32, 137, 329));
    EXPECT_EQ(sgH->geometry(), QRect(152, 32, 137, 329));
    ExpectEditGrid(*sgL, 64);
    ExpectEditGrid(*sgH, 64);
    ExpectButton(dialog, "Button2", "OK", QRect(141, 377, 75, 25), true);
    ExpectButton(dialog, "Button1", "Cancel", QRect(221, 377, 75, 25), false);
}

TEST(SpacingDialog, HeadingsShowInTheGridsHeaders) {
    FrameModel frame = StartUpFrame();
    // Twenty storeys give more rows than the grid can show, and they bring the longest row labels
    // into the width check.
    ApplyDirY(frame, 20, "3", '.');
    TfrmGrid dialog;
    QtStringTable sgL(*dialog.sgL), sgH(*dialog.sgH);
    FillSpacingGrids(frame, sgL, sgH, '.', {});
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    for (EditGrid* grid : {dialog.sgL, dialog.sgH}) {
        EXPECT_TRUE(grid->horizontalHeader()->isVisible());
        EXPECT_TRUE(grid->verticalHeader()->isVisible());
        // The corner belongs to neither header's sections, so its text is read through
        // QtStringTable and not from the model.
        EXPECT_EQ(QtStringTable::CornerText(*grid), "between");
        EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), "Value (m)");
        EXPECT_EQ(grid->model()->headerData(0, Qt::Vertical).toString(), "1 to 2");
        EXPECT_EQ(grid->rowHeight(0), 24);
        ExpectHeadingsFit(*grid);
    }
    // Section 19 is the twentieth storey, counted from 0, and its heading names the levels at both
    // of its ends.
    EXPECT_EQ(dialog.sgH->model()->headerData(19, Qt::Vertical).toString(), "20 to 21");
    // Twenty storeys need the scroll bar; the headings stay in view.
    dialog.sgH->scrollToBottom();
    EXPECT_TRUE(dialog.sgH->horizontalHeader()->isVisible());
    dialog.hide();
}

struct CloseCase {
    const char* name;
    // Runs inside the modal loop while the edited cell still has the focus, and must end the
    // dialog.
    std::function<void(QDialog&)> close;
    int result;
};

void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

// Enter in a cell counts as OK, and Esc and the close box count as Cancel. A caller therefore
// needs to compare the result with 1 only.
const CloseCase kCloseCases[] = {
    {"OkButton",
     [](QDialog& d) { QTest::mouseClick(d.findChild<QPushButton*>("Button2"), Qt::LeftButton); },
     1},
    {"EnterInTheCell", [](QDialog&) { QTest::keyClick(FocusedEditor(), Qt::Key_Return); }, 1},
    {"CancelButton",
     [](QDialog& d) { QTest::mouseClick(d.findChild<QPushButton*>("Button1"), Qt::LeftButton); },
     2},
    {"EscInTheCell", [](QDialog&) { QTest::keyClick(FocusedEditor(), Qt::Key_Escape); }, 2},
    {"CloseBox", [](QDialog& d) { d.close(); }, 2},
};

// Both dialogs' tests below use this one list, so each way of closing is tried on each dialog.
class DialogClose : public ::testing::TestWithParam<CloseCase> {};

TEST_P(DialogClose, SpacingDialogStoresTheTypedTextOnlyOnOk) {
    const CloseCase& c = GetParam();
    FrameModel frame = StartUpFrame();
    TfrmGrid dialog;
    QtStringTable sgL(*dialog.sgL), sgH(*dialog.sgH);
    FillSpacingGrids(frame, sgL, sgH, '.', {});

    // The typed 6 replaces the selected 4 and is in the grid before the dialog closes, whichever
    // way it closes. Cancelling discards it only because the store is then skipped.
    const int result = DriveModal(dialog, [&] {
        QLineEdit* editor = FocusedEditor();
        ASSERT_NE(editor, nullptr) << "no editor open";
        EXPECT_TRUE(dialog.sgL->isAncestorOf(editor));
        QTest::keyClicks(editor, "6");
        EXPECT_EQ(sgL.Cell(1, 1), "6");
        c.close(dialog);
    });
    EXPECT_EQ(result, c.result);
    if (result == 1)
        StoreSpacingGrids(frame, sgL, sgH, '.');
    // The untouched second bay is checked as well, so a value stored at the wrong place would
    // show.
    EXPECT_EQ(frame.SpaceX[0], result == 1 ? 6.0 : 4.0);
    EXPECT_EQ(frame.SpaceX[1], 4.0);
    // The next opening shows the model's values, not the discarded edits.
    FillSpacingGrids(frame, sgL, sgH, '.', {});
    EXPECT_EQ(sgL.Cell(1, 1), result == 1 ? "6" : "4");
}

// Two steps down reach level 3, which the model keeps as ForceX[2], counted from 0. Level 2 is
// passed without typing and must keep its 1000.
TEST_P(DialogClose, ForcesDialogStoresTheTypedTextOnlyOnOk) {
    const CloseCase& c = GetParam();
    FrameModel frame = StartUpFrame();
    TfrmF dialog;
    QtStringTable sgF(*dialog.sgF);
    FillForcesGrid(frame, sgF, '.', {});

    const int result = DriveModal(dialog, [&] {
        QLineEdit* editor = FocusedEditor();
        ASSERT_NE(editor, nullptr) << "no editor open";
        EXPECT_TRUE(dialog.sgF->isAncestorOf(editor));
        QTest::keyClick(editor, Qt::Key_Down);
        // The editor is asked for again after each Down, since the pointer taken above belongs to
        // level 1.
        QTest::keyClick(FocusedEditor(), Qt::Key_Down);
        QTest::keyClicks(FocusedEditor(), "2500");
        EXPECT_EQ(sgF.Cell(1, 3), "2500");
        c.close(dialog);
    });
    EXPECT_EQ(result, c.result);
    if (result == 1)
        StoreForcesGrid(frame, sgF, '.');
    EXPECT_EQ(frame.ForceX[2], result == 1 ? 2500.0 : 1000.0);
    EXPECT_EQ(frame.ForceX[1], 1000.0);
}

INSTANTIATE_TEST_SUITE_P(Ways, DialogClose, ::testing::ValuesIn(kCloseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SpacingDialog, TabVisitsGridsThenButtonsAndEveryOpeningStartsAtSgL) {
    FrameModel frame = StartUpFrame();
    TfrmGrid dialog;
    QtStringTable sgL(*dialog.sgL), sgH(*dialog.sgH);
    FillSpacingGrids(frame, sgL, sgH, '.', {});

    // With a grid active, the focus is in the editor inside it and not on the grid itself, so a
    // descendant counts too. No focus at all gives false.
    const auto focusIn = [](const QWidget* w) {
        const QWidget* focus = QApplication::focusWidget();
        return focus && (focus == w || w->isAncestorOf(focus));
    };
    DriveModal(dialog, [&] {
        // The last entry is the first grid again: Tab from Cancel wraps round.
        const QWidget* forward[] = {dialog.sgH, dialog.Button2, dialog.Button1, dialog.sgL};
        for (const QWidget* next : forward) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_TRUE(focusIn(next)) << "Tab to " << next->objectName().toStdString();
        }
        const QWidget* back[] = {dialog.Button1, dialog.Button2, dialog.sgH, dialog.sgL};
        for (const QWidget* previous : back) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            EXPECT_TRUE(focusIn(previous))
                << "Shift+Tab to " << previous->objectName().toStdString();
        }
        // One more step back wraps from sgL to Cancel. The dialog thus closes with the focus away
        // from the grids, and the second opening has something to put right.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(focusIn(dialog.Button1));
        dialog.reject();
    });
    // The same dialog object is shown again. It has to start in sgL with an editor open, not on
    // the button where it was left.
    DriveModal(dialog, [&] {
        EXPECT_TRUE(focusIn(dialog.sgL));
        EXPECT_NE(dialog.sgL->CurrentEditor(), nullptr);
        dialog.reject();
    });
}

TEST(ForcesDialog, DesignSettings) {
    TfrmF dialog;
    ExpectFixedDialog(dialog, "frmF", "Fxi (Define Lateral Forrces)", QSize(234, 419));
    EXPECT_EQ(dialog.font().pointSize(), 8);
    auto* sgF = Child<EditGrid>(dialog, "sgF");
    ASSERT_NE(sgF, nullptr);
    EXPECT_EQ(sgF->geometry(), QRect(8, 8, 217, 361));
    ExpectEditGrid(*sgF, 136);
    ExpectButton(dialog, "Button2", "OK", QRect(32, 381, 75, 25), true);
    ExpectButton(dialog, "Button1", "Cancel", QRect(120, 381, 75, 25), false);

    QtStringTable table(*sgF);
    // The headings have to be filled in before they can be measured.
    FillForcesGrid(StartUpFrame(), table, '.', {});
    ExpectHeadingsFit(*sgF);
}

// The dialog grows from 234 by 419 to 300 by 500, that is by 66 and 81. The grid takes up both,
// from 217 by 361 to 283 by 442, while the buttons keep their size and move: OK goes from (32,
// 381) to (98, 462).
TEST(ForcesDialog, TheGridGrowsAndTheButtonsKeepTheirCornerDistances) {
    TfrmF dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The size is fixed, so a plain resize would be held to the old limits; this moves the limits
    // along with the size.
    dialog.setFixedSize(300, 500);
    // Lets pending resize and layout events run before the geometry is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.sgF->geometry(), QRect(8, 8, 283, 442));
    EXPECT_EQ(dialog.Button2->geometry(), QRect(98, 462, 75, 25));
    EXPECT_EQ(dialog.Button1->geometry(), QRect(186, 462, 75, 25));
    dialog.hide();
}

TEST(ForcesDialog, OpensWithTheFocusInTheGrid) {
    TfrmF dialog;
    QtStringTable sgF(*dialog.sgF);
    FillForcesGrid(StartUpFrame(), sgF, '.', {});
    // The first round leaves the focus on OK, so the second shows that an opening puts it back
    // into the grid.
    for (int opening = 0; opening < 2; ++opening) {
        DriveModal(dialog, [&] {
            EXPECT_NE(dialog.sgF->CurrentEditor(), nullptr);
            EXPECT_EQ(dialog.sgF->CurrentEditor(), QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // to OK
            EXPECT_EQ(QApplication::focusWidget(), dialog.Button2);
            dialog.reject();
        });
    }
}

}  // namespace
}  // namespace kivrel
