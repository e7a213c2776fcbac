/*
 * Makes PDF reports from small hand-built documents and from whole frames, reads the bytes back as
 * text and checks what a reader of the file would find. The first tests look at page numbers,
 * fonts, tables that run over pages, headings and figures. The frame tests then analyse a frame,
 * build its report and look for the expected rows in order, once for each decimal separator. The
 * last group saves to a temporary folder that already holds a report, and checks that the old file
 * is either replaced whole or left as it was.
 */
#include "render/ReportPdf.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/FrameInput.h"
#include "preview/VectorCanvas.h"
#include "report/Document.h"
#include "report/Report.h"
#include "runtime/Conversions.h"
#include "runtime/Errors.h"
#include "support/Frames.h"
#include "support/PdfText.h"

namespace kivrel {
namespace {

using testing_support::PdfReading;
using testing_support::ReadPdf;
using testing_support::Words;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The page (from 0) whose text holds a line made of exactly these words, or -1.
int PageOfLine(const PdfReading& pdf, const std::vector<std::string>& words) {
    // Whole lines are compared word by word, so a search for "r1" does not stop at "r10". Pages
    // are tried in order and the first match wins.
    for (std::size_t p = 0; p < pdf.pages.size(); ++p)
        for (const auto& line : Words(pdf.pages[p]))
            if (line == words)
                return static_cast<int>(p);
    // Less than any page number, so a caller that compares pages with >= 0 also catches a missing
    // line.
    return -1;
}

// "r7": GCC 12 warns wrongly of overlap on "r" + std::to_string(7).
std::string RowName(int r) {
    std::string name = "r";
    name += std::to_string(r);
    return name;
}

// Rows are numbered from 1 and the value is seven times the number: row 3 reads "r3" and "21.125".
// No two rows are alike, so PageOfLine can tell them apart.
Table LongTable(int rows) {
    Table table{{{"Row", "", Align::Left}, {"Moment at the start", "kg·m", Align::Right}}, {}};
    for (int r = 1; r <= rows; ++r)
        table.rows.push_back({{RowName(r), std::to_string(r * 7) + ".125"}});
    return table;
}

// The page breaks leave three pages, each with one paragraph that tells which page it is.
TEST(ReportPdf, EveryPageIsNumberedAndCarriesTheFooter) {
    Document doc;
    doc.title = "Numbering";
    doc.footer = "KIVREL 9.9.9, 2030-01-02";
    doc.blocks.push_back(Heading{"1 First", 1});
    doc.blocks.push_back(Paragraph{"On the first page."});
    doc.blocks.push_back(PageBreak{});
    doc.blocks.push_back(Paragraph{"On the second page."});
    doc.blocks.push_back(PageBreak{});
    doc.blocks.push_back(PageBreak{});  // a break on an empty page makes no page
    doc.blocks.push_back(Paragraph{"On the third page."});
    const QByteArray bytes = ReportPdf(doc);
    ASSERT_TRUE(bytes.startsWith("%PDF-"));
    const PdfReading pdf = ReadPdf(bytes);
    // An assertion, not an expectation, because the lines below index the pages; the document's
    // info is shown on failure.
    ASSERT_EQ(pdf.pageCount, 3) << pdf.info;
    // The count can be asked for without the bytes, and the two must agree.
    EXPECT_EQ(ReportPageCount(doc), 3);
    EXPECT_TRUE(Contains(pdf.info, "A4")) << pdf.info;
    EXPECT_TRUE(Contains(pdf.info, "Numbering")) << pdf.info;
    ASSERT_EQ(pdf.pages.size(), 3u);
    for (int p = 0; p < 3; ++p) {
        EXPECT_TRUE(Contains(pdf.pages[p], "KIVREL 9.9.9, 2030-01-02")) << pdf.pages[p];
        // Labels count from 1 and the pages here from 0: for p = 0 the label is PageLabel(1, 3).
        EXPECT_TRUE(Contains(pdf.pages[p], PageLabel(p + 1, 3))) << pdf.pages[p];
    }
    EXPECT_TRUE(Contains(pdf.pages[1], "On the second page."));
    EXPECT_TRUE(Contains(pdf.pages[2], "On the third page."));
}

// Title, heading, paragraph and table are all put in so that the different text styles each bring
// their font into the file.
TEST(ReportPdf, FontsAreDejaVuAndEmbedded) {
    Document doc;
    doc.blocks.push_back(TitleBlock{"Heading", "A title", {"Author: someone"}});
    doc.blocks.push_back(Heading{"1 Section", 1});
    doc.blocks.push_back(Paragraph{"Text with a kg·m, the stiffness of fixed bases, in it."});
    doc.blocks.push_back(LongTable(3));
    const PdfReading pdf = ReadPdf(ReportPdf(doc));
    ASSERT_FALSE(pdf.fonts.empty());
    std::vector<std::vector<std::string>> fonts = Words(pdf.fonts);
    // Two heading lines, then one line a font: name type encoding emb sub uni object generation.
    ASSERT_GT(fonts.size(), 2u) << pdf.fonts;
    int listed = 0;
    // Starts at 2 to pass over the two heading lines.
    for (std::size_t k = 2; k < fonts.size(); ++k) {
        if (fonts[k].empty())
            continue;
        ++listed;
        EXPECT_TRUE(Contains(fonts[k][0], "DejaVu")) << pdf.fonts;
        // Guards the index below: the size is unsigned, and with fewer than five words size() - 5
        // would wrap round to a huge number.
        ASSERT_GE(fonts[k].size(), 6u) << pdf.fonts;
        // Counted from the end, since a font type may be two words, such as "CID TrueType". The
        // last five words are emb, sub, uni, object and generation, so size() - 5 is emb.
        EXPECT_EQ(fonts[k][fonts[k].size() - 5], "yes") << "not embedded:\n" << pdf.fonts;
    }
    // Also keeps the loop from passing with nothing checked. It is a lower bound, so a further
    // font does no harm.
    EXPECT_GE(listed, 3) << pdf.fonts;
    EXPECT_TRUE(Contains(pdf.pages.at(0), "kg·m"));
    // Letters, not ligatures, so that the text can be searched and copied.
    EXPECT_TRUE(Contains(pdf.pages.at(0), "stiffness of fixed")) << pdf.pages.at(0);
}

TEST(ReportPdf, LongTableGoesOnWithItsHeadingRepeated) {
    constexpr int kRows = 200;
    Document doc;
    doc.blocks.push_back(Heading{"1 Table", 1});
    doc.blocks.push_back(LongTable(kRows));
    doc.blocks.push_back(Paragraph{"After the table."});
    const PdfReading pdf = ReadPdf(ReportPdf(doc));
    // Three pages or more, so that there is at least one page on which the table neither begins
    // nor ends.
    ASSERT_GE(pdf.pageCount, 3);
    ASSERT_EQ(static_cast<int>(pdf.pages.size()), pdf.pageCount);
    // Every row once, in order, never before its page's heading.
    int previousPage = 0;
    for (int r = 1; r <= kRows; ++r) {
        const int page = PageOfLine(pdf, {RowName(r), std::to_string(r * 7) + ".125"});
        // previousPage starts at 0, so a row that is not found, with page -1, fails here as well
        // as one that is on an earlier page than the row before it.
        ASSERT_GE(page, previousPage) << "row " << r;
        previousPage = page;
    }
    // The last row is on the last page, so the paragraph after the table shares that page instead
    // of starting one of its own.
    EXPECT_EQ(previousPage, pdf.pageCount - 1);
    for (const std::string& page : pdf.pages) {
        // The column heading, then its unit, then the first row name must follow one another on
        // every page. The search for " r" is in lower case and so does not stop at the heading
        // "Row".
        const std::size_t head = page.find("Moment");
        ASSERT_NE(head, std::string::npos) << page;
        EXPECT_LT(head, page.find("kg·m")) << page;
        EXPECT_LT(page.find("kg·m"), page.find(" r")) << page;
    }
    EXPECT_TRUE(Contains(pdf.pages.back(), "After the table."));
}

TEST(ReportPdf, HeadingStaysWithWhatFollowsIt) {
    Document doc;
    // Fill most of the first page, so that the heading and its table do not fit below.
    Table filler = LongTable(54);
    doc.blocks.push_back(filler);
    doc.blocks.push_back(Heading{"2 Next section", 1});
    doc.blocks.push_back(LongTable(5));
    const PdfReading pdf = ReadPdf(ReportPdf(doc));
    // The two checks below mean something only with exactly two pages. The 54 rows of the filler
    // depend on the row height and the margins; if the layout changes, that number may have to
    // change too.
    ASSERT_EQ(pdf.pageCount, 2) << "the filler should leave a little room on page 1";
    EXPECT_FALSE(Contains(pdf.pages[0], "Next section"));
    EXPECT_TRUE(Contains(pdf.pages[1], "Next section"));
}

// A drawing that tells the size it was given, as text on the canvas.
Figure SizeTeller(const std::string& name, double heightPerWidth, bool fillsPage,
                  std::vector<std::pair<int, int>>& sizes) {
    // The name is captured by value because the parameter is gone when the drawing runs, but sizes
    // by reference: the caller's vector must live until the document has been rendered.
    return Figure{name + " caption", heightPerWidth, fillsPage,
                  [name, &sizes](VectorCanvas& canvas, double width, double height) {
                      // The cast cuts off the fraction: 170 mm are 642.52 pixels and give 642, and
                      // half of that, 321.26, gives 321.
                      const int w = static_cast<int>(width), h = static_cast<int>(height);
                      // One entry for each call, so the length of the vector also tells how often
                      // the figures were drawn.
                      sizes.emplace_back(w, h);
                      const Point diagonal[] = {{0, 0}, {width, height}};
                      canvas.Polyline(diagonal, Pen{});
                      // Written through the canvas, so the size turns up in the text of the PDF
                      // and shows on which page the drawing landed.
                      canvas.Text({10, 10},
                                  name + " " + std::to_string(w) + "x" + std::to_string(h),
                                  TextStyle{});
                  }};
}

// The figures spread over four pages: the wide one below the first paragraph, the tall one alone
// on the second, the full-page one under its heading on the third, and the closing paragraph on
// the fourth.
TEST(ReportPdf, FiguresAreDrawnAtTheirSizeThroughTheCanvas) {
    std::vector<std::pair<int, int>> sizes;
    Document doc;
    doc.blocks.push_back(Paragraph{"Before."});
    doc.blocks.push_back(SizeTeller("wide", 0.5, false, sizes));
    doc.blocks.push_back(SizeTeller("tall", 10.0, false, sizes));
    doc.blocks.push_back(Heading{"Page drawing", 1});
    doc.blocks.push_back(SizeTeller("page", 0, true, sizes));
    doc.blocks.push_back(Paragraph{"After."});
    const PdfReading pdf = ReadPdf(ReportPdf(doc));
    // Exactly one call for each figure. Working out the layout must not run the drawings a second
    // time.
    ASSERT_EQ(sizes.size(), 3u);
    // The content area of A4 less 20 mm margins: 170 mm, 642 pixels of 1/96 inch.
    EXPECT_EQ(sizes[0], std::make_pair(642, 321));
    // Too tall for any page: as high as a page holds, and a tenth as wide.
    EXPECT_LT(sizes[1].second, 971 - 20);
    EXPECT_GT(sizes[1].second, 800);
    // Both sizes were cut to whole pixels and the division is a whole-number one, hence the
    // tolerance of one pixel.
    EXPECT_NEAR(sizes[1].first, sizes[1].second / 10, 1);
    EXPECT_EQ(sizes[2].first, 642);
    // The height ratio of this figure is 0, so a height like this can only come from its fillsPage
    // flag.
    EXPECT_GT(sizes[2].second, 800);
    ASSERT_EQ(pdf.pageCount, 4);
    const std::string wide = "wide 642x321";
    EXPECT_TRUE(Contains(pdf.pages[0], wide)) << pdf.pages[0];
    EXPECT_TRUE(Contains(pdf.pages[0], "wide caption"));
    EXPECT_TRUE(Contains(pdf.pages[1], "tall caption"));
    EXPECT_TRUE(Contains(pdf.pages[2], "Page drawing"));
    EXPECT_TRUE(Contains(pdf.pages[2], "page caption"));
    // The height is left open, as it depends on the room that the heading and the caption take.
    EXPECT_TRUE(Contains(pdf.pages[2], "page 642x"));
    EXPECT_TRUE(Contains(pdf.pages[3], "After."));
}

// Every expected row, as the words of one line of the text, in this order;
// on failure the first row not found after the one before it.
std::string MissingRow(const PdfReading& pdf, const std::vector<std::vector<std::string>>& rows) {
    // The lines of all pages go into one list, so a table may run over a page break and the order
    // still holds from page to page.
    std::vector<std::vector<std::string>> lines;
    for (const std::string& page : pdf.pages)
        for (auto& line : Words(page))
            lines.push_back(std::move(line));
    std::size_t at = 0;
    for (const auto& row : rows) {
        // Lines that match no expected row, such as headings and footers, are passed over. The
        // position never goes back, which is what makes the order count.
        while (at < lines.size() && lines[at] != row)
            ++at;
        if (at == lines.size()) {
            std::string shown;
            for (const std::string& word : row)
                shown += word + " ";
            return shown;
        }
        // Step past the line just matched, so that two equal rows need two lines of their own.
        ++at;
    }
    return "";
}

// The report of a frame as Export, Report (PDF)... writes it, read back.
class FrameReport : public ::testing::TestWithParam<char> {
protected:
    static ReportOptions Options(char separator) {
        ReportOptions o;
        o.title = "Frame report";
        o.author = "Tester";
        o.decimalSeparator = separator;
        // A fixed time instead of the clock, so the report does not change from run to run.
        o.time = {"2031-04-05", "2031-04-05 06:07"};
        return o;
    }

