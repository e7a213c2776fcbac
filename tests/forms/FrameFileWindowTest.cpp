// Frame files in the main window: opening from the command line, the menu,
// the recent files and a drop; saving; the caption; the question on closing.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest/QTest>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "FrameFilesFixture.h"
#include "WindowsFixture.h"
#include "forms/CommandLine.h"
#include "forms/FrameDocument.h"
#include "forms/QtStringTable.h"
#include "forms/UAnalys.h"
#include "forms/UGrid.h"
#include "forms/UMain.h"
#include "frame/FrameFile.h"
#include "runtime/Conversions.h"
#include "support/Frames.h"

namespace kivrel {
namespace {

using testing_support::Bits;
using testing_support::FrameFiles;
using testing_support::kIrregularFile;
using testing_support::ReadBytes;
using testing_support::SystemText;
using testing_support::TypeFileName;
using testing_support::WriteText;

// Caption and closing question both depend on a named file. Before one is opened or saved, edits
// show no star and closing asks nothing, even though the frame differs from the one at start-up.
TEST_F(FrameFiles, WithoutAFileEverythingIsAsBefore) {
    EXPECT_EQ(frmMain->windowTitle(), "KIVREL");
    EXPECT_TRUE(frmMain->FrameFilePath().isEmpty());
    EXPECT_FALSE(frmMain->Recent1->isEnabled());
    frmMain->seX->setValue(7);
    frmMain->edY->setText("5");
    EXPECT_EQ(frmMain->windowTitle(), "KIVREL");
    QString asked;
    // Cancel is the answer that would keep the window open, so a true result together with an
    // empty `asked` shows that no question came up at all.
    EXPECT_TRUE(CloseAnswering(QMessageBox::Cancel, &asked));
    EXPECT_EQ(asked, "");
    EXPECT_FALSE(frmMain->isVisible());
    EXPECT_TRUE(reports.empty());
}

TEST_F(FrameFiles, MenuBarItemsAndShortcuts) {
    EXPECT_EQ(frmMain->MainMenu1->actions(),
              (QList<QAction*>{frmMain->File1->menuAction(), frmMain->Edit1->menuAction(),
                               frmMain->Frame1->menuAction(), frmMain->Help1->menuAction()}));
    EXPECT_EQ(frmMain->File1->title(), "&File");
    EXPECT_EQ(frmMain->Edit1->title(), "&Edit");
    EXPECT_EQ(frmMain->Edit1->objectName(), "Edit1");
    EXPECT_EQ(frmMain->Edit1->actions(), (QList<QAction*>{frmMain->Undo1, frmMain->Redo1}));
    EXPECT_EQ(frmMain->Frame1->title(), "F&rame");
    EXPECT_EQ(frmMain->Frame1->objectName(), "Frame1");
    // The frame's own dialogs come first in its menu.
    ASSERT_GE(frmMain->Frame1->actions().size(), 2);
    // Only the first two entries are compared, so further items can be appended to this menu
    // without breaking the test; putting one ahead of Units or Sections does break it.
    EXPECT_EQ(frmMain->Frame1->actions().mid(0, 2),
              (QList<QAction*>{frmMain->Units1, frmMain->Sections1}));
    EXPECT_EQ(frmMain->File1->actions(),
              (QList<QAction*>{frmMain->Open1, frmMain->Recent1->menuAction(), frmMain->SaveFrame1,
                               frmMain->SaveFrameAs1, frmMain->N1, frmMain->Quit1}));
    // An empty `name` skips the object name check. Recent1 needs that because its name belongs to
    // the menu and not to the menu's action; it is checked on the menu itself after the loop.
    struct Item {
        QAction* action;
        const char* name;
        const char* caption;
        QKeySequence shortcut;
    };
    const Item items[] = {
        {frmMain->Open1, "Open1", "&Open Frame...", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {frmMain->Recent1->menuAction(), "", "Open &Recent", QKeySequence()},
        {frmMain->SaveFrame1, "SaveFrame1", "&Save Frame", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {frmMain->SaveFrameAs1, "SaveFrameAs1", "Save Frame &As...",
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {frmMain->Quit1, "Quit1", "&Quit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {frmMain->About1, "About1", "&About KIVREL", QKeySequence()},
        {frmMain->Units1, "Units1", "&Units...", QKeySequence()},
        {frmMain->Sections1, "Sections1", "&Sections...", QKeySequence()},
        {frmMain->Undo1, "Undo1", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {frmMain->Redo1, "Redo1", "&Redo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.caption);
        if (*item.name) {
            EXPECT_EQ(item.action->objectName(), item.name);
        }
        EXPECT_EQ(item.action->text(), item.caption);
        EXPECT_EQ(item.action->shortcut(), item.shortcut);
    }
    EXPECT_TRUE(frmMain->N1->isSeparator());
    EXPECT_EQ(frmMain->Recent1->objectName(), "Recent1");
    EXPECT_EQ(frmMain->Help1->title(), "&Help");
    EXPECT_EQ(frmMain->Help1->actions(), QList<QAction*>{frmMain->About1});

    // The shortcuts work from the controls of the client area.
    bool shown = false;
    // The handler has to be in place before the key is pressed, since it is what closes the
    // dialog. Rejecting the dialog means no file is opened, and `shown` records that the right
    // dialog came up.
    WhenShown<QFileDialog>([&shown](QFileDialog* dialog) {
        shown = dialog->objectName() == "OpenDialog1";
        dialog->reject();
    });
    frmMain->activateWindow();
    // Qt delivers a window's shortcuts only while that window is active, so the test stops here if
    // activation fails; otherwise the missing dialog would look like a broken shortcut.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frmMain));
    frmMain->edX->setFocus();
    QTest::keyClick(frmMain->edX, Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(shown);
}

// The path takes the same route as a program argument: encoded to the system's file name bytes,
// parsed as an option, then decoded again for the window.
TEST_F(FrameFiles, OpenFromTheCommandLineTakesEveryValueBitForBitAndDrawsOnce) {
    const QString path = WriteFrame("irregular.kivrel", kIrregularFile);
    const ProgramOptions options = ParseProgramOptions({QFile::encodeName(path).toStdString()});
    ASSERT_EQ(options.error, "");
    // The expected values come from parsing the same text directly. The comparisons below
    // therefore check how values travel from the parser to the model, not whether the parser reads
    // the digits correctly.
    const FrameInput file = ParseFrameFile(kIrregularFile, "f");
    const int paints = Paints();

    EXPECT_TRUE(frmMain->OpenFrameFile(QFile::decodeName(options.frameFile.c_str())));
    QApplication::processEvents();
    // Opening changes two counts, two spacings and the arrays behind them, yet the repaints must
    // merge into one. Events are processed first so that a pending paint is counted.
    EXPECT_EQ(Paints(), paints + 1);
    EXPECT_EQ(frmMain->seX->value(), 5);
    EXPECT_EQ(frmMain->seY->value(), 3);
    EXPECT_EQ(frmMain->edX->text(), SystemText("3.7"));
    EXPECT_EQ(frmMain->edY->text(), SystemText("4.35"));
    EXPECT_EQ(Frame().CountX, 5);
    EXPECT_EQ(Frame().CountY, 3);
    // Five columns leave four bays, hence four widths, while three storeys have three heights and
    // three forces. Bits are compared because == treats -0 and 0 as equal, and the third height in
    // the file is -0, whose sign would otherwise be lost unnoticed.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Bits(Frame().SpaceX[k]), Bits(file.frame.SpaceX[k])) << k;
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Bits(Frame().SpaceY[k]), Bits(file.frame.SpaceY[k])) << k;
        EXPECT_EQ(Bits(Frame().ForceX[k]), Bits(file.frame.ForceX[k])) << k;
    }
    EXPECT_EQ(Frame().ForceX[3], 1000.0);  // beyond the levels in use, as before
    EXPECT_EQ(Properties(), file.properties);
    EXPECT_EQ(frmMain->windowTitle(), "irregular.kivrel - KIVREL");
    EXPECT_EQ(frmMain->FrameFilePath(), path);
    EXPECT_EQ(RecentFiles().Files(), QStringList{path});
    EXPECT_TRUE(frmMain->Recent1->isEnabled());
    EXPECT_TRUE(reports.empty());

    // The spacing dialog shows the file's widths as it shows any.
    WhenShown<TfrmGrid>([](TfrmGrid* dialog) {
        QtStringTable sgL(*dialog->sgL);
        EXPECT_EQ(sgL.RowCount(), 5);
        // 0.1 + 0.2 in doubles is 0.30000000000000004, the second bay in the file, and row 2 shows
        // it. The five rows are thus row 0 and one for each of the four bays. The expected text
        // goes through FloatToStr, so the check follows the rounding and separator used for
        // display.
        EXPECT_EQ(sgL.Cell(1, 2), FloatToStr(0.1 + 0.2, DecimalSeparator()));
        dialog->reject();
    });
    frmMain->btnGrid->click();
    EXPECT_EQ(frmMain->windowTitle(), "irregular.kivrel - KIVREL");  // Cancel stored nothing
}

TEST_F(FrameFiles, OpenFromTheMenu) {
    const QString path = WriteFrame("menu.kivrel", "columns 2\nstoreys 1\nbays 6\nheights 2.5\n");
    WhenShown<QFileDialog>([path](QFileDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Open Frame");
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialog->nameFilters(),
                  (QStringList{"KIVREL frames (*.kivrel)", "All files (*)"}));
        TypeFileName(dialog, path);
        // QFileDialog declares its accept() protected, so the call goes through QDialog, where it
        // is public. The call is virtual and still runs the file dialog's own version, including
        // its handling of the typed name.
        static_cast<QDialog*>(dialog)->accept();  // as the Open button does
    });
    frmMain->Open1->trigger();
    EXPECT_EQ(Frame().CountX, 2);
    EXPECT_EQ(Frame().SpaceX[0], 6.0);
    EXPECT_EQ(Frame().SpaceY[0], 2.5);
    EXPECT_EQ(frmMain->windowTitle(), "menu.kivrel - KIVREL");
    EXPECT_TRUE(reports.empty());
}

TEST_F(FrameFiles, SaveSaveAsAndTheStarOfTheCaption) {
    // Save Frame without a file asks for one; the extension comes with it.
    SaveAs(Path("first"));
    const QString first = Path("first.kivrel");
    // The file must hold exactly the text that FrameFileText makes of the current frame. The name
    // typed was "first", so finding the bytes under "first.kivrel" also shows that the default
    // suffix was added.
    EXPECT_EQ(ReadBytes(first), FrameFileText(CurrentFrameInput()));
    EXPECT_EQ(frmMain->windowTitle(), "first.kivrel - KIVREL");

    frmMain->edX->setText(SystemText("4.5"));
    EXPECT_EQ(frmMain->windowTitle(), "*first.kivrel - KIVREL");
    // The star comes from comparing the frame with the file's contents, not from a flag set by the
    // first edit: 4.5 sets it, and typing 4 again clears it without a save.
    frmMain->edX->setText("4");  // back to what the file holds
    EXPECT_EQ(frmMain->windowTitle(), "first.kivrel - KIVREL");
    frmMain->seY->setValue(2);
    EXPECT_EQ(frmMain->windowTitle(), "*first.kivrel - KIVREL");

    // Save Frame writes to the same file without a dialog.
    frmMain->SaveFrame1->trigger();
    EXPECT_EQ(frmMain->windowTitle(), "first.kivrel - KIVREL");
    const FrameInput saved = ParseFrameFile(ReadBytes(first), "first");
    EXPECT_EQ(saved.frame.CountY, 2);
    EXPECT_EQ(ReadBytes(first), FrameFileText(CurrentFrameInput()));

    frmMain->seX->setValue(6);
    SaveAs(Path("second.kivrel"));
    EXPECT_EQ(frmMain->windowTitle(), "second.kivrel - KIVREL");
    // Save As moves the window on to the new file. The change to six columns goes only to the
    // second file, and the first keeps the four it had at its last save.
    EXPECT_EQ(ParseFrameFile(ReadBytes(first), "first").frame.CountX, 4);  // left as it was
    EXPECT_EQ(RecentFiles().Files(), (QStringList{Path("second.kivrel"), first}));
    EXPECT_TRUE(reports.empty());
}

// A folder under the file's own name makes the write fail whatever the user's permissions are. The
// frame has not reached the disk, so the star has to stay, or closing would lose the change
// without a question.
TEST_F(FrameFiles, AFailedSaveIsReportedAndKeepsTheStar) {
    const QString path = WriteFrame("kept.kivrel", "columns 3\nstoreys 1\nbays 4\nheights 3\n");
    ASSERT_TRUE(frmMain->OpenFrameFile(path));
    frmMain->seX->setValue(4);
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkdir(path));  // a folder where the file was
    frmMain->SaveFrame1->trigger();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "Cannot create file \"" + path.toStdString() + "\". Is a directory.");
    EXPECT_EQ(frmMain->windowTitle(), "*kept.kivrel - KIVREL");
}

// One answer to the closing question and its two independent effects: whether the window closes,
// and whether the edit reaches the file. Discard is the case that closes without saving.
struct Closing {
    const char* name;
    QMessageBox::StandardButton answer;
    bool closes;
    bool saves;
};

// GoogleTest finds this function by argument-dependent lookup and prints the case's name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const Closing& c, std::ostream* os) {
    *os << c.name;
}

class QuestionOnClose : public FrameFiles, public ::testing::WithParamInterface<Closing> {};

TEST_P(QuestionOnClose, AnswersSaveDiscardAndCancel) {
    const Closing& c = GetParam();
    const QString path = WriteFrame("asked.kivrel", kIrregularFile);
    ASSERT_TRUE(frmMain->OpenFrameFile(path));
    QString asked;
    EXPECT_TRUE(CloseAnswering(c.answer, &asked));  // unchanged: closes without a question
    EXPECT_EQ(asked, "");

    // The first close hid the window, so it is opened on the file and shown again before the edit.
    // Without show(), the visibility check below would say nothing about the answer given.
    ASSERT_TRUE(frmMain->OpenFrameFile(path));
    frmMain->show();
    frmMain->seY->setValue(4);
    EXPECT_EQ(CloseAnswering(c.answer, &asked), c.closes);
    EXPECT_EQ(asked, "Save changes to asked.kivrel?");
    EXPECT_EQ(frmMain->isVisible(), !c.closes);
    const FrameInput onDisk = ParseFrameFile(ReadBytes(path), "asked");
    // The file starts with three storeys and the window is set to four, so reading 4 back means
    // the edit was saved and 3 means the file was left alone.
    EXPECT_EQ(onDisk.frame.CountY, c.saves ? 4 : 3);
    // Discard closes the window but neither restores the frame nor marks it as saved, so its
    // caption keeps the star just as after Cancel.
    EXPECT_EQ(frmMain->windowTitle(), c.saves ? "asked.kivrel - KIVREL" : "*asked.kivrel - KIVREL");
    EXPECT_TRUE(reports.empty());
}

const Closing kClosings[] = {
    {"Save", QMessageBox::Save, true, true},
    {"Discard", QMessageBox::Discard, true, false},
    {"Cancel", QMessageBox::Cancel, false, false},
};

// The generator's result becomes the end of the test's name, as in
// AnswersSaveDiscardAndCancel/Save. GoogleTest requires these names to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(MainWindow, QuestionOnClose, ::testing::ValuesIn(kClosings),
                         [](const auto& info) { return std::string(info.param.name); });

// Quit, Open and a recent file ask the same question; Cancel keeps the frame.
TEST_F(FrameFiles, QuitOpenAndRecentAskFirst) {
    const QString other = WriteFrame("other.kivrel", "columns 2\nstoreys 1\nbays 6\nheights 2\n");
    const QString path = WriteFrame("asked.kivrel", kIrregularFile);
    ASSERT_TRUE(frmMain->OpenFrameFile(other));
    // The order of opening matters: the newest file heads the recent list, so "other" is at index
    // 1, and choosing it would really replace the edited frame.
    ASSERT_TRUE(frmMain->OpenFrameFile(path));
    frmMain->edX->setText("8");
    // value(1) gives a null pointer when the menu has fewer than two entries, and the assertion in
    // the loop catches that before the pointer is used.
    const std::vector<QAction*> ways = {frmMain->Quit1, frmMain->Open1,
                                        frmMain->Recent1->actions().value(1)};
    for (QAction* way : ways) {
        ASSERT_NE(way, nullptr);
        SCOPED_TRACE(way->text().toStdString());
        QString asked;
        WhenShown<QMessageBox>([&asked](QMessageBox* box) {
            asked = box->text();
            box->button(QMessageBox::Cancel)->click();
        });
        way->trigger();
        EXPECT_EQ(asked, "Save changes to asked.kivrel?");
        EXPECT_TRUE(frmMain->isVisible());
        // The file's first bay is 3.7, so 8 can only be the unsaved edit. It has to survive all
        // three cancelled attempts, which run one after another on the same frame.
        EXPECT_EQ(Frame().SpaceX[0], 8.0);
    }
    // Discard, then the recent file opens.
    WhenShown<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Discard)->click(); });
    frmMain->Recent1->actions().value(1)->trigger();
    EXPECT_EQ(frmMain->windowTitle(), "other.kivrel - KIVREL");
    EXPECT_EQ(Frame().SpaceX[0], 6.0);
    EXPECT_TRUE(reports.empty());
}

