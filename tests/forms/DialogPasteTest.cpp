// Pasting into the dialogs' grids by keys, menus, the middle button and a
// drop, on the offscreen platform.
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

// ---- Pasting into the dialogs ---------------------------------------------

FrameModel FrameWithLevels(int storeys) {
    // The tests below count on what this start gives: an untouched cell reads "4" in sgL, "3" in
    // sgH and "1000" in sgF. The first argument after the frame counts column lines, so 4 makes
    // three bays.
    FrameModel frame;
    InitFrame(frame, 4, storeys, "4", "3", '.');
    return frame;
}

QLineEdit* FocusedEditor() {
    // The cast gives null both when nothing has the focus and when the focus is in some other kind
    // of widget. Ask again after a key that changes the row, because the editor follows the
    // current cell.
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

// ASSERT_NE can stand here because the function returns void. A failure leaves this helper and not
// the calling test, which goes on to its own checks.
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
    // A failed ASSERT inside `act` returns from `act` alone, so the button below is still pressed
    // and the modal loop still ends. OK makes the result 1.
    return testing_support::DriveModal(dialog, [&] {
        act();
        EXPECT_EQ(QApplication::activeModalWidget(), &dialog) << "no other box opened";
        QTest::mouseClick(ok ? dialog.Button2 : dialog.Button1, Qt::LeftButton);
    });
}

// Paste tests share this fixture to prove that a paste reports no error: whatever reaches the
// error report hook is collected, and a collected message fails the test at its end.
class DialogPaste : public ::testing::Test {
protected:
    void SetUp() override {
        // The hook captures `this`, so it must be taken out again before the fixture is destroyed;
        // TearDown does that.
        SetErrorReportHook([this](const QString& text) { reports.push_back(text.toStdString()); });
    }
    void TearDown() override {
        // A tooltip left over from one test would upset the next one that expects none to be
        // visible.
        QToolTip::hideText();
        SetErrorReportHook({});
        // The streamed part is evaluated only when the expectation fails, so front() is not called
        // on an empty vector.
        EXPECT_TRUE(reports.empty()) << reports.front();
    }

    std::vector<std::string> reports;
};

// Two steps down from level 1 lead to level 3, so 10, 20 and 30 fill levels 3 to 5, while 40 and
// 50 find no row. The line break after 50 ends that value and does not count as a sixth.
TEST_F(DialogPaste, FiveValuesFromTheThirdOfFiveLevelsFillThreeAndTellTwoLeftOut) {
    FrameModel frame = FrameWithLevels(5);
    TfrmF dialog;
    QtStringTable sgF(*dialog.sgF);
    FillForcesGrid(frame, sgF, '.', {});
    // Kept to show that a paste longer than the column neither adds rows nor moves or resizes the
    // grid.
    const QRect gridBefore = dialog.sgF->geometry();

    const int result = DriveModal(dialog, true, [&] {
        QTest::keyClick(FocusedEditor(), Qt::Key_Down);
        QTest::keyClick(FocusedEditor(), Qt::Key_Down);
        QGuiApplication::clipboard()->setText("10\n20\n30\n40\n50\n");
        PressCtrlV();

        // The string table counts from its headings: row 0 and column 0 hold them, so level 1 is
        // table row 1 but widget row 0.
        for (int level = 1; level <= 5; ++level) {
            const char* expected[] = {"1000", "1000", "10", "20", "30"};
            EXPECT_EQ(sgF.Cell(1, level), expected[level - 1]) << "level " << level;
            EXPECT_EQ(sgF.Cell(0, level), std::to_string(level));
        }
        // The current cell stays where the paste began, at widget row 2 (level 3), and does not
        // follow the last value written.
        EXPECT_EQ(dialog.sgF->currentRow(), 2);
        ASSERT_NE(FocusedEditor(), nullptr);
        // The paste changes the cell that the open editor covers, so the editor has to take over
        // the new text as well.
        EXPECT_EQ(FocusedEditor()->text(), "10") << "the open editor shows the pasted text";
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), "2 values left out: no more rows");
        EXPECT_EQ(dialog.sgF->geometry(), gridBefore);
        EXPECT_EQ(dialog.sgF->rowCount(), 5);
    });
    // The grid is stored only after OK. The dialog does not write to the model itself; its caller
    // does, as here.
    ASSERT_EQ(result, 1);
    StoreForcesGrid(frame, sgF, '.');
    const double stored[] = {1000, 1000, 10, 20, 30};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(frame.ForceX[k], stored[k]) << "level " << k + 1;
}

