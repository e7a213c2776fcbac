// The program started as the user starts it: the main window first, the
// hidden windows after its first paint, on the offscreen platform.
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

// Checks when the windows are built at start-up and what the first analysis writes to disk. An
// event filter on the application logs paints, captions and mouse presses in order, and the
// StartUp tests compare that log with the expected sequence while they create and destroy the set
// of windows themselves. The last test uses the fixture with ready-made windows, saves the
// start-up frame's table and compares it with a text put together here from fixed strings. The
// window pointers, the frame and the error hook are global, so each StartUp test begins by
// resetting the frame and the hook.
std::string Field(const std::string& text) {
    // The text may have at most 12 characters: the subtraction is unsigned and would wrap to a
    // huge count for a longer one. "M=250.000" has 9 and gets 3 blanks in front.
    return std::string(12 - text.size(), ' ') + text;
}

// Joins the cells without a line end, which the callers add; 8 cells give 96 characters.
std::string Line(const std::vector<std::string>& cells) {
    std::string line;
    for (const std::string& cell : cells)
        line += Field(cell);
    return line;
}

using testing_support::Child;
using testing_support::ReadBytes;
using testing_support::TypeFileName;
using Windows = testing_support::MainWindows;

// Notes, in order, the first paint of the main window, every hidden window
// being built (each sets its caption while it is built) and every input
// event, and in which state the windows were when each input event came.
class StartUpLog : public QObject {
public:
    // A filter on the application sees the events of all its objects, including windows not built
    // yet. Of several filters Qt calls the one installed last first, so the log should exist
    // before the windows.
    StartUpLog() { QCoreApplication::instance()->installEventFilter(this); }
    ~StartUpLog() override { QCoreApplication::instance()->removeEventFilter(this); }

    std::vector<std::string> entries;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const std::string name = watched->objectName().toStdString();
        if (event->type() == QEvent::Paint && watched == frmMain && !painted_) {
            painted_ = true;
            entries.push_back("paint frmMain");
        } else if (event->type() == QEvent::WindowTitleChange && qobject_cast<QDialog*>(watched)) {
            // The name was read when the caption changed, so a window must have its object name
            // before its caption to be logged properly.
            entries.push_back("built " + name);
        } else if (event->type() == QEvent::MouseButtonPress) {
            // The state is noted before the button itself receives the press, so it tells whether
            // the windows were there in time.
            entries.push_back("press " + name +
                              (frmF && frmGrid && frmAnalys ? " with" : " without") +
                              " the hidden windows");
        }
        // The log only watches; returning true would swallow the event.
        return false;
    }

private:
    bool painted_ = false;
};

// Builds no windows itself, since the moment of their building is what these tests examine.
class StartUp : public ::testing::Test {
protected:
    void SetUp() override {
        Frame() = FrameModel{};
        SetErrorReportHook([this](const QString& text) { reports.push_back(text.toStdString()); });
    }
    void TearDown() override {
        // The hook holds a pointer to this fixture and must be gone before the fixture is.
        SetErrorReportHook({});
        // The text after << is evaluated only on failure, so front() is never called on an empty
        // list.
        EXPECT_TRUE(reports.empty()) << reports.front();
    }

    std::vector<std::string> reports;
};

// The main window is shown first; the three hidden windows follow its first
// paint in their order, hidden, and leave the main window as it was.
TEST_F(StartUp, HiddenWindowsFollowTheFirstPaintInTheirOrder) {
    StartUpLog log;
    // The qualified name is needed, as plain Windows means the test fixture in this file. Held by
    // pointer so that the windows can be destroyed in the middle of the test.
    auto windows = std::make_unique<kivrel::Windows>();
    ASSERT_NE(frmMain, nullptr);
    EXPECT_EQ(frmF, nullptr);
    EXPECT_EQ(frmGrid, nullptr);
    EXPECT_EQ(frmAnalys, nullptr);
    EXPECT_EQ(Frame().CountX, 4) << "FormCreate ran while the main window was built";

    frmMain->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frmMain));
    // Lets work still queued after the first paint run before the pointers are checked.
    QApplication::processEvents();
    ASSERT_NE(frmF, nullptr);
    ASSERT_NE(frmGrid, nullptr);
    ASSERT_NE(frmAnalys, nullptr);
    // The whole log is compared, so a window built twice or before the paint would show up as
    // well.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"paint frmMain", "built frmF", "built frmGrid",
                                                     "built frmAnalys"}));
    QWidgetList shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            shown << w;
    EXPECT_EQ(shown, QWidgetList{frmMain}) << "the others stay hidden";
    EXPECT_EQ(frmAnalys->sgOut->columnCount(), 4) << "the empty 5 by 5 table";

    // Destroying the set must also clear the global pointers, or later code would reach deleted
    // windows.
    windows.reset();
    EXPECT_EQ(frmMain, nullptr);
    EXPECT_EQ(frmF, nullptr);
    EXPECT_EQ(frmAnalys, nullptr);
}