TEST_F(FrameFiles, ARecentFileThatHasGoneIsSaidSoAndTakenOff) {
    const QString gone = WriteFrame("gone.kivrel", "columns 3\nstoreys 2\nbays 5\nheights 3\n");
    const QString kept = WriteFrame("kept.kivrel", "columns 2\nstoreys 1\nbays 6\nheights 2\n");
    ASSERT_TRUE(frmMain->OpenFrameFile(gone));
    ASSERT_TRUE(frmMain->OpenFrameFile(kept));
    QList<QAction*> items = frmMain->Recent1->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), "&1 " + QDir::toNativeSeparators(kept));
    EXPECT_EQ(items[1]->text(), "&2 " + QDir::toNativeSeparators(gone));
    ASSERT_TRUE(QFile::remove(gone));
    const State before = Now();

    items[1]->trigger();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0],
              gone.toStdString() + ": No such file or directory (taken off Open Recent)");
    EXPECT_EQ(RecentFiles().Files(), QStringList{kept});
    // The actions are fetched again because `items` is a list taken before the removal and would
    // still count two. The remaining file keeps the number 1.
    items = frmMain->Recent1->actions();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0]->text(), "&1 " + QDir::toNativeSeparators(kept));
    State after = Now();
    // The recent list is the one permitted difference and was checked above. Copying the old list
    // over it lets the single comparison cover everything else, including the caption and the
    // file's path.
    after.recent = before.recent;
    EXPECT_TRUE(after == before);
}

