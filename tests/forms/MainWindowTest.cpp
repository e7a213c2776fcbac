// The main window driven as the user drives it, on the offscreen platform;
// modal windows are worked by timers.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "WindowsFixture.h"
#include "forms/AppIcon.h"
#include "forms/ErrorReport.h"
#include "forms/QtStringTable.h"
#include "forms/Startup.h"
#include "forms/UAnalys.h"
#include "forms/UF.h"
#include "forms/UGrid.h"
#include "forms/UMain.h"
#include "runtime/Errors.h"
#include "support/Frames.h"

namespace kivrel {
namespace {

using testing_support::Child;
using testing_support::ReadBytes;
using testing_support::TypeFileName;
using Windows = testing_support::MainWindows;

// Positions in the parent's client area: for the window, the area below its menu bar.
struct Placement {
    // The object name, by which the test finds the control in the window.
    const char* name;
    const char* parent;
    QRect geometry;  // for labels only the position: they size themselves
    // For edits and spin boxes this is the text they start with, as CaptionOf() reads it.
    const char* caption;
};

// The start-up layout at a client area of 689 by 497. Positions are relative to the named parent,
// so moving a group box does not change the rows of the controls inside it.
const Placement kMainControls[] = {
    {"GroupBox1", "ClientArea", {8, 8, 129, 185}, "Grid Data"},
    {"Label1", "GroupBox1", {8, 24, 0, 0}, "Dir X"},
    {"Label2", "GroupBox1", {8, 52, 0, 0}, "Dir Y"},
    {"Label3", "GroupBox1", {8, 80, 0, 0}, "Space X"},
    {"Label4", "GroupBox1", {8, 107, 0, 0}, "Space Y"},
    {"Label5", "GroupBox1", {109, 79, 0, 0}, "m"},
    {"Label6", "GroupBox1", {109, 105, 0, 0}, "m"},
    {"seX", "GroupBox1", {56, 19, 49, 22}, "4"},
    {"seY", "GroupBox1", {56, 47, 49, 22}, "5"},
    {"edX", "GroupBox1", {56, 77, 49, 21}, "4"},
    {"edY", "GroupBox1", {56, 104, 49, 21}, "3"},
    {"btnGrid", "GroupBox1", {26, 144, 76, 25}, "Edit Grid..."},
    {"GroupBox2", "ClientArea", {8, 200, 129, 89}, "Define Lateral Forces"},
    {"btnF", "GroupBox2", {24, 34, 75, 25}, "Fx..."},
    {"btnAnalys", "ClientArea", {16, 304, 113, 33}, "Start Analys..."},
    {"GroupBox3", "ClientArea", {144, 8, 536, 481}, "Preview"},
    {"pbPreview", "GroupBox3", {8, 16, 520, 457}, ""},
};

// Lets one table check every kind of control. A widget of no listed kind gives an empty string,
// which is what the row of pbPreview expects.
QString CaptionOf(const QWidget* w) {
    if (auto* box = qobject_cast<const QGroupBox*>(w))
        return box->title();
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(w))
        return edit->text();
    if (auto* spin = qobject_cast<const QSpinBox*>(w))
        return spin->text();
    return QString();
}

TEST_F(Windows, StartUpWindowAndFrame) {
    EXPECT_EQ(frmMain->windowTitle(), "KIVREL");
    // The menu bar above the client area, which keeps its size: the window grows by the bar.
    const int menu = frmMain->MainMenu1->height();
    EXPECT_GT(menu, 0);
    EXPECT_EQ(frmMain->MainMenu1->geometry(), QRect(0, 0, 689, menu));
    EXPECT_EQ(frmMain->ClientArea()->geometry(), QRect(0, menu, 689, 497));
    // The height depends on the platform's menu bar: a bar of 22 pixels would make the window 519
    // high.
    EXPECT_EQ(frmMain->size(), QSize(689, 497 + menu));
    EXPECT_EQ(frmMain->minimumSize(), QSize(624, 464));
    for (const Placement& p : kMainControls) {
        SCOPED_TRACE(p.name);
        // A control that is missing or renamed ends the test here, before the pointer is used.
        auto* w = Child<QWidget>(frmMain, p.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget()->objectName(), p.parent);
        EXPECT_EQ(w->pos(), p.geometry.topLeft());
        // Labels have a size of 0 by 0 in the table, so only their fit is checked.
        if (qobject_cast<QLabel*>(w)) {
            EXPECT_GE(w->width(), w->sizeHint().width());  // the caption fits
        } else {
            EXPECT_EQ(w->size(), p.geometry.size());
        }
        EXPECT_EQ(CaptionOf(w), p.caption);
    }
    EXPECT_TRUE(frmMain->btnAnalys->font().bold());
    EXPECT_FALSE(frmMain->btnGrid->font().bold());
    // seX counts column lines and not bays, so its least value of 2 still leaves one bay.
    EXPECT_EQ(frmMain->seX->minimum(), 2);
    EXPECT_EQ(frmMain->seX->maximum(), 20);
    EXPECT_EQ(frmMain->seY->minimum(), 1);
    EXPECT_EQ(frmMain->seY->maximum(), 20);

    testing_support::ExpectStartUpInputs(Frame());
    EXPECT_TRUE(reports.empty());

    // The shown window drew the start-up frame: column lines at 42 and 498,
    // the roof at 37, black between.
    EXPECT_GE(Paints(), 1);
    const QImage image = Preview();
    EXPECT_EQ(image.size(), QSize(520, 457));
    EXPECT_EQ(image.pixelColor(42, 200), Qt::white);
    EXPECT_EQ(image.pixelColor(498, 200), Qt::white);
    EXPECT_EQ(image.pixelColor(100, 37), Qt::white);
    // Three equal bays share the 456 pixels between the outer lines, 152 each, so the second line
    // is at 194 and x = 100 lies inside the first bay.
    EXPECT_EQ(image.pixelColor(100, 200), Qt::black);
    // One pixel to the right of the last column line, which must not be wider than that.
    EXPECT_EQ(image.pixelColor(499, 200), Qt::black);
}

TEST_F(Windows, TabOrderFollowsTheControlsTable) {
    const QStringList stops = {"seX",     "seY",  "edX",       "edY",
                               "btnGrid", "btnF", "btnAnalys", "GroupBox3"};
    QStringList order;
    QWidget* w = frmMain->seX;
    // The focus chain is a ring that also holds widgets not in the list. Those are passed over by
    // name, and the guard ends the walk if a stop is never met.
    for (int guard = 0; guard < 200 && order.size() < stops.size();
         ++guard, w = w->nextInFocusChain())
        if (stops.contains(w->objectName()) && !order.contains(w->objectName()))
            order << w->objectName();
    EXPECT_EQ(order, stops);
    // A group box takes no focus by itself, so the policy is checked apart from its place in the
    // chain.
    EXPECT_TRUE(frmMain->GroupBox3->focusPolicy() & Qt::TabFocus);
}

TEST_F(Windows, PreviewBoxFollowsTheWindowSize) {
    const int menu = frmMain->MainMenu1->height();
    frmMain->resize(800, 600 + menu);  // a client area of 800 by 600
    EXPECT_EQ(frmMain->MainMenu1->width(), 800);
    // The box keeps its corner and its margins: 647 by 584 here, and 536 by 481 at the start-up
    // size, as in the controls table. The preview inside is 16 narrower and 24 lower.
    EXPECT_EQ(frmMain->GroupBox3->geometry(), QRect(144, 8, 800 - 144 - 9, 600 - 16));
    EXPECT_EQ(frmMain->pbPreview->geometry(), QRect(8, 16, 647 - 16, 584 - 24));
    // Going back has to give the exact start-up size, so no rounding or offset may build up from
    // one resize to the next.
    frmMain->resize(689, 497 + menu);
    EXPECT_EQ(frmMain->pbPreview->size(), QSize(520, 457));
}

TEST_F(Windows, AppIconHasBothSizesIn16Colours) {
    const QIcon icon = AppIcon();
    for (int size : {16, 32}) {
        SCOPED_TRACE(size);
        // Checked apart from the pixmap, because QIcon can scale a larger picture down and would
        // then hide a missing size.
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        const QImage image = icon.pixmap(size, size).toImage();
        // Pixels are compared with their alpha, so a transparent one counts as a colour of its
        // own.
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                colours.insert(image.pixel(x, y));
        EXPECT_LE(colours.size(), 16);
        // Rules out a picture that is blank or of one colour, which would pass the upper limit.
        EXPECT_GT(colours.size(), 1);
    }
}

TEST_F(Windows, DirXRewritesEveryBayAndRedrawsAtOnce) {
    Frame().SpaceX[1] = 6.0;  // as the spacing dialog would leave it
    Frame().SpaceX[4] = 7.5;  // beyond the bays in use
    const QImage before = Preview();
    const int paints = Paints();

    // Five columns have four bays, so entries 0 to 3 are rewritten with the 4 in Space X, the 6.0
    // included, and entry 4 is out of use and has to keep its 7.5.
    QTest::keyClick(frmMain->seX, Qt::Key_Up);
    EXPECT_EQ(frmMain->seX->value(), 5);
    EXPECT_EQ(Frame().CountX, 5);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Frame().SpaceX[k], 4.0) << k;
    EXPECT_EQ(Frame().SpaceX[4], 7.5);
    EXPECT_GT(Paints(), paints);  // painted before any event was processed
    EXPECT_NE(Preview(), before);
    EXPECT_TRUE(reports.empty());
}