// The line break after 25 does not make it a block. A single value goes through the line edit, so
// the cursor, the selection and undo behave as they do in typing.
TEST_F(DialogPaste, OneValueWithTheEditorOpenIsATextPasteAtTheCursor) {
    FrameModel frame = FrameWithLevels(3);
    TfrmF dialog;
    QtStringTable sgF(*dialog.sgF);
    FillForcesGrid(frame, sgF, '.', {});

    DriveModal(dialog, false, [&] {
        QGuiApplication::clipboard()->setText("25\r\n");
        PressCtrlV();  // over the editor's selected text
        EXPECT_EQ(sgF.Cell(1, 1), "25");
        // Home leaves nothing selected, so the second paste inserts and does not replace: 25 put
        // before 25 gives 2525.
        QTest::keyClick(FocusedEditor(), Qt::Key_Home);
        PressCtrlV();
        EXPECT_EQ(FocusedEditor()->text(), "2525");
        EXPECT_EQ(sgF.Cell(1, 1), "2525");
        EXPECT_EQ(sgF.Cell(1, 2), "1000");
        EXPECT_FALSE(QToolTip::isVisible());
        // One undo takes back the second paste alone, which shows that the paste went into the
        // line edit's own undo history.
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
        QMimeData dropped;
        // Three values dropped while level 1 is being edited fill levels 1 to 3. The place of the
        // drop inside the editor plays no part for a block.
        dropped.setText("10\n20\n30\n");
        // The event holds just a pointer to the mime data, so `dropped` must live until the event
        // has been handled.
        QDropEvent drop(QPointF(4, 4), Qt::CopyAction, &dropped, Qt::LeftButton, {});
        // Handed to the editor as a drag that it accepted ends.
        static_cast<QObject*>(editor)->event(&drop);
        EXPECT_TRUE(drop.isAccepted());
        const char* afterDrop[] = {"10", "20", "30", "1000", "1000"};
        for (int level = 1; level <= 5; ++level)
            EXPECT_EQ(sgF.Cell(1, level), afterDrop[level - 1]) << "level " << level;

        // The return leaves this lambda only; DriveModal still presses Cancel, and the checks of
        // the drop above have already run.
        if (!clipboard->supportsSelection())
            return;  // a platform with no X selection pastes none
        QTest::keyClick(FocusedEditor(), Qt::Key_Down);
        // The two buffers get different texts, so the cells show which one the middle button read.
        clipboard->setText("7\n8\n", QClipboard::Selection);
        clipboard->setText("the clipboard is not the selection");
        QTest::mouseClick(FocusedEditor(), Qt::MiddleButton);
        // The paste starts at level 2, so 7 and 8 replace the dropped 20 and 30, while the dropped
        // 10 stays.
        const char* afterClick[] = {"10", "7", "8", "1000", "1000"};
        for (int level = 1; level <= 5; ++level)
            EXPECT_EQ(sgF.Cell(1, level), afterClick[level - 1]) << "level " << level;
    });
}

