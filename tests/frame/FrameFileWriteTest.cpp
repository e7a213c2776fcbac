// The frame file's writer and its round trips; a file read, stored in the
// window's model.
#include "frame/FrameFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "FrameRows.h"
#include "model/FrameModel.h"
#include "runtime/Conversions.h"

namespace kivrel {
namespace {

using testing_support::RowOf;

// Lets -0.0 and 0.0 count as different, which == would not, and gives NaN a pattern that can be
// compared.
std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

// Every entry in use bit for bit, the sign of zero included.
void ExpectSameInUse(const Row& actual, const Row& expected, int count, const char* what) {
    // Entries from count on are not compared: the writer leaves them out, so the reader puts its
    // defaults there whatever the first frame held. The count must not exceed the length of a row.
    for (int k = 0; k < count; ++k)
        EXPECT_EQ(Bits(actual[k]), Bits(expected[k]))
            << what << "[" << k << "]: " << actual[k] << " instead of " << expected[k];
}

// Writes the frame, reads the text, and compares what is in use: one bay fewer than columns,
// heights, forces and inertias by storey, areas by column line. The empty braces are the default
// units. The caller must give counts within 2 to 20 columns and 1 to 20 storeys and properties
// above zero, or the parser throws and the test ends there.
void ExpectRoundTrip(const FrameModel& frame, const MemberProperties& properties) {
    const std::string text = FrameFileText({frame, properties, {}});
    const FrameInput read = ParseFrameFile(text, "saved.kivrel");
    EXPECT_EQ(read.frame.CountX, frame.CountX);
    EXPECT_EQ(read.frame.CountY, frame.CountY);
    ExpectSameInUse(read.frame.SpaceX, frame.SpaceX, frame.CountX - 1, "SpaceX");
    ExpectSameInUse(read.frame.SpaceY, frame.SpaceY, frame.CountY, "SpaceY");
    ExpectSameInUse(read.frame.ForceX, frame.ForceX, frame.CountY, "ForceX");
    ExpectSameInUse(read.properties.ColumnInertia, properties.ColumnInertia, frame.CountY,
                    "ColumnInertia");
    ExpectSameInUse(read.properties.BeamInertia, properties.BeamInertia, frame.CountY,
                    "BeamInertia");
    ExpectSameInUse(read.properties.ColumnArea, properties.ColumnArea, frame.CountX, "ColumnArea");
    // Written again, the frame read back gives the same bytes.
    EXPECT_EQ(FrameFileText({read.frame, read.properties, {}}), text);
}

TEST(FrameFileText, KeysInTheirOrderWithShortestNumbersAndLfEnds) {
    FrameModel frame;
    frame.CountX = 3;
    frame.CountY = 2;
    // 0.1 + 0.2 needs all 17 digits; 0.3 would read back as another double.
    frame.SpaceX = RowOf({4, 0.1 + 0.2, 99});  // the third entry is not in use
    frame.SpaceY = RowOf({-0.0, 1e-300});
    frame.ForceX = RowOf({-1000, 1e21, 5});
    MemberProperties properties;
    // One area other than 1 brings in the whole key, with a value for each of the three columns.
    // The inertias in use are all 1, so neither inertia key is written.
    properties.ColumnArea[2] = 2.5;
    properties.ColumnInertia[2] = 3;  // beyond the storeys in use: left out
    EXPECT_EQ(FrameFileText({frame, properties, {}}), "# KIVREL " KIVREL_VERSION
                                                      " frame file\n"
                                                      "columns 3\n"
                                                      "storeys 2\n"
                                                      "bays 4 0.30000000000000004\n"
                                                      "heights -0 1e-300\n"
                                                      "forces -1000 1e+21\n"
                                                      "column-areas 1 1 2.5\n");
}

TEST(FrameFileText, WritesTheDecimalPointWhateverTheSeparatorOfTheWindow) {
    FrameModel frame;
    // The comma applies to the two texts given to InitFrame. Two columns and one storey leave a
    // single bay, height and force, so each list in the expected text has one value.
    InitFrame(frame, 2, 1, "2,5", "3,25", ',');
    const std::string text = FrameFileText({frame, MemberProperties(), {}});
    EXPECT_NE(text.find("bays 2.5\nheights 3.25\nforces 1000\n"), std::string::npos) << text;
    EXPECT_EQ(text.find(','), std::string::npos);
    EXPECT_EQ(text.find('\r'), std::string::npos);
}

TEST(FrameFileText, RefusesCountsTheFrameCannotHold) {
    FrameModel frame;  // zero counts, as before start-up
    EXPECT_THROW(FrameFileText({frame, MemberProperties(), {}}), std::out_of_range);
    // One above the limit of 20. CountY is made valid so that the exception can come only from
    // CountX.
    frame.CountX = 21;
    frame.CountY = 1;
    EXPECT_THROW(FrameFileText({frame, MemberProperties(), {}}), std::out_of_range);
}

TEST(FrameFileRoundTrip, ExtremeAndIrregularValues) {
    const double max = std::numeric_limits<double>::max();
    const double tiny = std::numeric_limits<double>::denorm_min();
    FrameModel frame;
    frame.CountX = 8;
    frame.CountY = 6;
    // Seven bays for eight columns. The last three are the largest double, the smallest subnormal
    // and the smallest normal one, where a writer or reader that rounds would overflow or fall to
    // zero.
    frame.SpaceX = RowOf({3.7, 5.3, 1.0 / 3.0, 1e-300, max, tiny, 2.2250738585072014e-308});
    frame.SpaceY = RowOf({-0.0, 0.0, -max, 4.35, 123456789.12345678, 0.1});
    // 9007199254740993 is 2^53 + 1, which no double holds; the compiler stores the neighbour
    // ending in 992, and the round trip is measured from that stored value.
    frame.ForceX = RowOf({-500, -1e-300, 1e308, -tiny, 9007199254740993.0, 1e23});
    MemberProperties properties;
    properties.ColumnInertia = RowOf({0.1, 0.2, 0.7, 1, 1e-300, max});
    // The last value is the next double above 1. The key may be left out only if each value is
    // exactly 1; a comparison with a tolerance would drop the line, and this entry would read back
    // as 1.
    properties.BeamInertia = RowOf({1, 1, 1, 1, 1, 1.0000000000000002});
    properties.ColumnArea = RowOf({tiny, 2, 3, 4, 5, 6, 7, 8});
    ExpectRoundTrip(frame, properties);
}

TEST(FrameFileRoundTrip, TwentyByTwenty) {
    FrameModel frame;
    frame.CountX = MaxCount;
    frame.CountY = MaxCount;
    MemberProperties properties;
    // Sevenths, thirds and multiples of 0.37 mostly have no short decimal form, so the longest
    // lists are also written with long numbers.
    for (int k = 0; k < MaxCount; ++k) {
        frame.SpaceX[k] = 3.1 + 0.37 * k;
        frame.SpaceY[k] = 2.9 + k / 7.0;
        frame.ForceX[k] = -1000.0 / (k + 1);
        properties.ColumnInertia[k] = 1.0 + k / 3.0;
        properties.BeamInertia[k] = 2.0 / (k + 3);
        properties.ColumnArea[k] = 0.1 * (k + 1);
    }
    frame.SpaceX[19] = 0.0;  // 19 bays only
    ExpectRoundTrip(frame, properties);
}

// Random doubles over the whole range of finite values, most of them needing
// all 17 digits, and random counts.
class RandomValues {
public:
    // The same seed repeats the same values with a given standard library. The engine's sequence
    // is fixed by the C++ standard but the distributions are not, so another library may draw
    // other frames.
    explicit RandomValues(unsigned seed) : engine_(seed) {}

