// The drift window driven from the output window as the user drives it, on
// the offscreen platform; its modal windows are worked by timers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QtTest/QTest>
#include <cmath>
#include <functional>
#include <string>

#include "forms/QtStringTable.h"
#include "forms/UAnalys.h"
#include "forms/UDiagrams.h"
#include "forms/UDrift.h"
#include "forms/UMain.h"
#include "forms/WindowsFixture.h"
#include "support/Frames.h"

namespace kivrel {
namespace {

using testing_support::Blank;
using testing_support::Cell;

class DriftWindow : public testing_support::MainWindows {
protected:
    // "Start Analys...", then View, Drift... in the output window; `act`
    // works the drift window, which must be closed at its end.
    void InDrift(const std::function<void(TfrmDrift*)>& act, bool byKey = false) {
        // Set only when the drift window really came up. Without the check at the end, a window
        // that never opened would let the expectations in `act` go unrun and the test pass.
        bool acted = false;
        // The handlers are set up before the calls that open the windows, because such a call does
        // not return until its window closes.
        WhenShown<TfrmAnalys>([&](TfrmAnalys* output) {
            WhenShown<TfrmDrift>([&](TfrmDrift* w) {
                EXPECT_EQ(w->parentWidget(), output);
                act(w);
                acted = true;
                // A window left open fails the test and is then closed here, as the modal loop
                // would otherwise keep the test waiting.
                EXPECT_FALSE(w->isVisible()) << "the drift window stayed open";
                if (w->isVisible())
                    w->reject();
            });
            if (byKey) {
                // The key reaches the window's shortcuts once it is active.
                EXPECT_TRUE(QTest::qWaitForWindowActive(output));
                QTest::keyClick(output, Qt::Key_T, Qt::ControlModifier);
            } else {
                output->Drift1->trigger();
            }
            // Reached once the drift window has closed; the output window must be the active modal
            // one again.
            EXPECT_EQ(QApplication::activeModalWidget(), output);
            // Closing the output window lets the click on btnAnalys below return.
            output->Close1->trigger();
        });
        frmMain->btnAnalys->click();
        EXPECT_TRUE(acted);
    }

    // The steel portal in kN and m: one bay of 6 m, a storey of 4 m, 50 kN,
    // E 200 GPa, columns of 8356 cm4 and a beam of 23130 cm4.
    void SteelPortal() {
        // The numbers are bare, and the units set next give them their meaning.
        Frame() = testing_support::MakeFrame({6}, {4}, {50});
        Units() = {units::Force::kN, units::Length::m};
        Properties().Modulus = ElasticModulus{200, units::Modulus::GPa};
        // The unit is a length, and the second moments are read in its fourth power: 8356 cm4 is
        // 8356e-8 m4.
        Properties().InertiaUnit = units::Length::cm;
        Properties().ColumnInertia.fill(8356);
        Properties().BeamInertia.fill(23130);
    }

