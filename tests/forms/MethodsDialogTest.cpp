// The methods dialog driven as the user drives it, and the result table
// following the rule it sets.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <string>

#include "forms/UAnalys.h"
#include "forms/UMethods.h"
#include "tests/forms/WindowsFixture.h"

namespace kivrel {
namespace {

using testing_support::MainWindows;

class MethodsDialog : public MainWindows {
protected:
    void Choose(int item, bool ok) {
        WhenShown<TfrmMethods>([=](TfrmMethods* d) {
            EXPECT_EQ(d->windowTitle(), "Methods");
            d->cbPortalShear->setCurrentIndex(item);
            (ok ? d->btnOK : d->btnCancel)->click();
        });
        auto* action = frmMain->Frame1->findChild<QAction*>("Methods1");
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), "&Methods...");
        action->trigger();
    }
};

TEST_F(MethodsDialog, ItemsAndTheRuleTheResultTableFollows) {
    TfrmMethods dialog;
    ASSERT_EQ(dialog.cbPortalShear->count(), 2);
    EXPECT_EQ(dialog.cbPortalShear->itemText(0), "by tributary width");
    EXPECT_EQ(dialog.cbPortalShear->itemText(1), "interior columns twice exterior");

    Choose(1, false);
    EXPECT_EQ(Properties().portalShear, PortalShear::Tributary);
    Choose(1, true);
    EXPECT_EQ(Properties().portalShear, PortalShear::InteriorTwice);
    EXPECT_TRUE(reports.empty());

    // Bays of 2, 8 and 2 m: by width the outer columns would take 1/12 of
    // the roof's 1000, by the textbooks' rule 1000 / 6.
    Frame().SpaceX[0] = 2;
    Frame().SpaceX[1] = 8;
    Frame().SpaceX[2] = 2;
    WhenShown<TfrmAnalys>([](TfrmAnalys* w) { w->close(); });
    frmMain->btnAnalys->click();
    EXPECT_DOUBLE_EQ(Frame().ColumnShear[0][0], 1000.0 / 6);
    EXPECT_DOUBLE_EQ(Frame().ColumnShear[1][0], 1000.0 / 3);

    // The dialog opens on the rule in force.
    WhenShown<TfrmMethods>([](TfrmMethods* d) {
        EXPECT_EQ(d->cbPortalShear->currentIndex(), 1);
        d->btnCancel->click();
    });
    frmMain->Frame1->findChild<QAction*>("Methods1")->trigger();
}

}  // namespace
}  // namespace kivrel