    // The member table's rows and the input's, and the pages, as the PDF shows them.
    static void ExpectReadable(const FrameInput& input, char separator) {
        // The second argument asks for the stiffness analysis, whose comparison then belongs to
        // the report under test.
        const ReportAnalysis a = AnalyseForReport(input, true);
        ASSERT_TRUE(a.stiffness.has_value()) << a.stiffnessFailure;
        const Document doc = BuildReport(a, Options(separator));
        const PdfReading pdf = ReadPdf(ReportPdf(doc));
        ASSERT_GT(pdf.pageCount, 1);
        EXPECT_EQ(pdf.pageCount, ReportPageCount(doc));
        ASSERT_EQ(static_cast<int>(pdf.pages.size()), pdf.pageCount);
        for (int p = 0; p < pdf.pageCount; ++p)
            EXPECT_TRUE(
                Contains(pdf.pages[static_cast<std::size_t>(p)], PageLabel(p + 1, pdf.pageCount)))
                << "page " << p + 1;

        const FrameModel& f = input.frame;
        // The expected texts come from the program's own number formatting, so this checks that
        // the numbers arrive in the right rows, not how they are rounded.
        auto result = [&](double v) { return FormatFixed3(v, separator); };
        auto given = [&](double v) { return FloatToStr(v, separator); };
        // The rows are added in the order in which the report prints them. MissingRow only
        // searches forward, so if the report's sections change places, these loops must follow.
        std::vector<std::vector<std::string>> rows;
        // There is one bay fewer than column lines: four lines give bays 1 to 3.
        for (int b = 0; b < f.CountX - 1; ++b)
            rows.push_back({std::to_string(b + 1), given(f.SpaceX[b])});
        for (int s = 0; s < f.CountY; ++s)
            rows.push_back({std::to_string(s + 1), given(f.SpaceY[s])});
        for (int l = 0; l < f.CountY; ++l)
            rows.push_back({std::to_string(l + 1), given(f.ForceX[l])});
        const MemberTable& m = a.portal;
        // The storey is the outer loop although the table is indexed by column first, because the
        // report lists all columns of storey 1 before those of storey 2.
        for (int s = 0; s < f.CountY; ++s)
            for (int c = 0; c < f.CountX; ++c) {
                const MemberForces& x = m.Columns[c][s];
                rows.push_back({std::to_string(c + 1), std::to_string(s + 1), result(x.MStart),
                                result(x.MEnd), result(x.V), result(x.N)});
            }
        for (int l = 0; l < f.CountY; ++l)
            for (int b = 0; b < f.CountX - 1; ++b) {
                const MemberForces& x = m.Beams[b][l];
                rows.push_back({std::to_string(b + 1), std::to_string(l + 1), result(x.MStart),
                                result(x.MEnd), result(x.V), result(x.N)});
            }
        for (int c = 0; c < f.CountX; ++c) {
            const SupportReaction& r = m.Reactions[c];
            rows.push_back({std::to_string(c + 1), result(r.H), result(r.V), result(r.M)});
        }
        // Compared with the empty text rather than tested for it, so that a failure prints the
        // words of the missing row.
        EXPECT_EQ(MissingRow(pdf, rows), "");
    }
};

TEST_P(FrameReport, StartUpFrame) {
    ExpectReadable({testing_support::StartUpFrame(), {}, {}}, GetParam());
}

TEST_P(FrameReport, Frame20By20) {
    FrameInput input;
    FrameModel& f = input.frame;
    f.CountX = 20;
    f.CountY = 20;
    // Bay widths run from 3.5 to 5 and heights from 2.75 to 3.125 in repeating steps, while the
    // forces grow to 1712.5. The steps are exact in binary, so the formatted values carry no
    // rounding noise.
    for (std::size_t k = 0; k < 20; ++k) {
        f.SpaceX[k] = 3.5 + 0.25 * static_cast<double>(k % 7);
        f.SpaceY[k] = 2.75 + 0.125 * static_cast<double>(k % 4);
        f.ForceX[k] = 1000 + 37.5 * static_cast<double>(k);
    }
    ExpectReadable(input, GetParam());
}

// All the words of a reading, one blank between each, lines and pages run together.
std::string RunningText(const PdfReading& pdf) {
    // A sentence or equation that the page layout breaks over two lines can be found here as one
    // text, which a search in a single page's raw text would miss.
    std::string text;
    for (const std::string& page : pdf.pages)
        for (const auto& line : Words(page))
            for (const std::string& word : line)
                text += word + " ";
    return text;
}

// The worked solution is read in the PDF only when asked for, after the
// report's own sections, each equation with its numbers.
TEST_P(FrameReport, WorkedSolutionAppendix) {
    const char sep = GetParam();
    const ReportAnalysis a = AnalyseForReport({testing_support::StartUpFrame(), {}, {}}, true);
    ReportOptions options = Options(sep);
    // Both reports come from the same analysis, and only the option set below differs between
    // them.
    const PdfReading without = ReadPdf(ReportPdf(BuildReport(a, options)));
    options.working = true;
    const PdfReading with = ReadPdf(ReportPdf(BuildReport(a, options)));
    EXPECT_FALSE(Contains(RunningText(without), "Appendix"));
    EXPECT_GT(with.pageCount, without.pageCount);
    const std::string text = RunningText(with);
    const std::size_t appendix = text.find("Appendix: Worked solution by the portal method");
    ASSERT_NE(appendix, std::string::npos);
    // A missing comparison heading fails here too, since npos is larger than any position.
    EXPECT_LT(text.find("Comparison with the stiffness analysis"), appendix);
    auto n = [sep](double v) { return FormatFixed3(v, sep); };
    // Storey 3 of the start-up frame: 3000 kg over 12 m, by hand.
    const double widths[] = {2, 4, 4, 2};
    // Each column takes half of every bay beside it, so with 4 m bays the outer ones have 2 m and
    // the inner ones 4 m. The outer shear is 3000 × 2 / 12 = 500 kg, the inner one 1000 kg.
    for (int c = 0; c < 4; ++c) {
        const std::string line = "V = V_s × b / W = " + n(3000) + " kg × " + n(widths[c]) +
                                 " m / " + n(12) + " m = " + n(3000 * widths[c] / 12) + " kg";
        // The search begins at the appendix, so an equal text earlier in the report does not
        // count.
        EXPECT_NE(text.find(line, appendix), std::string::npos) << line;
    }
    // The moments at a joint balance: 1500 + 1000 − 1250 = 1250.
    EXPECT_NE(text.find("M_start = M_below + M_above − M_left = " + n(1500) + " kg·m + " + n(1000) +
                            " kg·m − " + n(1250) + " kg·m = " + n(1250) + " kg·m",
                        appendix),
              std::string::npos);
}

// Runs every test of FrameReport twice. The suffixes are spelt out because GoogleTest does not
// accept a point or a comma in a test name.
INSTANTIATE_TEST_SUITE_P(Separators, FrameReport, ::testing::Values('.', ','),
                         [](const auto& info) {
                             return std::string(info.param == '.' ? "Point" : "Comma");
                         });

namespace fs = std::filesystem;

// Read in binary so that the bytes compare exactly. A file that cannot be opened gives an empty
// string, not an error.
std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each test starts from a folder of its own with one finished report in it, saves over that report
// or tries to, and then compares the folder with the state kept in before_.
class SavedReport : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::path(::testing::TempDir()) / "kivrel-report-XXXXXX").string();
        // mkdtemp replaces the X's in the buffer itself, so the string must be writable and
        // afterwards holds the real name of the folder.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        target_ = dir_ / "report.pdf";
        Document old;
        old.blocks.push_back(Paragraph{"The old report."});
        SaveReportPdf(old, target_.string());
        before_ = FileText(target_);
        // Without this an empty before_ would make the later comparisons pass even with no file
        // there.
        ASSERT_TRUE(before_.rfind("%PDF-", 0) == 0);
    }
    void TearDown() override {
        std::error_code ec;
        // The overload with an error code does not throw when the folder cannot be removed.
        fs::remove_all(dir_, ec);
    }

    // The folder holds the old report and nothing else.
    void ExpectOldReportOnly() {
        EXPECT_EQ(FileText(target_), before_);
        // Exactly one entry: a temporary file left behind by a save would make it two.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
    }

    // Long enough for several pages and for a file well beyond the size limit set in the full-disk
    // test.
    static Document LongReport() {
        Document doc;
        doc.blocks.push_back(LongTable(400));
        return doc;
    }

    fs::path dir_;
    fs::path target_;
    std::string before_;
};

