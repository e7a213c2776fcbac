// The gravity loads and combinations dialogs driven as the user drives them.
#include <gtest/gtest.h>

#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "forms/QtStringTable.h"
#include "forms/UCombinations.h"
#include "forms/UGravity.h"
#include "frame/FrameFile.h"
#include "runtime/FileBytes.h"
#include "tests/forms/WindowsFixture.h"

namespace kivrel {
namespace {

using testing_support::MainWindows;

// Drives the gravity loads and combinations dialogs from the Frame menu and checks what they store
// in Described().gravity. Each test queues its steps with WhenShown, triggers the menu action,
// which returns once the dialog is closed, and then compares the stored input. An entry that does
// not read, or a list that is refused, has to leave the dialog open, give one message and store
// nothing at all. The loads are also followed into the saved file and parsed back from it.
class GravityDialogs : public MainWindows {};

TEST_F(GravityDialogs, TheFrameMenuOpensBoth) {
    EXPECT_EQ(frmMain->Gravity1->text(), "&Gravity Loads...");
    EXPECT_EQ(frmMain->Combinations1->text(), "&Combinations...");
    EXPECT_TRUE(frmMain->Frame1->actions().contains(frmMain->Gravity1));
    EXPECT_TRUE(frmMain->Frame1->actions().contains(frmMain->Combinations1));
}

TEST_F(GravityDialogs, LoadsOpenWithTheLevelsAndAreStoredOnOk) {
    QTemporaryDir dir;
    const QString path = dir.filePath("loads.kivrel");
    // The file names no gravity loads, so both grids have to open with zeros, and its two storeys
    // give two levels below the heading row.
    SaveFileBytes(path.toStdString(), "columns 3\nstoreys 2\nbays 6 4\nheights 3.5 4\n");
    ASSERT_TRUE(frmMain->OpenFrameFile(path));
    WhenShown<TfrmGravity>([](TfrmGravity* d) {
        EXPECT_EQ(d->windowTitle(), "Gravity Loads");
        EXPECT_TRUE(d->isModal());
        // The tables work on the dialog's own grids, so what SetCell writes is what OK reads.
        QtStringTable dead(*d->sgDead), live(*d->sgLive);
        EXPECT_EQ(dead.RowCount(), 3);
        EXPECT_EQ(dead.Cell(1, 0), "Dead (kg/m)");
        EXPECT_EQ(live.Cell(1, 0), "Live (kg/m)");
        EXPECT_EQ(dead.Cell(1, 2), "0");
        dead.SetCell(1, 1, "2000");
        dead.SetCell(1, 2, "3000");
        live.SetCell(1, 2, "-150");  // an uplift
        d->btnOK->click();
    });
    frmMain->Gravity1->trigger();
    EXPECT_EQ(Described().gravity.DeadLoad[1], 3000);
    EXPECT_EQ(Described().gravity.LiveLoad[1], -150);
    EXPECT_EQ(frmMain->windowTitle(), "*loads.kivrel - KIVREL");
    // The frame was opened from this path, so saving writes back to it without asking for a name.
    frmMain->SaveFrame1->trigger();
    // Reads the bytes on disk, which shows that the loads were written and not merely kept in
    // memory.
    const FrameInput saved = ParseFrameFile(testing_support::ReadBytes(path), "loads");
    EXPECT_EQ(saved.gravity.DeadLoad[0], 2000);
    EXPECT_EQ(saved.gravity.LiveLoad[1], -150);
}

TEST_F(GravityDialogs, ABadLoadIsReportedAndStoresNothing) {
    WhenShown<TfrmGravity>([](TfrmGravity* d) {
        // A valid load goes in beside the bad one, to show that OK stores both grids or neither:
        // the 5 must not get through.
        QtStringTable(*d->sgDead).SetCell(1, 1, "5");
        QtStringTable(*d->sgLive).SetCell(1, 3, "x");
        d->btnOK->click();
        EXPECT_TRUE(d->isVisible());
        // The refused OK left the dialog open, and the menu action below returns only when it is
        // closed.
        d->btnCancel->click();
    });
    frmMain->Gravity1->trigger();
    EXPECT_EQ(reports, std::vector<std::string>{
                           "Live load, level 3: 'x' is not a valid floating point value."});
    EXPECT_EQ(Described().gravity, GravityInput{});
}

TEST_F(GravityDialogs, CombinationsAddRemoveDefaultsAndOk) {
    WhenShown<TfrmCombinations>([](TfrmCombinations* d) {
        EXPECT_EQ(d->windowTitle(), "Combinations");
        QtStringTable grid(*d->sgCombinations);
        // One heading row and the six default combinations. The columns after the row number are
        // the name and the factors D, L and W.
        ASSERT_EQ(grid.RowCount(), 7);
        EXPECT_EQ(grid.Cell(1, 0), "Name");
        EXPECT_EQ(grid.Cell(1, 3), "1.2D+1.0L+1.0W");
        EXPECT_EQ(grid.Cell(4, 4), "-1");
        d->btnAdd->click();
        ASSERT_EQ(grid.RowCount(), 8);
        grid.SetCell(1, 7, "wind_only");
        grid.SetCell(4, 7, "1.6");
        // Qt counts cells from 0 without the headings and takes the row first, while SetCell takes
        // the column first and counts the headings. Row 0 here is therefore row 1 of the table.
        d->sgCombinations->setCurrentCell(0, 1);  // 1.4D
        d->btnRemove->click();
        EXPECT_EQ(grid.Cell(1, 1), "1.2D+1.6L");
        // The rows below the removed one move up and are numbered afresh, so the added row 7 is
        // now number 6.
        EXPECT_EQ(grid.Cell(0, 6), "6");
        d->btnOK->click();
    });
    frmMain->Combinations1->trigger();
    const std::vector<Combination>& list = Described().gravity.Combinations;
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list.front().name, "1.2D+1.6L");
    // Only the name and the wind factor were typed; the dead and live factors of the new row have
    // to read as 0.
    EXPECT_EQ(list.back(), (Combination{.name = "wind_only", .dead = 0, .live = 0, .wind = 1.6}));

