// The lateral-loads dialog as the user drives it from the main window.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "WindowsFixture.h"
#include "forms/EditGrid.h"
#include "forms/QtStringTable.h"
#include "forms/UF.h"
#include "forms/ULoads.h"
#include "runtime/Conversions.h"

namespace kivrel {
namespace {

using testing_support::MainWindows;

// Drives the lateral loads dialog from the menu and checks the forces it generates, the settings
// it keeps and the messages it gives. WithDialog queues a test's steps and opens the dialog, and
// ForcesGrid opens the forces dialog afterwards to read the result as a user would see it. The
// table of bad values starts from a complete seismic or wind input and spoils one part of it, and
// the same test then runs on each entry. Numbers are typed and compared with the user's decimal
// separator where they have decimals.
class LoadsWindow : public MainWindows {
protected:
    void SetUp() override {
        MainWindows::SetUp();
        // Comes after the base SetUp, so that it replaces whatever that left there. The dialog
        // then opens with no stored generator settings, which the checks after Cancel rely on.
        Described() = FrameInput{};
    }

    // Opens the dialog from the menu and runs `act` on it once shown.
    void WithDialog(const std::function<void(TfrmLoads*)>& act) {
        // Queued before the trigger, which returns only when `act` has closed the dialog; an `act`
        // that leaves it open would hold up the test.
        WhenShown<TfrmLoads>([act](TfrmLoads* dialog) { act(dialog); });
        frmMain->Loads1->trigger();
    }

