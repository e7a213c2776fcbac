/*
 * Checks the frame preview at three depths: ScaleToPixels turns one spacing into pixels,
 * ComputePreviewLayout adds such sizes up into positions, and DrawPreview draws lines and numbers
 * from them. Drawings go to a RecordingCanvas, whose transcript is compared as a whole, or whose
 * segments and texts are searched by position. One worked frame of 520 by 457 pixels serves as the
 * reference for many of the drawing tests. The parameterized tables cover rounding, 32-bit
 * wrapping and floating-point faults, where both the error message and the calls already made
 * count.
 */
#include "preview/Preview.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "RecordingCanvas.h"
#include "runtime/Errors.h"

namespace kivrel {
namespace {

using testing_support::RecordingCanvas;

// The braces zero the entries that are not given, so a short list leaves no random values behind.
// The index is not checked: the list must fit in a Row.
Row Entries(const std::vector<double>& values) {
    Row row{};
    for (std::size_t k = 0; k < values.size(); ++k)
        row[k] = values[k];
    return row;
}

// Copies the entries in use, so that a comparison ignores the rest of the fixed array. The count
// must lie between 0 and N.
template <std::size_t N>
std::vector<std::int32_t> Head(const std::array<std::int32_t, N>& values, int count) {
    return {values.begin(), values.begin() + count};
}

// The start-up frame: 4 column lines with bays of 4 m, 5 storeys of 3 m.
const Row kBays = Entries({4, 4, 4});
const Row kStoreys = Entries({3, 3, 3, 3, 3});

const char* const kBackground =
    "Font.Color yellow\n"
    "Brush.Color black\n"
    "Rectangle(0, 0, 520, 457) outline black fill black\n"
    "Pen.Color white\n";

// Compared as one string, so the order of calls and the final line break count too. After the
// background come the column lines from left to right, each with its number, ground line and three
// hatch strokes, then the storey levels from the top down, and "B" last.
const char* const kWorkedExample = R"txt(Font.Color yellow
Brush.Color black
Rectangle(0, 0, 520, 457) outline black fill black
Pen.Color white
MoveTo(42, 37)
LineTo(42, 439)
TextOut(38, 18, "1")
MoveTo(32, 439)
LineTo(52, 439)
MoveTo(42, 439)
LineTo(37, 444)
MoveTo(35, 439)
LineTo(30, 444)
MoveTo(49, 439)
LineTo(44, 444)
MoveTo(194, 37)
LineTo(194, 439)
TextOut(190, 18, "2")
MoveTo(184, 439)
LineTo(204, 439)
MoveTo(194, 439)
LineTo(189, 444)
MoveTo(187, 439)
LineTo(182, 444)
MoveTo(201, 439)
LineTo(196, 444)
MoveTo(346, 37)
LineTo(346, 439)
TextOut(342, 18, "3")
MoveTo(336, 439)
LineTo(356, 439)
MoveTo(346, 439)
LineTo(341, 444)
MoveTo(339, 439)
LineTo(334, 444)
MoveTo(353, 439)
LineTo(348, 444)
MoveTo(498, 37)
LineTo(498, 439)
TextOut(494, 18, "4")
MoveTo(488, 439)
LineTo(508, 439)
MoveTo(498, 439)
LineTo(493, 444)
MoveTo(491, 439)
LineTo(486, 444)
MoveTo(505, 439)
LineTo(500, 444)
MoveTo(42, 37)
LineTo(498, 37)
TextOut(21, 32, "1")
MoveTo(42, 117)
LineTo(498, 117)
TextOut(21, 112, "2")
MoveTo(42, 197)
LineTo(498, 197)
TextOut(21, 192, "3")
MoveTo(42, 277)
LineTo(498, 277)
TextOut(21, 272, "4")
MoveTo(42, 357)
LineTo(498, 357)
TextOut(21, 352, "5")
TextOut(16, 431, "B")
)txt";

TEST(PreviewLayout, WorkedExample) {
    // The margins are 0.08 and 0.04 of each side: 41.6 gives 42 and 20.8 gives 21, which leaves
    // 520 - 42 - 21 = 457 for the bays. A bay takes 457 * 4 / 12 = 152.33, so 152, and a storey
    // 402 * 3 / 15 = 80.4, so 80.
    const PreviewLayout l = ComputePreviewLayout(520, 457, 4, 5, kBays, kStoreys, 8);
    EXPECT_EQ(l.ML, 42);
    EXPECT_EQ(l.MR, 21);
    EXPECT_EQ(l.MT, 37);
    EXPECT_EQ(l.MB, 18);
    EXPECT_EQ(l.AW, 457);
    EXPECT_EQ(l.AH, 402);
    EXPECT_EQ(l.SumX, 12.0);
    EXPECT_EQ(l.SumY, 15.0);
    EXPECT_EQ(Head(l.BW, 3), (std::vector<std::int32_t>{152, 152, 152}));
    EXPECT_EQ(Head(l.SH, 5), (std::vector<std::int32_t>{80, 80, 80, 80, 80}));
    EXPECT_EQ(Head(l.X, 4), (std::vector<std::int32_t>{42, 194, 346, 498}));
    EXPECT_EQ(Head(l.Y, 5), (std::vector<std::int32_t>{37, 117, 197, 277, 357}));
    // The ground line is the top margin plus the full height, 37 + 402 = 439. YB adds up the
    // rounded storeys instead, 37 + 5 * 80 = 437, so the two may differ by a few pixels.
    EXPECT_EQ(l.YG, 439);
    EXPECT_EQ(l.YB, 437);
    EXPECT_EQ(l.s, 4);
}

TEST(DrawPreview, WorkedExampleDrawsEveryCallInOrder) {
    RecordingCanvas canvas;
    DrawPreview(canvas, 520, 457, 4, 5, kBays, kStoreys);
    EXPECT_EQ(canvas.Transcript(), kWorkedExample);
}

// Entries beyond the bays and storeys in use, and the signs of the spacings
// when they all agree, change nothing in the drawing.
TEST(DrawPreview, DrawsTheSameFrame) {
    struct Variant {
        const char* name;
        Row bays;
        Row storeys;
    };
    Row leftOver = kBays;
    // Four column lines use entries 0 to 2 only. If entry 3 were added in, the sum would be 111
    // instead of 12 and the bays would shrink.
    leftOver[3] = 99;
    leftOver[19] = -7;
    Row leftOverStorey = kStoreys;
    leftOverStorey[5] = 99;
    // Only the ratio of a spacing to the sum matters: -4 / -12 and 0.5 / 1.5 are both the third
    // that 4 / 12 gives, and 30 / 150 is the same fifth as 3 / 15.
    const Variant variants[] = {
        {"LeftOverEntries", leftOver, leftOverStorey},
        {"NegativeBays", Entries({-4, -4, -4}), kStoreys},
        {"NegativeStoreys", kBays, Entries({-3, -3, -3, -3, -3})},
        {"ScaledSpacings", Entries({0.5, 0.5, 0.5}), Entries({30, 30, 30, 30, 30})},
    };
    for (const Variant& v : variants) {
        RecordingCanvas canvas;
        DrawPreview(canvas, 520, 457, 4, 5, v.bays, v.storeys);
        EXPECT_EQ(canvas.Transcript(), kWorkedExample) << v.name;
    }
}

// A pinned base: the column stops at the top of a circle of radius 3 whose
// centre stands 8 pixels above the ground line, on a triangle 10 wide whose
// base is the ground line; the ground line and its hatch stay.
TEST(DrawPreview, PinnedBasesStandOnHinges) {
    RecordingCanvas pinned;
    DrawPreview(pinned, 520, 457, 4, 5, kBays, kStoreys, Bases::Pinned);
    // Accepts a segment drawn in either direction, so the tests below fix where the lines are but
    // not which end the pen starts from.
    auto has = [&](int x1, int y1, int x2, int y2) {
        for (const RecordingCanvas::Segment& g : pinned.segments)
            if ((g.x1 == x1 && g.y1 == y1 && g.x2 == x2 && g.y2 == y2) ||
                (g.x1 == x2 && g.y1 == y2 && g.x2 == x1 && g.y2 == y1))
                return true;
        return false;
    };
    const int yg = 439;
    for (int x : {42, 194, 346, 498}) {
        SCOPED_TRACE("line at x " + std::to_string(x));
        EXPECT_TRUE(has(x, 37, x, yg - 11));
        // The full-length column of a fixed base must be gone, or it would run through the hinge.
        EXPECT_FALSE(has(x, 37, x, yg));
        EXPECT_TRUE(has(x, yg - 5, x - 5, yg));
        EXPECT_TRUE(has(x - 5, yg, x + 5, yg));
        EXPECT_TRUE(has(x + 5, yg, x, yg - 5));
        EXPECT_TRUE(has(x - 10, yg, x + 10, yg));  // the ground line
        EXPECT_TRUE(has(x, yg, x - 5, yg + 5));    // its hatch
        // Counts the strokes of the circle by their starting points, which must lie within 3
        // pixels of the centre in x and y and at least the square root of 8 away, as (3, 0) and
        // (2, 2) do. The limit on both ends keeps out the triangle: its apex at yg - 5 also lies 3
        // from the centre, but its sides run down to yg.
        int ring = 0;
        for (const RecordingCanvas::Segment& g : pinned.segments) {
            const int dx = g.x1 - x, dy = g.y1 - (yg - 8);
            if (std::abs(dx) <= 3 && std::abs(dy) <= 3 && dx * dx + dy * dy >= 8 && g.y1 < yg - 4 &&
                g.y2 < yg - 4)
                ++ring;
        }
        EXPECT_EQ(ring, 8);
    }
    // Fixed bases are drawn as they always were.
    RecordingCanvas fixed;
    DrawPreview(fixed, 520, 457, 4, 5, kBays, kStoreys, Bases::Fixed);
    EXPECT_EQ(fixed.Transcript(), kWorkedExample);
}

TEST(DrawPreview, OutlineTakesThePenLeftFromTheDrawingBefore) {
    RecordingCanvas canvas;
    DrawPreview(canvas, 520, 457, 4, 5, kBays, kStoreys);
    // Call 2 is the rectangle, after the font and brush colours. The pen is set to white only
    // after it, so the outline shows the colour the canvas had before: black on a new one.
    ASSERT_EQ(canvas.calls.at(2), "Rectangle(0, 0, 520, 457) outline black fill black");
    for (int again = 0; again < 2; ++again) {
        // Clear empties the records but keeps the pen colour, so the white set by the previous
        // drawing is still in effect. A new canvas here would give a black outline again.
        canvas.Clear();
        DrawPreview(canvas, 300, 200, 3, 2, kBays, kStoreys);
        EXPECT_EQ(canvas.calls.at(2), "Rectangle(0, 0, 300, 200) outline white fill black");
    }
}

TEST(DrawPreview, NumbersStandHalfTheFontSizeOff) {
    struct Size {
        int points;
        int offset;
    };
    // The half is rounded down: 9 gives 4 and 11 gives 5. Size 0 must work as well and moves
    // nothing.
    for (const Size size : {Size{8, 4}, Size{9, 4}, Size{11, 5}, Size{0, 0}}) {
        RecordingCanvas canvas(size.points);
        DrawPreview(canvas, 520, 457, 4, 5, kBays, kStoreys);
        // The texts come as 4 column numbers, 5 storey numbers and the "B", so the indices 0, 4
        // and 9 below are the first of each kind.
        ASSERT_EQ(canvas.texts.size(), 4u + 5u + 1u);
        EXPECT_EQ(canvas.texts[0].x, 42 - size.offset) << size.points;
        EXPECT_EQ(canvas.texts[4].y, 37 - size.offset - 1) << size.points;
        EXPECT_EQ(canvas.texts[9].y, 437 - size.offset - 2) << size.points;
    }
}

// Sizes rounded by themselves, halves to even, and positions that follow.
struct RoundingCase {
    // Also becomes the suffix of the test's name, so it must be unique within the table and made
    // of letters and digits.
    const char* name;
    int width, height;
    std::vector<double> bays, storeys;
    // Expected sizes and the positions added up from them. Two bays of 4 in 457 pixels give 228.5
    // each, which rounds to the even 228, so the last line stands at 42 + 456 = 498. Storeys of
    // 101.5 round up to 102, and four of them put YB at 445, below the ground line at 443.
    std::vector<std::int32_t> bw, x, sh, y;
    std::int32_t yb, yg;
};
// GoogleTest finds this by argument type and prints the name in its messages instead of the raw
// bytes of the case.
void PrintTo(const RoundingCase& c, std::ostream* os) {
    *os << c.name;
}

// clang-format off
const RoundingCase kRounding[] = {
    // name, W, H, bays, storeys, BW, X, SH, Y, YB, YG
    {"TwoBaysHalfDown", 520, 457, {4, 4}, {3}, {228, 228}, {42, 270, 498}, {402}, {37}, 439, 439},
    {"UnequalBays", 520, 457, {6, 4, 5}, {3}, {183, 122, 152}, {42, 225, 347, 499}, {402}, {37},
     439, 439},
    {"FourStoreysHalfDown", 520, 457, {4}, {3, 3, 3, 3}, {457}, {42, 499}, {100, 100, 100, 100},
     {37, 137, 237, 337}, 437, 439},
    {"FourStoreysHalfUp", 520, 461, {4}, {3, 3, 3, 3}, {457}, {42, 499}, {102, 102, 102, 102},
     {37, 139, 241, 343}, 445, 443},
    {"OneBayOneStorey", 777, 100, {7.3}, {0.25}, {684}, {62, 746}, {88}, {8}, 96, 96},
    {"MixedSigns", 520, 457, {6, -2, 4}, {3, -1}, {343, -114, 228}, {42, 385, 271, 499},
     {603, -201}, {37, 640}, 439, 439},
};
// clang-format on

class PreviewRounding : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(PreviewRounding, LayoutAndDrawingAgree) {
    const RoundingCase& c = GetParam();
    // There is one more column line than there are bays, while the storeys are counted as they
    // are.
    const int n = static_cast<int>(c.bays.size()) + 1;
    const int m = static_cast<int>(c.storeys.size());
    const Row bays = Entries(c.bays);
    const Row storeys = Entries(c.storeys);
    const PreviewLayout l = ComputePreviewLayout(c.width, c.height, n, m, bays, storeys, 8);
    EXPECT_EQ(Head(l.BW, n - 1), c.bw);
    EXPECT_EQ(Head(l.X, n), c.x);
    EXPECT_EQ(Head(l.SH, m), c.sh);
    EXPECT_EQ(Head(l.Y, m), c.y);
    EXPECT_EQ(l.YB, c.yb);
    EXPECT_EQ(l.YG, c.yg);

