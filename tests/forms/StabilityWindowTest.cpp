// The stability window driven from the output window, on the offscreen
// platform; its modal windows are worked by timers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QtTest/QTest>
#include <cmath>
#include <functional>
#include <string>

#include "forms/UAnalys.h"
#include "forms/UDiagrams.h"
#include "forms/UMain.h"
#include "forms/UStability.h"
#include "forms/WindowsFixture.h"
#include "support/Frames.h"

namespace kivrel {
namespace {

using testing_support::Blank;
using testing_support::Cell;

class StabilityWindow : public testing_support::MainWindows {
protected:
    // "Start Analys...", then Ctrl+B in the output window; `act` works the
    // stability window, which must be closed at its end.
    void InStability(const std::function<void(TfrmStability*)>& act) {
        bool acted = false;
        WhenShown<TfrmAnalys>([&](TfrmAnalys* output) {
            WhenShown<TfrmStability>([&](TfrmStability* w) {
                EXPECT_EQ(w->parentWidget(), output);
                act(w);
                acted = true;
                EXPECT_FALSE(w->isVisible()) << "the stability window stayed open";
                if (w->isVisible())
                    w->reject();
            });
            auto* item = output->findChild<QAction*>("Stability1");
            EXPECT_TRUE(item && item->text() == "S&tability...");
            EXPECT_TRUE(item && item->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_B));
            EXPECT_TRUE(QTest::qWaitForWindowActive(output));
            QTest::keyClick(output, Qt::Key_B, Qt::ControlModifier);
            output->Close1->trigger();
        });
        frmMain->btnAnalys->click();
        EXPECT_TRUE(acted);
    }

    // A steel portal in kN and m with its gravity on a leaning column: one
    // bay of 6 m, a storey of 4 m, 20 kN, columns of 8000 cm4 bent as
    // cantilevers (a beam of 0.8 cm4), 500 kN leaning on the roof.
    void LeaningPortal() {
        Frame() = testing_support::MakeFrame({6}, {4}, {20});
        Units() = {units::Force::kN, units::Length::m};
        Properties().Modulus = ElasticModulus{200, units::Modulus::GPa};
        Properties().InertiaUnit = units::Length::cm;
        Properties().ColumnInertia.fill(8000);
        Properties().BeamInertia.fill(0.8);
        Described().stability.LeaningLoads[0] = 500;
    }