TEST_F(Windows, SpinEditsStopAtTheirLimitsAndRefuseTyping) {
    frmMain->seX->setValue(20);
    frmMain->seY->setValue(1);
    ASSERT_EQ(Frame().CountX, 20);
    ASSERT_EQ(Frame().CountY, 1);
    // Counted after both boxes have reached their limits, since getting there redraws the preview.
    const int paints = Paints();
    QTest::keyClick(frmMain->seX, Qt::Key_Up);
    QTest::keyClick(frmMain->seY, Qt::Key_Down);
    EXPECT_EQ(Paints(), paints);  // no handler ran
    EXPECT_EQ(frmMain->seX->text(), "20");
    EXPECT_EQ(frmMain->seY->text(), "1");

    // Away from the limits, so that a typed 3 or a deleted digit would show as a changed value.
    frmMain->seX->setValue(7);
    QTest::keyClicks(frmMain->seX, "3");
    QTest::keyClick(frmMain->seX, Qt::Key_Backspace);
    QTest::keyClick(frmMain->seX, Qt::Key_Delete);
    EXPECT_EQ(frmMain->seX->text(), "7");
    EXPECT_EQ(Frame().CountX, 7);
}

TEST_F(Windows, LeavingASpinEditChangesNothingWhenItsTextIsAWholeNumber) {
    frmMain->activateWindow();
    // Focus moves between widgets only in an active window; without this the spin box might never
    // gain the focus that it is meant to lose.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frmMain));
    frmMain->seX->setFocus();
    // Handles what the first focus change set off, so that the count below starts from a settled
    // window.
    QApplication::processEvents();
    const int paints = Paints();
    frmMain->edY->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(frmMain->seX->value(), 4);
    EXPECT_EQ(Paints(), paints);
    EXPECT_TRUE(reports.empty());
}