    void TearDown() override {
        // SteelPortal changes the units, so they go back to their defaults for the tests that
        // follow.
        Units() = {};
        testing_support::MainWindows::TearDown();
    }
};

TEST_F(DriftWindow, TableChartAndStatusOfThePortal) {
    SteelPortal();
    // Slope-deflection: sway = P h^2 (2 + 3k) / (12 E (Ic/h) (1 + 6k)).
    const double ic = 8356e-8 / 4, k = (23130e-8 / 6) / ic;
    // E is 200e6 in kN/m2. With Ic/h = 2.089e-5 and k = 1.845, the sway is 6028.9 / 605256 =
    // 0.009961 m, and the factor 1000 makes it 9.961 mm.
    const double sway = 50 * 16 * (2 + 3 * k) / (12 * 200e6 * ic * (1 + 6 * k)) * 1000;  // mm
    char expected[32];
    std::snprintf(expected, sizeof expected, "%.3f", sway);
    InDrift([&](TfrmDrift* w) {
        EXPECT_EQ(w->windowTitle(), "Drift");
        EXPECT_EQ(w->objectName(), "frmDrift");
        QTableWidget& grid = *w->sgDrift;
        // These are asserted because the cell reads below need the row and the columns to exist.
        ASSERT_EQ(grid.rowCount(), 1);
        ASSERT_EQ(grid.columnCount(), 10);
        EXPECT_EQ(grid.horizontalHeaderItem(1)->text(), "Height (m)");
        EXPECT_EQ(grid.horizontalHeaderItem(2)->text(), "Displacement (mm)");
        EXPECT_EQ(Cell(grid, 0, 0), "1");
        EXPECT_EQ(Cell(grid, 1, 0), "4.000");
        EXPECT_EQ(Cell(grid, 2, 0), expected);
        EXPECT_EQ(Cell(grid, 3, 0), expected);
        // The height over the drift is 4000 / 9.961 = 401.6, shown without its fraction as 401.
        EXPECT_EQ(Cell(grid, 4, 0), "1/401");
        // SteelPortal sets no limit, so this is the one the frame starts with. 1/401 is less than
        // 1/400, hence "yes", by a narrow margin.
        EXPECT_EQ(Cell(grid, 6, 0), "1/400");
        EXPECT_EQ(Cell(grid, 7, 0), "yes");
        EXPECT_EQ(w->lblDriftStatus->text(),
                  "Largest drift 1/401 (0.249 %) in storey 1, within the limit 1/400");
        ASSERT_TRUE(w->pbDrift->Drift().has_value());
        EXPECT_FALSE(Blank(w->pbDrift->grab().toImage()));
        w->Close1->trigger();
    });
    EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(DriftWindow, OverTheLimitReadsNo) {
    SteelPortal();
    // A larger number is a stricter limit: 1/401 exceeds 1/500, so the same frame now fails.
    Properties().DriftLimit = 500;
    InDrift([&](TfrmDrift* w) {
        EXPECT_EQ(Cell(*w->sgDrift, 6, 0), "1/500");
        EXPECT_EQ(Cell(*w->sgDrift, 7, 0), "no");
        EXPECT_EQ(w->lblDriftStatus->text(),
                  "Largest drift 1/401 (0.249 %) in storey 1, over the limit 1/500");
        w->close();
    });
}

TEST_F(DriftWindow, FrameWithoutSectionsShowsWhatIsMissing) {
    // SteelPortal is not called, so the modulus and the second moments stay unset. The window must
    // still open, with no rows and an empty chart, and say what it needs without reporting an
    // error.
    Frame() = testing_support::MakeFrame({6}, {4}, {1000});
    InDrift(
        [&](TfrmDrift* w) {
            EXPECT_EQ(w->sgDrift->rowCount(), 0);
            EXPECT_EQ(w->lblDriftStatus->text(),
                      "Drift needs the elastic modulus and the second moments of area in units; "
                      "see Frame, Sections...");
            EXPECT_FALSE(w->pbDrift->Drift().has_value());
            EXPECT_TRUE(Blank(w->pbDrift->grab().toImage()));
            w->close();
        },
        true);
    EXPECT_TRUE(reports.empty()) << reports.front();
}

// The diagrams window of the same frame: its deflected shape to scale.
TEST_F(DriftWindow, DiagramsWindowGivesTheRealRoofDisplacement) {
    SteelPortal();
    // The same formula as for the drift table, so both windows are held to one hand calculation of
    // 9.961 mm.
    const double ic = 8356e-8 / 4, k = (23130e-8 / 6) / ic;
    const double sway = 50 * 16 * (2 + 3 * k) / (12 * 200e6 * ic * (1 + 6 * k)) * 1000;  // mm
    char expected[32];
    std::snprintf(expected, sizeof expected, "%.3f", sway);
    bool checked = false;
    WhenShown<TfrmAnalys>([&](TfrmAnalys* output) {
        WhenShown<TfrmDiagrams>([&](TfrmDiagrams* w) {
            // The index is cast from the enum, so the entries of the combo box must stand in the
            // order of Quantity.
            w->cbQuantity->setCurrentIndex(static_cast<int>(Quantity::Deflection));
            EXPECT_EQ(w->lblStatus->text().toStdString(),
                      "Deflected shape by the stiffness method, to scale: roof displacement " +
                          std::string(expected) + " mm");
            // The shape is drawn from real displacements here, so the ratio field has nothing to
            // set.
            EXPECT_FALSE(w->edRatio->isEnabled());
            ASSERT_TRUE(w->pbDiagram->Input().real.has_value());
            checked = true;
            w->close();
        });
        output->Diagrams1->trigger();
        output->close();
    });
    frmMain->btnAnalys->click();
    // Proves that both nested handlers ran and that the diagrams window was really examined.
    EXPECT_TRUE(checked);
    EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(DriftWindow, MenuAndControls) {
    bool checked = false;
    WhenShown<TfrmAnalys>([&](TfrmAnalys* output) {
        const QList<QAction*> view = output->View1->actions();
        // Asserted so that the indexing below stays within the list.
        ASSERT_EQ(view.size(), 5);
        EXPECT_EQ(view[0], output->Diagrams1);
        EXPECT_EQ(view[1], output->Drift1);
        EXPECT_EQ(view[2]->objectName(), "Stability1");
        EXPECT_EQ(output->Drift1->objectName(), "Drift1");
        EXPECT_EQ(output->Drift1->text(), "D&rift...");
        EXPECT_EQ(output->Drift1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
        checked = true;
        output->close();
    });
    frmMain->btnAnalys->click();
    EXPECT_TRUE(checked);
    // The window is built without an output window and never shown; its child widgets must exist
    // under these object names from construction on.
    TfrmDrift w;
    for (const char* name : {"sgDrift", "pbDrift", "lblDriftStatus"})
        EXPECT_NE(w.findChild<QWidget*>(name), nullptr) << name;
}

}  // namespace
}  // namespace kivrel
