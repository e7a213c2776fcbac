// The report's comparison of the portal method with the stiffness analysis.
#include "report/Report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ReportSupport.h"
#include "diagrams/Diagram.h"
#include "diagrams/RecordingVectorCanvas.h"
#include "methods/Methods.h"
#include "model/Analysis.h"
#include "model/Sections.h"
#include "report/ReportDrift.h"
#include "runtime/Conversions.h"
#include "runtime/Errors.h"
#include "support/ErrorOf.h"
#include "support/Frames.h"
#include "working/Working.h"

namespace kivrel {
namespace {

using namespace report_testing;
using testing_support::RecordingVectorCanvas;

// The analysis is made without the stiffness method here, so no heading may mention it.
TEST(ReportComparison, LeftOutWhenNotAsked) {
    const Document doc = BuildReport(Analysis(kIrregular), Options());
    for (const Heading* h : Headings(doc))
        EXPECT_EQ(h->text.find("stiffness"), std::string::npos) << h->text;
}

TEST(ReportComparison, NamesTheCauseWhenTheStiffnessAnalysisFails) {
    // Stiffnesses 10^300 apart: the hand method copes, the solve cannot.
    FrameInput input{testing_support::StartUpFrame(), {}, {}};
    input.properties.ColumnInertia[0] = 1e300;
    const ReportAnalysis a = AnalyseForReport(input, true);
    ASSERT_FALSE(a.stiffness.has_value());
    EXPECT_NE(a.stiffnessFailure.find("singular"), std::string::npos) << a.stiffnessFailure;
    const Document doc = BuildReport(a, Options());
    // The reason must be the very last block. get_if gives null when that block is not a
    // paragraph, which the next line catches.
    const Paragraph* last = std::get_if<Paragraph>(&doc.blocks.back());
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->text, "No comparison: " + a.stiffnessFailure + ".");
    EXPECT_EQ(After<Table>(doc, "Comparison with the stiffness analysis"), nullptr);
    // The failure costs only the comparison; the tables of the hand method are still there.
    EXPECT_NE(After<Table>(doc, "Columns"), nullptr);
}

TEST(ReportComparison, TableOfDifferencesWithTheLargestNamed) {
    ReportAnalysis a = Analysis(kIrregular);
    // A copy of the portal results with two ends altered, so every other difference is exactly
    // zero and the expected cells are known beforehand.
    MemberTable exact = a.portal;
    // The table shows portal minus stiffness: 80 less here gives +80, and 30 more below gives -30.
    // The column is the larger in size and must be the bold row.
    exact.Columns[1][1].MEnd -= 80;  // column line 2, storey 2, foot: portal is 80 more
    exact.Beams[0][0].MStart += 30;  // bay 1, level 1, left end
    a.stiffness = exact;
    const Document doc = BuildReport(a, Options());
    const Table* table = After<Table>(doc, "Comparison with the stiffness analysis");
    ASSERT_NE(table, nullptr);
    // Three column lines in two storeys, then two bays at two levels.
    ASSERT_EQ(table->rows.size(), 6u + 4u);
    EXPECT_EQ(table->columns.size(), 9u);
    int strong = 0;
    // Adds up the flags, true counting as 1, to show that a single row is bold.
    for (const TableRow& row : table->rows)
        strong += row.strong;
    EXPECT_EQ(strong, 1);
    // Columns come storey by storey, three to a storey: the second line of storey 2 is 1 × 3 + 1 =
    // 4. The beams start after the six columns, at 6.
    const TableRow& column = table->rows[4];  // storey 2, column line 2
    EXPECT_TRUE(column.strong);
    EXPECT_EQ(column.cells[0], "Column");
    EXPECT_EQ(column.cells[8], "80.000");
    // Cell 5 holds the difference at the start of the member and cell 8 the one at its end; only
    // the foot was changed.
    EXPECT_EQ(column.cells[5], "0.000");
    EXPECT_EQ(table->rows[6].cells[5], "-30.000");  // beam of bay 1 at level 1
    EXPECT_EQ(table->rows[6].cells[0], "Beam");

    const Paragraph* named = nullptr;
    for (const Block& block : doc.blocks)
        if (const auto* p = std::get_if<Paragraph>(&block))
            if (p->text.find("largest difference") != std::string::npos)
                named = p;
    ASSERT_NE(named, nullptr);
    // The largest end moment by the stiffness analysis: beam of bay 2 at level 2, 1101.125.
    const std::string percent = FormatFixed3(8000.0 / 1101.125, '.');
    // The difference is given in units and as a share of the largest end moment: 100 × 80 /
    // 1101.125 = 7.265 %.
    EXPECT_NE(named->text.find("80.000 kg·m"), std::string::npos) << named->text;
    EXPECT_NE(named->text.find("foot of the column on column line 2 in storey 2"),
              std::string::npos)
        << named->text;
    EXPECT_NE(named->text.find(percent + " %"), std::string::npos) << named->text;
}

TEST_F(ReportOfAFrame, ComparisonBoldsTheLargestDifferenceOfAllEnds) {
    const ReportAnalysis a = AnalyseForReport(StartUp(), true);
    ASSERT_TRUE(a.stiffness.has_value()) << a.stiffnessFailure;
    const Document doc = BuildReport(a, Options());
    const Table* table = After<Table>(doc, "Comparison with the stiffness analysis");
    ASSERT_NE(table, nullptr);
    // Four columns in each of five storeys and three beams at each of five levels: 20 + 15 = 35.
    ASSERT_EQ(table->rows.size(), 35u);
    // Found again here from the raw results, over both ends of every member and without regard to
    // sign, independently of the report's own choice.
    double largest = 0;
    for (int s = 0; s < 5; ++s)
        for (int c = 0; c < 4; ++c)
            for (double d : {a.portal.Columns[c][s].MStart - a.stiffness->Columns[c][s].MStart,
                             a.portal.Columns[c][s].MEnd - a.stiffness->Columns[c][s].MEnd,
                             a.portal.Beams[c][s].MStart - a.stiffness->Beams[c][s].MStart,
                             a.portal.Beams[c][s].MEnd - a.stiffness->Beams[c][s].MEnd})
                largest = std::fmax(largest, std::fabs(d));
    // If the two methods almost agreed, the bold row would prove little.
    ASSERT_GT(largest, 1.0);
    const TableRow* strong = nullptr;
    for (const TableRow& row : table->rows)
        if (row.strong)
            strong = &row;
    ASSERT_NE(strong, nullptr);
    const std::string start = strong->cells[5], end = strong->cells[8];
    // The sign was dropped in the search and the largest value may be at either end, so both signs
    // are accepted in both cells.
    EXPECT_TRUE(start == FormatFixed3(largest, '.') || start == FormatFixed3(-largest, '.') ||
                end == FormatFixed3(largest, '.') || end == FormatFixed3(-largest, '.'))
        << start << " " << end << " against " << largest;
}

}  // namespace
}  // namespace kivrel
