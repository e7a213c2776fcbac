#include "render/ReportPdf.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <memory>
#include <string>
#include <vector>

#include "PdfText.h"
#include "preview/Canvas.h"
#include "report/Document.h"

namespace kivrel {
namespace {

using testing_support::PdfReading;
using testing_support::ReadPdf;
using testing_support::Words;

class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override { app_ = std::make_unique<QGuiApplication>(argc_, argv_); }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[16] = "test_reportpdf";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

[[maybe_unused]] const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The page (from 0) whose text holds a line made of exactly these words, or -1.
int PageOfLine(const PdfReading& pdf, const std::vector<std::string>& words) {
    for (std::size_t p = 0; p < pdf.pages.size(); ++p)
        for (const auto& line : Words(pdf.pages[p]))
            if (line == words)
                return static_cast<int>(p);
    return -1;
}

// "r7": GCC 12 warns wrongly of overlap on "r" + std::to_string(7).
std::string RowName(int r) {
    std::string name = "r";
    name += std::to_string(r);
    return name;
}

Table LongTable(int rows) {
    Table table{{{"Row", "", Align::Left}, {"Moment at the start", "kg·m", Align::Right}}, {}};
    for (int r = 1; r <= rows; ++r)
        table.rows.push_back({{RowName(r), std::to_string(r * 7) + ".125"}});
    return table;
}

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
    ASSERT_EQ(pdf.pageCount, 3) << pdf.info;
    EXPECT_EQ(ReportPageCount(doc), 3);
    EXPECT_TRUE(Contains(pdf.info, "A4")) << pdf.info;
    EXPECT_TRUE(Contains(pdf.info, "Numbering")) << pdf.info;
    ASSERT_EQ(pdf.pages.size(), 3u);
    for (int p = 0; p < 3; ++p) {
        EXPECT_TRUE(Contains(pdf.pages[p], "KIVREL 9.9.9, 2030-01-02")) << pdf.pages[p];
        EXPECT_TRUE(Contains(pdf.pages[p], PageLabel(p + 1, 3))) << pdf.pages[p];
    }
    EXPECT_TRUE(Contains(pdf.pages[1], "On the second page."));
    EXPECT_TRUE(Contains(pdf.pages[2], "On the third page."));
}

TEST(ReportPdf, FontsAreDejaVuAndEmbedded) {
    Document doc;
    doc.blocks.push_back(TitleBlock{"Heading", "A title", {"Author: someone"}});
    doc.blocks.push_back(Heading{"1 Section", 1});
    doc.blocks.push_back(Paragraph{"Text with a kg·m in it."});
    doc.blocks.push_back(LongTable(3));
    const PdfReading pdf = ReadPdf(ReportPdf(doc));
    ASSERT_FALSE(pdf.fonts.empty());
    std::vector<std::vector<std::string>> fonts = Words(pdf.fonts);
    // Two heading lines, then one line a font: name type encoding emb sub uni object generation.
    ASSERT_GT(fonts.size(), 2u) << pdf.fonts;
    int listed = 0;
    for (std::size_t k = 2; k < fonts.size(); ++k) {
        if (fonts[k].empty())
            continue;
        ++listed;
        EXPECT_TRUE(Contains(fonts[k][0], "DejaVu")) << pdf.fonts;
        ASSERT_GE(fonts[k].size(), 6u) << pdf.fonts;
        EXPECT_EQ(fonts[k][fonts[k].size() - 5], "yes") << "not embedded:\n" << pdf.fonts;
    }
    EXPECT_GE(listed, 3) << pdf.fonts;
    EXPECT_TRUE(Contains(pdf.pages.at(0), "kg·m"));
}

TEST(ReportPdf, LongTableGoesOnWithItsHeadingRepeated) {
    constexpr int kRows = 200;
    Document doc;
    doc.blocks.push_back(Heading{"1 Table", 1});
    doc.blocks.push_back(LongTable(kRows));
    doc.blocks.push_back(Paragraph{"After the table."});
    const PdfReading pdf = ReadPdf(ReportPdf(doc));
    ASSERT_GE(pdf.pageCount, 3);
    ASSERT_EQ(static_cast<int>(pdf.pages.size()), pdf.pageCount);
    // Every row once, in order, never before its page's heading.
    int previousPage = 0;
    for (int r = 1; r <= kRows; ++r) {
        const int page = PageOfLine(pdf, {RowName(r), std::to_string(r * 7) + ".125"});
        ASSERT_GE(page, previousPage) << "row " << r;
        previousPage = page;
    }
    EXPECT_EQ(previousPage, pdf.pageCount - 1);
    for (const std::string& page : pdf.pages) {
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
    ASSERT_EQ(pdf.pageCount, 2) << "the filler should leave a little room on page 1";
    EXPECT_FALSE(Contains(pdf.pages[0], "Next section"));
    EXPECT_TRUE(Contains(pdf.pages[1], "Next section"));
}

// A drawing that tells the size it was given, as text on the canvas.
Drawing SizeTeller(const std::string& name, double heightPerWidth, bool fillsPage,
                   std::vector<std::pair<int, int>>& sizes) {
    return Drawing{name + " caption", heightPerWidth, fillsPage,
                   [name, &sizes](Canvas& canvas, int width, int height) {
                       sizes.emplace_back(width, height);
                       canvas.MoveTo(0, 0);
                       canvas.LineTo(width - 1, height - 1);
                       canvas.TextOut(
                           10, 10,
                           name + " " + std::to_string(width) + "x" + std::to_string(height));
                   }};
}

TEST(ReportPdf, DrawingsAreDrawnAtTheirSizeThroughTheCanvas) {
    std::vector<std::pair<int, int>> sizes;
    Document doc;
    doc.blocks.push_back(Paragraph{"Before."});
    doc.blocks.push_back(SizeTeller("wide", 0.5, false, sizes));
    doc.blocks.push_back(SizeTeller("tall", 10.0, false, sizes));
    doc.blocks.push_back(Heading{"Page drawing", 1});
    doc.blocks.push_back(SizeTeller("page", 0, true, sizes));
    doc.blocks.push_back(Paragraph{"After."});
    const PdfReading pdf = ReadPdf(ReportPdf(doc));
    ASSERT_EQ(sizes.size(), 3u);
    // The content area of A4 less 20 mm margins: 170 mm, 642 pixels of 1/96 inch.
    EXPECT_EQ(sizes[0], std::make_pair(642, 321));
    // Too tall for any page: as high as a page holds, and a tenth as wide.
    EXPECT_LT(sizes[1].second, 971 - 20);
    EXPECT_GT(sizes[1].second, 800);
    EXPECT_NEAR(sizes[1].first, sizes[1].second / 10, 1);
    EXPECT_EQ(sizes[2].first, 642);
    EXPECT_GT(sizes[2].second, 800);
    ASSERT_EQ(pdf.pageCount, 4);
    const std::string wide = "wide 642x321";
    EXPECT_TRUE(Contains(pdf.pages[0], wide)) << pdf.pages[0];
    EXPECT_TRUE(Contains(pdf.pages[0], "wide caption"));
    EXPECT_TRUE(Contains(pdf.pages[1], "tall caption"));
    EXPECT_TRUE(Contains(pdf.pages[2], "Page drawing"));
    EXPECT_TRUE(Contains(pdf.pages[2], "page caption"));
    EXPECT_TRUE(Contains(pdf.pages[2], "page 642x"));
    EXPECT_TRUE(Contains(pdf.pages[3], "After."));
}

}  // namespace
}  // namespace kivrel
