// The diagrams window driven from the output window as the user drives it, on
// the offscreen platform; its modal windows are worked by timers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest/QTest>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "diagrams/Diagram.h"
#include "forms/ErrorReport.h"
#include "forms/QtStringTable.h"
#include "forms/Startup.h"
#include "forms/UAnalys.h"
#include "forms/UDiagrams.h"
#include "forms/UMain.h"
#include "forms/WindowsFixture.h"
#include "loads/LoadTable.h"
#include "methods/Methods.h"
#include "modes/Modes.h"
#include "render/QtVectorCanvas.h"
#include "support/Frames.h"
#include "support/PdfText.h"

namespace kivrel {
namespace {

using Kind = MemberRef::Kind;

// Every cell of the output window's table, row by row.
std::vector<std::string> Cells(QTableWidget& grid) {
    // QtStringTable presents the widget as a text table addressed as (column, row). The copy it
    // yields is a plain list of strings, so two states of a grid can be compared with ==.
    QtStringTable table(grid);
    std::vector<std::string> cells;
    for (int r = 0; r < table.RowCount(); ++r)
        for (int c = 0; c < table.ColCount(); ++c)
            cells.push_back(table.Cell(c, r));
    return cells;
}

// The program's windows at start-up, every error report captured.
class Diagrams : public testing_support::MainWindows {
protected:
    // "Start Analys...", then View, Diagrams... in the output window; `act`
    // works the diagrams window, which must be closed at its end. Afterwards
    // the output window must still show its table, unchanged.
    void InDiagrams(const std::function<void(TfrmDiagrams*)>& act) {
        // Set only inside the innermost handler, so a diagrams window that never opens fails the
        // test instead of letting it pass with nothing checked.
        bool acted = false;
        // The handler has to be armed before btnAnalys is clicked below, because the click does
        // not return until the modal output window has closed.
        WhenShown<TfrmAnalys>([&](TfrmAnalys* output) {
            const std::vector<std::string> before = Cells(*output->sgOut);
            // Armed inside the outer handler for the same reason: triggering Diagrams1 blocks
            // until the diagrams window closes, and this handler then runs within that call.
            WhenShown<TfrmDiagrams>([&](TfrmDiagrams* w) {
                act(w);
                acted = true;
                // `act` has to close the window itself. If it did not, or if an ASSERT made it
                // return early, the failure is noted and reject() ends the modal loop so that the
                // run does not hang.
                EXPECT_FALSE(w->isVisible()) << "the diagrams window stayed open";
                if (w->isVisible())
                    w->reject();
            });
            output->Diagrams1->trigger();
            EXPECT_TRUE(output->isVisible());
            // With the diagrams window gone the output window must be the active modal one again,
            // which shows that the two were nested and not opened side by side.
            EXPECT_EQ(QApplication::activeModalWidget(), output);
            EXPECT_EQ(Cells(*output->sgOut), before);
            // Closes the output window, which lets the click on btnAnalys return.
            output->Close1->trigger();
        });
        frmMain->btnAnalys->click();
        EXPECT_TRUE(acted);
    }
};

// Counts the values a drawing writes in the first method's ink, measuring
// texts as the window's own canvas does.
class ValueCounter : public VectorCanvas {
public:
    // Starts at zero for each counter, so use a fresh one per drawing; nothing here resets it.
    int values = 0;
    void Polyline(std::span<const Point>, const Pen&) override {}
    void Polygon(std::span<const Point>, const Fill&, const std::optional<Pen>&) override {}
    void Text(Point, std::string_view, const TextStyle& style) override {
        // The comparison yields 0 or 1, so a text in another ink, such as a label, adds nothing.
        values += style.color == kFirstMethodInk;
    }
    // Text sizes can steer where a drawing puts its texts, so they come from a real
    // QtVectorCanvas; made-up extents could give a different count than the window shows.
    TextExtent MeasureText(std::string_view text, const TextStyle& style) override {
        return measure_.MeasureText(text, style);
    }

private:
    QtVectorCanvas measure_;
};

// The point in the middle of a member on the window's drawing.
QPoint MiddleOf(TfrmDiagrams* w, MemberRef member) {
    // The layout is computed again from the widget's present size, so the result is in the
    // widget's own coordinates. Ask for the point after any resizing; an earlier one may miss the
    // member.
    const DiagramLayout layout = ComputeDiagramLayout(
        w->pbDiagram->Input().frame, w->pbDiagram->width(), w->pbDiagram->height());
    const std::array<Point, 2> ends = MemberEnds(layout, member);
    // Averages the two ends and rounds to the nearest pixel: ends at x 100 and 201 give 150.5,
    // which becomes 151.
    return QPoint(static_cast<int>(std::lround((ends[0].x + ends[1].x) / 2)),
                  static_cast<int>(std::lround((ends[0].y + ends[1].y) / 2)));
}

// Chooses the method of "Compare with", which must be on the list.
void CompareWith(TfrmDiagrams* w, Method method) {
    // The item is looked up by its data because its position is not the method's number: the list
    // starts with "None" and leaves out the method shown. Choose the shown method in cbMethod
    // first, since that changes what is offered here.
    const int k = w->cbCompare->findData(static_cast<int>(method));
    // findData gives -1 for a missing method. ASSERT returns from this helper only, so the calling
    // test goes on with the comparison unchanged.
    ASSERT_GE(k, 0) << MethodName(method);
    w->cbCompare->setCurrentIndex(k);
}

// The texts in list order, "None" included, so that both the contents and the order can be
// compared at once.
QStringList CompareItems(TfrmDiagrams* w) {
    QStringList items;
    for (int k = 0; k < w->cbCompare->count(); ++k)
        items << w->cbCompare->itemText(k);
    return items;
}

// The table row of the selection, counted from 0 without the heading, or -1 when nothing is
// selected.
int RowOf(TfrmDiagrams* w) {
    const QList<QTableWidgetSelectionRange> ranges = w->sgMembers->selectedRanges();
    return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

// One long session in a single window: the choices made early, such as the stiffness method, are
// still in force in the later steps, so the order of the blocks matters.
TEST_F(Diagrams, QuantityMethodSelectionExportAndClose) {
    QTemporaryDir dir;
    InDiagrams([&](TfrmDiagrams* w) {
        EXPECT_EQ(w->windowTitle(), "Diagrams (UNITS = Kg-m)");
        // The start-up frame by the portal method: every member, its largest moment,
        // and at the window's first size every member end's moment written.
        EXPECT_EQ(w->sgMembers->rowCount(), 4 * 5 + 3 * 5);
        ValueCounter counter;
        DrawDiagram(counter, w->pbDiagram->Input(), w->pbDiagram->width(), w->pbDiagram->height());
        // Two ends for each of the 4 * 5 = 20 columns and 3 * 5 = 15 beams, hence 70 values.
        EXPECT_EQ(counter.values, 2 * (4 * 5 + 3 * 5));
        EXPECT_EQ(w->sgMembers->columnCount(), 7);
        EXPECT_EQ(
            w->lblStatus->text().toStdString(),
            "Portal method: largest bending moment -2500.000 kg\u00B7m, at column 2, storey 5");

        w->cbQuantity->setCurrentIndex(static_cast<int>(Quantity::Shear));
        // The stiffness method becomes the shown one before the comparison is chosen, because
        // Portal is not on the "Compare with" list while it is itself shown.
        w->cbMethod->setCurrentIndex(static_cast<int>(Method::Stiffness));
        CompareWith(w, Method::Portal);
        EXPECT_EQ(w->pbDiagram->Input().quantity, Quantity::Shear);
        // `first` and `second` may be empty, so they are asserted before being dereferenced. A
        // failing ASSERT leaves only this lambda, and InDiagrams then closes the window.
        ASSERT_TRUE(w->pbDiagram->Input().first);
        EXPECT_EQ(w->pbDiagram->Input().first->method, Method::Stiffness);
        ASSERT_TRUE(w->pbDiagram->Input().second);
        EXPECT_EQ(w->pbDiagram->Input().second->method, Method::Portal);
        // A comparison adds four columns to the seven of a single method.
        EXPECT_EQ(w->sgMembers->columnCount(), 11);
        EXPECT_TRUE(w->lblStatus->text().startsWith("Largest difference "));
        EXPECT_TRUE(w->lblStatus->text().contains(" kg, "));
        EXPECT_TRUE(w->lblStatus->text().contains("% of the largest shear by the portal method"));

        // A click on the second column of the third storey selects its row...
        const MemberRef column{Kind::Column, 1, 2};
        // The click goes through the widget's real mouse handling, so it tests the hit search as
        // well as the link to the table.
        QTest::mouseClick(w->pbDiagram, Qt::LeftButton, {}, MiddleOf(w, column));
        EXPECT_EQ(w->pbDiagram->Input().selected, column);
        // Columns come first, storey by storey with four to a row of the frame. Indices count from
        // 0, so the second column of the third storey is row 2 * 4 + 1 = 9.
        EXPECT_EQ(RowOf(w), 2 * 4 + 1);
        EXPECT_EQ(w->sgMembers->item(RowOf(w), 0)->text(), "column");
        // ...and a row selects its member in the drawing.
        w->sgMembers->selectRow(20 + 4);  // the first beam row is 20: bay 2, level 2
        // Beams follow the 20 columns, three to a level, so row 24 is 20 + 1 * 3 + 1: index 1 for
        // both the bay and the level.
        EXPECT_EQ(w->pbDiagram->Input().selected, (MemberRef{Kind::Beam, 1, 1}));
        // A click where no member is clears the choice.
        QTest::mouseClick(w->pbDiagram, Qt::LeftButton, {}, QPoint(3, 3));
        // The selection must be cleared on both sides, in the drawing's input and in the table.
        EXPECT_EQ(w->pbDiagram->Input().selected, std::nullopt);
        EXPECT_EQ(RowOf(w), -1);

        // The beam to column ratio changes the stiffness method's values.
        const std::string before = w->sgMembers->item(0, 3)->text().toStdString();
        w->edRatio->setText("8");
        // setText does not emit editingFinished as leaving the field or pressing Enter does, so
        // the signal is sent by hand to make the window take the new ratio.
        emit w->edRatio->editingFinished();
        EXPECT_NE(w->sgMembers->item(0, 3)->text().toStdString(), before);

        // File, Export Picture... as an SVG 500 units wide.
        const QString svg = dir.filePath("moment.svg");
        WhenShown<TExportDialog>([&](TExportDialog* d) {
            // The dialog proposes the drawing's own width in pixels; the test then replaces it to
            // show that the asked width is what counts.
            EXPECT_EQ(d->sePictureWidth->value(), w->pbDiagram->width());
            d->sePictureWidth->setValue(500);
            // "fileNameEdit" is the object name of the name field in Qt's own file dialog. Return
            // in that field accepts the dialog.
            auto* name = d->findChild<QLineEdit*>("fileNameEdit");
            name->setText(svg);
            QTest::keyClick(name, Qt::Key_Return);
        });
        w->ExportPicture1->trigger();
        QFile file(svg);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Reading to the end checks that the whole file is well-formed XML. The loop also stops at
        // an error, because atEnd() is true then, and hasError() tells the two endings apart.
        QXmlStreamReader xml(file.readAll());
        while (!xml.atEnd())
            xml.readNext();
        EXPECT_FALSE(xml.hasError());
        // And as a PNG: the asked width, the drawing's proportions.
        const QString png = dir.filePath("moment.png");
        WhenShown<TExportDialog>([&](TExportDialog* d) {
            d->sePictureWidth->setValue(640);
            auto* name = d->findChild<QLineEdit*>("fileNameEdit");
            name->setText(png);
            QTest::keyClick(name, Qt::Key_Return);
        });
        w->ExportPicture1->trigger();
        const QImage picture(png);
        EXPECT_EQ(picture.width(), 640);
        // One pixel of slack is left for rounding: a drawing of 600 by 400 would ask for a height
        // of 426.67 at width 640, so 426 and 427 both pass.
        EXPECT_NEAR(picture.height(), 640.0 * w->pbDiagram->height() / w->pbDiagram->width(), 1);

        // Edit, Copy Picture, Ctrl+C in the table too: the drawing at its size on the clipboard.
        QGuiApplication::clipboard()->clear();
        // Key shortcuts work only in an active window, so activation is awaited before the key is
        // sent.
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        QApplication::processEvents();
        // The focus is put in the table on purpose. Qt's item views handle the copy key themselves
        // by copying a cell's text, and the window's Copy Picture has to win over that.
        w->sgMembers->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), w->sgMembers);
        QTest::keyClick(w->sgMembers, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->image().size(), w->pbDiagram->size());

        // Escape is the way of closing used here; other tests use the menu or close().
        QTest::keyClick(w, Qt::Key_Escape);
    });
    // The streamed part is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(reports.empty()) << reports.front();
}

// A failing method must leave its place in the drawing's input empty and its reason in the status
// line, without an error report and without upsetting the other method.
TEST_F(Diagrams, AMethodThatFailsTellsWhyAndTheWindowStaysUsable) {
    // A storey of no height: the portal method copes, the stiffness method cannot.
    frmMain->seY->setValue(2);
    // Index 1 is the second storey, which the message below names counting from 1.
    Frame().SpaceY[1] = 0;
    InDiagrams([&](TfrmDiagrams* w) {
        CompareWith(w, Method::Stiffness);
        // The failure of the compared method must not take away the shown one.
        EXPECT_TRUE(w->pbDiagram->Input().first);
        EXPECT_FALSE(w->pbDiagram->Input().second);
        EXPECT_TRUE(w->lblStatus->text().startsWith(
            "Stiffness method: stiffness analysis: storey 2 has a height of 0 m"))
            << w->lblStatus->text().toStdString();
        // Entry 0 is "None". Dropping the comparison first means that the stiffness method now
        // fails as the shown method, with nothing beside it.
        w->cbCompare->setCurrentIndex(0);
        w->cbMethod->setCurrentIndex(static_cast<int>(Method::Stiffness));
        EXPECT_FALSE(w->pbDiagram->Input().first);
        // The table keeps the columns of a single method even though there are no results to fill
        // it with.
        EXPECT_EQ(w->sgMembers->columnCount(), 7);
        // The deflected shape has nothing to show either; the forces of another method do.
        w->cbQuantity->setCurrentIndex(static_cast<int>(Quantity::Deflection));
        // The method box is switched off while the deflected shape is shown.
        EXPECT_FALSE(w->cbMethod->isEnabled());
        EXPECT_FALSE(w->pbDiagram->Input().first);
        w->cbQuantity->setCurrentIndex(static_cast<int>(Quantity::Axial));
        w->cbMethod->setCurrentIndex(static_cast<int>(Method::Portal));
        // Returning to forces and to a method that works brings the results back in the same
        // window, so the earlier failure has left nothing behind.
        EXPECT_TRUE(w->pbDiagram->Input().first);
        EXPECT_TRUE(w->lblStatus->text().startsWith("Portal method: largest axial force"))
            << w->lblStatus->text().toStdString();
        w->Close1->trigger();
    });
    EXPECT_TRUE(reports.empty()) << reports.front();
}

// Once section properties are given, the stiffness results must come from them, and the ratio
// field, which would otherwise set the stiffness, is disabled.
TEST_F(Diagrams, SectionPropertiesFromAFileAreUsedAndTheRatioIsOff) {
    Properties().ColumnInertia[0] = 3;
    Properties().BeamInertia.fill(0.5);
    InDiagrams([&](TfrmDiagrams* w) {
        EXPECT_FALSE(w->edRatio->isEnabled());
        w->cbMethod->setCurrentIndex(static_cast<int>(Method::Stiffness));
        // The expected values are computed straight from the frame's current input. Both sides run
        // the same calculation on the same numbers, so they can be compared exactly, without a
        // tolerance.
        const MemberTable expected = StiffnessAnalysis(CurrentFrameInput()).members;
        ASSERT_TRUE(w->pbDiagram->Input().first);
        EXPECT_EQ(w->pbDiagram->Input().first->members.Columns[1][0], expected.Columns[1][0]);
        w->close();
    });
}

TEST_F(Diagrams, MenusOfBothWindows) {
    bool checked = false;
    WhenShown<TfrmAnalys>([&](TfrmAnalys* output) {
        EXPECT_EQ(output->View1->title(), "&View");
        ASSERT_EQ(output->View1->actions().size(), 5);
        EXPECT_EQ(output->View1->actions()[0], output->Diagrams1);
        EXPECT_EQ(output->Diagrams1->text(), "&Diagrams...");
        EXPECT_EQ(output->Diagrams1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
        EXPECT_EQ(output->File1->actions().size(), 5);
        WhenShown<TfrmDiagrams>([&](TfrmDiagrams* w) {
            EXPECT_EQ(w->objectName(), "frmDiagrams");
            EXPECT_EQ(w->parentWidget(), output);
            EXPECT_TRUE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
            EXPECT_LT(w->minimumSize().width(), w->size().width());
            const QList<QAction*> file = w->File1->actions();
            ASSERT_EQ(file.size(), 4);
            EXPECT_EQ(file[0], w->ExportPicture1);
            EXPECT_EQ(w->ExportPicture1->text(), "&Export Picture...");
            EXPECT_EQ(file[1], w->PrintDiagram1);
            EXPECT_EQ(w->PrintDiagram1->objectName(), "PrintDiagram1");
            EXPECT_EQ(w->PrintDiagram1->text(), "&Print...");
            EXPECT_EQ(w->PrintDiagram1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
            EXPECT_TRUE(file[2]->isSeparator());
            EXPECT_EQ(file[3], w->Close1);
            EXPECT_EQ(w->Edit1->title(), "&Edit");
            EXPECT_EQ(w->CopyPicture1->text(), "&Copy Picture");
            EXPECT_EQ(w->CopyPicture1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
            for (const char* name : {"cbQuantity", "cbMethod", "cbCompare", "edRatio", "pbDiagram",
                                     "sgMembers", "lblStatus", "Splitter1"})
                EXPECT_NE(w->findChild<QWidget*>(name), nullptr) << name;
            // The drawing follows the window's size.
            const QSize before = w->pbDiagram->size();
            w->resize(w->size() + QSize(200, 100));
            QApplication::processEvents();
            EXPECT_GT(w->pbDiagram->width(), before.width());
            checked = true;
            w->close();
        });
        // Ctrl+D opens it.
        EXPECT_TRUE(QTest::qWaitForWindowActive(output));
        QTest::keyClick(output, Qt::Key_D, Qt::ControlModifier);
        output->close();
    });
    frmMain->btnAnalys->click();
    EXPECT_TRUE(checked);
}

TEST_F(Diagrams, CompareWithNeverOffersTheMethodShown) {
    InDiagrams([&](TfrmDiagrams* w) {
        // The portal method is the one shown at first, so it is the one left out.
        EXPECT_EQ(CompareItems(w), (QStringList{"None", "Cantilever", "Stiffness"}));
        CompareWith(w, Method::Stiffness);
        // The comparison stays while it is another method...
        w->cbMethod->setCurrentIndex(static_cast<int>(Method::Cantilever));
        // Switching the shown method puts Portal back on the list and takes Cantilever off it.
        EXPECT_EQ(CompareItems(w), (QStringList{"None", "Portal", "Stiffness"}));
        EXPECT_EQ(w->cbCompare->currentText(), "Stiffness");
        ASSERT_TRUE(w->pbDiagram->Input().second);
        EXPECT_EQ(w->pbDiagram->Input().second->method, Method::Stiffness);
        // ...and goes once it is the method shown.
        w->cbMethod->setCurrentIndex(static_cast<int>(Method::Stiffness));
        EXPECT_EQ(CompareItems(w), (QStringList{"None", "Portal", "Cantilever"}));
        // Stiffness was the third entry. Keeping the position would now silently compare with
        // Cantilever, so the choice has to fall back to "None".
        EXPECT_EQ(w->cbCompare->currentText(), "None");
        EXPECT_FALSE(w->pbDiagram->Input().second);
        EXPECT_EQ(w->sgMembers->columnCount(), 7);
        w->close();
    });
    EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(Diagrams, SizeSplitterAndChoicesAreRememberedBetweenRuns) {
    QSize size;
    QList<int> split;
    InDiagrams([&](TfrmDiagrams* w) {
        w->resize(w->size() - QSize(100, 60));
        w->Splitter1->setSizes({300, 200});
        QApplication::processEvents();
        size = w->size();
        split = w->Splitter1->sizes();
        w->cbQuantity->setCurrentIndex(static_cast<int>(Quantity::Shear));
        w->cbMethod->setCurrentIndex(static_cast<int>(Method::Cantilever));
        CompareWith(w, Method::Portal);
        w->close();
    });
    // The next run: a window made anew, from the settings file.
    delete frmAnalys->findChild<TfrmDiagrams*>();
    InDiagrams([&](TfrmDiagrams* w) {
        EXPECT_EQ(w->size(), size);
        EXPECT_EQ(w->Splitter1->sizes(), split);
        EXPECT_EQ(w->pbDiagram->Input().quantity, Quantity::Shear);
        ASSERT_TRUE(w->pbDiagram->Input().first && w->pbDiagram->Input().second);
        EXPECT_EQ(w->pbDiagram->Input().first->method, Method::Cantilever);
        EXPECT_EQ(w->pbDiagram->Input().second->method, Method::Portal);
        EXPECT_EQ(w->cbCompare->currentText(), "Portal");
        w->close();
    });
    EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(Diagrams, PrintAndDxfOfTheDrawingShown) {
    // Declared outside the handler because the files are read after the windows have closed; the
    // directory is deleted with this object.
    QTemporaryDir dir;
    InDiagrams([&](TfrmDiagrams* w) {
        // The window's printer is pointed at a PDF file before the command is triggered, so
        // accepting the print dialog needs no real printer.
        w->Printer().setOutputFormat(QPrinter::PdfFormat);
        w->Printer().setOutputFileName(dir.filePath("printed.pdf"));
        WhenShown<QPrintDialog>([](QPrintDialog* print) { print->accept(); });
        w->PrintDiagram1->trigger();
        // The window is wider than tall: so is the page.
        EXPECT_GT(w->pbDiagram->width(), w->pbDiagram->height());
        EXPECT_EQ(w->Printer().pageLayout().orientation(), QPageLayout::Landscape);

        const QString dxf = dir.filePath("moment.dxf");
        WhenShown<TExportDialog>([&](TExportDialog* d) {
            EXPECT_TRUE(d->nameFilters().contains("DXF drawing for CAD (*.dxf)"));
            auto* name = d->findChild<QLineEdit*>("fileNameEdit");
            name->setText(dxf);
            QTest::keyClick(name, Qt::Key_Return);
        });
        w->ExportPicture1->trigger();
        w->close();
    });
    EXPECT_TRUE(reports.empty()) << reports.front();
    QFile printed(dir.filePath("printed.pdf"));
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    const testing_support::PdfReading pdf = testing_support::ReadPdf(printed.readAll());
    EXPECT_EQ(pdf.pageCount, 1);
    // An A4 page lying on its side: 297 by 210 mm is about 842 by 595 points.
    EXPECT_NE(pdf.info.find("842 x 595 pts"), std::string::npos) << pdf.info;
    EXPECT_NE(pdf.pages.at(0).find("Bending moment"), std::string::npos);
    const std::string dxfText = testing_support::ReadBytes(dir.filePath("moment.dxf"));
    // rfind with position 0 can match only at the very start, so this is a "begins with" check
    // that does not search the rest of the file.
    EXPECT_EQ(dxfText.rfind("  0\nSECTION\n  2\nHEADER\n  9\n$INSUNITS\n 70\n     6\n", 0), 0u)
        << dxfText.substr(0, 80);
    // The newlines on both sides make sure that the name stands on a line of its own.
    EXPECT_NE(dxfText.find("\nDIAGRAM\n"), std::string::npos);
}

// The frame's cases in cbCase: a case is drawn alone, the member table
// follows it, the envelope lists the largest and smallest values with their
// combinations; W is what it always was.
TEST_F(Diagrams, TheCaseBoxDrawsTheCasesAndTheEnvelope) {
    // Gives the frame dead loads as well, so that there are gravity cases to choose beside the
    // lateral one.
    Described().gravity.DeadLoad.fill(500);
    InDiagrams([](TfrmDiagrams* w) {
        ASSERT_EQ(w->cbCase->count(), 10);
        EXPECT_EQ(w->cbCase->currentText(), "W");
        EXPECT_EQ(w->cbCase->itemText(9), "Envelope");
        // The table of case W is kept as the reference for the return to that case at the end.
        const std::vector<std::string> lateral = Cells(*w->sgMembers);
        // The comparison is chosen before the case changes, to show that a load case suspends it:
        // the box is disabled and `second` is empty.
        CompareWith(w, Method::Stiffness);
        w->cbCase->setCurrentText("1.2D+1.6L");
        EXPECT_FALSE(w->cbCompare->isEnabled());
        ASSERT_TRUE(w->pbDiagram->Input().loaded.has_value());
        EXPECT_FALSE(w->pbDiagram->Input().second.has_value());
        EXPECT_EQ(w->sgMembers->horizontalHeaderItem(4)->text(), "M mid");
        EXPECT_EQ(w->PictureTitle(), "Bending moment, portal method, case 1.2D+1.6L");
        w->cbCase->setCurrentText("Envelope");
        EXPECT_EQ(w->sgMembers->horizontalHeaderItem(3)->text(), "M start max");
        // An envelope cell carries its combination in brackets after the value.
        EXPECT_TRUE(w->sgMembers->item(0, 3)->text().endsWith(")"));
        EXPECT_TRUE(w->lblStatus->text().startsWith("Envelope by the portal method"));
        // The comparison is dropped before going back to W; otherwise its extra columns would
        // return and the table could not equal the saved one.
        w->cbCompare->setCurrentIndex(0);
        w->cbCase->setCurrentText("W");
        EXPECT_TRUE(w->cbCompare->isEnabled());
        EXPECT_EQ(Cells(*w->sgMembers), lateral);
        w->close();
    });
}

// One storey, one mode: Γφ = 1, so the combined forces are the static ones of
// F = w Sa(T) Ie/R at the roof, T from the portal's closed-form sway stiffness
// k = 24 E Ic/h³ (1 + 6ρ)/(4 + 6ρ). Sa is on the 1/T branch, so a wrong
// period shows. Of a sway column, |M top| = F h/2 · 3ρ/(1 + 6ρ), |M base| =
// F h/2 · (1 + 3ρ)/(1 + 6ρ); the middle carries half their difference.
TEST_F(Diagrams, TheSpectrumCaseShowsTheCombinedForcesOnBothSides) {
    const double h = 4, span = 6, weight = 600, ei = 200e6 * 2e-4, rho = (1.0 / span) / (1.0 / h);
    Frame() = testing_support::MakeFrame({span}, {h}, {50});
    Units() = {units::Force::kN, units::Length::m};
    Properties().Modulus = ElasticModulus{200, units::Modulus::GPa};
    Properties().InertiaUnit = units::Length::m;
    Properties().ColumnInertia.fill(2e-4);
    Properties().BeamInertia.fill(2e-4);
    loads::LoadGenerator g;
    g.seismic.weights[0] = weight;
    g.seismic.baseShear = 50;
    g.seismic.exponent = 1;
    Described().loads = g;
    // Without a spectrum there is no such case.
    InDiagrams([](TfrmDiagrams* w) {
        EXPECT_EQ(w->cbCase->findText("Spectrum"), -1);
        w->close();
    });
    Described().spectrum.design = DesignSpectrum{1.0, 0.3, 6};
    Described().spectrum.reduction = 2;
    Described().spectrum.importance = 1.25;

    const double k = 24 * ei / (h * h * h) * (1 + 6 * rho) / (4 + 6 * rho);
    const double period = 2 * std::numbers::pi * std::sqrt(weight / kStandardGravity / k);
    ASSERT_GT(period, 0.3);  // past T_s = S_D1/S_DS
    const double force = weight * (0.3 / period) * 1.25 / 2;
    const double top = force * h / 2 * 3 * rho / (1 + 6 * rho);
    const double base = force * h / 2 * (1 + 3 * rho) / (1 + 6 * rho);
    // M start, M mid, M end, V start, V end, N; columns run down, beams to the right.
    const std::array<double, 6> column = {top,       (base - top) / 2, base,
                                          force / 2, force / 2,        2 * top / span};
    const std::array<double, 6> beam = {top, 0, top, 2 * top / span, 2 * top / span, force / 2};
    InDiagrams([&](TfrmDiagrams* w) {
        ASSERT_NE(w->cbCase->findText("Spectrum"), -1);
        w->cbCase->setCurrentText("Spectrum");
        ASSERT_EQ(w->sgMembers->columnCount(), 9);
        ASSERT_EQ(w->sgMembers->rowCount(), 3);
        for (int r = 0; r < 3; ++r) {
            const bool isColumn = w->sgMembers->item(r, 0)->text() == "column";
            for (int c = 0; c < 6; ++c) {
                const double shown = w->sgMembers->item(r, 3 + c)->text().toDouble();
                const double expected = isColumn ? column[c] : beam[c];
                EXPECT_NEAR(shown, expected, 2e-3 + 1e-4 * expected)
                    << "row " << r << ", "
                    << w->sgMembers->horizontalHeaderItem(3 + c)->text().toStdString();
            }
        }
        // Magnitudes: the same drawn on the other side of every member.
        const DiagramInput& input = w->pbDiagram->Input();
        ASSERT_TRUE(input.loaded && input.loaded->smallest);
        for (int c = 0; c < 2; ++c) {
            const LoadedForces& f = input.loaded->forces.Columns[c][0];
            const LoadedForces& other = input.loaded->smallest->Columns[c][0];
            EXPECT_GE(f.MMid, 0);
            EXPECT_EQ(other.MStart, -f.MStart);
            EXPECT_EQ(other.MMid, -f.MMid);
            EXPECT_EQ(other.MEnd, -f.MEnd);
        }
        char largest[64];
        std::snprintf(largest, sizeof largest, "largest bending moment %.3f kN", base);
        EXPECT_NE(w->lblStatus->text().toStdString().find(largest), std::string::npos)
            << w->lblStatus->text().toStdString();
        w->close();
    });
    Units() = {};
    EXPECT_TRUE(reports.empty()) << reports.front();
}

}  // namespace
}  // namespace kivrel
