// The worked solution window driven from the output window as the user
// drives it, on the offscreen platform; its modal windows are worked by timers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <functional>
#include <string>

#include "forms/UAnalys.h"
#include "forms/UMain.h"
#include "forms/UWorking.h"
#include "forms/WindowsFixture.h"
#include "runtime/Conversions.h"
#include "working/Working.h"

namespace kivrel {
namespace {

using testing_support::ReadBytes;
using testing_support::TypeFileName;

class WorkingWindow : public testing_support::MainWindows {
protected:
    // "Start Analys..." on the start-up frame, then View, Worked Solution...
    // in the output window, or Ctrl+K there; `act` works the window and closes it.
    void InWorking(const std::function<void(TfrmWorking*)>& act, bool byKey = false) {
        bool acted = false;
        WhenShown<TfrmAnalys>([&](TfrmAnalys* output) {
            WhenShown<TfrmWorking>([&](TfrmWorking* w) {
                EXPECT_EQ(w->parentWidget(), output);
                act(w);
                acted = true;
                EXPECT_FALSE(w->isVisible()) << "the window stayed open";
                if (w->isVisible())
                    w->reject();
            });
            if (byKey) {
                // The key reaches the window's shortcuts once it is active.
                EXPECT_TRUE(QTest::qWaitForWindowActive(output));
                QTest::keyClick(output, Qt::Key_K, Qt::ControlModifier);
            } else {
                output->Working1->trigger();
            }
            EXPECT_TRUE(output->isVisible());
            output->Close1->trigger();
        });
        frmMain->btnAnalys->click();
        EXPECT_TRUE(acted);
    }

    // File, Save As... to `path` as the user types it. The dialog proposes
    // the file saved last, which exists; Qt's dialog may put the proposal
    // back while it reads the folder, so it proposes `path` too, and a late
    // refill cannot turn the save into a question about replacing a file.
    void SaveAs(TfrmWorking* w, const QString& path) {
        if (w->SaveDialog1)
            w->SaveDialog1->SetFileName(path);
        WhenShown<TSaveDialog>([path](TSaveDialog* save) {
            EXPECT_EQ(save->objectName(), "SaveDialog1");
            EXPECT_EQ(save->nameFilters(),
                      (QStringList{"HTML document (*.html *.htm)", "Plain text (*.txt)"}));
            TypeFileName(save, path);
            save->accept();
        });
        w->SaveWorking1->trigger();
    }