struct BadSpacing {
    const char* name;
    // Also selects the spin box that is stepped and the array that is checked.
    bool storeys;  // Space Y instead of Space X
    const char* text;
    const char* report;
};

// Two kinds of failure: text that is no number, and a number outside the range of a double, which
// ends near 1.8e308 in either direction.
const BadSpacing kBadSpacings[] = {
    {"EmptySpaceX", false, "", "'' is not a valid floating point value."},
    {"LettersSpaceX", false, "4m", "'4m' is not a valid floating point value."},
    {"ThousandsSpaceX", false, "1 000", "'1 000' is not a valid floating point value."},
    {"OverflowSpaceX", false, "1e400", "Floating point overflow."},
    {"EmptySpaceY", true, "", "'' is not a valid floating point value."},
    {"OverflowSpaceY", true, "-1e400", "Floating point overflow."},
};

// Found by GoogleTest when it prints the parameter, so that a failure shows the case's name and
// not the bytes of the struct.
void PrintTo(const BadSpacing& c, std::ostream* os) {
    *os << c.name;
}

class BadSpacingText : public Windows, public ::testing::WithParamInterface<BadSpacing> {};

TEST_P(BadSpacingText, IsReportedAndStoresNothingAndDoesNotRedraw) {
    const BadSpacing& c = GetParam();
    QLineEdit* edit = c.storeys ? frmMain->edY : frmMain->edX;
    // A copy, so that the comparison below is with the values from before the edit.
    const FrameModel before = Frame();
    const int paints = Paints();

    // setText raises the change signal at once, so the report is already there on the next line
    // without any event being processed.
    edit->setText(c.text);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], c.report);
    EXPECT_EQ(Frame().SpaceX, before.SpaceX);
    EXPECT_EQ(Frame().SpaceY, before.SpaceY);
    EXPECT_EQ(Paints(), paints);

    // The count is stored before the text fails: the new bay keeps its 0.
    if (c.storeys) {
        QTest::keyClick(frmMain->seY, Qt::Key_Up);
        EXPECT_EQ(Frame().CountY, 6);
        // Six storeys use entries 0 to 5, while five column lines have only four bays, so the new
        // entry is 5 here and 3 for Space X.
        EXPECT_EQ(Frame().SpaceY[5], 0.0);
    } else {
        QTest::keyClick(frmMain->seX, Qt::Key_Up);
        EXPECT_EQ(Frame().CountX, 5);
        EXPECT_EQ(Frame().SpaceX[3], 0.0);
    }
    // Stepping the count reads the spacing text again, and the same bad text is reported a second
    // time.
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_EQ(Paints(), paints);

    // A number typed afterwards is stored and drawn.
    edit->setText(QString("2") + QChar(DecimalSeparator()) + "5");
    EXPECT_EQ(reports.size(), 2u);
    // The number goes to the new bay or storey too, which replaces the 0 that the failed step left
    // there.
    EXPECT_EQ(c.storeys ? Frame().SpaceY[5] : Frame().SpaceX[3], 2.5);
    EXPECT_GT(Paints(), paints);
}

