#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "frame/FrameFile.h"
#include "methods/Checks.h"
#include "methods/Compare.h"
#include "methods/Methods.h"
#include "model/Analysis.h"
#include "runtime/Conversions.h"

namespace kivrel {
namespace {

// A realistic frame in newtons and millimetres: its moments run to ten digits.
FrameInput NewtonMillimetreFrame() {
    return ParseFrameFile(
        "units N mm\ncolumns 2\nstoreys 2\nbays 6000\nheights 3500 4000\n"
        "forces 200000 400000\n",
        "nmm.kivrel");
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

double Number(const std::string& word) {
    return StrToFloat(word, '.');
}

// Where each right-aligned cell of a line ends.
std::vector<std::size_t> CellEnds(const std::string& line) {
    std::vector<std::size_t> ends;
    for (std::size_t k = 0; k < line.size(); ++k)
        if (line[k] != ' ' && (k + 1 == line.size() || line[k + 1] == ' '))
            ends.push_back(k + 1);
    return ends;
}

// Every row of a table has as many cells as the heading has columns, each
// after a blank, all ending where the heading's titles end: the columns stay
// columns. (Titles may hold a blank, so the rows give the ends.)
void ExpectColumns(const std::vector<std::string>& lines, std::size_t heading, std::size_t rows,
                   std::size_t columns) {
    const std::vector<std::size_t> ends = CellEnds(lines[heading + 1]);
    ASSERT_EQ(ends.size(), columns) << lines[heading + 1];
    for (std::size_t end : ends) {
        const std::string& title = lines[heading];
        EXPECT_TRUE(end <= title.size() && title[end - 1] != ' ' &&
                    (end == title.size() || title[end] == ' '))
            << "column ending at " << end << " in " << title;
    }
    for (std::size_t r = heading + 1; r <= heading + rows; ++r) {
        SCOPED_TRACE(lines[r]);
        EXPECT_EQ(CellEnds(lines[r]), ends);
        EXPECT_EQ(Words(lines[r]).size(), columns);
        EXPECT_EQ(lines[r].front(), ' ');
    }
}

TEST(WideTables, TheComparisonReadsBackAsNumbers) {
    const std::vector<std::string> lines = CompareMethods(NewtonMillimetreFrame(), '.');
    // Two lines of title, the heading, two ends of 4 columns and 2 beams.
    ASSERT_EQ(lines.size(), 3u + 12u + 2u);
    ExpectColumns(lines, 2, 12, 11);
    // The portal method by hand: 100 000 N a column in storey 1, 300 000 N
    // in storey 2, each column's end moment V h / 2.
    const std::vector<std::string> first = Words(lines[3]);
    EXPECT_EQ(first[0], "column");
    EXPECT_DOUBLE_EQ(Number(first[4]), -100000.0 * 3500 / 2);
    const std::vector<std::string> lower = Words(lines[7]);
    EXPECT_DOUBLE_EQ(Number(lower[4]), -300000.0 * 4000 / 2);
    // The differences are the portal's less the stiffness analysis's.
    for (std::size_t r = 3; r < 15; ++r) {
        const std::vector<std::string> w = Words(lines[r]);
        EXPECT_NEAR(Number(w[7]), Number(w[4]) - Number(w[6]), 2e-3) << lines[r];
    }
}

TEST(WideTables, TheChecksReadBackAsNumbers) {
    const FrameInput input = NewtonMillimetreFrame();
    FrameModel frame = input.frame;
    RunAnalysis(frame);
    const std::vector<std::string> lines =
        MethodCheckLines(Method::Portal, frame, PortalMembers(frame), '.', input.units);
    const std::string& heading = lines[lines.size() - 2];
    ASSERT_EQ(Words(heading), (std::vector<std::string>{"Forces", "Reactions", "Difference"}));
    ExpectColumns(lines, lines.size() - 2, 1, 3);
    // 200 000 N at 7500 mm and 400 000 N at 4000 mm above the bases.
    const std::vector<std::string> base = Words(lines.back());
    EXPECT_DOUBLE_EQ(Number(base[0]), 200000.0 * 7500 + 400000.0 * 4000);
    EXPECT_NEAR(Number(base[1]), 3.1e9, 1e-3);
}

// Numbers that fit keep today's fields of 12 and 24 to the byte.
TEST(WideTables, NumbersThatFitKeepTheirFields) {
    FrameInput input = ParseFrameFile(
        "columns 3\nstoreys 2\nbays 4 8\nheights 3 4\nforces 1000 2000\n", "frame.txt");
    RunAnalysis(input.frame);
    const std::vector<std::string> lines =
        MethodCheckLines(Method::Portal, input.frame, PortalMembers(input.frame), '.', input.units);
    EXPECT_EQ(lines[2], "      Storey  Column sum       Shear              Difference");
    EXPECT_EQ(lines.back(), "   15000.000   15000.000                       0");
}

}  // namespace
}  // namespace kivrel
