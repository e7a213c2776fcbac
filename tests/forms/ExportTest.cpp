// The output window's Export menu: the calculation report as PDF and the
// member forces as CSV, written from the analysis the window shows.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "WindowsFixture.h"
#include "forms/QtStringTable.h"
#include "forms/UAnalys.h"
#include "forms/UMain.h"
#include "forms/UReport.h"
#include "methods/MemberCsv.h"
#include "methods/Methods.h"
#include "results/TextExport.h"
#include "runtime/Conversions.h"
#include "support/PdfText.h"

namespace kivrel {
namespace {

using testing_support::ReadBytes;
using testing_support::TypeFileName;

// Exports, prints and previews an analysed frame through the real dialogs, then reads the written
// files back and compares them with the table or with PortalMembers. Handlers are registered from
// the outside in, each before the call that shows its window, and that call blocks until the
// window closes; checks after it can therefore rely on what the handlers stored. Analyse runs one
// output window on a 3 by 2 frame, and ExportReport works the report dialog and its save dialog
// inside it. The output window keeps its printer and save dialog between uses, so the order of
// exports within a test affects what is proposed next.
class Export : public testing_support::MainWindows {
protected:
    // A 3 by 2 frame analysed: the output window is shown with its table.
    void Analyse(const std::function<void(TfrmAnalys*)>& inWindow) {
        frmMain->seX->setValue(3);
        frmMain->seY->setValue(2);
        // The handler runs later, from the event loop, so it holds its own copy of inWindow.
        // Closing the output window at its end is what lets the click below return.
        WhenShown<TfrmAnalys>([&, inWindow](TfrmAnalys* w) {
            inWindow(w);
            w->Close1->trigger();
        });
        frmMain->btnAnalys->click();
    }

    // Export, Report (PDF)... with these answers; an empty path cancels the save.
    void ExportReport(TfrmAnalys* w, const QString& title, const QString& author, bool compare,
                      const QString& path, bool working = false) {
        // The answers are captured by value because the handler runs only after the dialog has
        // been shown. The save dialog's handler is registered inside it, before OK is clicked,
        // since that click opens the save dialog.
        WhenShown<TfrmReport>([&, title, author, compare, path, working](TfrmReport* dialog) {
            dialog->edTitle->setText(title);
            dialog->edAuthor->setText(author);
            dialog->cbCompare->setChecked(compare);
            dialog->cbWorking->setChecked(working);
            WhenShown<TSaveDialog>([path](TSaveDialog* save) {
                EXPECT_EQ(save->objectName(), "ReportSaveDialog1");
                EXPECT_EQ(save->nameFilters(), QStringList{"*.pdf"});
                EXPECT_EQ(save->defaultSuffix(), "pdf");
                // Returning here matters: after the reject, no name may be typed and no accept may
                // follow.
                if (path.isEmpty()) {
                    save->reject();
                    return;
                }
                TypeFileName(save, path);
                save->accept();
            });
            dialog->btnOK->click();
        });
        // The dialog proposes the report saved last, which exists; Qt's dialog
        // may put the proposal back while it reads the folder, which would
        // turn the save into a question about replacing that file.
        if (w->ReportSaveDialog1 && !path.isEmpty())
            w->ReportSaveDialog1->SetFileName(path);
        w->ExportReport1->trigger();
    }