    void TearDown() override {
        Units() = {};
        testing_support::MainWindows::TearDown();
    }
};

TEST_F(StabilityWindow, ShowsTheStudiedCombinationAndFollowsTheChoice) {
    LeaningPortal();
    // Cantilever columns with the beam's little help: k = 24EI/h³ (1 + 6r)/(4 + 6r);
    // under 1.2D+1.0L+1.0W 1.2 × 500 kN lean on it.
    const double ei = 200e6 * 8000e-8, r = (0.8 / 6) / (8000.0 / 4);
    const double k = 24 * ei / 64 * (1 + 6 * r) / (4 + 6 * r);
    const double theta = 600 * (20 / k) / (20 * 4);
    char expected[32];
    std::snprintf(expected, sizeof expected, "%.4f", theta);
    InStability([&](TfrmStability* w) {
        EXPECT_EQ(w->windowTitle(), "Stability");
        EXPECT_EQ(w->objectName(), "frmStability");
        EXPECT_EQ(w->cbStabilityCombination->currentText(), "1.2D+1.0L+1.0W");
        EXPECT_EQ(w->cbStabilityCombination->count(), 6);
        QTableWidget& grid = *w->sgStability;
        ASSERT_EQ(grid.rowCount(), 1);
        ASSERT_EQ(grid.columnCount(), 9);
        EXPECT_EQ(grid.horizontalHeaderItem(2)->text(), "P (kN)");
        EXPECT_EQ(Cell(grid, 2, 0), "600.0");
        EXPECT_EQ(Cell(grid, 3, 0), "20.0");
        EXPECT_EQ(Cell(grid, 5, 0), expected);
        const std::string summary = w->lblStability->text().toStdString();
        EXPECT_EQ(summary.rfind("\u03b1_cr = ", 0), 0u) << summary;
        ASSERT_TRUE(w->pbStability->Table().has_value());
        EXPECT_FALSE(Blank(w->pbStability->grab().toImage()));

        // Wind from the right: θ stays positive; 0.9D gives 0.9 × 500 kN.
        w->cbStabilityCombination->setCurrentText("0.9D-1.0W");
        EXPECT_EQ(Cell(grid, 2, 0), "450.0");
        EXPECT_EQ(Cell(grid, 3, 0), "-20.0");
        std::snprintf(expected, sizeof expected, "%.4f", theta * 450 / 600);
        EXPECT_EQ(Cell(grid, 5, 0), expected);
        w->Close1->trigger();
    });
    EXPECT_TRUE(reports.empty()) << reports.front();
}

// The diagrams window draws a combination's second-order forces and
// deflected shape on request. P-Δ alone (the columns carry nothing but their overturning),
// so every moment grows by 1/(1 - P/(k h)).
TEST_F(StabilityWindow, DiagramsDrawTheSecondOrderForcesOfACombination) {
    LeaningPortal();
    const double ei = 200e6 * 8000e-8, r = (0.8 / 6) / (8000.0 / 4);
    const double k = 24 * ei / 64 * (1 + 6 * r) / (4 + 6 * r);
    char amplification[32];
    std::snprintf(amplification, sizeof amplification, "%.3f", 1 / (1 - 600 / (k * 4)));
    bool checked = false;
    WhenShown<TfrmAnalys>([&](TfrmAnalys* output) {
        WhenShown<TfrmDiagrams>([&](TfrmDiagrams* w) {
            w->cbMethod->setCurrentIndex(static_cast<int>(Method::Stiffness));
            w->cbCase->setCurrentText("W");
            EXPECT_FALSE(w->cbSecondOrder->isEnabled());
            w->cbCase->setCurrentText("1.2D+1.0L+1.0W");
            ASSERT_TRUE(w->cbSecondOrder->isEnabled());
            EXPECT_EQ(w->cbSecondOrder->text(), "Second order");
            const std::string first = w->lblStatus->text().toStdString();
            w->cbSecondOrder->setChecked(true);
            const std::string second = w->lblStatus->text().toStdString();
            EXPECT_NE(first, second);
            EXPECT_NE(second.find(", second order: largest bending moment "), std::string::npos)
                << second;
            EXPECT_NE(
                second.find(std::string("largest amplification of a moment ") + amplification),
                std::string::npos)
                << second;
            // Its deflected shape: the sway 20 kN / k, amplified.
            char roof[64];
            std::snprintf(roof, sizeof roof, "roof displacement %.3f mm",
                          20 / k / (1 - 600 / (k * 4)) * 1000);
            w->cbQuantity->setCurrentIndex(static_cast<int>(Quantity::Deflection));
            const std::string shape = w->lblStatus->text().toStdString();
            EXPECT_EQ(shape.rfind("Deflected shape of 1.2D+1.0L+1.0W to second order", 0), 0u)
                << shape;
            EXPECT_NE(shape.find(roof), std::string::npos) << shape;
            w->cbQuantity->setCurrentIndex(static_cast<int>(Quantity::Moment));
            // By a hand method there is no second order.
            w->cbMethod->setCurrentIndex(static_cast<int>(Method::Portal));
            EXPECT_FALSE(w->cbSecondOrder->isEnabled());
            EXPECT_EQ(w->lblStatus->text().toStdString().find("second order"), std::string::npos);
            w->cbSecondOrder->setChecked(false);
            checked = true;
            w->Close1->trigger();
        });
        output->Diagrams1->trigger();
        output->Close1->trigger();
    });
    frmMain->btnAnalys->click();
    EXPECT_TRUE(checked);
    EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(StabilityWindow, FrameWithoutSectionsShowsWhatIsMissing) {
    Frame() = testing_support::MakeFrame({6}, {4}, {1000});
    InStability([&](TfrmStability* w) {
        EXPECT_EQ(w->sgStability->rowCount(), 0);
        EXPECT_EQ(w->lblStability->text().toStdString(), kStabilityNeedsSections);
        EXPECT_FALSE(w->pbStability->Table().has_value());
        w->close();
    });
    EXPECT_TRUE(reports.empty()) << reports.front();
}

}  // namespace
}  // namespace kivrel
