#include "render/Printing.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "diagrams/Diagram.h"
#include "diagrams/HandTables.h"
#include "render/ReportPdf.h"
#include "report/Report.h"
#include "support/Frames.h"
#include "support/PdfText.h"

namespace kivrel {
namespace {

using testing_support::PdfReading;
using testing_support::PortalMoments;
using testing_support::ReadPdf;
using testing_support::StartUpFrame;
using testing_support::Words;

// A printer that writes a PDF file, as "Print to File" does.
class PdfPrinter {
public:
    PdfPrinter() : printer_(QPrinter::HighResolution) {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(dir_.filePath("printed.pdf"));
        // The page size is fixed to A4 because the expected bands, orientations and page sizes
        // below hold for that paper only.
        printer_.setPageSize(QPageSize(QPageSize::A4));
    }
    QPrinter& Printer() { return printer_; }
    // Call it after the printing has ended, when the file is complete. A file that cannot be
    // opened gives an empty reading, so the tests' checks of the page count report the failure.
    PdfReading Read() {
        QFile file(dir_.filePath("printed.pdf"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return ReadPdf(file.readAll());
    }

private:
    // Declared before the printer, so it is made first and removed last: the folder outlives the
    // printer that writes into it.
    QTemporaryDir dir_;
    QPrinter printer_;
};

// A cell's text: short, or as long as a moment in N mm.
std::string CellText(int r, int c, bool wide) {
    return (wide ? "M=17500" : "M=") + std::to_string(r * 100 + c) + (wide ? ".000" : "");
}

// Lines as the table prints them: cells right-aligned in `width` characters,
// 12 as in the result file, or one more than the wide cells' 15 at most.
std::vector<std::string> ResultLines(int rows, int cells, std::size_t width = 12) {
    std::vector<std::string> lines;
    for (int r = 1; r <= rows; ++r) {
        std::string line;
        for (int c = 1; c <= cells; ++c) {
            const std::string text = CellText(r, c, width > 12);
            line += std::string(width - text.size(), ' ') + text;
        }
        lines.push_back(line);
    }
    return lines;
}

// The non-blank lines of a page, each as its words.
std::vector<std::vector<std::string>> PageLines(const std::string& page) {
    // Blank lines depend on the spacing of the page and how the text is extracted; without them,
    // entry 0 is the heading and the rows follow.
    std::vector<std::vector<std::string>> lines;
    for (auto& line : Words(page))
        if (!line.empty())
            lines.push_back(line);
    return lines;
}

TEST(PrintResultLines, EveryLineOnceInOrderUnderTheHeadingOfEveryPage) {
    struct Case {
        int rows, cells;
        std::size_t width;
        int bands;  // at 6 points on landscape A4, 227 characters a line
    };
    // One page; several pages of the start-up frame's width; lines too wide
    // for portrait at 9 points; a 20 by 20 frame's 40 cells, in three bands
    // (18 cells, then 17 more a band); 41 cells 16 wide, cut between them:
    // 14 cells, then 13 more a band.
    for (const Case c : {Case{10, 5, 12, 1}, Case{200, 5, 12, 1}, Case{120, 13, 12, 1},
                         Case{81, 40, 12, 3}, Case{81, 41, 16, 4}}) {
        SCOPED_TRACE(std::to_string(c.rows) + " by " + std::to_string(c.cells) + " of " +
                     std::to_string(c.width));
        const std::vector<std::string> lines = ResultLines(c.rows, c.cells, c.width);
        const std::vector<std::size_t> widths(static_cast<std::size_t>(c.cells), c.width);
        PdfPrinter pdf;
        OrientForResultLines(pdf.Printer(), lines);
        EXPECT_EQ(pdf.Printer().pageLayout().orientation(),
                  c.cells > 7 ? QPageLayout::Landscape : QPageLayout::Portrait);
        const TablePrintLayout layout = LayOutResultLines(pdf.Printer(), lines, widths);
        EXPECT_EQ(layout.bands, c.bands);
        EXPECT_GE(layout.pointSize, 6);
        EXPECT_EQ(c.cells > 11, layout.pointSize < 9);
        const int rowPages = (c.rows + layout.linesPerPage - 1) / layout.linesPerPage;
        const int pages = rowPages * c.bands;
        EXPECT_EQ(layout.pages, pages);
        PrintResultLines(pdf.Printer(), lines, {"office.kivrel", "Kg-m"}, widths);
        const PdfReading reading = pdf.Read();
        ASSERT_EQ(reading.pageCount, pages);
        ASSERT_EQ(static_cast<int>(reading.pages.size()), pages);
        // Every line's cells once, read down the pages of the first band,
        // then of the next; later bands begin with the line's first cell again.
        std::vector<std::vector<std::string>> read(lines.size());
        for (int p = 0; p < pages; ++p) {
            const auto printed = PageLines(reading.pages[static_cast<std::size_t>(p)]);
            ASSERT_FALSE(printed.empty());
            EXPECT_EQ(printed[0], (std::vector<std::string>{"office.kivrel", "UNITS", "=", "Kg-m",
                                                            "Page", std::to_string(p + 1), "of",
                                                            std::to_string(pages)}));
            const int band = p / rowPages, rowPage = p % rowPages;
            const int first = rowPage * layout.linesPerPage;
            // Full pages but the last of each band.
            if (rowPage + 1 < rowPages) {
                EXPECT_EQ(static_cast<int>(printed.size()) - 1, layout.linesPerPage);
            }
            for (std::size_t k = 1; k < printed.size(); ++k) {
                const auto line = static_cast<std::size_t>(first) + k - 1;
                ASSERT_LT(line, lines.size());
                std::vector<std::string> cells = printed[k];
                if (band > 0) {
                    ASSERT_FALSE(cells.empty());
                    EXPECT_EQ(cells.front(), CellText(static_cast<int>(line) + 1, 1, c.width > 12));
                    cells.erase(cells.begin());
                }
                read[line].insert(read[line].end(), cells.begin(), cells.end());
            }
        }
        for (std::size_t line = 0; line < lines.size(); ++line)
            EXPECT_EQ(read[line], Words(lines[line])[0]) << "line " << line;
    }
}

// No lines still make one page, numbered 1 of 1, and not an empty document.
TEST(PrintResultLines, AnEmptyTablePrintsItsHeadingAlone) {
    PdfPrinter pdf;
    PrintResultLines(pdf.Printer(), {}, {"KIVREL", "Kg-m"});
    const PdfReading reading = pdf.Read();
    ASSERT_EQ(reading.pageCount, 1);
    EXPECT_EQ(PageLines(reading.pages[0]),
              (std::vector<std::vector<std::string>>{
                  {"KIVREL", "UNITS", "=", "Kg-m", "Page", "1", "of", "1"}}));
}

// The callable keeps its own copy of the input, since it is called after this function has
// returned.
Drawing StartUpDiagram() {
    DiagramInput input;
    input.frame = StartUpFrame();
    input.first = PortalMoments(input.frame);
    return [input](VectorCanvas& canvas, double width, double height) {
        DrawDiagram(canvas, input, width, height);
    };
}

TEST(PrintDrawing, OnePageTurnedToTheDrawingsShape) {
    struct Case {
        double width, height;
        const char* pageSize;  // as pdfinfo gives A4
    };
    for (const Case c : {Case{1200, 700, "842 x 595 pts"}, Case{700, 900, "595 x 842 pts"}}) {
        PdfPrinter pdf;
        // Turning the page comes before PrintDrawing, as a page's orientation has to be settled
        // when painting on it begins. 1200 by 700 is wider than high and gives A4 on its side; 700
        // by 900 stays upright.
        OrientForDrawing(pdf.Printer(), c.width, c.height);
        PrintDrawing(pdf.Printer(), c.width, c.height, StartUpDiagram());
        const PdfReading reading = pdf.Read();
        ASSERT_EQ(reading.pageCount, 1);
        EXPECT_NE(reading.info.find(c.pageSize), std::string::npos) << reading.info;
        // The legend, and the largest moments, whole.
        EXPECT_NE(reading.pages[0].find("Bending moment"), std::string::npos);
        EXPECT_NE(reading.pages[0].find("2500"), std::string::npos);
    }
}

ReportOptions StartUpOptions() {
    ReportOptions options;
    options.title = "Start-up frame";
    // The ë is outside ASCII, so the author's name also tests how text is encoded in the PDF's
    // information fields.
    options.author = "Zoë Student";
    options.compare = true;
    options.decimalSeparator = '.';
    options.time = {"2026-12-24", "2026-12-24 10:00"};
    return options;
}

TEST(PrintReport, ThePagesOfTheReportGoToThePrinter) {
    FrameInput input;
    input.frame = StartUpFrame();
    const Document document = BuildReport(AnalyseForReport(input, true), StartUpOptions());
    PdfPrinter pdf;
    PrintReport(document, pdf.Printer());
    const PdfReading printed = pdf.Read();
    // The same document goes both ways, to the printer and to ReportPdf. Only the words of each
    // page are compared, so spacing may differ but page breaks may not.
    const PdfReading written = ReadPdf(ReportPdf(document));
    ASSERT_EQ(printed.pageCount, ReportPageCount(document));
    ASSERT_EQ(printed.pages.size(), written.pages.size());
    for (std::size_t p = 0; p < printed.pages.size(); ++p)
        EXPECT_EQ(Words(printed.pages[p]), Words(written.pages[p])) << "page " << p + 1;
}

TEST(ReportPdf, TheAuthorFieldHoldsTheAuthor) {
    FrameInput input;
    input.frame = StartUpFrame();
    const Document document = BuildReport(AnalyseForReport(input, false), StartUpOptions());
    const QByteArray bytes = ReportPdf(document);
    const PdfReading reading = ReadPdf(bytes);
    // The newline closes the match, so nothing may follow the name in its field. The blanks are
    // pdfinfo's own padding.
    EXPECT_NE(reading.info.find("Author:          Zoë Student\n"), std::string::npos)
        << reading.info;
    EXPECT_NE(reading.info.find("Title:           Start-up frame\n"), std::string::npos);
    EXPECT_EQ(reading.pageCount, ReportPageCount(document));
    // The cross-reference table still points at every object: poppler reads
    // it without repairing the file.
    QTemporaryDir dir;
    QFile file(dir.filePath("a.pdf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QProcess info;
    info.start("pdfinfo", {dir.filePath("a.pdf")});
    ASSERT_TRUE(info.waitForFinished(60000));
    // Poppler reports a damaged cross-reference table on standard error while it rebuilds it, so
    // empty output is the proof that no repair was needed.
    EXPECT_EQ(info.readAllStandardError().toStdString(), "");
}

}  // namespace
}  // namespace kivrel
