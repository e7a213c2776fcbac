// The programs as the user runs them: kivrel-batch on a frame the window
// saved, kivrel's command line and its About box.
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

using testing_support::FrameFiles;
using testing_support::ReadBytes;
using testing_support::SystemText;
using testing_support::TypeFileName;

// Checks the programs from the outside and the parts they share with the window. A frame is edited
// in the dialogs, saved and analysed in the window, then handed to the batch program, whose result
// must equal the window's byte for byte. The option parser is tested by direct calls, and the
// built program is then started as a process to check its exit status and both output streams. The
// order of the first test matters: edits, frame file, window result, batch run.
TEST_F(FrameFiles, BatchOnASavedFrameGivesTheWindowsResultFile) {
    frmMain->seX->setValue(5);
    frmMain->seY->setValue(4);
    WhenShown<TfrmGrid>([](TfrmGrid* dialog) {
        QtStringTable sgL(*dialog->sgL);
        sgL.SetCell(1, 2, SystemText("6.35").toStdString());
        QtStringTable sgH(*dialog->sgH);
        sgH.SetCell(1, 1, SystemText("4.1").toStdString());
        dialog->accept();
    });
    frmMain->btnGrid->click();
    // Written straight into the model after the grid dialog has closed and before the frame is
    // saved, so that the window and the file hold the same force. It has 17 significant digits, as
    // many as a double can need to be read back exactly.
    Frame().ForceX[2] = -1234.5678901234567;  // as a forces dialog could store it
    SaveAs(Path("edited.kivrel"));

    const QString windowResult = Path("window.TXT");
    WhenShown<TfrmAnalys>([&](TfrmAnalys* w) {
        WhenShown<TSaveDialog>([&](TSaveDialog* dialog) {
            TypeFileName(dialog, windowResult);
            dialog->accept();
        });
        w->Save1->trigger();
        w->Close1->trigger();
    });
    frmMain->btnAnalys->click();

    const QString batchResult = Path("batch.TXT");
    QProcess batch;
    // The batch program is told the separator this process uses; with another one the two files
    // would differ in every number.
    batch.start(KIVREL_BATCH_PROGRAM, {"--decimal-separator", QString(QChar(DecimalSeparator())),
                                       "-o", batchResult, Path("edited.kivrel")});
    // Stops here if the program did not finish in ten seconds, since its exit code and result file
    // would mean nothing.
    ASSERT_TRUE(batch.waitForFinished(10000));
    EXPECT_EQ(batch.exitCode(), 0) << batch.readAllStandardError().toStdString();
    const std::string bytes = ReadBytes(windowResult);
    // 4 storeys give 4 × 4 + 1 = 17 lines; 5 column lines give 10 fields of 12 characters, 120,
    // and each line ends in CR LF. The size also rules out that two empty files are found equal.
    EXPECT_EQ(bytes.size(), 17u * (120 + 2));
    EXPECT_EQ(ReadBytes(batchResult), bytes);
    EXPECT_TRUE(reports.empty());
}

TEST_F(FrameFiles, AboutBoxGivesTheVersionTheMethodAndTheLicence) {
    QString title, text;
    // If the box never appears, both strings stay empty and the checks below fail.
    WhenShown<QMessageBox>([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        box->accept();
    });
    frmMain->About1->trigger();
    EXPECT_EQ(title, "About KIVREL");
    EXPECT_TRUE(text.startsWith("KIVREL " KIVREL_VERSION "\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("portal method")) << text.toStdString();
    EXPECT_TRUE(text.contains("Licence")) << text.toStdString();
}

TEST(ProgramOptions, FrameFileHelpVersionAndRefusals) {
    // An empty name stands for no frame file given, which is why an empty argument is refused
    // further down.
    EXPECT_EQ(ParseProgramOptions({}).frameFile, "");
    EXPECT_EQ(ParseProgramOptions({"a.kivrel"}).frameFile, "a.kivrel");
    // After "--" a leading dash no longer makes an option.
    EXPECT_EQ(ParseProgramOptions({"--", "-odd.kivrel"}).frameFile, "-odd.kivrel");
    EXPECT_EQ(ParseProgramOptions({"-"}).frameFile, "-");  // a file named so
    EXPECT_TRUE(ParseProgramOptions({"-h"}).help);
    EXPECT_TRUE(ParseProgramOptions({"x", "--help"}).help);
    EXPECT_TRUE(ParseProgramOptions({"--version"}).version);
    EXPECT_EQ(ParseProgramOptions({"--check"}).error, "unknown option '--check'");
    EXPECT_EQ(ParseProgramOptions({"a", "b"}).error, "one frame file only, not also 'b'");
    EXPECT_EQ(ParseProgramOptions({""}).error, "an empty frame file name");
}

// The program itself prints and exits without a window.
TEST(KivrelProgram, HelpVersionAndABadCommandLine) {
    // One start of the program: `out` must match exactly, `err` only the end of what is printed.
    struct Run {
        QStringList args;
        int status;
        QString out, err;
    };
    // In the last run Qt takes "-platform offscreen" out of the arguments itself, so the program's
    // own parser should complain only of "--bogus".
    const Run runs[] = {
        {{"--help"}, 0, QString::fromStdString(ProgramHelpText()), ""},
        {{"--version"}, 0, "kivrel " KIVREL_VERSION "\n", ""},
        {{"-platform", "offscreen", "--bogus"},
         2,
         "",
         "kivrel: unknown option '--bogus' (see kivrel --help)\n"},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.args.join(' ').toStdString());
        QProcess program;
        program.start(KIVREL_PROGRAM, run.args);
        ASSERT_TRUE(program.waitForFinished(10000));
        EXPECT_EQ(program.exitCode(), run.status);
        EXPECT_EQ(program.readAllStandardOutput().toStdString(), run.out.toStdString());
        // Qt may warn about the environment before the program's own line.
        const std::string err = program.readAllStandardError().toStdString();
        EXPECT_TRUE(err.ends_with(run.err.toStdString())) << err;
        // Every text ends with an empty one, so the check above proves nothing for runs that
        // should print no error; these need their own.
        if (run.err.isEmpty()) {
            EXPECT_EQ(err, "");
        }
    }
    // The --help run compares the program with this same function, so the wording of the first
    // line is pinned here separately.
    EXPECT_TRUE(ProgramHelpText().starts_with("Usage: kivrel [OPTION]... [FRAMEFILE]\n"));
}

}  // namespace
}  // namespace kivrel