    WhenShown<TfrmCombinations>([](TfrmCombinations* d) {
        d->btnDefaults->click();
        d->btnOK->click();
    });
    frmMain->Combinations1->trigger();
    EXPECT_EQ(Described().gravity.Combinations, DefaultCombinations());
}

TEST_F(GravityDialogs, ANameUsedTwiceOrAFactorNotANumberStoresNothing) {
    // Column and row are in SetCell's order, and each case spoils a single cell of the default
    // list.
    const struct {
        int col;
        int row;
        const char* text;
        const char* message;
    } cases[] = {
        {1, 2, "1.4D", "Combination 2: the combination '1.4D' is given twice."},
        {3, 5, "one", "Combination 5, L: 'one' is not a valid floating point value."},
        {1, 1, "W", "Combination 1: 'W' names a load case or the envelope, not a combination."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // The fixture's list of messages lasts for the whole test, so it is emptied to let each
        // case expect exactly one.
        reports.clear();
        WhenShown<TfrmCombinations>([&](TfrmCombinations* d) {
            QtStringTable(*d->sgCombinations).SetCell(c.col, c.row, c.text);
            d->btnOK->click();
            EXPECT_TRUE(d->isVisible());
            d->btnCancel->click();
        });
        frmMain->Combinations1->trigger();
        EXPECT_EQ(reports, std::vector<std::string>{c.message});
        EXPECT_EQ(Described().gravity.Combinations, DefaultCombinations());
    }
    reports.clear();
    WhenShown<TfrmCombinations>([](TfrmCombinations* d) {
        while (d->sgCombinations->rowCount() > 0) {
            // Remove acts on the current row, so the first row is made current again before each
            // click until none is left.
            d->sgCombinations->setCurrentCell(0, 0);
            d->btnRemove->click();
        }
        d->btnOK->click();
        EXPECT_TRUE(d->isVisible());
        // An empty list is refused as well, so the dialog still has to be closed by hand.
        d->btnCancel->click();
    });
    frmMain->Combinations1->trigger();
    EXPECT_EQ(reports, std::vector<std::string>{"At least one combination is needed; Defaults "
                                                "puts back the default list."});
}

}  // namespace
}  // namespace kivrel
