// The main window's Edit menu: every committed change of the frame is one
// step to undo and redo, by the menu and by its keys; the caption's star
// follows the frame back to its file, and the file itself is never touched.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <string>

#include "WindowsFixture.h"
#include "forms/QtStringTable.h"
#include "forms/UF.h"
#include "forms/UMain.h"

namespace kivrel {
namespace {

using testing_support::ReadBytes;
using Windows = testing_support::MainWindows;

// What a step changes, as the window shows it and as the frame holds it.
struct Shown {
    int columnLines;
    double bay3, roofForce;
    std::string spaceX;
    friend bool operator==(const Shown&, const Shown&) = default;
};

Shown Now() {
    return {frmMain->seX->value(), Frame().SpaceX[2], Frame().ForceX[0],
            frmMain->edX->text().toStdString()};
}

// Types `text` into Space X and leaves it, as a user does.
void TypeSpaceX(const QString& text) {
    frmMain->edX->setFocus();
    frmMain->edX->selectAll();
    QTest::keyClicks(frmMain->edX, text);
    frmMain->GroupBox3->setFocus();
}

class EditMenu : public Windows {
protected:
    void SetForce(const char* roof) {
        WhenShown<TfrmF>([roof](TfrmF* dialog) {
            QtStringTable(*dialog->sgF).SetCell(1, 1, roof);
            dialog->Button2->click();
        });
        frmMain->btnF->click();
    }
};

TEST_F(EditMenu, EveryCommittedChangeIsOneStepBackAndForth) {
    EXPECT_FALSE(frmMain->Undo1->isEnabled());
    EXPECT_FALSE(frmMain->Redo1->isEnabled());
    const Shown start = Now();
    frmMain->seX->setValue(6);
    const Shown wider = Now();
    SetForce("150");
    const Shown loaded = Now();
    TypeSpaceX("12");  // two keys, one step once left
    const Shown spaced = Now();
    ASSERT_EQ(spaced, (Shown{6, 12.0, 150.0, "12"}));

    frmMain->Undo1->trigger();
    EXPECT_EQ(Now(), loaded);
    frmMain->Undo1->trigger();
    EXPECT_EQ(Now(), wider);
    frmMain->Undo1->trigger();
    EXPECT_EQ(Now(), start);
    EXPECT_EQ(Frame().CountX, 4);
    EXPECT_FALSE(frmMain->Undo1->isEnabled());

    frmMain->Redo1->trigger();
    frmMain->Redo1->trigger();
    frmMain->Redo1->trigger();
    EXPECT_EQ(Now(), spaced);
    EXPECT_FALSE(frmMain->Redo1->isEnabled());
    // A change after an undo leaves nothing to redo.
    frmMain->Undo1->trigger();
    frmMain->seY->setValue(2);
    EXPECT_FALSE(frmMain->Redo1->isEnabled());
    EXPECT_EQ(Frame().CountY, 2);
    EXPECT_EQ(Frame().SpaceX[2], 4.0);
    EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(EditMenu, CtrlZAndCtrlShiftZStepTheFrame) {
    frmMain->seY->setValue(7);
    frmMain->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frmMain));
    frmMain->GroupBox3->setFocus();
    QTest::keyClick(frmMain, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(frmMain->seY->value(), 5);
    EXPECT_EQ(Frame().CountY, 5);
    QTest::keyClick(frmMain, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(frmMain->seY->value(), 7);
    EXPECT_EQ(Frame().CountY, 7);
}

TEST_F(EditMenu, TheCaptionsStarFollowsAndTheFileStaysAsItIs) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("portal.kivrel");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("columns 3\nstoreys 2\nbays 6\nheights 3.5\nforces 20 10\n");
    }
    const std::string bytes = ReadBytes(path);
    frmMain->seX->setValue(5);  // the frame before the file: a step to undo to
    ASSERT_TRUE(frmMain->OpenFrameFile(path));
    EXPECT_EQ(frmMain->windowTitle(), "portal.kivrel - KIVREL");

    frmMain->seY->setValue(4);
    EXPECT_EQ(frmMain->windowTitle(), "*portal.kivrel - KIVREL");
    frmMain->Undo1->trigger();
    EXPECT_EQ(frmMain->windowTitle(), "portal.kivrel - KIVREL");
    frmMain->Redo1->trigger();
    EXPECT_EQ(frmMain->windowTitle(), "*portal.kivrel - KIVREL");
    frmMain->Undo1->trigger();
    // Opening the file was a step too: the frame before it, the file still named.
    frmMain->Undo1->trigger();
    EXPECT_EQ(Frame().CountX, 5);
    EXPECT_EQ(frmMain->windowTitle(), "*portal.kivrel - KIVREL");
    EXPECT_EQ(frmMain->FrameFilePath(), path);
    EXPECT_EQ(ReadBytes(path), bytes);
    EXPECT_TRUE(reports.empty()) << reports.front();
}

}  // namespace
}  // namespace kivrel
