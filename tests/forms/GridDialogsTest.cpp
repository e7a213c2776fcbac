// The grids of the frame's dialogs: Edit Grid... and Fx... keep every edit
// while a cell does not read; the Sections, Gravity Loads, Combinations and
// Lateral Loads grids take a spreadsheet's keys: the first cell selected and
// not edited when a dialog opens, typing over a cell, Enter committing the
// cell and moving down, Ctrl+Enter pressing OK; nothing stored before OK.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QtTest/QTest>
#include <string>
#include <vector>

#include "WindowsFixture.h"
#include "forms/EditGrid.h"
#include "forms/QtStringTable.h"
#include "forms/UF.h"
#include "forms/UGravity.h"
#include "forms/UGrid.h"
#include "forms/UMain.h"
#include "forms/USections.h"

namespace kivrel {
namespace {

using Windows = testing_support::MainWindows;

// Types `text` as the keyboard would, into whatever has the focus; a '.'
// is the user's decimal separator.
void Type(const std::string& text) {
    for (const char c : text) {
        const char key = c == '.' ? DecimalSeparator() : c;
        QTest::keyClick(QApplication::focusWidget(), key);
    }
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Keys go to the active window: the dialog, once the platform has made it so.
void Activate(QWidget* dialog, QWidget* focus) {
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    focus->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([focus] { return focus->hasFocus(); }));
}

std::string Local(std::string text) {
    for (char& c : text)
        if (c == '.')
            c = DecimalSeparator();
    return text;
}

// OK with a cell that does not read: the dialog stays open with every edit,
// that cell selected and nothing stored; once it reads, OK stores them all.
TEST_F(Windows, SpacingDialogKeepsEveryEditWhileACellDoesNotRead) {
    const int paints = Paints();
    bool refused = false;
    WhenShown<TfrmGrid>([&](TfrmGrid* dialog) {
        QtStringTable sgL(*dialog->sgL), sgH(*dialog->sgH);
        sgH.SetCell(1, 5, "5");
        sgL.SetCell(1, 2, "wide");
        sgL.SetCell(1, 3, "8");
        dialog->Button2->click();
        refused = dialog->isVisible();
        EXPECT_EQ(reports,
                  (std::vector<std::string>{"'wide' is not a valid floating point value."}));
        EXPECT_EQ(dialog->sgL->currentRow(), 1);
        // The dialog's own focus child: the application's focus waits for the
        // window to be activated, which a loaded machine may not have done yet.
        EXPECT_TRUE(dialog->focusWidget() == dialog->sgL ||
                    dialog->sgL->isAncestorOf(dialog->focusWidget()));
        EXPECT_EQ(sgL.Cell(1, 3), "8");
        EXPECT_EQ(sgH.Cell(1, 5), "5");
        EXPECT_EQ(Frame().SpaceX[2], 4.0);
        EXPECT_EQ(Frame().SpaceY[4], 3.0);
        EXPECT_EQ(Paints(), paints);
        sgL.SetCell(1, 2, "6");
        dialog->Button2->click();
    });
    frmMain->btnGrid->click();
    EXPECT_TRUE(refused);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(Frame().SpaceX[1], 6.0);
    EXPECT_EQ(Frame().SpaceX[2], 8.0);
    EXPECT_EQ(Frame().SpaceY[4], 5.0);
    EXPECT_GT(Paints(), paints);
}

TEST_F(Windows, ForcesDialogKeepsEveryEditWhileACellDoesNotRead) {
    bool refused = false;
    WhenShown<TfrmF>([&](TfrmF* dialog) {
        QtStringTable sgF(*dialog->sgF);
        sgF.SetCell(1, 1, "150");
        sgF.SetCell(1, 4, "abc");
        dialog->Button2->click();
        refused = dialog->isVisible();
        EXPECT_EQ(reports,
                  (std::vector<std::string>{"'abc' is not a valid floating point value."}));
        EXPECT_EQ(dialog->sgF->currentRow(), 3);
        EXPECT_EQ(sgF.Cell(1, 1), "150");
        EXPECT_EQ(Frame().ForceX[0], 1000.0);
        // Cancel leaves the frame as it was.
        dialog->Button1->click();
    });
    frmMain->btnF->click();
    EXPECT_TRUE(refused);
    EXPECT_EQ(Frame().ForceX[0], 1000.0);
    EXPECT_EQ(Frame().ForceX[3], 1000.0);
}

TEST_F(Windows, EnterInASectionsGridMovesDownAndStoresNothingUntilOk) {
    bool stepped = false;
    WhenShown<TfrmSections>([&](TfrmSections* d) {
        EditGrid* grid = d->sgColumnInertia;
        EXPECT_EQ(grid->currentRow(), 0);
        EXPECT_EQ(grid->CurrentEditor(), nullptr);
        Activate(d, grid);
        Type("0.006");
        Press(Qt::Key_Return);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(grid->currentRow(), 1);
        EXPECT_EQ(grid->CurrentEditor(), nullptr);
        Type("0.008");
        Press(Qt::Key_Enter);
        EXPECT_EQ(grid->currentRow(), 2);
        const QtStringTable cells(*grid);
        EXPECT_EQ(cells.Cell(1, 1), Local("0.006"));
        EXPECT_EQ(cells.Cell(1, 2), Local("0.008"));
        EXPECT_EQ(cells.Cell(1, 3), "1");
        EXPECT_EQ(Properties().ColumnInertia[0], 1.0);
        EXPECT_EQ(Properties().ColumnInertia[1], 1.0);
        stepped = true;
        Press(Qt::Key_Return, Qt::ControlModifier);
        if (d->isVisible()) {
            ADD_FAILURE() << "Ctrl+Enter left the dialog open";
            d->reject();
        }
    });
    frmMain->Sections1->trigger();
    ASSERT_TRUE(stepped);
    EXPECT_EQ(Properties().ColumnInertia[0], 0.006);
    EXPECT_EQ(Properties().ColumnInertia[1], 0.008);
    EXPECT_EQ(Properties().ColumnInertia[2], 1.0);
    EXPECT_EQ(Properties().BeamInertia[0], 1.0);
    EXPECT_TRUE(reports.empty()) << reports.front();
}

// A click and a number typed replace the cell's text, however often the
// dialog has been opened before.
TEST_F(Windows, GravityGridOpensAtItsFirstCellSelectedForTypingOver) {
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        WhenShown<TfrmGravity>([](TfrmGravity* d) {
            EXPECT_EQ(d->sgDead->currentRow(), 0);
            EXPECT_TRUE(d->sgDead->item(0, 0) && d->sgDead->item(0, 0)->isSelected());
            EXPECT_EQ(d->sgDead->CurrentEditor(), nullptr);
            Activate(d, d->sgDead);
            Type("30");
            Press(Qt::Key_Return);
            EXPECT_EQ(QtStringTable(*d->sgDead).Cell(1, 1), "30");
            EXPECT_EQ(Described().gravity.DeadLoad[0], 0.0);
            // Leaves the first cell elsewhere, for the next opening to reset.
            Press(Qt::Key_Down);
            d->btnCancel->click();
        });
        frmMain->Gravity1->trigger();
    }
    EXPECT_EQ(Described().gravity.DeadLoad[0], 0.0);
    EXPECT_TRUE(reports.empty()) << reports.front();
}

}  // namespace
}  // namespace kivrel