    // The lower bound is the caller's: 2 for columns, 1 for storeys. Both ends are included.
    int Count(int low) { return std::uniform_int_distribution<int>(low, MaxCount)(engine_); }

    // Draws from three sources with equal chance, because uniform numbers alone would almost never
    // give a subnormal, a huge value or a signed zero.
    double Any() {
        switch (std::uniform_int_distribution<int>(0, 2)(engine_)) {
            case 0:  // a length or force as typed, to full precision
                return std::uniform_real_distribution<double>(-2e4, 2e4)(engine_);
            case 1: {  // any finite bit pattern, subnormals included
                // The engine gives 64 bits, as many as a double has. Patterns with all exponent
                // bits set are infinities or NaN and are drawn again; that is one in 2048, so the
                // loop is short.
                double value;
                do
                    value = std::bit_cast<double>(engine_());
                while (!std::isfinite(value));
                return value;
            }
            default: {
                const double specials[] = {0.0,
                                           -0.0,
                                           1e-300,
                                           -1e-300,
                                           0.1 + 0.2,
                                           1.0 / 3.0,
                                           std::numeric_limits<double>::max(),
                                           std::numeric_limits<double>::denorm_min(),
                                           1e21};
                // The upper bound 8 is the last index of the nine values and must follow if the
                // list changes.
                return specials[std::uniform_int_distribution<std::size_t>(0, 8)(engine_)];
            }
        }
    }

