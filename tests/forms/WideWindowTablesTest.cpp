// A realistic frame in newtons and millimetres has moments of nine digits:
// the output window, its printout and the diagrams' table keep every value
// whole and apart, and the values read back are the hand results.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPrintDialog>
#include <QPrinter>
#include <QStyle>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "WindowsFixture.h"
#include "forms/UAnalys.h"
#include "forms/UDiagrams.h"
#include "forms/UMain.h"
#include "support/PdfText.h"

namespace kivrel {
namespace {

constexpr const char* kNewtonMillimetreFrame =
    "units N mm\ncolumns 2\nstoreys 2\nbays 6000\nheights 3500 4000\nforces 200000 400000\n";

// By the portal method, by hand: two columns share each storey's shear
// equally, V = 100 kN and 300 kN, with moments V h / 2 = 175 and 600 kN m;
// the beams take the joints' moments, 175 and 175 + 600 kN m, with shears
// 2 M / L. In N and N mm.
const std::vector<double> kMoments = {175e6, 175e6, 175e6, 600e6, 600e6, 775e6};
const std::vector<double> kShears = {2 * 175e6 / 6000, 1e5, 1e5, 2 * 775e6 / 6000, 3e5, 3e5};

// The numbers of the "M=" and of the "V=" texts among `texts`, sorted.
void ExpectHandResults(const std::vector<std::string>& texts) {
    std::vector<double> moments, shears;
    for (const std::string& text : texts) {
        if (text.size() < 3 || text[1] != '=')
            continue;
        std::size_t used = 0;
        const double value = std::stod(text.substr(2), &used);
        EXPECT_EQ(used, text.size() - 2) << text;
        (text[0] == 'M' ? moments : shears).push_back(value);
    }
    std::sort(moments.begin(), moments.end());
    std::sort(shears.begin(), shears.end());
    ASSERT_EQ(moments.size(), kMoments.size());
    ASSERT_EQ(shears.size(), kShears.size());
    for (std::size_t k = 0; k < kMoments.size(); ++k) {
        EXPECT_NEAR(moments[k], kMoments[k], 5e-4) << k;
        EXPECT_NEAR(shears[k], kShears[k], 5e-4) << k;
    }
}

class WideWindowTables : public testing_support::MainWindows {
protected:
    void SetUp() override {
        MainWindows::SetUp();
        ASSERT_TRUE(folder_.isValid());
        const QString path = folder_.filePath("office.kivrel");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kNewtonMillimetreFrame);
        file.close();
        ASSERT_TRUE(frmMain->OpenFrameFile(path));
    }
    QTemporaryDir folder_;
};

TEST_F(WideWindowTables, OutputWindowShowsEveryValueWholeAndPrintsItApart) {
    const QString printed = folder_.filePath("table.pdf");
    bool shown = false;
    WhenShown<TfrmAnalys>([&](TfrmAnalys* w) {
        shown = true;
        QTableWidget& grid = *w->sgOut;
        const QFontMetrics metrics(grid.font());
        const int blank = metrics.horizontalAdvance(QLatin1Char(' '));
        std::vector<std::string> texts;
        for (int c = 0; c < grid.columnCount(); ++c) {
            int longest = 0;
            for (int r = 0; r < grid.rowCount(); ++r)
                if (const QTableWidgetItem* item = grid.item(r, c)) {
                    texts.push_back(item->text().toStdString());
                    longest = std::max(longest, metrics.horizontalAdvance(item->text()));
                }
            // Drawn 2 pixels in: a blank to spare after the longest text; a
            // column of short texts keeps its 64 pixels.
            EXPECT_GE(grid.columnWidth(c), 2 + longest + blank) << c;
            if (2 + longest + blank <= 64) {
                EXPECT_EQ(grid.columnWidth(c), 64) << c;
            }
        }
        ExpectHandResults(texts);
        w->Printer().setOutputFormat(QPrinter::PdfFormat);
        w->Printer().setOutputFileName(printed);
        WhenShown<QPrintDialog>([](QPrintDialog* print) { print->accept(); });
        w->Print1->trigger();
        w->Close1->trigger();
    });
    frmMain->btnAnalys->click();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(reports.empty()) << reports.front();
    QFile file(printed);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const testing_support::PdfReading pdf = testing_support::ReadPdf(file.readAll());
    ASSERT_EQ(pdf.pageCount, 1);
    // Every word on paper a whole cell: no two values run together.
    std::vector<std::string> words;
    for (const auto& line : testing_support::Words(pdf.pages[0]))
        words.insert(words.end(), line.begin(), line.end());
    ExpectHandResults(words);
}

// After a frame of long values, a frame of short ones is shown in columns
// of 64 pixels again; one the user dragged keeps its width.
TEST_F(WideWindowTables, ColumnsNarrowAgainForShortValuesButKeepTheUsersWidth) {
    WhenShown<TfrmAnalys>([&](TfrmAnalys* w) {
        EXPECT_GT(w->sgOut->columnWidth(0), 64);
        w->sgOut->horizontalHeader()->resizeSection(1, 120);
        w->Close1->trigger();
    });
    frmMain->btnAnalys->click();
    const QString path = folder_.filePath("small.kivrel");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("columns 3\nstoreys 2\nbays 4\nheights 3\n");
    file.close();
    ASSERT_TRUE(frmMain->OpenFrameFile(path));
    WhenShown<TfrmAnalys>([&](TfrmAnalys* w) {
        EXPECT_EQ(w->sgOut->columnWidth(0), 64);
        EXPECT_EQ(w->sgOut->columnWidth(1), 120);
        EXPECT_EQ(w->sgOut->columnWidth(3), 64);  // new with the third column line
        w->Close1->trigger();
    });
    frmMain->btnAnalys->click();
    EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(WideWindowTables, DiagramsTableShowsEveryValueWhole) {
    bool shown = false;
    WhenShown<TfrmAnalys>([&](TfrmAnalys* output) {
        WhenShown<TfrmDiagrams>([&](TfrmDiagrams* w) {
            shown = true;
            QTableWidget& grid = *w->sgMembers;
            const QFontMetrics metrics(grid.font());
            // The item's text margins, as the style draws them.
            const int margins =
                2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
            std::vector<std::string> texts;
            for (int c = 3; c < grid.columnCount(); ++c) {
                const std::string heading = grid.horizontalHeaderItem(c)->text().toStdString();
                for (int r = 0; r < grid.rowCount(); ++r) {
                    const QString text = grid.item(r, c)->text();
                    EXPECT_LE(metrics.horizontalAdvance(text) + margins, grid.columnWidth(c))
                        << text.toStdString();
                    // As the output window writes them, to compare by hand: a
                    // member's end moments are equal and opposite.
                    if (heading == "M start" || heading == "V")
                        texts.push_back(heading.substr(0, 1) + "=" +
                                        std::to_string(std::fabs(text.toDouble())));
                }
            }
            ExpectHandResults(texts);
            w->reject();
        });
        output->Diagrams1->trigger();
        output->Close1->trigger();
    });
    frmMain->btnAnalys->click();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(reports.empty()) << reports.front();
}

}  // namespace
}  // namespace kivrel