    // Joins the text of all pages, so a phrase is found on whichever page it falls. A file that
    // cannot be opened gives an empty string, not a failure, so a caller that checks for absent
    // text must first check that there is some.
    static std::string AllText(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return "";
        std::string all;
        for (const std::string& page : testing_support::ReadPdf(file.readAll()).pages)
            all += page;
        return all;
    }
};

TEST_F(Export, MenuBesideFile) {
    TfrmAnalys* w = frmAnalys;
    // The lists are compared whole, so an added, missing or moved action fails the test.
    EXPECT_EQ(w->File1->actions(),
              (QList<QAction*>{w->Save1, w->Print1, w->PrintPreview1, w->N1, w->Close1}));
    EXPECT_EQ(w->Export1->objectName(), "Export1");
    EXPECT_EQ(w->Export1->title(), "&Export");
    // A menu bar holds a submenu as that menu's menuAction(), not as the QMenu itself.
    EXPECT_TRUE(w->MainMenu1->actions().contains(w->Export1->menuAction()));
    ASSERT_EQ(w->Export1->actions(), (QList<QAction*>{w->ExportReport1, w->ExportMembers1}));
    EXPECT_EQ(w->ExportReport1->text(), "&Report (PDF)...");
    EXPECT_EQ(w->ExportReport1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    EXPECT_EQ(w->ExportMembers1->text(), "&Member Forces (CSV)...");
}

TEST_F(Export, ReportWithTheAnswersOfItsDialog) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString full = folder.filePath("full.pdf");
    // Given without an extension on purpose: the save must turn it into plain.pdf through the
    // default suffix.
    const QString plain = folder.filePath("plain");
    bool defaults = false;
    std::vector<std::string> before, after;
    Analyse([&](TfrmAnalys* w) {
        // The table is read before and after the exports; the comparison below shows that
        // exporting leaves the displayed results alone.
        before = BuildResultLines(QtStringTable(*w->sgOut));
        // The dialog's first answers: no title, no author, the comparison on, no working.
        WhenShown<TfrmReport>([&](TfrmReport* dialog) {
            EXPECT_EQ(dialog->objectName(), "frmReport");
            // The answers are gathered into one flag here and checked after the window has closed.
            defaults = dialog->edTitle->text().isEmpty() && dialog->edAuthor->text().isEmpty() &&
                       dialog->cbCompare->isChecked() && !dialog->cbWorking->isChecked() &&
                       dialog->cbWorking->text() == "Include the &worked solution";
            dialog->btnCancel->click();
        });
        w->ExportReport1->trigger();
        // Three runs in one window: all parts with a title and author, then the bare report, then
        // a cancelled save. The order counts, because the last check reads what the cancelled run
        // proposed after two real saves.
        ExportReport(w, "Block C, frame 3", "R. Hooke", true, full, true);
        ExportReport(w, "", "", false, plain);
        ExportReport(w, "Cancelled", "", true, "");
        EXPECT_TRUE(w->isVisible());
        after = BuildResultLines(QtStringTable(*w->sgOut));
    });
    EXPECT_TRUE(defaults);
    // Two storeys give 4 * 2 + 1 = 9 lines, the same count that gives 81 for the 20 storeys of the
    // preview test.
    EXPECT_EQ(before.size(), 9u);
    EXPECT_EQ(after, before);
    // The exact listing proves two things: the suffix was added once to plain and not to full.pdf,
    // and the cancelled save left no file.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{"full.pdf", "plain.pdf"}));
    EXPECT_TRUE(reports.empty()) << reports.front();

    const std::string withAll = AllText(full);
    EXPECT_NE(withAll.find("Block C, frame 3"), std::string::npos);
    EXPECT_NE(withAll.find("Author: R. Hooke"), std::string::npos);
    EXPECT_NE(withAll.find("Comparison with the stiffness analysis"), std::string::npos) << withAll;
    EXPECT_NE(withAll.find("Appendix: Worked solution by the portal method"), std::string::npos);
    // The 3 by 2 frame's column of line 2 in storey 1: 250 kg·m at both ends.
    const MemberForces column = PortalMembers(Frame()).Columns[1][0];
    // The number is formatted with the program's own decimal separator, so the search does not
    // depend on the locale.
    EXPECT_NE(withAll.find(FormatFixed3(column.MEnd, DecimalSeparator())), std::string::npos);

    const std::string without = AllText(plain + ".pdf");
    // The next three checks look for text that must be absent and would all pass on an empty
    // string, so an unreadable file has to stop the test here.
    ASSERT_FALSE(without.empty()) << "the extension is added";
    EXPECT_EQ(without.find("Author:"), std::string::npos);
    EXPECT_EQ(without.find("Comparison with the stiffness analysis"), std::string::npos);
    EXPECT_EQ(without.find("Appendix"), std::string::npos);
    EXPECT_NE(without.find("Member forces by the portal method"), std::string::npos);
    // After the cancelled save: the folder saved in last, the frame's name.
    EXPECT_EQ(frmAnalys->ReportSaveDialog1->FileName(), folder.filePath("KIVREL-report.pdf"));
}

TEST_F(Export, TheReportIsProposedUnderTheFramesName) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString frameFile = folder.filePath("office.kivrel");
    {
        // The inner scope closes the file, which writes out its buffer before OpenFrameFile reads
        // it.
        QFile file(frameFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("columns 3\nstoreys 2\nbays 4\nheights 3\n");
    }
    QStringList proposed;
    // Opens the report dialog and goes on to the save dialog only to note the proposed name. It
    // rejects the save, so the first proposal cannot turn into a last saved path that would affect
    // the second.
    const auto propose = [&](TfrmAnalys* w) {
        WhenShown<TfrmReport>([&](TfrmReport* dialog) {
            WhenShown<TSaveDialog>([&](TSaveDialog* save) {
                // value(0) gives an empty string for an empty selection, where indexing would
                // fail, and fileName() drops the folder.
                proposed << QFileInfo(save->selectedFiles().value(0)).fileName();
                save->reject();
            });
            dialog->btnOK->click();
        });
        w->ExportReport1->trigger();
    };
    WhenShown<TfrmAnalys>([&](TfrmAnalys* w) {
        propose(w);
        w->Close1->trigger();
    });
    frmMain->btnAnalys->click();
    // Opened between the two runs, so the first proposal is made with no frame file and the second
    // with office.kivrel.
    ASSERT_TRUE(frmMain->OpenFrameFile(frameFile));
    WhenShown<TfrmAnalys>([&](TfrmAnalys* w) {
        propose(w);
        w->Close1->trigger();
    });
    frmMain->btnAnalys->click();
    EXPECT_EQ(proposed, (QStringList{"KIVREL-report.pdf", "office-report.pdf"}));
    EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(Export, TitleAndAuthorAreRememberedBetweenRuns) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Analyse([&](TfrmAnalys* w) {
        // This export is confirmed with OK, so its title and author are the ones that must survive
        // the cancelled dialog that follows.
        ExportReport(w, "Block C", "R. Hooke", true, folder.filePath("a.pdf"));
        // Cancel keeps nothing of what was typed.
        WhenShown<TfrmReport>([](TfrmReport* dialog) {
            dialog->edTitle->setText("Typed, then cancelled");
            dialog->btnCancel->click();
        });
        w->ExportReport1->trigger();
    });
    // A dialog of the next run, as the settings file leaves it.
    TfrmReport next;
    EXPECT_EQ(next.edTitle->text(), "Block C");
    EXPECT_EQ(next.edAuthor->text(), "R. Hooke");
    // The file's Author field holds the author.
    QFile file(folder.filePath("a.pdf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const testing_support::PdfReading pdf = testing_support::ReadPdf(file.readAll());
    // The line end in the searched text makes the match cover the whole value: a longer author
    // name would not be found.
    EXPECT_NE(pdf.info.find("Author:          R. Hooke\n"), std::string::npos) << pdf.info;
    EXPECT_NE(pdf.info.find("Title:           Block C\n"), std::string::npos) << pdf.info;
}

TEST_F(Export, PrintBesideOkPrintsTheReportsPages) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString printed = folder.filePath("printed.pdf");
    bool asked = false;
    Analyse([&](TfrmAnalys* w) {
        // The printer as "Print to File" leaves it.
        w->Printer().setOutputFormat(QPrinter::PdfFormat);
        // The printer belongs to the output window, so it must be set up before the report dialog
        // prints through it; the accepted print dialog then writes this file.
        w->Printer().setOutputFileName(printed);
        WhenShown<TfrmReport>([&](TfrmReport* dialog) {
            EXPECT_EQ(dialog->btnPrint->objectName(), "btnPrint");
            EXPECT_EQ(dialog->btnPrint->text(), "Print...");
            dialog->edTitle->setText("Printed frame");
            WhenShown<QPrintDialog>([&](QPrintDialog* print) {
                asked = print->objectName() == "PrintDialog1";
                print->accept();
            });
            dialog->btnPrint->click();
        });
        w->ExportReport1->trigger();
    });
    EXPECT_TRUE(asked);
    EXPECT_TRUE(reports.empty()) << reports.front();
    QFile file(printed);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const testing_support::PdfReading pdf = testing_support::ReadPdf(file.readAll());
    ASSERT_GE(pdf.pageCount, 2);
    EXPECT_NE(pdf.pages[0].find("Printed frame"), std::string::npos);
    // The total is taken from the file itself, so the page footing must agree with the pages
    // really written, however many there are.
    EXPECT_NE(pdf.pages[0].find("Page 1 of " + std::to_string(pdf.pageCount)), std::string::npos);
    // No report file is asked for.
    EXPECT_EQ(frmAnalys->ReportSaveDialog1, nullptr);
}

TEST_F(Export, TheTablePrintsAsTheResultFileReads) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString printed = folder.filePath("table.pdf");
    std::vector<std::string> lines;
    Analyse([&](TfrmAnalys* w) {
        // These lines are the expected text: the printed page must carry the same words as the
        // lines built for the result file.
        lines = BuildResultLines(QtStringTable(*w->sgOut));
        w->Printer().setOutputFormat(QPrinter::PdfFormat);
        w->Printer().setOutputFileName(printed);
        WhenShown<QPrintDialog>([](QPrintDialog* print) { print->accept(); });
        w->Print1->trigger();
    });
    EXPECT_TRUE(reports.empty()) << reports.front();
    QFile file(printed);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const testing_support::PdfReading pdf = testing_support::ReadPdf(file.readAll());
    ASSERT_EQ(pdf.pageCount, 1);
    std::vector<std::vector<std::string>> words;
    // Blank lines are dropped, so spacing between the rows on the page does not shift the
    // comparison.
    for (auto& line : testing_support::Words(pdf.pages[0]))
        if (!line.empty())
            words.push_back(line);
    // One more than the table's lines, for the heading: 9 + 1 = 10 here. Being an ASSERT, it also
    // keeps words[k + 1] below within range.
    ASSERT_EQ(words.size(), lines.size() + 1);
    EXPECT_EQ(words[0],
              (std::vector<std::string>{"KIVREL", "UNITS", "=", "Kg-m", "Page", "1", "of", "1"}));
    // Row k of the table is printed line k + 1, after the heading. Comparing word by word ignores
    // how wide the columns are set.
    for (std::size_t k = 0; k < lines.size(); ++k)
        EXPECT_EQ(words[k + 1], testing_support::Words(lines[k])[0]) << k;
}

TEST_F(Export, ThePrintedHeadingNamesTheFramesFileAndUnits) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString frameFile = folder.filePath("office.kivrel");
    {
        QFile file(frameFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The lengths are in cm, so 400 and 300 are bays of 4 m and storeys of 3 m; the units line
        // is what the heading must repeat.
        file.write("columns 3\nstoreys 2\nbays 400\nheights 300\nforces 10\nunits kN cm\n");
    }
    ASSERT_TRUE(frmMain->OpenFrameFile(frameFile));
    const QString printed = folder.filePath("table.pdf");
    WhenShown<TfrmAnalys>([&](TfrmAnalys* w) {
        w->Printer().setOutputFormat(QPrinter::PdfFormat);
        w->Printer().setOutputFileName(printed);
        WhenShown<QPrintDialog>([](QPrintDialog* print) { print->accept(); });
        w->Print1->trigger();
        w->Close1->trigger();
    });
    frmMain->btnAnalys->click();
    EXPECT_TRUE(reports.empty()) << reports.front();
    QFile file(printed);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const testing_support::PdfReading pdf = testing_support::ReadPdf(file.readAll());
    ASSERT_EQ(pdf.pageCount, 1);
    const auto words = testing_support::Words(pdf.pages[0]);
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words[0], (std::vector<std::string>{"office.kivrel", "UNITS", "=", "kN-cm", "Page",
                                                  "1", "of", "1"}));
}

TEST_F(Export, PrintPreviewShowsThePagesOfTheTable) {
    int pages = 0;
    QString heading;
    // Set directly because Analyse fixes the size at 3 by 2, whose table fits on one page.
    frmMain->seX->setValue(20);
    frmMain->seY->setValue(20);
    WhenShown<TfrmAnalys>([&](TfrmAnalys* w) {
        WhenShown<QPrintPreviewDialog>([&](QPrintPreviewDialog* preview) {
            heading = preview->objectName();
            // Without a preview widget the count stays 0 and the check for more than one page
            // fails.
            if (auto* pagesShown = preview->findChild<QPrintPreviewWidget*>())
                pages = pagesShown->pageCount();
            preview->reject();
        });
        w->PrintPreview1->trigger();
        w->Close1->trigger();
    });
    frmMain->btnAnalys->click();
    EXPECT_EQ(heading, "PrintPreviewDialog1");
    // 81 lines of 40 cells: landscape pages, more than one.
    EXPECT_GT(pages, 1);
    EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(Export, MemberForcesAsTheMethodsCsv) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("members");
    QString proposed;
    Analyse([&](TfrmAnalys* w) {
        WhenShown<TSaveDialog>([&](TSaveDialog* save) {
            EXPECT_EQ(save->objectName(), "MembersSaveDialog1");
            EXPECT_EQ(save->nameFilters(), QStringList{"*.csv"});
            // completeBaseName() drops the folder and the last extension, so the check is on the
            // proposed name alone.
            proposed = QFileInfo(save->selectedFiles().value(0)).completeBaseName();
            TypeFileName(save, path);
            save->accept();
        });
        w->ExportMembers1->trigger();
    });
    EXPECT_EQ(proposed, "Kivrel-Members");
    // The whole file is compared as bytes with the text built from the same frame, so separators
    // and line ends count too. The added .csv shows the default suffix at work.
    EXPECT_EQ(ReadBytes(path + ".csv"), MemberCsvText(PortalMembers(Frame()), {}));
    EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(Export, FailedWriteIsReportedAndCreatesNothing) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A link into a folder that does not exist: the dialog takes it, creating fails.
    const QString dangling = folder.filePath("dangling.pdf");
    // The first argument is the target and the second the link's own name. The target's folder
    // does not exist, so opening the link for writing cannot create a file.
    ASSERT_TRUE(QFile::link(folder.filePath("gone/report.pdf"), dangling));
    Analyse([&](TfrmAnalys* w) { ExportReport(w, "", "", true, dangling); });
    ASSERT_EQ(reports.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix test: the message may
    // go on after the file name.
    EXPECT_EQ(reports[0].rfind("Cannot create file \"" + dangling.toStdString() + "\".", 0), 0u)
        << reports[0];
    // The failed save must not create the missing folder on its way either.
    EXPECT_FALSE(QFile::exists(folder.filePath("gone")));
}

}  // namespace
}  // namespace kivrel
