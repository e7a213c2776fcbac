/*
 * Checks the text table that FillResultTable makes from an analysed frame. The tests build a
 * frame, run the analysis on it, fill a MemoryTable and compare cells with listed texts or with a
 * second table. Row 0 holds the line numbers and column 0 the storey numbers; after that, odd
 * columns belong to column lines and even ones to bays. Each storey takes four rows: beam M, beam
 * V, column M, column V. A frame of n lines and s storeys therefore needs 2n columns and 4s + 1
 * rows.
 */
#include "results/ResultTable.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/Analysis.h"
#include "results/StringTable.h"
#include "support/Frames.h"

namespace kivrel {
namespace {

using testing_support::MakeFrame;
using testing_support::UniformFrame;

using Grid = std::vector<std::vector<std::string>>;  // [row][column]

// Cell takes the column first while Grid is indexed by row first, so the arguments swap here. With
// plain vectors, two whole tables can be compared in one EXPECT_EQ.
Grid ReadGrid(const StringTable& table) {
    Grid grid(static_cast<std::size_t>(table.RowCount()));
    for (int r = 0; r < table.RowCount(); ++r)
        for (int c = 0; c < table.ColCount(); ++c)
            grid[static_cast<std::size_t>(r)].push_back(table.Cell(c, r));
    return grid;
}

// The size checks are ASSERTs so that no cell outside the table is read. They leave only this
// helper, and the calling test runs on.
void ExpectGrid(const StringTable& table, const Grid& expected) {
    ASSERT_EQ(table.RowCount(), static_cast<int>(expected.size()));
    for (std::size_t r = 0; r < expected.size(); ++r) {
        ASSERT_EQ(table.ColCount(), static_cast<int>(expected[r].size()));
        for (std::size_t c = 0; c < expected[r].size(); ++c)
            EXPECT_EQ(table.Cell(static_cast<int>(c), static_cast<int>(r)), expected[r][c])
                << "cell (" << c << ", " << r << ")";
    }
}

// RunAnalysis stores its results in the frame it is given, so the frame is taken by value and the
// analysed copy is returned.
FrameModel Analysed(FrameModel frame) {
    RunAnalysis(frame);
    return frame;
}

// 3 column lines, 2 storeys, bays of 4 m, storeys of 3 m, 1000 kg at each level.
FrameModel ExampleFrame(double force = 1000.0) {
    return Analysed(UniformFrame(3, 2, 4.0, 3.0, force));
}

// Storey 1 has a shear of 1000. An end column takes 2/8 of it, V = 250, and M = 250 * 1.5 = 375 at
// half the storey height; the middle column takes twice that. The beam at level 1 balances the end
// column, M = 375 and V = 375 / 2 = 187.5. Storey 2 carries both forces, 2000, so its end column
// has M = 750, and the beam there takes the columns above and below: 375 + 750 = 1125.
const Grid kExampleGrid = {
    {"", "1", "-", "2", "-", "3"},
    {"1", "", "M=375.000", "", "M=375.000", ""},
    {"", "", "V=187.500", "", "V=187.500", ""},
    {"", "M=375.000", "", "M=750.000", "", "M=375.000"},
    {"", "V=250.000", "", "V=500.000", "", "V=250.000"},
    {"2", "", "M=1125.000", "", "M=1125.000", ""},
    {"", "", "V=562.500", "", "V=562.500", ""},
    {"", "M=750.000", "", "M=1500.000", "", "M=750.000"},
    {"", "V=500.000", "", "V=1000.000", "", "V=500.000"},
};

TEST(FillResultTable, ExampleFrameCellByCell) {
    MemoryTable table;
    FillResultTable(ExampleFrame(), table, '.');
    ExpectGrid(table, kExampleGrid);
}

TEST(FillResultTable, SmallestFrame) {
    MemoryTable table;
    // With two lines each column is an end column and takes half the force: V = 500, M = 500 * 1.5
    // = 750.
    FillResultTable(Analysed(UniformFrame(2, 1, 4.0, 3.0, 1000.0)), table, '.');
    ExpectGrid(table, {
                          {"", "1", "-", "2"},
                          {"1", "", "M=750.000", ""},
                          {"", "", "V=375.000", ""},
                          {"", "M=750.000", "", "M=750.000"},
                          {"", "V=500.000", "", "V=500.000"},
                      });
}

TEST(FillResultTable, LargestFrameCorners) {
    MemoryTable table;
    FillResultTable(Analysed(UniformFrame(20, 20, 4.0, 3.0, 1000.0)), table, '.');
    // The label column, 20 lines and 19 bays make 40 columns; the header and 20 storeys of four
    // rows make 81 rows. Storey 20 starts at row 1 + 4 * 19 = 77. Its end column carries 20000 * 2
    // / 76 = 526.316, and the beam moment there adds storeys 19 and 20: 39 * 39.474 = 1539.474
    // before rounding.
    EXPECT_EQ(table.ColCount(), 40);
    EXPECT_EQ(table.RowCount(), 81);
    // W = 76 m; an exterior column takes 2/76 of the storey shear.
    const std::vector<std::pair<std::pair<int, int>, std::string>> cells = {
        {{0, 0}, ""},
        {{1, 0}, "1"},
        {{38, 0}, "-"},
        {{39, 0}, "20"},
        {{0, 1}, "1"},
        {{2, 1}, "M=39.474"},
        {{2, 2}, "V=19.737"},
        {{1, 3}, "M=39.474"},
        {{1, 4}, "V=26.316"},
        {{0, 77}, "20"},
        {{0, 78}, ""},
        {{0, 80}, ""},
        {{38, 77}, "M=1539.474"},
        {{38, 78}, "V=769.737"},
        {{38, 79}, ""},
        {{38, 80}, ""},
        {{39, 77}, ""},
        {{39, 78}, ""},
        {{39, 79}, "M=789.474"},
        {{39, 80}, "V=526.316"},
    };
    for (const auto& [at, text] : cells)
        EXPECT_EQ(table.Cell(at.first, at.second), text)
            << "cell (" << at.first << ", " << at.second << ")";
}

// Counts every write and checks that the size is set before any cell.
class RecordingTable : public MemoryTable {
public:
    // An empty map means that no cell has been written yet, so a resize after the first SetCell
    // fails the test.
    void SetColCount(int count) override {
        EXPECT_TRUE(writes.empty()) << "column count set after a cell";
        MemoryTable::SetColCount(count);
    }
    void SetRowCount(int count) override {
        EXPECT_TRUE(writes.empty()) << "row count set after a cell";
        MemoryTable::SetRowCount(count);
    }
    void SetCell(int col, int row, const std::string& text) override {
        EXPECT_TRUE(col >= 0 && col < ColCount() && row >= 0 && row < RowCount())
            << "cell (" << col << ", " << row << ") outside the table";
        ++writes[{col, row}];
        // The text still has to reach the base class, because the test reads the cells back
        // afterwards.
        MemoryTable::SetCell(col, row, text);
    }
    std::map<std::pair<int, int>, int> writes;
};

TEST(FillResultTable, LargestFrameWritesEveryTextOnceAndNothingElse) {
    // The expected sum is 20 + 19 + 20 + 760 + 800 = 1619 different cells. An empty text written
    // to a blank cell would add a key and break the count, and a cell written twice shows up in
    // its own counter.
    RecordingTable table;
    FillResultTable(Analysed(UniformFrame(20, 20, 4.0, 3.0, 1000.0)), table, '.');
    // Line numbers, bay marks, storey numbers, beam texts, column texts.
    EXPECT_EQ(table.writes.size(), 20u + 19u + 20u + 2u * 19u * 20u + 2u * 20u * 20u);
    for (const auto& [at, count] : table.writes) {
        EXPECT_EQ(count, 1) << "cell (" << at.first << ", " << at.second << ")";
        EXPECT_FALSE(table.Cell(at.first, at.second).empty());
    }
}

TEST(FillResultTable, ShrinkingAndGrowingShowsOnlyTheLatestAnalysis) {
    MemoryTable reused;
    // This frame and the third one both need 10 by 17 cells, the one between them only 6 by 9.
    // Cells that drop out and come back would show old texts if the fill did not clear them.
    FillResultTable(Analysed(MakeFrame({5, 6, 7, 8}, {3.5, 3, 3, 4}, {900, 800, 700, 600})), reused,
                    '.');

    FillResultTable(ExampleFrame(), reused, '.');
    ExpectGrid(reused, kExampleGrid);

    const FrameModel third =
        Analysed(MakeFrame({2, 3, 4, 5}, {2.5, 2.5, 3, 3}, {100, 200, 300, 400}));
    FillResultTable(third, reused, '.');
    MemoryTable fresh;
    FillResultTable(third, fresh, '.');
    EXPECT_EQ(reused.ColCount(), 10);
    EXPECT_EQ(reused.RowCount(), 17);
    EXPECT_EQ(ReadGrid(reused), ReadGrid(fresh));
}

TEST(FillResultTable, CommaSeparator) {
    MemoryTable table;
    FillResultTable(ExampleFrame(), table, ',');
    EXPECT_EQ(table.Cell(2, 1), "M=375,000");
    EXPECT_EQ(table.Cell(2, 2), "V=187,500");
    // Thousands get no grouping mark, so the separator appears once in the text.
    EXPECT_EQ(table.Cell(3, 8), "V=1000,000");
    EXPECT_EQ(table.Cell(5, 0), "3");
}

TEST(FillResultTable, NegativeForcesChangeEverySign) {
    MemoryTable positive;
    MemoryTable negative;
    FillResultTable(ExampleFrame(1000.0), positive, '.');
    FillResultTable(ExampleFrame(-1000.0), negative, '.');
    EXPECT_EQ(negative.Cell(1, 4), "V=-250.000");
    // Counts the compared cells, so that the test cannot pass on an empty table: 8 beam texts and
    // 12 column texts.
    int values = 0;
    for (int r = 1; r < positive.RowCount(); ++r) {
        for (int c = 1; c < positive.ColCount(); ++c) {
            const std::string text = positive.Cell(c, r);
            if (text.empty())
                continue;
            ++values;
            // The sign belongs after the two characters of the prefix: "V=250.000" becomes
            // "V=-250.000".
            EXPECT_EQ(negative.Cell(c, r), text.substr(0, 2) + "-" + text.substr(2))
                << "cell (" << c << ", " << r << ")";
        }
    }
    EXPECT_EQ(values, 2 * 2 * 2 + 2 * 3 * 2);
}

// Every result in a row is of the kind its label names, so the label can
// stand for the row where the prefixes are stripped.
TEST(ResultRowLabel, NamesTheKindOfEveryResultInTheRow) {
    MemoryTable table;
    FillResultTable(Analysed(UniformFrame(20, 20, 4.0, 3.0, 1000.0)), table, '.');
    EXPECT_EQ(ResultRowLabel(0), "");
    EXPECT_EQ(ResultRowLabel(1), "M beams level 1");
    EXPECT_EQ(ResultRowLabel(2), "V beams level 1");
    EXPECT_EQ(ResultRowLabel(7), "M columns storey 2");
    EXPECT_EQ(ResultRowLabel(8), "V columns storey 2");
    EXPECT_EQ(ResultRowLabel(77), "M beams level 20");
    EXPECT_EQ(ResultRowLabel(80), "V columns storey 20");
    // Ties the label to the table itself: beam rows must fill exactly the even columns and column
    // rows exactly the odd ones, and the label's first letter must match the prefix of each text.
    for (int r = 1; r < table.RowCount(); ++r) {
        const std::string label = ResultRowLabel(r);
        const bool beams = label.find("beams") != std::string::npos;
        for (int c = 1; c < table.ColCount(); ++c) {
            const std::string text = table.Cell(c, r);
            const bool bay = c % 2 == 0;
            EXPECT_EQ(text.empty(), bay != beams) << "cell (" << c << ", " << r << ")";
            if (!text.empty()) {
                EXPECT_EQ(text.substr(0, 2), label.substr(0, 1) + "=") << label;
            }
        }
    }
}

// Only a leading "M=" or "V=" is removed. A bay mark, a line number or a lone "M" comes back
// unchanged, as does the minus sign of a value.
TEST(ResultNumber, StripsTheKindAndLeavesOtherTexts) {
    EXPECT_EQ(ResultNumber("M=250.000"), "250.000");
    EXPECT_EQ(ResultNumber("V=-0,063"), "-0,063");
    EXPECT_EQ(ResultNumber("M=1E020"), "1E020");
    EXPECT_EQ(ResultNumber("-"), "-");
    EXPECT_EQ(ResultNumber("12"), "12");
    EXPECT_EQ(ResultNumber("M"), "M");
    EXPECT_EQ(ResultNumber(""), "");
}

// A minus sign on a zero result, as in "V=-0.000", would fail here.
TEST(FillResultTable, ZeroForcesReadAsUnsignedZero) {
    MemoryTable table;
    FillResultTable(ExampleFrame(0.0), table, '.');
    EXPECT_EQ(table.Cell(1, 4), "V=0.000");
    EXPECT_EQ(table.Cell(2, 5), "M=0.000");
    EXPECT_EQ(table.Cell(4, 6), "V=0.000");
}

}  // namespace
}  // namespace kivrel