INSTANTIATE_TEST_SUITE_P(MainWindow, BadSpacingText, ::testing::ValuesIn(kBadSpacings),
                         [](const auto& info) { return std::string(info.param.name); });

// Space X retyped key by key, as a user does: every intermediate text is
// converted, and the lone separator and an underflow store 0, which the
// preview then cannot scale.
TEST_F(Windows, RetypingSpaceXReportsEachStepAndRecovers) {
    const QString sep = QChar(DecimalSeparator());
    frmMain->edX->setFocus();
    frmMain->edX->selectAll();
    QTest::keyClick(frmMain->edX, Qt::Key_Backspace);
    QTest::keyClicks(frmMain->edX, sep + "5");
    // Three steps give two reports: the empty text does not convert, the lone separator stores 0
    // and fails in the drawing, and the separator with the 5 reads as 0.5 and succeeds.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], "'' is not a valid floating point value.");
    EXPECT_EQ(reports[1], "Invalid floating point operation.");  // "." reads as 0
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Frame().SpaceX[k], 0.5);

    reports.clear();
    // Too small for a double, so it becomes 0 without a conversion error, and the one report comes
    // from drawing bays of no width.
    frmMain->edX->setText("1e-400");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "Invalid floating point operation.");
    EXPECT_EQ(Frame().SpaceX[0], 0.0);

    // Negative widths draw the frame of their absolute values.
    frmMain->edX->setText("4");
    // Taken as the reference before the sign changes; the picture of -4 has to match it pixel for
    // pixel.
    const QImage positive = Preview();
    reports.clear();
    frmMain->edX->setText("-4");
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(Frame().SpaceX[2], -4.0);
    EXPECT_EQ(Preview(), positive);
}