TEST_F(SavedReport, ReplacesTheOldFileWhole) {
    SaveReportPdf(LongReport(), target_.string());
    const std::string after = FileText(target_);
    EXPECT_NE(after, before_);
    EXPECT_GT(ReadPdf(QByteArray::fromStdString(after)).pageCount, 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(SavedReport, ReportThatFailsToBeMadeWritesNothing) {
    Document doc = LongReport();
    // The exception comes from the last block, after the long table, and must reach the caller
    // with its type unchanged and the target untouched.
    doc.blocks.push_back(Figure{"", 1.0, false, [](VectorCanvas&, double, double) {
                                    throw std::runtime_error("drawing failed");
                                }});
    EXPECT_THROW(SaveReportPdf(doc, target_.string()), std::runtime_error);
    ExpectOldReportOnly();
}

TEST_F(SavedReport, TargetInAMissingFolderIsRefused) {
    const fs::path elsewhere = dir_ / "missing" / "report.pdf";
    // Caught by hand instead of with EXPECT_THROW, because the message is checked as well.
    try {
        SaveReportPdf(LongReport(), elsewhere.string());
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot create file \"" + elsewhere.string() + "\". No such file or directory");
    }
    ExpectOldReportOnly();
}

// A disk that fills up part way: the report is made first, then its save runs
// in a child whose files may not grow beyond a few kilobytes.
TEST_F(SavedReport, FullDiskLeavesTheOldFileAsItWas) {
    const Document doc = LongReport();
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    // The size limit set below holds for a whole process and, once lowered, may not be raised
    // again. In a child it cannot disturb the other tests.
    const pid_t child = fork();
    ASSERT_GE(child, 0) << std::strerror(errno);
    if (child == 0) {
        close(channel[0]);
        std::string message = "no error";
        // By default this signal ends the process. When it is ignored, the write fails with EFBIG
        // instead, and the save has an error to report.
        signal(SIGXFSZ, SIG_IGN);
        const rlim_t limit = 4096;
        const rlimit size{limit, limit};
        if (setrlimit(RLIMIT_FSIZE, &size) != 0) {
            message = "setrlimit failed";
        } else {
            try {
                SaveReportPdf(doc, target_.string());
            } catch (const FileError& e) {
                message = e.what();
            }
        }
        const ssize_t written = write(channel[1], message.data(), message.size());
        // _exit leaves at once, so the child neither runs on into the remaining tests nor flushes
        // output buffers copied from the parent.
        _exit(written == static_cast<ssize_t>(message.size()) ? 0 : 1);
    }
    // The parent has to close its own writing end, otherwise read would never see the end of the
    // pipe and the loop below would hang.
    close(channel[1]);
    std::string message;
    char buffer[256];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, static_cast<std::size_t>(n));
    close(channel[0]);
    int status = 0;
    // Collects the child; exit code 0 tells that the whole message went into the pipe.
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(message, "Cannot write file \"" + target_.string() + "\". File too large");
    ExpectOldReportOnly();
}

}  // namespace
}  // namespace kivrel
