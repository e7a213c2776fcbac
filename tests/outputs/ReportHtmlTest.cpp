/*
 * Builds the report of the start-up frame, renders it with ReportHtml and compares the tags in the
 * text with the blocks of the Document. The expected numbers come from visiting the blocks, not
 * from constants, so they follow the report when it gains a section or table. Escaping, the footer
 * and the addresses are checked on the same text.
 */
#include "outputs/ReportHtml.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "diagrams/HandTables.h"
#include "report/Report.h"

namespace kivrel {
namespace {

// The search resumes one character after a match, so overlapping matches would count; the texts
// searched for here cannot overlap.
std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// Every block of the start-up frame's report has its element, in order,
// with its texts escaped, and every figure is drawn inline.
TEST(ReportHtml, HoldsEveryBlockOfTheDocument) {
    FrameInput input{testing_support::StartUpFrame(), {}, {}};
    ReportOptions options;
    options.title = "Frame <A> & B";
    options.time = {"2024-05-01", "2024-05-01 14:30"};
    const Document document = BuildReport(AnalyseForReport(input, true), options);
    std::size_t sections = 0, tables = 0, figures = 0, rows = 0;
    for (const Block& block : document.blocks)
        std::visit(
            [&](const auto& b) {
                using T = std::decay_t<decltype(b)>;
                // The branches that do not fit the block's type are discarded, so level and rows
                // need not exist in the other block types.
                if constexpr (std::is_same_v<T, Heading>)
                    sections += b.level <= 1 ? 1 : 0;
                if constexpr (std::is_same_v<T, Table>) {
                    ++tables;
                    rows += b.rows.size();
                }
                if constexpr (std::is_same_v<T, Figure>)
                    ++figures;
            },
            block);
    // Without these two checks, a report with no tables or figures would pass the counts below as
    // 0 == 0.
    ASSERT_GT(tables, 2u);
    ASSERT_GT(figures, 2u);

    const std::string html = ReportHtml(document);
    EXPECT_EQ(Count(html, "<h2>"), sections);
    EXPECT_EQ(Count(html, "<table>"), tables);
    EXPECT_EQ(Count(html, "<tr"), rows + tables);  // the heading rows too
    EXPECT_EQ(Count(html, "<figure"), figures);
    EXPECT_EQ(Count(html, "<svg "), figures);
    // An XML declaration may stand only at the very start of a document, so inline drawings must
    // come without one.
    EXPECT_EQ(Count(html, "<?xml"), 0u);
    EXPECT_NE(html.find("<p class=\"title\">Frame &lt;A&gt; &amp; B</p>"), std::string::npos);
    EXPECT_NE(html.find("<footer>" + document.footer + "</footer>"), std::string::npos);
    // The SVG namespaces are the only addresses: nothing is fetched.
    EXPECT_EQ(Count(html, "http"), Count(html, "http://www.w3.org/"));
}

}  // namespace
}  // namespace kivrel