TEST_F(Windows, SpacingDialogOkStoresAndRedrawsCancelDoesNot) {
    QImage before = Preview();
    int paints = Paints();
    WhenShown<TfrmGrid>([](TfrmGrid* dialog) {
        QtStringTable sgL(*dialog->sgL);
        QtStringTable sgH(*dialog->sgH);
        // A heading row and three bays; the heights below have a heading row and five storeys.
        EXPECT_EQ(sgL.RowCount(), 4);
        EXPECT_EQ(sgH.RowCount(), 6);
        EXPECT_EQ(sgL.Cell(1, 2), "4");
        sgL.SetCell(1, 2, "6");
        sgH.SetCell(1, 5, "4.5");
        dialog->accept();
    });
    frmMain->btnGrid->click();
    EXPECT_EQ(Frame().SpaceX[1], 6.0);
    EXPECT_EQ(Frame().SpaceY[4], 4.5);
    // The untouched first bay keeps its value although OK stores the whole grid.
    EXPECT_EQ(Frame().SpaceX[0], 4.0);
    EXPECT_GT(Paints(), paints);
    EXPECT_NE(Preview(), before);
    EXPECT_TRUE(reports.empty());

    // Both references are taken again, since the OK above changed the picture and the count.
    before = Preview();
    paints = Paints();
    WhenShown<TfrmGrid>([](TfrmGrid* dialog) {
        QtStringTable sgL(*dialog->sgL);
        EXPECT_EQ(sgL.Cell(1, 2), "6");  // refilled from the model
        sgL.SetCell(1, 3, "9");
        dialog->reject();
    });
    frmMain->btnGrid->click();
    EXPECT_EQ(Frame().SpaceX[2], 4.0);
    EXPECT_EQ(Paints(), paints);
    EXPECT_EQ(Preview(), before);
}

TEST_F(Windows, ForceAtLevelThreeSurvivesDirYDownAndUp) {
    WhenShown<TfrmF>([](TfrmF* dialog) {
        QtStringTable sgF(*dialog->sgF);
        EXPECT_EQ(sgF.RowCount(), 6);
        sgF.SetCell(1, 3, "2500");
        dialog->accept();
    });
    frmMain->btnF->click();
    EXPECT_EQ(Frame().ForceX[2], 2500.0);

    // Level 3 is out of use with two storeys, but its force has to stay in the array and come back
    // when the count rises again.
    frmMain->seY->setValue(2);
    EXPECT_EQ(Frame().CountY, 2);
    frmMain->seY->setValue(5);
    EXPECT_EQ(Frame().CountY, 5);
    EXPECT_EQ(Frame().ForceX[2], 2500.0);

    // Declared outside so that the text outlives the dialog it is read from.
    std::string shown;
    WhenShown<TfrmF>([&shown](TfrmF* dialog) {
        shown = QtStringTable(*dialog->sgF).Cell(1, 3);
        dialog->reject();
    });
    frmMain->btnF->click();
    EXPECT_EQ(shown, "2500");
    EXPECT_TRUE(reports.empty());
}

// Closes the output window, should it ever be shown.
class ShowCounter : public QObject {
public:
    int shows = 0;

protected:
    // Install it on dialogs only, because the watched object is cast to QDialog without a check.
    // Returning false lets the event go on to the dialog.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            ++shows;
            // Put off to the event loop, so that the dialog is not rejected in the middle of its
            // own show event.
            QTimer::singleShot(0, static_cast<QDialog*>(watched), &QDialog::reject);
        }
        return false;
    }
};

TEST_F(Windows, ZeroWidthBayFailsTheAnalysisWithoutShowingTheOutput) {
    Frame().SpaceX[0] = 0.0;  // bays of 0, 4 and 4 m: the preview still draws
    ShowCounter counter;
    // The filter needs no removal: Qt drops it when the counter is destroyed at the end of the
    // test.
    frmAnalys->installEventFilter(&counter);
    frmMain->btnAnalys->click();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "Invalid floating point operation.");
    EXPECT_EQ(counter.shows, 0);
    // The column count from before the failed analysis, which has to stop before it touches the
    // table.
    EXPECT_EQ(frmAnalys->sgOut->columnCount(), 4);  // the table was not filled
}

