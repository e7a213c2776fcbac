/*
 * Pins down the text of the member table's CSV: the exact rows of one small frame, the order of
 * the rows and the digits of the numbers. The first test runs the portal method from frame to
 * text, while the other two fill a MemberTable by hand so that each number shows which cell it
 * came from.
 */
#include "methods/MemberCsv.h"

#include <gtest/gtest.h>

#include <charconv>
#include <limits>
#include <string>
#include <vector>

#include "methods/Methods.h"
#include "support/Frames.h"

namespace kivrel {
namespace {

using testing_support::MakeFrame;

TEST(MemberCsv, WorkedExampleFile) {
    FrameStructure input;
    input.frame = MakeFrame({6}, {4}, {1000});
    EXPECT_EQ(MemberCsvText(RunMethod(Method::Portal, input), {}),
              "member,line_or_bay,storey_or_level,M_start_kgm,M_end_kgm,V_kg,N_kg\r\n"
              "column,1,1,-1000,1000,500,333.3333333333333\r\n"
              "column,2,1,-1000,1000,500,-333.3333333333333\r\n"
              "beam,1,1,1000,-1000,-333.3333333333333,-500\r\n");
}

// Columns storey by storey from the top, lines from the left; then beams
// level by level, bays from the left.
TEST(MemberCsv, RowOrder) {
    MemberTable t;
    t.CountX = 3;
    t.CountY = 2;
    for (int c = 0; c < 3; ++c)
        for (int s = 0; s < 2; ++s) {
            t.Columns[c][s].MStart = 10 * (c + 1) + (s + 1);
            t.Beams[c][s].MStart = -(10 * (c + 1) + (s + 1));
        }
    const std::vector<std::string> lines = MemberCsvLines(t, {});
    // One header, 3 × 2 columns and 2 × 2 beams make 11. The test must stop here on a mismatch,
    // since the lines below are indexed unchecked.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], MemberCsvHeader({}));
    EXPECT_EQ(lines[1], "column,1,1,11,0,0,0");
    EXPECT_EQ(lines[2], "column,2,1,21,0,0,0");
    EXPECT_EQ(lines[4], "column,1,2,12,0,0,0");
    EXPECT_EQ(lines[6], "column,3,2,32,0,0,0");
    EXPECT_EQ(lines[7], "beam,1,1,-11,0,0,0");
    EXPECT_EQ(lines[8], "beam,2,1,-21,0,0,0");
    EXPECT_EQ(lines[9], "beam,1,2,-12,0,0,0");
    EXPECT_EQ(lines[10], "beam,2,2,-22,0,0,0");
}

// Every number reads back to the very double it was written from.
TEST(MemberCsv, ShortestFormReadsBack) {
    const double values[] = {0.1 + 0.2,
                             -1.0 / 3.0,
                             1e21,
                             123456789012345680.0,
                             -2.2250738585072014e-308,
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::max(),
                             2.842170943040401e-14};
    MemberTable t;
    t.CountX = 2;
    t.CountY = 2;
    t.Columns[0][0] = {values[0], values[1], values[2], values[3]};
    t.Columns[1][0] = {values[4], values[5], values[6], values[7]};
    const std::vector<std::string> lines = MemberCsvLines(t, {});
    const std::string& row1 = lines[1];
    const std::string& row2 = lines[2];
    EXPECT_EQ(row1, "column,1,1,0.30000000000000004,-0.3333333333333333,1e+21,123456789012345680");
    EXPECT_EQ(row2,
              "column,2,1,-2.2250738585072014e-308,5e-324,1.7976931348623157e+308,"
              "2.842170943040401e-14");
    std::size_t k = 0;
    for (const std::string* row : {&row1, &row2}) {
        // Finds the third comma, just before the first value. "column," fills positions 0 to 6, so
        // the inner search from 7 lands on the comma after the line number.
        std::size_t at = row->find(',', row->find(',', 7) + 1);
        for (int field = 0; field < 4; ++field) {
            double back = 0;
            const char* first = row->data() + at + 1;
            const auto result = std::from_chars(first, row->data() + row->size(), back);
            ASSERT_TRUE(result.ec == std::errc());
            EXPECT_EQ(back, values[k++]);
            // from_chars stops at the comma after the number, or at the end of the row after the
            // fourth, and the next pass starts one character further on.
            at = static_cast<std::size_t>(result.ptr - row->data());
        }
    }
}

}  // namespace
}  // namespace kivrel
