// The modes window opened from the output window's View menu, on the
// offscreen platform; its modal windows are worked by timers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>

#include "forms/UAnalys.h"
#include "forms/ULoads.h"
#include "forms/UMain.h"
#include "forms/UModes.h"
#include "forms/WindowsFixture.h"
#include "loads/LoadTable.h"
#include "modes/Modes.h"
#include "support/Frames.h"

namespace kivrel {
namespace {

using testing_support::Blank;
using testing_support::Cell;

// Each test fills the frame, then works the modes window inside InModes, two windows deep: the
// main form's button opens the output window, whose menu item or key opens the modes window.
// Portal gives the frame the input that modes need; a test that skips it gets the window without
// results.
class ModesWindow : public testing_support::MainWindows {
protected:
    // Each handler is set up before the action that opens its window, because the action returns
    // after that window has closed. So the handler for the modes window is registered from within
    // the one for the output window.
    void InModes(const std::function<void(TfrmModes*)>& act, bool byKey = false) {
        // Shows that the modes window really came up. An ASSERT that fails in act leaves act
        // alone, so acted is still set and the window is still closed below.
        bool acted = false;
        WhenShown<TfrmAnalys>([&](TfrmAnalys* output) {
            WhenShown<TfrmModes>([&](TfrmModes* w) {
                EXPECT_EQ(w->parentWidget(), output);
                act(w);
                acted = true;
                // act may have closed the window itself; if not, it is rejected here so that the
                // modal call can end.
                if (w->isVisible())
                    w->reject();
            });
            if (byKey) {
                // The key has to reach an active window for its shortcut to fire.
                EXPECT_TRUE(QTest::qWaitForWindowActive(output));
                QTest::keyClick(output, Qt::Key_Y, Qt::ControlModifier);
            } else {
                output->findChild<QAction*>("Modes1")->trigger();
            }
            // Closes the output window too, otherwise the click on btnAnalys below would not
            // return.
            output->Close1->trigger();
        });
        frmMain->btnAnalys->click();
        EXPECT_TRUE(acted);
    }

    // A portal in kN and m: a bay of 6 m, a storey of 4 m, E 200 GPa,
    // columns and beam of 2e-4 m4, 600 kN of seismic weight.
    void Portal() {
        Frame() = testing_support::MakeFrame({6}, {4}, {50});
        Units() = {units::Force::kN, units::Length::m};
        Properties().Modulus = ElasticModulus{200, units::Modulus::GPa};
        Properties().InertiaUnit = units::Length::m;
        Properties().ColumnInertia.fill(2e-4);
        Properties().BeamInertia.fill(2e-4);
        loads::LoadGenerator g;
        g.seismic.weights[0] = 600;
        g.seismic.baseShear = 50;
        // With an exponent typed, the seismic force needs no period. A test about the period's
        // source has to reset it.
        g.seismic.exponent = 1;
        // Tests that change Described().loads through the arrow rely on this assignment, so they
        // call Portal first.
        Described().loads = g;
    }