    RecordingCanvas canvas;
    DrawPreview(canvas, c.width, c.height, n, m, bays, storeys);
    std::vector<std::int32_t> columns, levels;
    for (const auto& s : canvas.segments) {
        // A column runs from the top margin to the ground line, and a level from the left margin
        // to the last column line. These ends tell them from the ground lines and hatches, which
        // start elsewhere.
        if (s.x1 == s.x2 && s.y1 == l.MT && s.y2 == c.yg)
            columns.push_back(s.x1);
        if (s.y1 == s.y2 && s.x1 == l.ML && s.x2 == c.x.back())
            levels.push_back(s.y1);
    }
    EXPECT_EQ(columns, c.x);
    EXPECT_EQ(levels, c.y);
    ASSERT_FALSE(canvas.texts.empty());
    EXPECT_EQ(canvas.texts.back().text, "B");
    EXPECT_EQ(canvas.texts.back().y, c.yb - 4 - 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, PreviewRounding, ::testing::ValuesIn(kRounding),
                         [](const auto& info) { return std::string(info.param.name); });

// round(0.08 W) and round(0.04 W) by integers alone, negative sizes included.
TEST(PreviewLayout, MarginsAreRoundedFractionsOfTheSize) {
    // Spacings of 1 keep both sums above zero, so even size 0 can be laid out without a division
    // fault.
    const Row one = Entries({1});
    for (int size = -100000; size <= 100000; ++size) {
        const PreviewLayout l = ComputePreviewLayout(size, size, 2, 1, one, one, 8);
        // The floating-point product is a fair yardstick: 2/25 or 1/25 of a whole number is never
        // exactly a half, and stays at least 1/50 away from one, far more than the error of a
        // double.
        const auto large = static_cast<std::int32_t>(std::nearbyint(0.08 * size));
        const auto small = static_cast<std::int32_t>(std::nearbyint(0.04 * size));
        ASSERT_EQ(l.ML, large) << size;
        ASSERT_EQ(l.MT, large) << size;
        ASSERT_EQ(l.MR, small) << size;
        ASSERT_EQ(l.MB, small) << size;
    }
    const PreviewLayout big = ComputePreviewLayout(
        std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 2, 1, one, one, 8);
    EXPECT_EQ(big.ML, 171798692);  // 0.08 * (2^31 - 1) = 171798691.76
    EXPECT_EQ(big.MB, -85899346);  // 0.04 * -2^31 = -85899345.92
}

// A power of two, so it and its half convert to double exactly and the limit cases below hit the
// boundary itself.
constexpr long double kTwo63 = 9223372036854775808.0L;

struct ScaleCase {
    const char* name;
    // The result is span * length / sum, rounded to a whole number and cut to its low 32 bits.
    std::int32_t span;
    double length, sum;
    std::int32_t pixels;
    bool needsExtended = false;  // the product or quotient needs a 64-bit significand
};
void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << c.name;
}

// The sign comes from those low bits: 1000 * 3e6 = 3000000000 is read as 3000000000 - 2^32 =
// -1294967296. In ProductJustAboveHalf the double nearest 5/6 is slightly too large, so three
// times it lies just over 2.5 and gives 3; a product rounded to double first would be 2.5 and give
// 2. ProductBeyondDoubleRange passes through 4e308, more than a double holds, though the result is
// 200.
const ScaleCase kScale[] = {
    {"HalfToEvenDown", 457, 4, 8, 228},
    {"HalfToEvenDownAgain", 402, 3, 12, 100},
    {"HalfToEvenUp", 406, 3, 12, 102},
    {"NegativeHalfToEven", 5, -1, 2, -2},
    {"BothNegative", 457, -4, -12, 152},
    {"NegativeSpan", -457, 4, 12, -152},
    {"ProductJustAboveHalf", 3, 5.0 / 6.0, 1, 3, true},
    {"ProductJustBelowHalf", 3, 11.0 / 6.0, 1, 5, true},
    {"ProductBeyondDoubleRange", 400, 1e306, 2e306, 200},
    {"SubnormalSum", 457, 1e-310, 4e-310, 114},
    {"ZeroLength", 457, 0, 3, 0},
    {"LowBitsPositive", 1, 4294967296.0 + 5, 1, 5},
    {"LowBitsReadAsSigned", 1000, 3e6, 1, -1294967296},
    {"LowBitsOfNegative", 1000, -3999999, 1, 294968296},
    {"Two31", 1, 2147483648.0, 1, std::numeric_limits<std::int32_t>::min()},
    {"LargestBelow2To63", 1, 9223372036854774784.0, 1, -1024},
    {"NegativeLargestBelow2To63", 1, -9223372036854774784.0, 1, 1024},
};

class PreviewScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(PreviewScale, RoundsOnceAndKeepsTheLow32Bits) {
    const ScaleCase& c = GetParam();
    // Where long double is no wider than double, the excess over or under the half is lost before
    // rounding, so these cases cannot come out as listed.
    if (c.needsExtended && std::numeric_limits<long double>::digits < 64)
        GTEST_SKIP() << "long double has no 64-bit significand here";
    EXPECT_EQ(ScaleToPixels(c.span, c.length, c.sum), c.pixels);
}

INSTANTIATE_TEST_SUITE_P(Cases, PreviewScale, ::testing::ValuesIn(kScale),
                         [](const auto& info) { return std::string(info.param.name); });

struct ScaleFault {
    const char* name;
    std::int32_t span;
    double length, sum;
    const char* message;
};
void PrintTo(const ScaleFault& c, std::ostream* os) {
    *os << c.name;
}

// Zero over zero is an invalid operation, any other number over zero a division by zero, whatever
// the signs. The 64-bit limit is refused at both ends: -2^63 faults too, although a signed 64-bit
// integer could hold it. A quotient too large for that range counts as invalid, not as an
// overflow.
const ScaleFault kScaleFaults[] = {
    {"ZeroByZeroSpan", 0, 4, 0, kInvalidOpMessage},
    {"ZeroByZeroLength", 457, 0, 0, kInvalidOpMessage},
    {"NegativeZeroLength", 457, -0.0, 0, kInvalidOpMessage},
    {"ByZero", 457, 4, 0, kZeroDivideMessage},
    {"ByNegativeZero", 457, -4, -0.0, kZeroDivideMessage},
    {"Exactly2To63", 1, static_cast<double>(kTwo63), 1, kInvalidOpMessage},
    {"Minus2To63", 1, -static_cast<double>(kTwo63), 1, kInvalidOpMessage},
    {"ProductIs2To63", 2, static_cast<double>(kTwo63 / 2), 1, kInvalidOpMessage},
    {"QuotientBeyondDoubleRange", 457, 1e300, 1e-300, kInvalidOpMessage},
};

class PreviewScaleFault : public ::testing::TestWithParam<ScaleFault> {};

TEST_P(PreviewScaleFault, Throws) {
    const ScaleFault& c = GetParam();
    try {
        ScaleToPixels(c.span, c.length, c.sum);
        // Reached only if nothing was thrown. An exception of another type passes the handler and
        // fails the test as well.
        FAIL() << "no error";
    } catch (const FloatError& e) {
        EXPECT_STREQ(e.what(), c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PreviewScaleFault, ::testing::ValuesIn(kScaleFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// A fault stops the drawing at once: the field is drawn, nothing else.
struct DrawFault {
    const char* name;
    // The height is 457 in each case; only the width varies, since width 0 leaves no pixels to
    // share and turns 4 / 0 into 0 / 0.
    int width;
    std::vector<double> bays, storeys;
    const char* message;
};
void PrintTo(const DrawFault& c, std::ostream* os) {
    *os << c.name;
}

constexpr double kMax = std::numeric_limits<double>::max();

// The messages also fix the order of work. StoreySumOverflowsBeforeAnyBay has bays that would
// fault as 0 / 0, yet the overflow is reported, so both sums are formed before a bay is scaled. In
// BayOf2To63Pixels the sum is 1, and the first bay would need 457 * 1e20 pixels, well past 2^63.
const DrawFault kDrawFaults[] = {
    {"EveryBayZero", 520, {0, 0, 0}, {3}, kInvalidOpMessage},
    {"BaysCancel", 520, {4, -4}, {3}, kZeroDivideMessage},
    {"BaysCancelInNoWidth", 0, {4, -4}, {3}, kInvalidOpMessage},
    {"EveryStoreyZero", 520, {4, 4}, {0, 0}, kInvalidOpMessage},
    {"StoreysCancel", 520, {4, 4}, {3, -3}, kZeroDivideMessage},
    {"BaySumOverflows", 520, {kMax, kMax}, {3}, kOverflowMessage},
    {"StoreySumOverflowsBeforeAnyBay", 520, {0, 0}, {kMax, 1, kMax}, kOverflowMessage},
    {"BayOf2To63Pixels", 520, {1e20, -1e20, 1}, {3}, kInvalidOpMessage},
};

class PreviewDrawFault : public ::testing::TestWithParam<DrawFault> {};

TEST_P(PreviewDrawFault, LeavesOnlyTheBackground) {
    const DrawFault& c = GetParam();
    const int n = static_cast<int>(c.bays.size()) + 1;
    const int m = static_cast<int>(c.storeys.size());
    RecordingCanvas canvas;
    try {
        DrawPreview(canvas, c.width, 457, n, m, Entries(c.bays), Entries(c.storeys));
        FAIL() << "no error";
    } catch (const FloatError& e) {
        EXPECT_STREQ(e.what(), c.message);
    }
    // The white pen is already set when the fault comes, so the whole layout has to be worked out
    // between the background and the first line. Drawing while computing would leave part of a
    // frame here.
    EXPECT_EQ(canvas.Transcript(), "Font.Color yellow\nBrush.Color black\nRectangle(0, 0, " +
                                       std::to_string(c.width) +
                                       ", 457) outline black fill black\nPen.Color white\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, PreviewDrawFault, ::testing::ValuesIn(kDrawFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// At W = 1136 the bays share exactly 1000 pixels; sizes beyond 32 bits wrap,
// and so do the positions added up from them.
TEST(PreviewLayout, SizesAndPositionsWrapModulo2To32) {
    const PreviewLayout l =
        ComputePreviewLayout(1136, 457, 4, 1, Entries({2e6, 2e6, -3999999}), Entries({3}), 8);
    EXPECT_EQ(l.AW, 1000);
    // The sum is 1, so each bay is 1000 times its entry. The first two fit in 32 bits; the third,
    // -3999999000, becomes 294968296 once 2^32 is added.
    EXPECT_EQ(Head(l.BW, 3), (std::vector<std::int32_t>{2000000000, 2000000000, 294968296}));
    // The third position is 4000000091 - 2^32 = -294967205. Adding the wrapped third bay gives
    // 1091, the same as the true sum, 91 + 1000, because wrapping does not disturb addition.
    EXPECT_EQ(Head(l.X, 4), (std::vector<std::int32_t>{91, 2000000091, -294967205, 1091}));
}

TEST(DrawPreview, OffsetsWrapModulo2To32) {
    RecordingCanvas canvas;
    // The entries sum to 1000, the number of pixels shared, so each bay is as many pixels wide as
    // its entry: 91 + 2147483550 = 2147483641. The ground line ends 10 further right, at
    // 2147483651 - 2^32 = -2147483645, and the hatch stroke that starts at 2^31 comes back into
    // range 5 pixels to the left.
    DrawPreview(canvas, 1136, 457, 3, 1, Entries({2147483550, -2147482550}), Entries({3}));
    const std::string t = canvas.Transcript();
    // Column line 2 stands at 2^31 - 7; its support runs past 2^31 - 1.
    EXPECT_NE(t.find("MoveTo(2147483641, 37)\n"
                     "LineTo(2147483641, 439)\n"
                     "TextOut(2147483637, 18, \"2\")\n"
                     "MoveTo(2147483631, 439)\n"
                     "LineTo(-2147483645, 439)\n"
                     "MoveTo(2147483641, 439)\n"
                     "LineTo(2147483636, 444)\n"
                     "MoveTo(2147483634, 439)\n"
                     "LineTo(2147483629, 444)\n"
                     "MoveTo(-2147483648, 439)\n"
                     "LineTo(2147483643, 444)\n"
                     "MoveTo(1091, 37)\n"),
              std::string::npos)
        << t;
}

// Column lines may number 2 to 20 and storeys 1 to 20; the pairs try both sides of each range.
TEST(DrawPreview, RefusesCountsOutOfRange) {
    struct Counts {
        int n, m;
    };
    for (const Counts c :
         {Counts{1, 5}, Counts{0, 5}, Counts{21, 5}, Counts{4, 0}, Counts{4, 21}, Counts{-3, -3}}) {
        RecordingCanvas canvas;
        EXPECT_THROW(DrawPreview(canvas, 520, 457, c.n, c.m, kBays, kStoreys), std::out_of_range)
            << c.n << " by " << c.m;
        // The counts are checked before the background is drawn, unlike the arithmetic faults,
        // which leave it on the canvas.
        EXPECT_TRUE(canvas.calls.empty());
        EXPECT_THROW(ComputePreviewLayout(520, 457, c.n, c.m, kBays, kStoreys, 8),
                     std::out_of_range);
    }
    RecordingCanvas canvas;
    const Row twenty = Entries(std::vector<double>(20, 1.0));
    // The largest frame is accepted. Its 20 column lines use 19 bays, so the last bay entry is
    // left over, while all 20 storeys count.
    DrawPreview(canvas, 520, 457, 20, 20, twenty, twenty);
    EXPECT_EQ(canvas.texts.size(), 20u + 20u + 1u);
}

}  // namespace
}  // namespace kivrel
