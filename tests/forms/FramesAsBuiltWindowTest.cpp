// The methods dialog and the sections dialog's frames as built, driven as
// the user drives them.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <string>

#include "editing/SectionTexts.h"
#include "forms/QtStringTable.h"
#include "forms/UAnalys.h"
#include "forms/UMethods.h"
#include "forms/USections.h"
#include "support/ErrorOf.h"
#include "support/Frames.h"
#include "tests/forms/WindowsFixture.h"

namespace kivrel {
namespace {

using testing_support::MainWindows;

// Drives the methods and sections dialogs through the main window and checks what reaches
// Properties(), and runs the section grid functions on plain tables without a window. Opening a
// dialog blocks until it closes, so each test first hands WhenShown the steps to take, then
// triggers the action, and checks the stored values after it returns. OK has to store, Cancel has
// to leave things alone, and a reopened dialog has to show what was stored. Within a test the
// steps build on each other, so their order matters.
class FramesAsBuiltDialogs : public MainWindows {
protected:
    void Choose(int item, bool ok) {
        WhenShown<TfrmMethods>([=](TfrmMethods* d) {
            EXPECT_EQ(d->windowTitle(), "Methods");
            d->cbPortalShear->setCurrentIndex(item);
            (ok ? d->btnOK : d->btnCancel)->click();
        });
        // Looked up by object name under the Frame menu; if it is missing, the ASSERT below leaves
        // only Choose(), not the test that called it.
        auto* action = frmMain->Frame1->findChild<QAction*>("Methods1");
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), "&Methods...");
        action->trigger();
    }
};

TEST_F(FramesAsBuiltDialogs, ItemsAndTheRuleTheResultTableFollows) {
    // Never shown: it serves only to read the item texts, whose positions 0 and 1 are the values
    // Choose() takes.
    TfrmMethods dialog;
    ASSERT_EQ(dialog.cbPortalShear->count(), 2);
    EXPECT_EQ(dialog.cbPortalShear->itemText(0), "by tributary width");
    EXPECT_EQ(dialog.cbPortalShear->itemText(1), "interior columns twice exterior");

    // Cancel is tried first, while the tributary rule is still in force, so a dialog that stored
    // its choice on Cancel would show in the next check.
    Choose(1, false);
    EXPECT_EQ(Properties().portalShear, PortalShear::Tributary);
    Choose(1, true);
    EXPECT_EQ(Properties().portalShear, PortalShear::InteriorTwice);
    EXPECT_TRUE(reports.empty());

    // Bays of 2, 8 and 2 m: by width the outer columns would take 1/12 of
    // the roof's 1000, by the textbooks' rule 1000 / 6.
    Frame().SpaceX[0] = 2;
    // The middle bay has to differ from the outer ones. With three equal bays of 4 m the tributary
    // widths are 2, 4, 4 and 2 of 12 m, which also gives 1/6 and 1/3, and the two rules could not
    // be told apart.
    Frame().SpaceX[1] = 8;
    Frame().SpaceX[2] = 2;
    WhenShown<TfrmAnalys>([](TfrmAnalys* w) { w->close(); });
    frmMain->btnAnalys->click();
    EXPECT_DOUBLE_EQ(Frame().ColumnShear[0][0], 1000.0 / 6);
    // The four columns count 1, 2, 2 and 1, six in all, so an interior one takes 2/6 of 1000. The
    // first index is the column line, the second the storey counted from the roof.
    EXPECT_DOUBLE_EQ(Frame().ColumnShear[1][0], 1000.0 / 3);

    // The dialog opens on the rule in force.
    WhenShown<TfrmMethods>([](TfrmMethods* d) {
        EXPECT_EQ(d->cbPortalShear->currentIndex(), 1);
        d->btnCancel->click();
    });
    frmMain->Frame1->findChild<QAction*>("Methods1")->trigger();
}

// The bases are chosen in the sections dialog; the preview draws the hinges.
TEST_F(FramesAsBuiltDialogs, SectionsDialogChoosesTheBases) {
    WhenShown<TfrmSections>([](TfrmSections* d) {
        ASSERT_EQ(d->cbBases->count(), 2);
        EXPECT_EQ(d->cbBases->itemText(0), "fixed");
        EXPECT_EQ(d->cbBases->itemText(1), "pinned");
        EXPECT_EQ(d->cbBases->currentText(), "fixed");
        d->cbBases->setCurrentText("pinned");
        d->btnOK->click();
    });
    frmMain->Sections1->trigger();
    EXPECT_EQ(Properties().bases, Bases::Pinned);
    EXPECT_TRUE(reports.empty());
    WhenShown<TfrmSections>([](TfrmSections* d) {
        EXPECT_EQ(d->cbBases->currentText(), "pinned");
        // Picks a value other than the stored one, so that Cancel has something to discard.
        d->cbBases->setCurrentText("fixed");
        d->btnCancel->click();
    });
    frmMain->Sections1->trigger();
    EXPECT_EQ(Properties().bases, Bases::Pinned);
}