// The click falls on widget row 1, the second of three bays. Of 7, 8 and 9 the first two fit, and
// the tooltip counts the third in the singular.
TEST_F(DialogPaste, ContextMenuPasteAtTheClickedBayOfSgL) {
    FrameModel frame = FrameWithLevels(5);  // four column lines: three bays
    TfrmGrid dialog;
    QtStringTable sgL(*dialog.sgL), sgH(*dialog.sgH);
    FillSpacingGrids(frame, sgL, sgH, '.', {});

    DriveModal(dialog, false, [&] {
        // Semicolons separate values as line breaks do, and the values still go down the column.
        QGuiApplication::clipboard()->setText("7;8;9");
        QStringList items;
        QString tip;
        const bool shown =
            RightClickMenu(dialog.sgL->viewport(), CellCentre(*dialog.sgL, 1, 0), [&](QMenu& menu) {
                // Text and shortcut are joined, so a single comparison covers the number of
                // entries, their texts and their keys.
                for (const QAction* action : menu.actions())
                    items << action->text() + "|" + action->shortcut().toString();
                ClickMenuItem(menu, "Paste1");
                // Read at once: the offscreen platform deactivates the dialog
                // once the menu has gone, which hides any tooltip.
                tip = QToolTip::text();
            });
        // Without a menu the callback would not have run, and `items` and `tip` would be empty for
        // a different reason.
        ASSERT_TRUE(shown);
        EXPECT_EQ(items, QStringList{"Paste|Ctrl+V"});
        // The right click itself makes the clicked row current, and the paste starts from there.
        EXPECT_EQ(dialog.sgL->currentRow(), 1);
        EXPECT_EQ(sgL.Cell(1, 1), "4");
        EXPECT_EQ(sgL.Cell(1, 2), "7");
        EXPECT_EQ(sgL.Cell(1, 3), "8");
        EXPECT_EQ(sgH.Cell(1, 1), "3") << "the other grid is untouched";
        EXPECT_EQ(tip, "1 value left out: no more rows");

        // The headings offer no "Paste".
        QHeaderView* labels = dialog.sgL->verticalHeader();
        // False means that no menu came up, so the callback has nothing to do.
        EXPECT_FALSE(RightClickMenu(labels->viewport(), SectionCentre(*labels, 0), [](QMenu&) {}));
        EXPECT_EQ(sgL.Cell(1, 1), "4");
    });
}

