// The output window driven as the user drives it, on the offscreen platform;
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

// Drives the output window through the main window's spin boxes and buttons and checks its table,
// its menu, its remembered place, its closing, its saving and the error box. Opening a window
// blocks until that window closes, so a test first arms a callback with WhenShown, then clicks;
// the callback does the checks and must close the window for the click to return. Dialogs opened
// from there are armed the same way, one level deeper. Flags and values copied out of the
// callbacks are checked after the click, which also shows that the callback ran.
TEST_F(Windows, OutputWindowAfterTwentyByTwenty) {
    frmMain->seX->setValue(20);
    frmMain->seY->setValue(20);
    bool checked = false;
    WhenShown<TfrmAnalys>([&checked](TfrmAnalys* w) {
        QTableWidget* grid = w->sgOut;
        QtStringTable table(*grid);
        // QtStringTable counts the heading row and column too. 20 column lines take 2 × 20 = 40
        // columns, and 20 storeys take 4 × 20 + 1 = 81 rows.
        EXPECT_EQ(table.ColCount(), 40);
        EXPECT_EQ(table.RowCount(), 81);
        // Column line n is headed in column 2n - 1, so 20 stands in column 39 with a dash before
        // it. Storey n is numbered in row 4n - 3, so 20 stands in row 77.
        EXPECT_EQ(table.Cell(39, 0), "20");
        EXPECT_EQ(table.Cell(38, 0), "-");
        EXPECT_EQ(table.Cell(0, 77), "20");
        EXPECT_EQ(w->windowTitle(), "Analysis Output Result (UNITS = Kg-m)");
        EXPECT_EQ(w->size(), QSize(624, 554));
        EXPECT_EQ(w->minimumSize(), QSize(624, 444));
        EXPECT_TRUE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_EQ(w->File1->title(), "&File");
        const QList<QAction*> items = w->File1->actions();
        EXPECT_EQ(items.size(), 5);
        EXPECT_EQ(items.value(0), w->Save1);
        EXPECT_EQ(w->Save1->text(), "&Save...");
        EXPECT_EQ(w->Save1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        EXPECT_EQ(items.value(1), w->Print1);
        EXPECT_EQ(w->Print1->objectName(), "Print1");
        EXPECT_EQ(w->Print1->text(), "&Print...");
        EXPECT_EQ(w->Print1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        EXPECT_EQ(items.value(2), w->PrintPreview1);
        EXPECT_EQ(w->PrintPreview1->objectName(), "PrintPreview1");
        EXPECT_EQ(w->PrintPreview1->text(), "Print Pre&view...");
        // value() gives a null pointer when the menu is too short, so a missing item fails the
        // check and does not crash the test.
        EXPECT_TRUE(items.value(3) && items.value(3)->isSeparator());
        EXPECT_EQ(items.value(3) ? items.value(3)->objectName() : QString(), "N1");
        EXPECT_EQ(items.value(4), w->Close1);
        EXPECT_EQ(w->Close1->text(), "&Close");
        EXPECT_EQ(w->focusWidget(), grid);
        EXPECT_TRUE(grid->horizontalScrollBar()->isVisible());
        EXPECT_TRUE(grid->verticalScrollBar()->isVisible());
        EXPECT_FALSE(grid->showGrid());
        EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        EXPECT_EQ(grid->selectionMode(), QAbstractItemView::ContiguousSelection);
        EXPECT_EQ(grid->verticalHeader()->width(), 64);
        EXPECT_EQ(grid->horizontalHeader()->height(), 24);
        // The widget numbers its cells without the headings: of 39 columns and 80 rows, 38 and 79
        // are the last ones.
        EXPECT_EQ(grid->columnWidth(38), 64);
        EXPECT_EQ(grid->rowHeight(79), 24);
        EXPECT_EQ(grid->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
        EXPECT_EQ(grid->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
        // The heading cells stay in view when the table scrolls.
        grid->scrollToBottom();
        grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
        EXPECT_TRUE(grid->horizontalHeader()->isVisible());
        EXPECT_TRUE(grid->verticalHeader()->isVisible());

        // Esc leaves it open; File, Close closes it.
        QTest::keyClick(grid, Qt::Key_Escape);
        EXPECT_TRUE(w->isVisible());
        // Set only here, so that a callback that never ran fails the test and does not pass
        // unnoticed.
        checked = true;
        w->Close1->trigger();
    });
    frmMain->btnAnalys->click();
    EXPECT_TRUE(checked);
    EXPECT_FALSE(frmAnalys->isVisible());
    EXPECT_TRUE(reports.empty());
}

TEST_F(Windows, OutputWindowKeepsPlaceAndDraggedWidthsBetweenShowings) {
    frmMain->seX->setValue(5);
    WhenShown<TfrmAnalys>([](TfrmAnalys* w) {
        w->sgOut->setColumnWidth(0, 120);
        // With 5 column lines the widget has 2 × 5 - 1 = 9 columns, so column 8 is the last and
        // belongs to the fifth line.
        w->sgOut->setColumnWidth(8, 90);
        w->move(50, 60);
        w->resize(700, 500);
        w->close();  // the close box
    });
    frmMain->btnAnalys->click();

    // 3 column lines now: the first column as dragged, the fifth one back at 64.
    frmMain->seX->setValue(3);
    frmMain->seY->setValue(2);
    QPoint place;
    QSize size;
    int dragged = 0;
    int columns = 0;
    WhenShown<TfrmAnalys>([&](TfrmAnalys* w) {
        place = w->pos();
        size = w->size();
        dragged = w->sgOut->columnWidth(0);
        columns = w->sgOut->columnCount();
        w->Close1->trigger();
    });
    frmMain->btnAnalys->click();
    EXPECT_EQ(place, QPoint(50, 60));
    EXPECT_EQ(size, QSize(700, 500));
    EXPECT_EQ(dragged, 120);
    // 2 × 3 columns less the heading column.
    EXPECT_EQ(columns, 5);
    frmMain->seX->setValue(5);
    WhenShown<TfrmAnalys>([&](TfrmAnalys* w) {
        // The variable holds a width this time, not a count.
        columns = w->sgOut->columnWidth(8);
        w->Close1->trigger();
    });
    frmMain->btnAnalys->click();
    EXPECT_EQ(columns, 64);  // dropped when the table shrank, new when it grew
}

TEST_F(Windows, OutputWindowGivesCancelWhicheverWayItCloses) {
    // Menu item, close box and even accept() must end with the same result, although QDialog
    // itself would give 1 for accept() and 0 for a rejection.
    const std::vector<std::function<void(TfrmAnalys*)>> ways = {
        [](TfrmAnalys* w) { w->Close1->trigger(); },
        [](TfrmAnalys* w) { w->close(); },
        [](TfrmAnalys* w) { w->accept(); },
    };
    // The same window is shown again each time, so a result left over from one closing must not
    // disturb the next.
    for (const auto& way : ways) {
        WhenShown<TfrmAnalys>(way);
        EXPECT_EQ(frmAnalys->ShowModal(), 2);
        EXPECT_FALSE(frmAnalys->isVisible());
    }
}

TEST_F(Windows, SaveWritesTheTableByteForByteAndProposesThePathSavedLast) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    frmMain->seX->setValue(3);
    frmMain->seY->setValue(2);
    const QString path = folder.filePath("three-by-two");
    QString proposedFirst, proposedNext;
    WhenShown<TfrmAnalys>([&](TfrmAnalys* w) {
        // Armed before Save1 is triggered, because trigger() returns only when the save dialog has
        // closed.
        WhenShown<TSaveDialog>([&](TSaveDialog* dialog) {
            EXPECT_EQ(dialog->objectName(), "SaveDialog1");
            EXPECT_EQ(dialog->windowTitle(), "Save Output Result");
            EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
            EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
            EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
            EXPECT_EQ(dialog->nameFilters(), QStringList{"*.Txt"});
            EXPECT_EQ(dialog->defaultSuffix(), "TXT");
            // Only the bare name is kept: the folder proposed first depends on where the test
            // runs.
            proposedFirst = QFileInfo(dialog->selectedFiles().value(0)).completeBaseName();
            // Typed without an extension; the default suffix makes it "three-by-two.TXT", the name
            // checked below.
            TypeFileName(dialog, path);
            dialog->accept();
        });
        w->Save1->trigger();
        EXPECT_TRUE(w->isVisible());
        WhenShown<TSaveDialog>([&](TSaveDialog* dialog) {
            proposedNext = dialog->selectedFiles().value(0);
            TypeFileName(dialog, folder.filePath("never-written"));
            // A cancelled dialog must neither write a file nor change the path remembered from the
            // first save, though another name was typed into it.
            dialog->reject();
        });
        w->Save1->trigger();
        w->Close1->trigger();
    });
    frmMain->btnAnalys->click();
    EXPECT_EQ(proposedFirst, "Kivrel-Output");
    EXPECT_EQ(proposedNext, path + ".TXT");
    EXPECT_EQ(frmAnalys->SaveDialog1->FileName(), path + ".TXT");
    // The folder of expected results can be set in the environment; otherwise the built-in default
    // is used.
    const QString expected =
        qEnvironmentVariable("KIVREL_TEST_DATA", KIVREL_TEST_DATA_DEFAULT) + "/result_3x2.txt";
    EXPECT_EQ(ReadBytes(path + ".TXT"), ReadBytes(expected));
    // Looked for with the suffix, the name the file would have had if the dialog had been
    // accepted.
    EXPECT_FALSE(QFile::exists(folder.filePath("never-written.TXT")));
    EXPECT_TRUE(reports.empty());
}

TEST_F(Windows, SaveRefusesAMissingFolderAndReportsAFileThatCannotBeCreated) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString missing = folder.filePath("no-such-folder/out.TXT");
    // A link into a folder that does not exist: the dialog takes it, creating fails.
    const QString dangling = folder.filePath("dangling.TXT");
    ASSERT_TRUE(QFile::link(folder.filePath("gone/out.TXT"), dangling));
    bool refused = false;
    bool openAfterFailure = false;
    WhenShown<TfrmAnalys>([&](TfrmAnalys* w) {
        WhenShown<TSaveDialog>([&](TSaveDialog* dialog) {
            // The dialog answers a path in a missing folder with a message box that blocks
            // accept(), so its callback has to be waiting beforehand.
            WhenShown<QMessageBox>([&](QMessageBox* box) {
                refused = true;
                box->accept();
            });
            TypeFileName(dialog, missing);
            dialog->accept();
            EXPECT_TRUE(dialog->isVisible());  // still asking
            // The second name goes into the same dialog, which the refusal has left open.
            TypeFileName(dialog, dangling);
            dialog->accept();
        });
        w->Save1->trigger();
        // A failed save must not take the output window with it; this is noted before the window
        // is closed on purpose.
        openAfterFailure = w->isVisible();
        w->Close1->trigger();
    });
    frmMain->btnAnalys->click();
    EXPECT_TRUE(refused);
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_TRUE(openAfterFailure);
    // Exactly one report: the refused folder was dealt with inside the dialog and reaches no
    // report. The stop here also protects the access to reports[0].
    ASSERT_EQ(reports.size(), 1u);
    const std::string start = "Cannot create file \"" + dangling.toStdString() + "\". ";
    // rfind from position 0 finds the text only at the very beginning, so this tests a prefix.
    // What follows it, the reason for the failure, is left open.
    EXPECT_EQ(reports[0].rfind(start, 0), 0u) << reports[0];
}

TEST_F(Windows, ErrorBoxShowsTheTextWithItsFullStop) {
    // Without a hook, ReportError shows its message box and the text is not collected in
    // `reports`.
    SetErrorReportHook({});
    bool seen = false;
    WhenShown<QMessageBox>([&seen](QMessageBox* box) {
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->windowTitle(), QCoreApplication::applicationName());
        EXPECT_EQ(box->text(), "'<b>x</b>' is not a valid floating point value.");
        // As plain text the tags in the message appear as typed; Qt's automatic format could take
        // them for markup and show a bold x.
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        EXPECT_EQ(box->buttons().size(), 1);
        seen = true;
        box->button(QMessageBox::Ok)->click();
    });
    // The message is passed without its full stop; the box has to add it. The call returns once
    // the callback has clicked OK.
    ReportError(ConvertError("'<b>x</b>' is not a valid floating point value"));
    EXPECT_TRUE(seen);
    // Keeps the title check above from succeeding merely because both names are empty.
    EXPECT_FALSE(QCoreApplication::applicationName().isEmpty());
}

}  // namespace
}  // namespace kivrel