// The grids member by member: widened with each row's value across, read
// back member by member, narrowed again only while every storey, level and
// line holds one value.
TEST(SectionGrids, WidenReadAndNarrow) {
    // Two bays and two storeys, hence three column lines. The widened column grids then have 3 by
    // 2 cells, the beam grid 2 by 2, each with a heading row and a heading column on top of that.
    const FrameModel frame = testing_support::MakeFrame({4, 6}, {3, 3}, {10, 10});
    MemberProperties p;
    p.ColumnInertia[0] = 2;
    p.ColumnInertia[1] = 3;
    p.BeamInertia[1] = 7;
    p.ColumnArea[2] = 5;
    MemoryTable ci, bi, ca;
    FillSectionGrids(frame, p, ci, bi, ca, '.');
    WidenSectionGrids(frame, ci, bi, ca);
    EXPECT_EQ(ci.ColCount(), 4);
    EXPECT_EQ(ci.Cell(3, 0), "Line 3");
    EXPECT_EQ(bi.ColCount(), 3);
    EXPECT_EQ(bi.Cell(2, 0), "Bay 2");
    EXPECT_EQ(ca.RowCount(), 3);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(ci.Cell(k, 1), "2");
        EXPECT_EQ(ci.Cell(k, 2), "3");
        EXPECT_EQ(ca.Cell(k, 2), k == 3 ? "5" : "1");
    }
    EXPECT_EQ(bi.Cell(2, 2), "7");

    // Read back unchanged, they are the frame one a storey again.
    const SectionChoices choices = SectionChoicesOf(p, {}, '.');
    // The grids are wide here, yet no ByMember appears, because each storey and line still holds
    // one value.
    MemberProperties read = ReadSections(frame, p, ci, bi, ca, choices, '.', true);
    EXPECT_FALSE(read.ByMember.has_value());
    EXPECT_EQ(read.ColumnInertia[1], 3.0);

    ci.SetCell(2, 1, "4");
    ca.SetCell(1, 2, "1.5");
    read = ReadSections(frame, p, ci, bi, ca, choices, '.', true);
    ASSERT_TRUE(read.ByMember.has_value());
    // Cell(column, row) counts from 1 after the headings and the arrays from 0, line or bay first:
    // cell (2, 1) becomes [1][0], and cell (1, 2) of the areas becomes [0][1].
    EXPECT_EQ(read.ByMember->ColumnInertia[1][0], 4.0);
    EXPECT_EQ(read.ByMember->ColumnInertia[0][0], 2.0);
    EXPECT_EQ(read.ByMember->ColumnArea[0][1], 1.5);
    // Once one member differs, the untouched ones are held by member as well, such as bay 2 of
    // storey 2 with its 7.
    EXPECT_EQ(read.ByMember->BeamInertia[1][1], 7.0);
    ci.SetCell(2, 1, "x");
    EXPECT_EQ(
        testing_support::ErrorOf([&] { ReadSections(frame, p, ci, bi, ca, choices, '.', true); }),
        "Column inertia, line 2, storey 1: 'x' is not a valid floating point value");
    // Puts the readable 4 back, so that the narrowing below is refused for the differing columns
    // and not for the text.
    ci.SetCell(2, 1, "4");

    // Both the inertias and the areas differ at this point. The inertia is reported first, and the
    // area message shows only after the inertia has been evened out.
    EXPECT_EQ(testing_support::ErrorOf([&] { NarrowSectionGrids(frame, ci, bi, ca, '.'); }),
              "Column inertia, storey 1: the columns differ, so the storey cannot have one value");
    EXPECT_EQ(ci.ColCount(), 4);  // nothing changed
    ci.SetCell(2, 1, "2.0");      // the same number written otherwise
    EXPECT_EQ(testing_support::ErrorOf([&] { NarrowSectionGrids(frame, ci, bi, ca, '.'); }),
              "Column area, line 1: the storeys differ, so the line cannot have one value");
    ca.SetCell(1, 2, "1");
    NarrowSectionGrids(frame, ci, bi, ca, '.');
    EXPECT_EQ(ci.ColCount(), 2);
    EXPECT_EQ(ci.Cell(1, 0), "Columns I");
    EXPECT_EQ(ci.Cell(1, 2), "3");
    // Narrowed areas run down the rows again, one heading and three lines, while the widened grid
    // had one heading and two storeys.
    EXPECT_EQ(ca.RowCount(), 4);
    EXPECT_EQ(ca.Cell(1, 3), "5");
}

TEST_F(FramesAsBuiltDialogs, SectionsMemberByMemberFromTheDialog) {
    WhenShown<TfrmSections>([](TfrmSections* d) {
        EXPECT_FALSE(d->cbMemberByMember->isChecked());
        d->cbMemberByMember->setChecked(true);
        QtStringTable columns(*d->sgColumnInertia);
        // Four column lines of the start-up frame and the heading column.
        EXPECT_EQ(columns.ColCount(), 5);
        columns.SetCell(2, 5, "3");  // the ground storey's column on line 2
        d->btnOK->click();
    });
    frmMain->Sections1->trigger();
    ASSERT_TRUE(Properties().ByMember.has_value());
    EXPECT_EQ(Properties().ByMember->ColumnInertia[1][4], 3.0);
    EXPECT_EQ(Properties().ByMember->ColumnInertia[0][4], 1.0);
    EXPECT_TRUE(reports.empty());

    // It opens member by member; unchecking is refused while line 2 differs.
    WhenShown<TfrmSections>([this](TfrmSections* d) {
        EXPECT_TRUE(d->cbMemberByMember->isChecked());
        d->cbMemberByMember->setChecked(false);
        // The refused box checks itself again, so it keeps matching the wide grids still on show.
        EXPECT_TRUE(d->cbMemberByMember->isChecked());
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_NE(reports[0].find("Column inertia, storey 5"), std::string::npos) << reports[0];
        d->btnCancel->click();
    });
    frmMain->Sections1->trigger();
}

}  // namespace
}  // namespace kivrel