TEST(RecentFiles, KeepsTheLastEightNewestFirstOnceEach) {
    RecentFiles recent;
    // The list outlives a RecentFiles object, and other tests add to it, so leftovers are removed
    // first to make the expected order exact.
    for (const QString& file : recent.Files())
        recent.Remove(file);
    for (int i = 1; i <= 10; ++i)
        recent.Add(QString("/f/%1.kivrel").arg(i));
    // Adding 1 to 10 leaves 10 down to 3, as 1 and 2 fall off the end. Adding 5 again moves it to
    // the front instead of repeating it, so there are still eight entries and 3 stays last.
    recent.Add("/f/5.kivrel");
    EXPECT_EQ(recent.Files(),
              (QStringList{"/f/5.kivrel", "/f/10.kivrel", "/f/9.kivrel", "/f/8.kivrel",
                           "/f/7.kivrel", "/f/6.kivrel", "/f/4.kivrel", "/f/3.kivrel"}));
    recent.Remove("/f/9.kivrel");
    EXPECT_EQ(recent.Files().size(), 7);
    EXPECT_FALSE(recent.Files().contains("/f/9.kivrel"));
}

TEST_F(FrameFiles, ADroppedFileOpensAsOpenDoes) {
    const QString path = WriteFrame("dropped.any", "columns 6\nstoreys 2\nbays 3\nheights 4\n");
    // Two kinds of drag must be refused on entry: more than one file, even when both are the same
    // valid one, and an address that is not a local file.
    QMimeData two;
    two.setUrls({QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)});
    QMimeData remote;
    remote.setUrls({QUrl("https://example.org/frame.kivrel")});
    for (QMimeData* refused : {&two, &remote}) {
        QDragEnterEvent enter(QPoint(300, 200), Qt::CopyAction, refused, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(frmMain, &enter);
        EXPECT_FALSE(enter.isAccepted());
    }

    QMimeData one;
    one.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(300, 200), Qt::CopyAction, &one, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frmMain, &enter);
    EXPECT_TRUE(enter.isAccepted());
    // sendEvent delivers the event at once and does not take ownership, so the events and their
    // MIME data can live on the stack. The drop follows an accepted enter event, in the order a
    // real drag has.
    QDropEvent drop(QPointF(300, 200), Qt::CopyAction, &one, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frmMain, &drop);
    EXPECT_TRUE(drop.isAccepted());
    // The file opens once the drop is over.
    EXPECT_TRUE(QTest::qWaitFor([] { return frmMain->windowTitle() != "KIVREL"; }, 5000));
    EXPECT_EQ(frmMain->windowTitle(), "dropped.any - KIVREL");
    EXPECT_EQ(Frame().CountX, 6);
    EXPECT_EQ(frmMain->seX->value(), 6);
    EXPECT_FALSE(frmMain->edX->acceptDrops());  // the drop is the window's, not a spacing's
    EXPECT_TRUE(reports.empty());
}