    // The parser refuses a property that is not above zero, so the sign is dropped and a zero,
    // which Any does give, is drawn again.
    double Positive() {
        double value;
        do
            value = std::fabs(Any());
        while (!(value > 0));
        return value;
    }

    // Fills the full row, also past the counts, so the writer has odd values there that it must
    // leave out.
    Row AnyRow() {
        Row row;
        for (double& v : row)
            v = Any();
        return row;
    }

    Row PositiveRow() {
        Row row;
        for (double& v : row)
            v = Positive();
        return row;
    }

private:
    std::mt19937_64 engine_;
};

TEST(FrameFileRoundTrip, RandomFrames) {
    RandomValues random(20261222);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        FrameModel frame;
        frame.CountX = random.Count(2);
        frame.CountY = random.Count(1);
        frame.SpaceX = random.AnyRow();
        frame.SpaceY = random.AnyRow();
        frame.ForceX = random.AnyRow();
        MemberProperties properties;  // every other frame keeps the defaults
        if (round % 2 == 1) {
            properties.ColumnInertia = random.PositiveRow();
            properties.BeamInertia = random.PositiveRow();
            properties.ColumnArea = random.PositiveRow();
        }
        ExpectRoundTrip(frame, properties);
        // A failed EXPECT does not end the loop. Stopping here keeps the report to the first bad
        // round, whose number the trace shows.
        if (::testing::Test::HasFailure())
            break;
    }
}

// Every line of a written file spoiled in turn is refused with its number.
TEST(FrameFileRoundTrip, EverySpoiledLineIsRefusedWithItsNumber) {
    // One entry in use of each property is moved off 1, so that all three property keys are
    // written and get spoiled too.
    FrameModel frame;
    InitFrame(frame, 5, 4, "4.5", "3", '.');
    MemberProperties properties;
    properties.ColumnInertia[0] = 2;
    properties.BeamInertia[1] = 3;
    properties.ColumnArea[4] = 0.5;
    const std::string text = FrameFileText({frame, properties, {}});
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 9u);  // the comment, eight keys
    for (std::size_t spoiled = 1; spoiled < lines.size(); ++spoiled) {
        // The added 1 must not make another valid length. Five columns and four storeys allow 1, 4
        // or 20 column inertias, 1, 4 or 16 beam inertias and 1, 5 or 20 areas; one more gives 5,
        // 5 and 6, which are all refused. Other counts need the same check.
        for (const char* spoil : {" x", " 1"}) {  // a value that is no number; one too many
            SCOPED_TRACE(lines[spoiled] + spoil);
            std::string changed;
            for (std::size_t k = 0; k < lines.size(); ++k)
                changed += lines[k] + (k == spoiled ? spoil : "") + "\n";
            try {
                ParseFrameFile(changed, "f.kivrel");
                ADD_FAILURE() << "no error";
            } catch (const FrameFileError& e) {
                // The index counts from 0, the lines in an error from 1.
                EXPECT_EQ(e.Line(), static_cast<int>(spoiled) + 1) << e.what();
            }
        }
    }
}