    // The forces the forces dialog's grid shows, from the roof.
    std::vector<std::string> ForcesGrid() {
        // Filled through a reference from inside the dialog. That is sound because the click below
        // returns only after the steps have run.
        std::vector<std::string> texts;
        WhenShown<TfrmF>([&texts](TfrmF* dialog) {
            QtStringTable sgF(*dialog->sgF);
            for (int i = 1; i < sgF.RowCount(); ++i)
                texts.push_back(sgF.Cell(1, i));
            // Rejected so that looking at the forces does not store them.
            dialog->reject();
        });
        frmMain->btnF->click();
        return texts;
    }
};

// Writes only as many rows as there are weights, from level 1, the roof, downwards. Rows beyond
// them keep their text, so {"1", "x"} spoils level 2 and leaves the rest as they were.
void SetWeights(TfrmLoads* d, const std::vector<std::string>& weights) {
    QtStringTable grid(*d->sgWeights);
    for (std::size_t i = 0; i < weights.size(); ++i)
        grid.SetCell(1, static_cast<int>(i) + 1, weights[i]);
}

// The start-up frame: five storeys of 3 m, levels at 15, 12, 9, 6 and 3 m.
TEST_F(LoadsWindow, SeismicOkFillsTheForcesDialog) {
    const char sep = DecimalSeparator();
    WithDialog([sep](TfrmLoads* d) {
        EXPECT_EQ(d->windowTitle(), "Lateral Loads");
        EXPECT_TRUE(d->isModal());
        EXPECT_EQ(d->tcLoads->currentWidget(), d->tsSeismic);
        EXPECT_EQ(d->sgWeights->rowCount(), 5);
        // Equal weights and an exponent of 1 make each force proportional to its height, and the
        // heights add up to 15 + 12 + 9 + 6 + 3 = 45.
        SetWeights(d, {"1", "1", "1", "1", "1"});
        d->rbBaseShear->setChecked(true);
        d->edBaseShear->setText("100");
        d->rbExponent->setChecked(true);
        d->edExponent->setText("1");
        // The table follows the values: w h = 15, so 100 * 15/45 at the roof.
        QtStringTable table(*d->sgLoads);
        EXPECT_EQ(table.RowCount(), 6);
        EXPECT_EQ(table.Cell(1, 1), "15");
        EXPECT_EQ(table.Cell(5, 1), FormatFixed3(100.0 * 15 / 45, sep));
        // The last column of the bottom storey holds the whole base shear: the five level forces
        // add up to 100.
        EXPECT_EQ(table.Cell(6, 5), FormatFixed3(100, sep));
        d->btnOK->click();
    });
    EXPECT_TRUE(reports.empty());
    // The table above is rounded to three decimals, but the forces dialog has to show the
    // unrounded numbers, so these are formatted with FloatToStr.
    std::vector<std::string> expected;
    for (double h : {15.0, 12.0, 9.0, 6.0, 3.0})
        expected.push_back(FloatToStr(100 * h / 45, sep));
    EXPECT_EQ(ForcesGrid(), expected);
    // Checked with ASSERT because the next line reads through the optional.
    ASSERT_TRUE(Described().loads.has_value());
    EXPECT_EQ(*Described().loads->seismic.baseShear, 100);
    // Reopened, it shows what OK kept.
    WithDialog([](TfrmLoads* d) {
        EXPECT_EQ(d->edBaseShear->text(), "100");
        EXPECT_TRUE(d->rbExponent->isChecked());
        d->btnCancel->click();
    });
}

TEST_F(LoadsWindow, WindOkAndCancel) {
    const char sep = DecimalSeparator();
    // 1.2 written with the user's separator, since the edit converts its text by that separator.
    const std::string text = std::string("1") + sep + "2";
    WithDialog([&text](TfrmLoads* d) {
        d->tcLoads->setCurrentWidget(d->tsWind);
        d->rbUniform->setChecked(true);
        d->edPressure->setText(QString::fromStdString(text));
        d->edTributary->setText("5");
        d->edParapet->setText("0");
        d->btnCancel->click();
    });
    // Cancel changed nothing.
    EXPECT_FALSE(Described().loads.has_value());
    EXPECT_EQ(ForcesGrid(), std::vector<std::string>(5, "1000"));
    // The uniform pressure and the parapet are not set this time, so the expected forces also show
    // that the dialog opens with uniform pressure and no parapet height after a Cancel.
    WithDialog([&text](TfrmLoads* d) {
        d->tcLoads->setCurrentWidget(d->tsWind);
        d->edPressure->setText(QString::fromStdString(text));
        d->edTributary->setText("5");
        d->btnOK->click();
    });
    // b p times 1.5 m at the roof, 3 m at every other level.
    std::vector<std::string> expected = {FloatToStr(5 * 1.2 * 1.5, sep)};
    // The width 5 times the pressure 1.2 gives 6 per metre of height: 9 at the roof for half a
    // storey and 18 at each of the other four levels.
    for (int i = 0; i < 4; ++i)
        expected.push_back(FloatToStr(5 * 1.2 * 3, sep));
    EXPECT_EQ(ForcesGrid(), expected);
    EXPECT_EQ(Described().loads->kind, loads::Kind::Wind);
}

struct BadValue {
    const char* name;
    // Run while the dialog is open; it has to leave the input with the one mistake that `message`
    // describes.
    std::function<void(TfrmLoads*)> set;
    const char* message;
};

// A seismic input that reads in full, with the exponent taken from the period. A case applied on
// top of it then fails for its own mistake alone.
void GoodSeismic(TfrmLoads* d) {
    SetWeights(d, {"1", "1", "1", "1", "1"});
    d->rbBaseShear->setChecked(true);
    d->edBaseShear->setText("100");
    d->rbPeriod->setChecked(true);
    d->edPeriod->setText("1");
}

// The wind counterpart of GoodSeismic. Column 1 of the profile holds the heights and column 2 the
// pressures, so the points are 1 at height 0 and 2 at height 10.
void GoodWind(TfrmLoads* d) {
    d->tcLoads->setCurrentWidget(d->tsWind);
    d->rbProfile->setChecked(true);
    QtStringTable p(*d->sgProfile);
    p.SetCell(1, 1, "0");
    p.SetCell(2, 1, "1");
    p.SetCell(1, 2, "10");
    p.SetCell(2, 2, "2");
    d->edTributary->setText("5");
}

// The messages are compared in full, so a change of wording in the dialog has to be made here too.
// The names become test names and may hold only letters and digits.
const BadValue kBadValues[] = {
    {"WeightNotANumber",
     [](TfrmLoads* d) {
         GoodSeismic(d), SetWeights(d, {"1", "x"});
     },
     "the seismic weight of level 2: 'x' is not a valid floating point value."},
    {"NegativeWeight",
     [](TfrmLoads* d) {
         GoodSeismic(d), SetWeights(d, {"1", "1", "-3"});
     },
     "the seismic weight of level 3 must not be negative, not -3."},
    {"AllWeightsZero",
     [](TfrmLoads* d) {
         GoodSeismic(d), SetWeights(d, {"0", "0", "0", "0", "0"});
     },
     "the seismic weights are all zero."},
    {"BaseShearEmpty", [](TfrmLoads* d) { GoodSeismic(d), d->edBaseShear->clear(); },
     "the base shear V: '' is not a valid floating point value."},
    {"ZeroCoefficient",
     [](TfrmLoads* d) {
         // The radio button has to change as well, because GoodSeismic selects the base shear and
         // the coefficient would otherwise not be the value in use.
         GoodSeismic(d), d->rbCoefficient->setChecked(true), d->edCoefficient->setText("0");
     },
     "the coefficient C_s must be positive, not 0."},
    {"NegativeExponent",
     [](TfrmLoads* d) {
         GoodSeismic(d), d->rbExponent->setChecked(true), d->edExponent->setText("-1");
     },
     "the exponent k must be positive, not -1."},
    {"RoofForceWithoutPeriod",
     [](TfrmLoads* d) {
         // With the exponent typed in, the period is not needed for it. Ticking the roof force
         // makes it needed again, and so the emptied edit is reported.
         GoodSeismic(d), d->rbExponent->setChecked(true), d->edExponent->setText("1"),
             d->cbTopForce->setChecked(true), d->edPeriod->clear();
     },
     "the period T: '' is not a valid floating point value."},
    {"ShareAboveOne", [](TfrmLoads* d) { GoodSeismic(d), d->edShare->setText("2"); },
     "the frame's share s must be above 0 and at most 1, not 2."},
    {"ProfileNotIncreasing",
     [](TfrmLoads* d) { GoodWind(d), QtStringTable(*d->sgProfile).SetCell(1, 2, "0"); },
     "the heights of the wind profile must increase: point 2 is at 0, after 0."},
    {"ProfilePointHalfGiven",
     [](TfrmLoads* d) { GoodWind(d), QtStringTable(*d->sgProfile).SetCell(1, 3, "12"); },
     "point 3 of the wind profile, pressure: '' is not a valid floating point value."},
    {"ProfileWithoutPoint",
     [](TfrmLoads* d) {
         // Both cells of both points are emptied. A row with neither value counts as no point,
         // unlike a row with only a height, which is reported as half given.
         GoodWind(d);
         QtStringTable p(*d->sgProfile);
         for (int i = 1; i <= 2; ++i)
             p.SetCell(1, i, ""), p.SetCell(2, i, "");
     },
     "the wind profile has no point."},
    {"TributaryMissing", [](TfrmLoads* d) { GoodWind(d), d->edTributary->clear(); },
     "the tributary width b is missing."},
    {"NegativeParapet", [](TfrmLoads* d) { GoodWind(d), d->edParapet->setText("-1"); },
     "the parapet height must not be negative, not -1."},
};

class LoadsBadValue : public LoadsWindow, public ::testing::WithParamInterface<BadValue> {};

TEST_P(LoadsBadValue, ShowsItsMessageAndStaysOpen) {
    WithDialog([this](TfrmLoads* d) {
        // Setting the values is enough to bring up the message, before any button is pressed.
        GetParam().set(d);
        // Shown while typing, beside the emptied table.
        EXPECT_EQ(d->lbMessage->text().toStdString(), GetParam().message);
        EXPECT_EQ(d->sgLoads->rowCount(), 0);
        d->btnOK->click();
        EXPECT_TRUE(d->isVisible());
        // The list has exactly one entry: typing showed the message only in the label, and OK
        // reported it once.
        EXPECT_EQ(reports, std::vector<std::string>{GetParam().message});
        d->btnCancel->click();
    });
    EXPECT_FALSE(Described().loads.has_value());
    // The start-up force at the roof, which shows that the refused input reached neither the
    // settings nor the frame.
    EXPECT_EQ(Frame().ForceX[0], 1000);
}

INSTANTIATE_TEST_SUITE_P(Loads, LoadsBadValue, ::testing::ValuesIn(kBadValues),
                         [](const auto& info) { return std::string(info.param.name); });

// The wind page in kN and m: its table headed as a wind table while nothing
// reads yet, and every caption whole, clear of its edit, the edits on the page.
TEST_F(LoadsWindow, WindPageHasItsOwnHeadingsAndCaptionsThatFit) {
    // Set before the dialog opens, so that its headings and captions are made with these units.
    Units() = {units::Force::kN, units::Length::m};
    WithDialog([](TfrmLoads* d) {
        d->tcLoads->setCurrentWidget(d->tsWind);
        // An empty pressure keeps the table without results, so the headings checked below cannot
        // come from a computed load.
        d->edPressure->clear();
        // Lets pending layout work finish before widths and positions are measured.
        QApplication::processEvents();
        ASSERT_EQ(d->sgLoads->columnCount(), 6);
        EXPECT_EQ(d->sgLoads->horizontalHeaderItem(0)->text(), "Bottom (m)");
        EXPECT_EQ(d->sgLoads->horizontalHeaderItem(2)->text(), "Pressure (kN/m2)");
        EXPECT_EQ(d->sgLoads->horizontalHeaderItem(5)->text(), "Moment (kNm)");
        EXPECT_FALSE(d->lbMessage->text().isEmpty());
        EXPECT_EQ(d->rbUniform->text(), "&Uniform pressure p (kN/m2)");
        // Each caption with the edit beside it; the profile's caption has none, so its null skips
        // the checks of the edit.
        const std::pair<QWidget*, QLineEdit*> rows[] = {{d->rbUniform, d->edPressure},
                                                        {d->lbTributary, d->edTributary},
                                                        {d->lbParapet, d->edParapet},
                                                        {d->rbProfile, nullptr}};
        for (const auto& [caption, edit] : rows) {
            SCOPED_TRACE(caption->objectName().toStdString());
            // A caption narrower than its size hint would be cut off.
            EXPECT_GE(caption->width(), caption->sizeHint().width());
            if (!edit)
                continue;
            EXPECT_LT(caption->geometry().right(), edit->x());
            EXPECT_LE(edit->geometry().right(), d->tsWind->width());
            EXPECT_GE(edit->width(), 60);
        }
        d->reject();
    });
    // Puts the default units back, so that kN and m do not outlast this test.
    Units() = {};
}

TEST_F(LoadsWindow, OpensWithTheFilesGeneratorAndMarksItChanged) {
    QTemporaryDir folder;
    const QString path = folder.filePath("wind.kivrel");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The forces 1 and 2 are deliberately not what the generator gives, so the test can tell which
    // of the two is in the frame.
    file.write(
        "columns 2\nstoreys 2\nbays 6\nheights 4 4\nforces 1 2\n"
        "load-generator wind\nwind-profile 0 0.5 8 0.75\ntributary-width 3\n");
    // Closed before the program opens the file, so that all of the text has been written out.
    file.close();
    ASSERT_TRUE(frmMain->OpenFrameFile(path));
    // Opening alone does not mark the file as changed, even though its forces differ from the
    // generated ones.
    EXPECT_EQ(frmMain->windowTitle(), "wind.kivrel - KIVREL");
    const char sep = DecimalSeparator();
    WithDialog([sep](TfrmLoads* d) {
        EXPECT_EQ(d->tcLoads->currentWidget(), d->tsWind);
        EXPECT_TRUE(d->rbProfile->isChecked());
        QtStringTable p(*d->sgProfile);
        EXPECT_EQ(p.Cell(1, 2), "8");
        EXPECT_EQ(p.Cell(2, 2), FloatToStr(0.75, sep));
        EXPECT_EQ(d->edTributary->text(), "3");
        EXPECT_EQ(d->sgLoads->rowCount(), 2);
        // Nothing was edited, but OK still generates the forces and so changes the frame.
        d->btnOK->click();
    });
    // The forces of the file give way to the generated ones: the roof's band, 6 to 8 m,
    // averages (0.6875 + 0.75)/2.
    EXPECT_EQ(Frame().ForceX[0], 3 * 2 * (0.6875 + 0.75) / 2);
    EXPECT_EQ(frmMain->windowTitle(), "*wind.kivrel - KIVREL");
}

TEST_F(LoadsWindow, PasteGoesDownTheCurrentColumnOfTheProfile) {
    WithDialog([](TfrmLoads* d) {
        d->tcLoads->setCurrentWidget(d->tsWind);
        d->rbProfile->setChecked(true);
        d->sgProfile->setFocus();
        // Row 0, column 1 in Qt's count is cell (2, 1) of the table, the pressure of the first
        // point.
        d->sgProfile->setCurrentCell(0, 1);
        QGuiApplication::clipboard()->setText("1\n1.5\n");
        EXPECT_EQ(d->sgProfile->PasteClipboard(), 0u);
        QtStringTable p(*d->sgProfile);
        EXPECT_EQ(p.Cell(2, 1), "1");
        EXPECT_EQ(p.Cell(2, 2), "1.5");
        // The height beside the first pasted value stays empty, so the paste kept to the current
        // column.
        EXPECT_EQ(p.Cell(1, 1), "");
        d->btnCancel->click();
    });
}

}  // namespace
}  // namespace kivrel