struct BadFile {
    const char* name;
    const char* text;    // nullptr: no such file; "/": a folder
    const char* reason;  // after "PATH"
};

void PrintTo(const BadFile& c, std::ostream* os) {
    *os << c.name;
}

const BadFile kBadFiles[] = {
    {"Missing", nullptr, ": No such file or directory."},
    {"Folder", "/", ": Is a directory."},
    {"BadLine", "columns 4\nstoreys 2\nbays 4\nheights 3\nload 1\n", ":5: unknown key 'load'"},
    {"BadNumber", "columns 3\nstoreys 2\nbays 4 x\nheights 3\n",
     ":3: bays: 'x' is not a valid floating point value."},
    {"MissingKey", "columns 3\nstoreys 2\nbays 4\n", ": missing key 'heights'"},
};

class BadFrameFile : public FrameFiles, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadFrameFile, ChangesNothingAndIsReportedWithFileAndLine) {
    const BadFile& c = GetParam();
    const QString path = Path("bad.kivrel");
    // The null test must come first, because building a std::string from a null pointer is
    // undefined. For a null text neither branch runs, and the path stays without a file.
    if (c.text && std::string(c.text) == "/")
        ASSERT_TRUE(QDir().mkdir(path));
    else if (c.text)
        WriteText(path, c.text);
    // The failure is tried on the start-up frame and again on an opened file with an unsaved
    // height, where the old file name, the edit and the star must all survive.
    for (const bool withFile : {false, true}) {
        SCOPED_TRACE(withFile ? "after a file" : "at start-up");
        if (withFile) {
            ASSERT_TRUE(frmMain->OpenFrameFile(WriteFrame("good.kivrel", kIrregularFile)));
            frmMain->edY->setText("3");
        }
        reports.clear();
        // The snapshot is taken after the good file is opened and edited, so only the failed
        // attempt lies between the two states. Their frames are compared byte for byte, which
        // would reveal even a changed sign of zero.
        const State before = Now();
        const int paints = Paints();
        EXPECT_FALSE(frmMain->OpenFrameFile(path));
        QApplication::processEvents();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0], path.toStdString() + c.reason);
        EXPECT_TRUE(Now() == before);
        EXPECT_EQ(Paints(), paints);
    }
}

INSTANTIATE_TEST_SUITE_P(MainWindow, BadFrameFile, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// The frame edited in the window and saved, then analysed by kivrel-batch,
// gives the file that File, Save... saves for it in the window.

}  // namespace
}  // namespace kivrel
