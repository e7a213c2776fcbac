// The units and sections dialogs driven as the user drives them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <string>

#include "forms/QtStringTable.h"
#include "forms/UAnalys.h"
#include "forms/UF.h"
#include "forms/USections.h"
#include "forms/UUnits.h"
#include "forms/UnitSettings.h"
#include "frame/FrameFile.h"
#include "runtime/FileBytes.h"
#include "tests/forms/WindowsFixture.h"

namespace kivrel {
namespace {

using testing_support::MainWindows;

// WhenShown merely starts a timer that waits for the modal window, so it must be called before the
// trigger or click that opens the dialog. That call returns after the dialog has closed, and the
// checks can then follow it directly.
class UnitsDialogs : public MainWindows {
protected:
    // Chooses force and length in the units dialog and presses OK.
    void ChooseUnits(const char* force, const char* length, bool convert, bool asDefault = false) {
        WhenShown<TfrmUnits>([=](TfrmUnits* d) {
            d->cbForce->setCurrentText(force);
            d->cbLength->setCurrentText(length);
            d->cbConvert->setChecked(convert);
            d->cbDefault->setChecked(asDefault);
            d->btnOK->click();
        });
        frmMain->Units1->trigger();
    }

    std::string ForcesHeading() {
        std::string heading;
        // Capturing `heading` by reference works because the click below does not return until the
        // dialog is closed, so the text is filled in before it is returned.
        WhenShown<TfrmF>([&](TfrmF* d) {
            // Cells are addressed column first, then row: this is the second column of the heading
            // row.
            heading = QtStringTable(*d->sgF).Cell(1, 0);
            d->reject();
        });
        frmMain->btnF->click();
        return heading;
    }