TEST(StoreFrameInput, SetsTheFramesEntriesInUseAndLeavesTheOthers) {
    FrameModel frame;
    InitFrame(frame, 4, 5, "4", "3", '.');
    // Marks entries beyond both the old and the new frame, to show that storing does not clear the
    // rows.
    frame.SpaceX[5] = 9;
    frame.ForceX[10] = 7;
    FrameInput described;
    described.properties.ColumnArea[15] = 4;  // from an earlier file
    const FrameInput input = ParseFrameFile(
        "columns 3\nstoreys 2\nbays 0.30000000000000004 5\nheights 2.5 -0\n"
        "forces 10 20\ncolumn-inertia 2 3\n",
        "f.kivrel");
    // Three columns have two bays, so just the first two entries of SpaceX change; two storeys do
    // the same for SpaceY and ForceX. The properties are replaced as a whole instead, so nothing
    // from an earlier file stays in them. The texts are made with the same separator that is
    // passed last.
    StoreFrameInput(frame, described, input, SpacingText(input.frame.SpaceX[0], ','),
                    SpacingText(input.frame.SpaceY[0], ','), ',');
    EXPECT_EQ(frame.CountX, 3);
    EXPECT_EQ(frame.CountY, 2);
    EXPECT_EQ(Bits(frame.SpaceX[0]), Bits(0.1 + 0.2));  // not the 15 digits of Space X
    EXPECT_EQ(frame.SpaceX[1], 5.0);
    EXPECT_EQ(frame.SpaceX[2], 4.0);  // beyond the bays, as at start-up
    EXPECT_EQ(frame.SpaceX[5], 9.0);
    EXPECT_EQ(frame.SpaceY[0], 2.5);
    EXPECT_EQ(Bits(frame.SpaceY[1]), Bits(-0.0));
    EXPECT_EQ(frame.SpaceY[2], 3.0);
    EXPECT_EQ(frame.ForceX[0], 10.0);
    EXPECT_EQ(frame.ForceX[1], 20.0);
    EXPECT_EQ(frame.ForceX[2], 1000.0);
    EXPECT_EQ(frame.ForceX[10], 7.0);
    EXPECT_EQ(described.properties, input.properties);  // the earlier file's areas are gone
}

TEST(SpacingText, AsFloatToStrWritesItUnlessThatWouldOverflow) {
    EXPECT_EQ(SpacingText(4.0, '.'), "4");
    EXPECT_EQ(SpacingText(2.5, ','), "2,5");
    EXPECT_EQ(SpacingText(0.1 + 0.2, '.'), "0.3");
    EXPECT_EQ(SpacingText(1e-300, '.'), "1E-300");
    // At 15 digits the largest double rounds up to 1.79769313486232E308, which is above the range
    // and could not be read back. The text then takes 17 digits, with a small e and a signed
    // exponent, and StrToFloat returns the exact value.
    const double max = std::numeric_limits<double>::max();
    EXPECT_EQ(SpacingText(max, ','), "1,7976931348623157e+308");
    EXPECT_EQ(StrToFloat(SpacingText(-max, ','), ','), -max);
    // Just below the largest double, but its 15 digits do not round past the range, so the usual
    // form with a capital E stays.
    EXPECT_EQ(SpacingText(1.79769313486231e308, '.'), "1.79769313486231E308");
}

}  // namespace
}  // namespace kivrel
