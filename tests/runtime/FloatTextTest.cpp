/*
 * Compares the project's number writing with std::to_chars, character for character, and checks
 * that its reader gives the same double back. Samples supplies the values to both loops, from a
 * fixed seed, and the two ToChars overloads wrap the standard function as the reference. Reading
 * is also tried on malformed text and on a number beyond the range of double.
 */
#include "runtime/FloatText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace kivrel {
namespace {

std::string ToChars(double value) {
    // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308.
    // to_chars writes no closing NUL, so the returned pointer marks the end.
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string ToChars(double value, std::chars_format format, int precision) {
    // Room for the longest text asked for here: 770 decimals with sign, leading digit, point and
    // exponent come to under 780 characters.
    char buffer[900];
    return std::string(buffer,
                       std::to_chars(buffer, buffer + sizeof buffer, value, format, precision).ptr);
}

// Doubles of every kind: random bit patterns, decimals of a few digits at
// every scale, sixteenths (the halves of three decimals), integers past 2^53,
// and the edges of the range.
std::vector<double> Samples() {
    std::mt19937_64 random(7);
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1e21,
                                  1e22,
                                  1e16,
                                  1e15,
                                  5e-324,
                                  0.1,
                                  0.3,
                                  1e-5,
                                  1e-4,
                                  0.0005,
                                  999.9995,
                                  2.5,
                                  1.7976931348623157e308,
                                  2.2250738585072014e-308,
                                  123456789012345680000.0};
    for (int k = 0; k < 20000; ++k) {
        const std::uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        // Random bits can also spell an infinity or a NaN, which are left out.
        if (std::isfinite(value))
            values.push_back(value);
        const double decimal = std::ldexp(static_cast<double>(random() % 100000000) / 1000.0,
                                          static_cast<int>(random() % 80) - 40);
        values.push_back(decimal);
        values.push_back(-std::round(decimal * 1000) / 1000);
        // Sixteenths are exact in binary, so a value such as 0.0625 is a true tie between 0.062
        // and 0.063 at three decimals.
        values.push_back(static_cast<double>(random() % 2000000) / 16.0);
        // Bit 60 is set, so the integer is at least 2^60 and the conversion to double usually has
        // to round it.
        values.push_back(static_cast<double>(random() | (1ull << 60)));
    }
    return values;
}

// The standard library of the native build is the independent reference.
TEST(FloatText, WritesTheCharactersOfToChars) {
    for (const double value : Samples()) {
        ASSERT_EQ(ShortestChars(value), ToChars(value)) << value;
        ASSERT_EQ(FixedChars(value, 3), ToChars(value, std::chars_format::fixed, 3));
        ASSERT_EQ(FixedChars(value, 0), ToChars(value, std::chars_format::fixed, 0));
        ASSERT_EQ(ScientificChars(value, 1), ToChars(value, std::chars_format::scientific, 1));
    }
    // No double has more than 767 significant digits, so 770 decimals ask for the exact expansion
    // followed by zeros.
    for (const double value : {0.1, -1.0 / 3.0, 5e-324, 1.7976931348623157e308})
        EXPECT_EQ(ScientificChars(value, 770), ToChars(value, std::chars_format::scientific, 770));
}

TEST(FloatText, ReadsBackWhatItWrites) {
    for (const double value : Samples()) {
        const std::string text = ShortestChars(value);
        double back = 1;
        ASSERT_TRUE(ReadChars(text, back)) << text;
        // The sign is compared by itself because -0.0 == 0.0 holds.
        ASSERT_EQ(std::signbit(back), std::signbit(value));
        ASSERT_EQ(back, value) << text;
    }
}

TEST(FloatText, ReadsOnlyAWholeNumber) {
    double value = 0;
    for (const char* bad : {"", "1.5x", " 1", "1 ", "e5", "--1", "0x10"})
        EXPECT_FALSE(ReadChars(bad, value)) << bad;
    // A number too large for a double still counts as read and gives infinity. The && makes sure
    // that value is looked at after the call has set it.
    EXPECT_TRUE(ReadChars("1e400", value) && std::isinf(value));
    EXPECT_TRUE(ReadChars("-2.5e-3", value));
    EXPECT_EQ(value, -0.0025);
}

}  // namespace
}  // namespace kivrel