    QTemporaryDir dir;
};

TEST_F(UnitsDialogs, ConvertedTheFrameStaysTheSameFrame) {
    ChooseUnits("kip", "ft", true);
    EXPECT_EQ(Units(), (units::FrameUnits{units::Force::kip, units::Length::ft}));
    // A foot is 0.3048 m, so the 4 m bay becomes about 13.123 ft and the 3 m storey about 9.843
    // ft.
    EXPECT_DOUBLE_EQ(Frame().SpaceX[0], 4 / 0.3048);
    EXPECT_DOUBLE_EQ(Frame().SpaceY[4], 3 / 0.3048);
    EXPECT_DOUBLE_EQ(Frame().ForceX[0], 1.0 / 0.45359237);  // 1000 kg in kips
    EXPECT_EQ(frmMain->Label5->text(), "ft");
    EXPECT_EQ(frmMain->Label6->text(), "ft");
    // The expected text goes through the program's own formatting, so the check holds whichever
    // decimal separator is in use.
    EXPECT_EQ(frmMain->edX->text().toStdString(), SpacingText(4 / 0.3048, DecimalSeparator()));
    EXPECT_EQ(ForcesHeading(), "Forces (UNIT = kip)");
    EXPECT_TRUE(reports.empty());
}

TEST_F(UnitsDialogs, NotConvertedTheNumbersStayAndChangeTheirMeaning) {
    ChooseUnits("kN", "m", false);
    EXPECT_EQ(Units().force, units::Force::kN);
    // Compared exactly, because no arithmetic may touch the numbers: the 4 stays 4, and the 1000
    // that meant kg now means kN.
    EXPECT_EQ(Frame().SpaceX[0], 4.0);
    EXPECT_EQ(Frame().ForceX[0], 1000.0);
    EXPECT_EQ(frmMain->Label5->text(), "m");
    EXPECT_EQ(ForcesHeading(), "Forces (UNIT = kN)");
    // The output window's caption follows.
    WhenShown<TfrmAnalys>([](TfrmAnalys* w) {
        EXPECT_EQ(w->windowTitle(), "Analysis Output Result (UNITS = kN-m)");
        w->close();
    });
    frmMain->btnAnalys->click();
}

TEST_F(UnitsDialogs, DefaultUnitsKeepEveryTextAsItWas) {
    EXPECT_EQ(frmMain->Label5->text(), "m");
    EXPECT_EQ(ForcesHeading(), "Forces (UNIT = Kg)");
    WhenShown<TfrmAnalys>([](TfrmAnalys* w) {
        EXPECT_EQ(w->windowTitle(), "Analysis Output Result (UNITS = Kg-m)");
        w->close();
    });
    frmMain->btnAnalys->click();
}

TEST_F(UnitsDialogs, OkMarksAFileBackedFrameChangedAndCancelChangesNothing) {
    const QString path = dir.filePath("office.kivrel");
    // With no units line the file is read in kg and m, which the IsDefault check below relies on.
    SaveFileBytes(path.toStdString(), "columns 3\nstoreys 2\nbays 6 4\nheights 3.5 4\n");
    ASSERT_TRUE(frmMain->OpenFrameFile(path));
    EXPECT_EQ(frmMain->windowTitle(), "office.kivrel - KIVREL");
    // A unit picked in the combo box must stay inside the dialog until OK; after Cancel neither
    // the units nor the title's change mark may differ.
    WhenShown<TfrmUnits>([](TfrmUnits* d) {
        d->cbForce->setCurrentText("kN");
        d->btnCancel->click();
    });
    frmMain->Units1->trigger();
    EXPECT_TRUE(Units().IsDefault());
    EXPECT_EQ(frmMain->windowTitle(), "office.kivrel - KIVREL");
    ChooseUnits("kN", "m", true);
    EXPECT_EQ(frmMain->windowTitle(), "*office.kivrel - KIVREL");
    // Saving goes straight back to the opened path without a file dialog, so none is awaited here.
    frmMain->SaveFrame1->trigger();
    const FrameInput saved = ParseFrameFile(testing_support::ReadBytes(path), "office");
    EXPECT_EQ(saved.units, (units::FrameUnits{units::Force::kN, units::Length::m}));
    // The file gives no forces, so they start at 1000 kg: 1000 × 9.80665 N = 9.80665 kN after
    // conversion.
    EXPECT_DOUBLE_EQ(saved.frame.ForceX[0], 9.80665);
    // A file in other units brings its labels.
    SaveFileBytes(path.toStdString(), "units lb in\ncolumns 2\nstoreys 1\nbays 144\nheights 120\n");
    ASSERT_TRUE(frmMain->OpenFrameFile(path));
    EXPECT_EQ(frmMain->Label5->text(), "in");
}

TEST_F(UnitsDialogs, UseForNewFramesIsKeptInTheSettings) {
    // The fixture clears the settings before the test, so the stored pair read back can only come
    // from this OK with the default box ticked.
    ChooseUnits("kN", "ft", true, true);
    EXPECT_EQ(StoredDefaultUnits(), (units::FrameUnits{units::Force::kN, units::Length::ft}));
}

// Without the fixture's windows: the program started after the choice.
TEST(StartUpUnits, NewFramesComeInTheStoredUnitsWithRoundValues) {
    Described() = FrameInput{};
    // The choice has to be stored before the windows are built, since the new frame takes its
    // units at that point.
    StoreDefaultUnits({units::Force::kip, units::Length::ft});
    {
        // The inner scope destroys the windows before the shared frame is reset below; frmMain is
        // used only while they exist.
        Windows windows;
        EXPECT_EQ(Units(), (units::FrameUnits{units::Force::kip, units::Length::ft}));
        EXPECT_EQ(frmMain->edX->text(), "12");
        EXPECT_EQ(frmMain->edY->text(), "10");
        EXPECT_EQ(frmMain->Label5->text(), "ft");
        // Round values of the unit system are expected, not converted ones: 2 kip where 1000 kg
        // would give about 2.205, and 12 ft where 4 m would give about 13.123.
        for (int k = 0; k < MaxCount; ++k)
            EXPECT_EQ(Frame().ForceX[static_cast<std::size_t>(k)], 2.0);
        EXPECT_EQ(Frame().SpaceX[2], 12.0);
        EXPECT_EQ(Frame().SpaceY[4], 10.0);
    }
    // No fixture tidies up after this test, so it removes the stored units and resets the shared
    // frame itself, or later tests could start in kip and ft.
    QSettings("kivrel", "kivrel").remove("units");
    Described() = FrameInput{};
}

class SectionsDialog : public UnitsDialogs {
protected:
    // Enters valid inertias for all five levels but does not press OK, so a caller can still spoil
    // a cell or change another field. An empty `modulus` leaves that field blank.
    void Fill(TfrmSections* d, const char* modulus, const char* inertiaUnit, const char* areaUnit) {
        d->edModulus->setText(modulus);
        d->cbModulusUnit->setCurrentText("GPa");
        d->cbInertiaUnit->setCurrentText(inertiaUnit);
        d->cbAreaUnit->setCurrentText(areaUnit);
        QtStringTable columns(*d->sgColumnInertia), beams(*d->sgBeamInertia);
        // Row 0 holds the headings, so level s sits in row s.
        for (int s = 1; s <= 5; ++s) {
            columns.SetCell(1, s, "8000");
            beams.SetCell(1, s, "20000");
        }
    }
};

TEST_F(SectionsDialog, OpensWithTheFramesValuesAndStoresThemOnOk) {
    WhenShown<TfrmSections>([this](TfrmSections* d) {
        EXPECT_EQ(d->windowTitle(), "Sections");
        EXPECT_EQ(d->cbInertiaUnit->currentText(), "relative");
        EXPECT_EQ(d->edDriftLimit->text(), "400");
        QtStringTable columns(*d->sgColumnInertia), areas(*d->sgColumnAreas);
        // Five levels and the heading row.
        EXPECT_EQ(columns.RowCount(), 6);
        EXPECT_EQ(columns.Cell(1, 3), "1");
        EXPECT_EQ(areas.RowCount(), 5);
        // Fill overwrites the cells, so the opening values have to be checked before it.
        Fill(d, "200", "cm4", "relative");
        d->edDriftLimit->setText("500");
        d->btnOK->click();
    });
    frmMain->Sections1->trigger();
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(Properties().InertiaUnit, units::Length::cm);
    EXPECT_EQ(Properties().Modulus, (ElasticModulus{200, units::Modulus::GPa}));
    // Index 4 is the fifth level, entered in row 5 of the table.
    EXPECT_EQ(Properties().BeamInertia[4], 20000.0);
    EXPECT_EQ(Properties().DriftLimit, 500.0);
    const std::string text = FrameFileText(CurrentFrameInput());
    EXPECT_NE(text.find("column-inertia 8000 8000 8000 8000 8000 cm4\n"), std::string::npos);
    EXPECT_NE(text.find("elastic-modulus 200 GPa\n"), std::string::npos);
    // Opened again, the dialog shows the units the values were given in.
    WhenShown<TfrmSections>([](TfrmSections* d) {
        EXPECT_EQ(d->cbInertiaUnit->currentText(), "cm4");
        EXPECT_EQ(d->edModulus->text(), "200");
        EXPECT_EQ(QtStringTable(*d->sgBeamInertia).Cell(1, 1), "20000");
        d->btnCancel->click();
    });
    frmMain->Sections1->trigger();
}

TEST_F(SectionsDialog, ABadValueIsReportedKeepsTheDialogOpenAndStoresNothing) {
    struct Case {
        const char* modulus;
        const char* inertiaUnit;
        const char* areaUnit;
        const char* cell;  // written into the beams' second level
        const char* message;
    };
    // The first two cases spoil a single cell. The next two have valid cells but a combination of
    // units that lacks something it depends on, and the last gives a modulus that is a number but
    // out of range.
    const Case cases[] = {
        {"200", "cm4", "relative", "x",
         "Beam inertia, level 2: 'x' is not a valid floating point value."},
        {"200", "cm4", "relative", "-5", "Beam inertia, level 2: -5 is not greater than 0."},
        {"", "cm4", "relative", "1", "The second moments of area in cm4 need the elastic modulus."},
        {"", "relative", "cm2", "1",
         "The column areas in cm2 need the second moments of area in units too."},
        {"0", "m4", "relative", "1", "Elastic modulus: 0 is not greater than 0."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // All cases share one fixture, so earlier messages must go before the exact comparison
        // below.
        reports.clear();
        WhenShown<TfrmSections>([&](TfrmSections* d) {
            Fill(d, c.modulus, c.inertiaUnit, c.areaUnit);
            // Must follow Fill, which writes 20000 into this same cell.
            QtStringTable(*d->sgBeamInertia).SetCell(1, 2, c.cell);
            d->btnOK->click();
            EXPECT_TRUE(d->isVisible());
            // The refused OK leaves the dialog running, so it has to be cancelled for the trigger
            // below to return.
            d->btnCancel->click();
        });
        frmMain->Sections1->trigger();
        EXPECT_EQ(reports, std::vector<std::string>{c.message});
        // The valid entries, such as the 8000 column inertias, must not be stored either. This
        // also means the next case opens on default values.
        EXPECT_EQ(Properties(), MemberProperties{});
    }
}

}  // namespace
}  // namespace kivrel