    static std::string Expected(Method method, bool html) {
        const Working working = BuildWorking(CurrentFrameInput(), method, DecimalSeparator());
        return html ? WorkingHtml(working) : WorkingText(working);
    }
};

TEST_F(WorkingWindow, MenusAndControls) {
    InWorking(
        [&](TfrmWorking* w) {
            EXPECT_EQ(
                frmAnalys->View1->actions(),
                (QList<QAction*>{frmAnalys->Diagrams1, frmAnalys->Drift1,
                                 frmAnalys->findChild<QAction*>("Stability1"), frmAnalys->Working1,
                                 frmAnalys->findChild<QAction*>("Modes1")}));
            EXPECT_EQ(frmAnalys->Working1->objectName(), "Working1");
            EXPECT_EQ(frmAnalys->Working1->text(), "&Worked Solution...");
            EXPECT_EQ(frmAnalys->Working1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
            EXPECT_EQ(w->objectName(), "frmWorking");
            EXPECT_EQ(w->windowTitle(), "Worked Solution");
            EXPECT_TRUE(w->isModal());
            EXPECT_EQ(w->File1->actions(), (QList<QAction*>{w->SaveWorking1, w->N1, w->Close1}));
            EXPECT_EQ(w->SaveWorking1->objectName(), "SaveWorking1");
            EXPECT_EQ(w->SaveWorking1->text(), "Save &As...");
            EXPECT_EQ(w->Edit1->actions(), (QList<QAction*>{w->Copy1, w->SelectAll1}));
            EXPECT_EQ(w->Copy1->shortcut(), QKeySequence(QKeySequence::Copy));
            EXPECT_EQ(w->SelectAll1->shortcut(), QKeySequence(QKeySequence::SelectAll));
            ASSERT_EQ(w->cbWorkingMethod->count(), 2);
            EXPECT_EQ(w->cbWorkingMethod->itemText(0), "Portal");
            EXPECT_EQ(w->cbWorkingMethod->itemText(1), "Cantilever");
            EXPECT_EQ(w->meWorking->objectName(), "meWorking");
            EXPECT_TRUE(w->meWorking->isReadOnly());
            w->Close1->trigger();
        },
        true);
    EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(WorkingWindow, MethodSwitchShowsEachMethodsWorking) {
    const char sep = DecimalSeparator();
    InWorking([&](TfrmWorking* w) {
        EXPECT_EQ(w->cbWorkingMethod->currentIndex(), 0);
        const QString portal = w->meWorking->toPlainText();
        EXPECT_TRUE(portal.startsWith("Worked solution by the portal method"));
        // Column 2 of storey 3 in the start-up frame: 3000 kg × 4 m / 12 m, by hand.
        EXPECT_TRUE(portal.contains(QString::fromStdString(
            "Column 2, storey 3: half of bays 1 and 2 is its tributary width.")));
        EXPECT_TRUE(
            portal.contains(QString::fromStdString("= " + FormatFixed3(1000, sep) + " kg")));
        w->cbWorkingMethod->setCurrentIndex(1);
        const QString cantilever = w->meWorking->toPlainText();
        EXPECT_TRUE(cantilever.startsWith("Worked solution by the cantilever method"));
        EXPECT_TRUE(cantilever.contains("Centroid: the first moment of the areas over their sum."));
        ASSERT_TRUE(w->Shown().has_value());
        EXPECT_EQ(w->Shown()->title, "Worked solution by the cantilever method");
        w->Close1->trigger();
    });
    // The choice is kept for the next showing.
    InWorking([&](TfrmWorking* w) {
        EXPECT_EQ(w->cbWorkingMethod->currentIndex(), 1);
        EXPECT_TRUE(w->meWorking->toPlainText().startsWith("Worked solution by the cantilever"));
        w->cbWorkingMethod->setCurrentIndex(0);
        w->close();
    });
    EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(WorkingWindow, CopyKeepsSubscriptsReadable) {
    const char sep = DecimalSeparator();
    InWorking([&](TfrmWorking* w) {
        w->SelectAll1->trigger();
        w->Copy1->trigger();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr);
        const std::string text = data->text().toStdString();
        const std::string line = "V = V_s × b / W = " + FormatFixed3(3000, sep) + " kg × " +
                                 FormatFixed3(4, sep) + " m / " + FormatFixed3(12, sep) +
                                 " m = " + FormatFixed3(1000, sep) + " kg";
        EXPECT_NE(text.find(line), std::string::npos) << line;
        EXPECT_NE(text.find("Base of column line 4:"), std::string::npos);
        EXPECT_TRUE(data->hasHtml());
        EXPECT_TRUE(data->html().contains("vertical-align:sub"));
        // Ctrl+C in the view copies the same way.
        QGuiApplication::clipboard()->setText("");
        // The offscreen platform leaves the output window active under a
        // nested modal window; the user's click would activate this one.
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
        QApplication::setActiveWindow(w);
#else
        w->activateWindow();
#endif
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        w->meWorking->setFocus();
        QTest::keyClick(w->meWorking, Qt::Key_C, Qt::ControlModifier);
        EXPECT_NE(QGuiApplication::clipboard()->text().toStdString().find(line), std::string::npos);
        w->Close1->trigger();
    });
    EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(WorkingWindow, SavesHtmlOrTextByTheExtension) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString html = folder.filePath("working.HTML");
    const QString text = folder.filePath("working.txt");
    const QString bare = folder.filePath("working");
    InWorking([&](TfrmWorking* w) {
        SaveAs(w, html);
        w->cbWorkingMethod->setCurrentIndex(1);
        SaveAs(w, text);
        SaveAs(w, bare);  // the first filter's extension is added
        w->cbWorkingMethod->setCurrentIndex(0);
        w->Close1->trigger();
    });
    EXPECT_EQ(ReadBytes(html), Expected(Method::Portal, true));
    EXPECT_EQ(ReadBytes(text), Expected(Method::Cantilever, false));
    EXPECT_EQ(ReadBytes(bare + ".html"), Expected(Method::Cantilever, true));
    EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(WorkingWindow, MethodThatCannotWorkTheFrameSaysWhy) {
    Frame().SpaceY[0] = 0;  // a storey of no height: the portal method copes
    InWorking([&](TfrmWorking* w) {
        EXPECT_TRUE(w->Shown().has_value());
        w->cbWorkingMethod->setCurrentIndex(1);
        EXPECT_FALSE(w->Shown().has_value());
        EXPECT_FALSE(w->SaveWorking1->isEnabled());
        EXPECT_TRUE(w->meWorking->toPlainText().startsWith(
            "No worked solution: cantilever method: storey 1 has a height of 0 m"));
        w->cbWorkingMethod->setCurrentIndex(0);
        EXPECT_TRUE(w->SaveWorking1->isEnabled());
        w->Close1->trigger();
    });
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].rfind("cantilever method: storey 1 has a height of 0 m", 0), 0u)
        << reports[0];
}

}  // namespace
}  // namespace kivrel