// The open editor's own context menu: a block goes down the column as the
// grid's Paste sends it, not into the one cell as a text that OK cannot read.
TEST_F(DialogPaste, EditorMenuPastesABlockDownTheColumn) {
    // The paste starts at storey 2, so of the six values 4 to 7 fill storeys 2 to 5, and 8 and 9
    // are left out. Storey 1 keeps its 3.
    FrameModel frame = FrameWithLevels(5);
    TfrmGrid dialog;
    QtStringTable sgL(*dialog.sgL), sgH(*dialog.sgH);
    FillSpacingGrids(frame, sgL, sgH, '.', {});

    const int result = DriveModal(dialog, true, [&] {
        // Tab leads from sgL, where the dialog opens, to sgH, and Down then goes on to storey 2.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(FocusedEditor(), Qt::Key_Down);
        QLineEdit* editor = FocusedEditor();
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(dialog.sgH->isAncestorOf(editor));
        QGuiApplication::clipboard()->setText("4\n5\n6\n7\n8\n9\n");
        QStringList items;
        QString tip;
        const bool shown = RightClickMenu(editor, editor->rect().center(), [&](QMenu& menu) {
            // Separators are left out so that the count below is of real entries.
            for (const QAction* action : menu.actions())
                if (!action->isSeparator())
                    items << action->text();
            ClickMenuItem(menu, "edit-paste");
            // Read at once: the offscreen platform deactivates the dialog once
            // the menu has gone, which closes the editor and hides the tooltip.
            tip = QToolTip::text();
            // Comparing pointers shows that the paste kept this very editor open and did not
            // replace it with a new one.
            EXPECT_EQ(dialog.sgH->CurrentEditor(), editor) << "still open on storey 2";
            EXPECT_EQ(editor->text(), "4");
        });
        ASSERT_TRUE(shown);
        // The grid's own menu has one entry, so six or more mean that the line edit's menu was
        // shown. It is a lower bound, not an exact count.
        EXPECT_GE(items.size(), 6) << "the editor's own menu: " << items.join('|').toStdString();
        const char* heights[] = {"3", "4", "5", "6", "7"};
        for (int storey = 1; storey <= 5; ++storey)
            EXPECT_EQ(sgH.Cell(1, storey), heights[storey - 1]) << "storey " << storey;
        EXPECT_EQ(sgL.Cell(1, 1), "4");
        EXPECT_EQ(tip, "2 values left out: no more rows");
    });
    ASSERT_EQ(result, 1);
    // An empty message means that the pasted texts could be read as numbers, so the values below
    // come from a completed store.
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
        // End drops the selection and puts the cursor behind 1000, so 25 is appended to give
        // 100025. A paste that wrote the cell as a block would leave 25.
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

// A tab separates values too, so a spreadsheet row of two cells goes down the column. Both values
// fit into the five storeys, and no tooltip appears.
TEST_F(DialogPaste, CtrlVInSgHPastesThere) {
    FrameModel frame = FrameWithLevels(5);
    TfrmGrid dialog;
    QtStringTable sgL(*dialog.sgL), sgH(*dialog.sgH);
    FillSpacingGrids(frame, sgL, sgH, '.', {});

    DriveModal(dialog, false, [&] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(dialog.sgH->isAncestorOf(QApplication::focusWidget()));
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
    // The name also becomes part of the test's name, where GoogleTest takes only letters, digits
    // and underscores.
    const char* name;
    const char* clipboard;
    // There must be three entries, since the check after the dialog reads one for each of the
    // three levels.
    Values texts;  // what the user would type in levels 1 to 3
    // Both ways must give this message from the store; it is "" where the store succeeds.
    const char* error;
};

// GoogleTest finds this by overload and prints the case's name in its messages instead of the raw
// bytes of the struct.
void PrintTo(const StoreCase& c, std::ostream* os) {
    *os << c.name;
}

// Spaces around a value are kept, as " 7 " shows. Two tabs in a row enclose an empty value, which
// clears level 2 and is not skipped. A comma does not separate values, so "5;2,5;6" has three of
// them, the middle one unreadable when the separator is a point.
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
        // Both runs start from an equal frame, so a difference at the end can come only from the
        // way the texts were entered.
        frame = FrameWithLevels(3);
        // Level 2 differs from its neighbours at 1000, so a value that a failed store leaves in
        // place can be told from theirs.
        frame.ForceX[1] = 2000;
        TfrmF dialog;
        QtStringTable sgF(*dialog.sgF);
        FillForcesGrid(frame, sgF, '.', {});
        // OK closes the dialog with 1 even when a cell cannot be read as a number. The error
        // arises afterwards, in the store.
        EXPECT_EQ(DriveModal(dialog, true, [&] { edit(sgF); }), 1);
        for (int level = 1; level <= 3; ++level)
            EXPECT_EQ(sgF.Cell(1, level), GetParam().texts[level - 1]) << "level " << level;
        // The exception is turned into its message here, so `frame` can still be examined after a
        // store that failed.
        return ErrorOf([&] { StoreForcesGrid(frame, sgF, '.'); });
    }
};

// The same three texts are entered once by paste and once by keys, each into its own dialog and
// frame. Messages and forces must then agree.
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
            // Selecting everything makes the typed text replace the old value.
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            // Typing nothing would leave the selected text in place, so an empty value needs a key
            // that deletes it.
            if (text.empty())
                QTest::keyClick(editor, Qt::Key_Backspace);
            else
                QTest::keyClicks(editor, QString::fromStdString(text));
            // Down goes on to the next level. After the third text nothing more is typed, so it
            // does not matter where the last Down leads.
            QTest::keyClick(editor, Qt::Key_Down);
        }
    });
    EXPECT_EQ(pasteError, c.error);
    EXPECT_EQ(typeError, c.error);
    // The comparison runs over the whole array and also after a failed store, so both ways must
    // leave the same values behind even then.
    for (int k = 0; k < MaxCount; ++k)
        EXPECT_EQ(pasted.ForceX[k], typed.ForceX[k]) << "level " << k + 1;
}

INSTANTIATE_TEST_SUITE_P(Texts, PasteThenOk, ::testing::ValuesIn(kStoreCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kivrel