TEST_F(Windows, PaintingFailureIsReportedOncePerFailingState) {
    Frame().SpaceX.fill(0.0);  // every bay 0 m: 0 by 0
    // repaint() paints before it returns, so both failures have happened by the time the empty
    // list is checked; the report waits for the event loop.
    frmMain->pbPreview->repaint();
    frmMain->pbPreview->repaint();
    EXPECT_TRUE(reports.empty());  // never from inside the paint event
    QApplication::processEvents();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "Invalid floating point operation.");

    // The frame does not change, so further paints, immediate or queued, must add no report.
    for (int i = 0; i < 3; ++i) {
        frmMain->pbPreview->repaint();
        frmMain->pbPreview->update();
        QApplication::processEvents();
    }
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(Preview().pixelColor(100, 200), Qt::black);  // the field alone
}

// Dragging a window edge goes through dozens of sizes: the failing frame is
// reported once, however often the box is resized and repainted.
TEST_F(Windows, PaintingFailureIsReportedOncePerFrameWhateverTheSize) {
    Frame().SpaceX.fill(0.0);
    frmMain->pbPreview->repaint();
    QApplication::processEvents();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "Invalid floating point operation.");

    for (int step = 1; step <= 5; ++step) {
        const QSize before = frmMain->pbPreview->size();
        // Size and count are taken anew in each step, to prove that the box did change and was
        // painted. Otherwise the single report at the end would prove nothing.
        const int paints = Paints();
        frmMain->resize(689 + 13 * step, 497 + 7 * step);
        QApplication::processEvents();
        frmMain->pbPreview->repaint();
        QApplication::processEvents();
        EXPECT_NE(frmMain->pbPreview->size(), before) << "step " << step;
        EXPECT_GT(Paints(), paints) << "step " << step;
    }
    EXPECT_EQ(reports.size(), 1u);

    // Another failing frame: bays of 4, -4 and 0 m add up to 0.
    Frame().SpaceX[0] = 4.0;
    // Entry 2 is still 0, so the total is 0 again, but the failure has another message and belongs
    // to a changed frame, so it is reported.
    Frame().SpaceX[1] = -4.0;
    frmMain->pbPreview->repaint();
    frmMain->resize(640, 480);
    QApplication::processEvents();
    frmMain->pbPreview->repaint();
    QApplication::processEvents();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1], "Floating point division by zero.");

    // A drawing that succeeds ends the failure; the same failing frame again
    // is reported again.
    Frame().SpaceX[1] = 4.0;
    // This successful paint is what clears the remembered failure; without it, going back to -4
    // below would count as the failure already reported.
    frmMain->pbPreview->repaint();
    QApplication::processEvents();
    EXPECT_EQ(reports.size(), 2u);
    Frame().SpaceX[1] = -4.0;
    frmMain->pbPreview->repaint();
    QApplication::processEvents();
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[2], "Floating point division by zero.");
}

TEST_F(Windows, DirectDrawingFailureIsReportedByItsHandlerOnly) {
    // The handler of the edit draws at once and reports by itself, so the report is there before
    // any event is processed.
    frmMain->edX->setText("0");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "Invalid floating point operation.");
    // The value is stored before the drawing fails, so the frame keeps the 0.
    EXPECT_EQ(Frame().SpaceX[2], 0.0);
    for (int i = 0; i < 3; ++i) {
        frmMain->pbPreview->repaint();
        QApplication::processEvents();
    }
    // The paints after it meet the same failing frame and must not report it a second time.
    EXPECT_EQ(reports.size(), 1u);

    // Bays of 4 and -4 m fail differently; the handler reports that too.
    frmMain->seX->setValue(3);
    // Two bays of 0 m fail with the same message, but this is a new action by the user, and so its
    // handler reports it again.
    ASSERT_EQ(reports.size(), 2u);
    // Draws without failing, so that the next failure starts from a good state.
    frmMain->edX->setText("4");
    EXPECT_EQ(reports.size(), 2u);
    Frame().SpaceX[1] = -4.0;
    frmMain->pbPreview->repaint();
    QApplication::processEvents();
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[2], "Floating point division by zero.");
}

}  // namespace
}  // namespace kivrel