    // Portal switches Units() to kN and m, so the default is put back before the base class tears
    // down.
    void TearDown() override {
        Units() = {};
        testing_support::MainWindows::TearDown();
    }
};

// The expected period comes from the closed formula for a fixed-base portal, independent of the
// code that computes the modes. Here ρ = 4/6, so k = 24 · 40000 / 64 · 5 / 8 = 9375 kN/m, and the
// period of 600 kN is about 0.51 s.
TEST_F(ModesWindow, TableShapeAndPeriodsOfThePortal) {
    Portal();
    // The portal's k = 24 E I / h³ (1 + 6ρ) / (4 + 6ρ), ρ = (Ib/L) / (Ic/h).
    const double rho = 4.0 / 6.0, k = 24 * 200e6 * 2e-4 / 64 * (1 + 6 * rho) / (4 + 6 * rho);
    // The weight in kN over gravity gives the mass in tonnes, which fits k in kN/m and yields
    // seconds.
    const double t = 2 * std::numbers::pi * std::sqrt(600 / kStandardGravity / k);
    char period[32];
    std::snprintf(period, sizeof period, "%.3f", t);
    InModes([&](TfrmModes* w) {
        EXPECT_EQ(w->windowTitle(), "Modes");
        EXPECT_EQ(w->objectName(), "frmModes");
        // One storey gives one mode, hence one row here and one item in cbMode below.
        ASSERT_EQ(w->sgModes->rowCount(), 1);
        EXPECT_EQ(Cell(*w->sgModes, 1, 0), period);
        EXPECT_EQ(Cell(*w->sgModes, 3, 0), "1.000");
        EXPECT_EQ(Cell(*w->sgModes, 5, 0), "1.000");
        // rfind with position 0 matches at the start alone, so this is a test for a prefix; what
        // follows the bracket is left open. With a single mode the Rayleigh period equals T1.
        EXPECT_EQ(w->lblPeriods->text().toStdString().rfind(
                      "T1 = " + std::string(period) + " s; Rayleigh " + period + " s (", 0),
                  0u)
            << w->lblPeriods->text().toStdString();
        EXPECT_EQ(w->cbMode->count(), 1);
        // The typed exponent gives the force without a period.
        EXPECT_TRUE(w->lblPeriodSource->text().isEmpty())
            << w->lblPeriodSource->text().toStdString();
        // Gives the drawing a definite size before it is grabbed.
        w->resize(800, 600);
        EXPECT_FALSE(Blank(w->pbModes->grab().toImage()));
        // No spectrum in the frame: the page says so.
        EXPECT_EQ(w->sgSpectrum->rowCount(), 0);
        EXPECT_TRUE(w->lblSpectrum->text().startsWith("The response spectrum needs a spectrum"));
        w->Close1->trigger();
    });
    // reports.front() is evaluated only if the check fails, so an empty list is never read.
    EXPECT_TRUE(reports.empty()) << reports.front();
}

// Opens the window by Ctrl+Y instead of the menu item. The rule line shows R 1 and Ie 1 although
// the test sets neither.
TEST_F(ModesWindow, SpectrumPage) {
    Portal();
    Described().spectrum.design = DesignSpectrum{1.0, 0.6, 6};
    InModes(
        [&](TfrmModes* w) {
            ASSERT_EQ(w->sgSpectrum->rowCount(), 1);
            EXPECT_EQ(w->lblRule->text().toStdString(), "CQC, 5% damping; R 1, Ie 1");
            EXPECT_TRUE(w->lblSpectrum->text().startsWith("Base shear "));
            // The static 50.0 kN is the base shear typed in Portal; the figure by the spectrum is
            // not checked.
            EXPECT_TRUE(
                w->lblSpectrum->text().contains("kN by the spectrum (CQC), 50.0 kN static"));
            // The page is brought to the front first, since a tab page that is not current may not
            // have been laid out yet.
            w->pcModes->setCurrentWidget(w->tsSpectrum);
            EXPECT_FALSE(Blank(w->pbSpectrum->grab().toImage()));
            w->close();
        },
        true);
    EXPECT_TRUE(reports.empty()) << reports.front();
}

// Without Portal there are neither weights nor section units. The window must still open, with
// empty lists, no drawing and a text naming both missing inputs, and without reporting an error.
TEST_F(ModesWindow, FrameWithoutWeightsShowsWhatIsMissing) {
    Frame() = testing_support::MakeFrame({6}, {4}, {1000});
    InModes([&](TfrmModes* w) {
        EXPECT_EQ(w->sgModes->rowCount(), 0);
        EXPECT_EQ(w->lblPeriods->text().toStdString(),
                  "The periods need the seismic weights (Frame, Lateral Loads..., Seismic) and "
                  "the sections in units (Frame, Sections...)");
        EXPECT_EQ(w->cbMode->count(), 0);
        EXPECT_FALSE(w->pbModes->HasDrawing());
        w->close();
    });
    EXPECT_TRUE(reports.empty()) << reports.front();
}

// "From the structure" in the loads dialog: the loads of the typed T1, and
// the line saying where T came from.
TEST_F(ModesWindow, LoadsDialogTakesThePeriodFromTheStructure) {
    Portal();
    // Four times Portal's weight doubles the period, from about 0.51 s to about 1.02 s, which is
    // past the 0.7 s asserted below.
    Described().loads->seismic.weights[0] = 2400;
    Described().loads->seismic.topForce = true;
    // A typed period that differs from T1, so that the result shows it was replaced.
    Described().loads->seismic.period = 0.5;
    // Taken after the loads are changed, since input is an object of its own.
    FrameInput input = CurrentFrameInput();
    const double t1 = ComputeModes(input).modes.front().period;
    ASSERT_GT(t1, 0.7);  // so that the roof force shows the period
    TfrmLoads dialog;
    // The dialog gets the structure before it opens, so T1 can be worked out when the radio button
    // is chosen.
    dialog.SetStructure(input);
    dialog.Open(Frame(), Described().loads, Units(), '.');
    dialog.rbPeriodStructure->setChecked(true);
    EXPECT_FALSE(dialog.edPeriod->isEnabled());
    char line[64];
    std::snprintf(line, sizeof line, "T = %.3f s from the structure (T1)", t1);
    EXPECT_EQ(dialog.lbMessage->text().toStdString(), line);
    dialog.btnOK->click();
    const loads::SeismicLoads& s = dialog.Result().seismic;
    EXPECT_TRUE(s.periodFromStructure);
    ASSERT_TRUE(s.period);
    // Compared exactly: the result keeps the full period, not the three decimals shown in the
    // message.
    EXPECT_EQ(*s.period, t1);
    loads::SeismicLoads typed = s;
    // With the flag off, the same number counts as a typed period. The roof force is then 0.07 · T
    // · V, about 0.07 · 1.02 · 50 = 3.6 kN.
    typed.periodFromStructure = false;
    EXPECT_EQ(loads::SeismicForces(typed, Frame()).topForce, 0.07 * t1 * 50);
    EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(ModesWindow, SaysWhereTheSeismicPeriodCameFrom) {
    Portal();
    // Without the typed exponent the force depends on the period, so the window has a source to
    // name.
    Described().loads->seismic.exponent.reset();
    Described().loads->seismic.periodFromStructure = true;
    FrameInput input = CurrentFrameInput();
    // Fills in the period in input; the loads are then copied back so that the window opened below
    // finds it resolved.
    ResolveStructurePeriod(input);
    Described().loads = input.loads;
    char line[96];
    std::snprintf(line, sizeof line,
                  "The seismic force's period: T = %.3f s from the structure (T1)",
                  ComputeModes(input).modes.front().period);
    InModes([&](TfrmModes* w) {
        EXPECT_EQ(w->lblPeriodSource->text().toStdString(), line);
        w->close();
    });
    EXPECT_TRUE(reports.empty()) << reports.front();
}

// Checks the menu entry in the open output window, then the names of the child widgets on a modes
// window that is never shown.
TEST_F(ModesWindow, MenuItem) {
    bool checked = false;
    WhenShown<TfrmAnalys>([&](TfrmAnalys* output) {
        const auto* modes = output->findChild<QAction*>("Modes1");
        ASSERT_NE(modes, nullptr);
        EXPECT_EQ(modes->text().toStdString(), "&Modes...");
        EXPECT_EQ(modes->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));
        EXPECT_EQ(output->View1->actions().back(), modes);
        // Set after the checks, so an ASSERT that leaves the handler early is also noticed after
        // the click.
        checked = true;
        output->close();
    });
    frmMain->btnAnalys->click();
    EXPECT_TRUE(checked);
    TfrmModes w;
    // findChild looks widgets up by object name, so a renamed or unnamed widget fails here with
    // its name in the message.
    for (const char* name : {"sgModes", "cbMode", "pbModes", "lblPeriods", "tsSpectrum",
                             "pbSpectrum", "sgSpectrum", "lblSpectrum"})
        EXPECT_NE(w.findChild<QWidget*>(name), nullptr) << name;
}

}  // namespace
}  // namespace kivrel