// A click that comes before the first paint finds every window built: "Fx..."
// opens the forces dialog with the start-up forces.
TEST_F(StartUp, InputBeforeTheFirstPaintFindsTheHiddenWindowsBuilt) {
    StartUpLog log;
    kivrel::Windows windows;
    frmMain->show();
    ASSERT_EQ(frmMain->pbPreview->PaintCount(), 0) << "the first paint comes from the event loop";
    std::string level5;
    // Queued before the click, because the click opens a modal dialog and returns only after it
    // closes; the timer fires inside the dialog's own event loop. If the forces dialog is not the
    // active one, level5 stays empty and the check fails.
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<TfrmF*>(QApplication::activeModalWidget())) {
            level5 = QtStringTable(*dialog->sgF).Cell(1, 5);
            dialog->reject();
        }
    });
    QTest::mouseClick(frmMain->btnF, Qt::LeftButton);
    EXPECT_EQ(level5, "1000");
    // Guards the range begin() + 4 in the next check.
    ASSERT_GE(log.entries.size(), 4u);
    // Only the first four entries count: once the dialog's event loop runs, paints may be logged
    // too.
    EXPECT_EQ(std::vector<std::string>(log.entries.begin(), log.entries.begin() + 4),
              (std::vector<std::string>{"built frmF", "built frmGrid", "built frmAnalys",
                                        "press btnF with the hidden windows"}));
}

// Never shown, never clicked: only the main window was ever built.
TEST_F(StartUp, AWindowNeverShownLeavesTheOthersUnbuilt) {
    {
        // The inner block ends the windows' life before the last check. Without show() there is
        // neither a paint nor input to set off the building of the others.
        kivrel::Windows windows;
        QApplication::processEvents();
        EXPECT_NE(frmMain, nullptr);
        EXPECT_EQ(frmF, nullptr);
    }
    EXPECT_EQ(frmMain, nullptr);
}

// The start-up frame's table as the file holds it: 21 lines of 8 fields.
std::string StartUpFile() {
    struct Storey {
        const char *number, *beamM, *beamV, *outerM, *innerM, *outerV, *innerV;
    };
    // The numbers can be checked by hand. In storey 1 the column shears add up to 2 × 166.667 + 2
    // × 333.333 = 1000, in storey 2 to 2000. A column moment is 1.5 times its shear, 250 for
    // 166.667. A beam moment is the sum of the outer column moments above and below it: 250 + 500
    // = 750 in storey 2; its shear is half of that, 375.
    const Storey storeys[] = {
        {"1", "M=250.000", "V=125.000", "M=250.000", "M=500.000", "V=166.667", "V=333.333"},
        {"2", "M=750.000", "V=375.000", "M=500.000", "M=1000.000", "V=333.333", "V=666.667"},
        {"3", "M=1250.000", "V=625.000", "M=750.000", "M=1500.000", "V=500.000", "V=1000.000"},
        {"4", "M=1750.000", "V=875.000", "M=1000.000", "M=2000.000", "V=666.667", "V=1333.333"},
        {"5", "M=2250.000", "V=1125.000", "M=1250.000", "M=2500.000", "V=833.333", "V=1666.667"},
    };
    std::string text = Line({"", "1", "-", "2", "-", "3", "-", "4"}) + "\r\n";
    for (const Storey& s : storeys) {
        // Beam values stand in the even fields, between the column lines; column values stand in
        // the odd fields, under the column numbers. Each storey takes two lines for its beams and
        // two for its columns.
        text += Line({s.number, "", s.beamM, "", s.beamM, "", s.beamM, ""}) + "\r\n";
        text += Line({"", "", s.beamV, "", s.beamV, "", s.beamV, ""}) + "\r\n";
        text += Line({"", s.outerM, "", s.innerM, "", s.innerM, "", s.outerM}) + "\r\n";
        text += Line({"", s.outerV, "", s.innerV, "", s.innerV, "", s.outerV}) + "\r\n";
    }
    return text;
}

TEST_F(Windows, EndToEndStartUpAnalysisSavedToDisk) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("Kivrel-Output.TXT");
    WhenShown<TfrmAnalys>([&](TfrmAnalys* w) {
        WhenShown<TSaveDialog>([&](TSaveDialog* dialog) {
            TypeFileName(dialog, path);
            dialog->accept();
        });
        // Goes through the first place in the menu, as the user would, so the item's position is
        // tested too.
        w->File1->actions().at(0)->trigger();  // File, Save...
        w->close();
    });
    QTest::mouseClick(frmMain->btnAnalys, Qt::LeftButton);

    const std::string bytes = ReadBytes(path);
    // 5 × 4 + 1 = 21 lines of 8 × 12 = 96 characters and CR LF.
    EXPECT_EQ(bytes.size(), 21u * (96 + 2));
    // The first two lines are spelled out without Line and Field, so a slip in those helpers
    // cannot hide. The 23 blanks are the empty first field and the 11 before the "1".
    EXPECT_EQ(bytes.substr(0, 98), std::string(23, ' ') + "1" + std::string(11, ' ') + "-" +
                                       std::string(11, ' ') + "2" + std::string(11, ' ') + "-" +
                                       std::string(11, ' ') + "3" + std::string(11, ' ') + "-" +
                                       std::string(11, ' ') + "4\r\n");
    // The second line starts at 96 + 2 = 98. Each 15 blanks are an empty field and the 3 before
    // "M=250.000"; the last 12 are the empty final field, which is written out and not trimmed.
    EXPECT_EQ(bytes.substr(98, 98), std::string(11, ' ') + "1" + std::string(15, ' ') +
                                        "M=250.000" + std::string(15, ' ') + "M=250.000" +
                                        std::string(15, ' ') + "M=250.000" + std::string(12, ' ') +
                                        "\r\n");
    EXPECT_EQ(bytes, StartUpFile());
    EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace kivrel
