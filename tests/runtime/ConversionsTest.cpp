/*
 * Checks the conversions between numbers and text: StrToFloat for reading, FormatFixed3 and
 * FloatToStr for writing, IntToStr, and FormatField12 for padding. Most cases stand in tables that
 * feed parameterised tests, and the reading tables run once with a point and once with a comma.
 * Malformed text must raise ConvertError, while well-formed text beyond the range of a double
 * raises FloatError. A random round trip ties FloatToStr and StrToFloat together.
 */
#include "runtime/Conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "runtime/Errors.h"

namespace kivrel {
namespace {

// Writes the separator into a pattern where it holds '#', so one table of
// texts serves both regional settings.
std::string WithSep(const std::string& pattern, char sep) {
    std::string text = pattern;
    for (char& c : text)
        if (c == '#')
            c = sep;
    return text;
}

// A text that must be read, with '#' for the separator, and the exact double expected from it. The
// name becomes part of the test name.
struct Accepted {
    const char* name;
    const char* text;
    double value;
};

// Digits may be missing on either side of the separator, or on both: "#" alone reads as 0. A value
// too small for a double becomes 0 without an error, and a zero with a huge exponent stays 0
// instead of counting as an overflow.
const Accepted kAccepted[] = {
    {"Integer", "4", 4.0},
    {"Fraction", "3#5", 3.5},
    {"LeadingSeparator", "#25", 0.25},
    {"TrailingSeparator", "7#", 7.0},
    {"LoneSeparator", "#", 0.0},
    {"SignedLoneSeparator", "-#", -0.0},
    {"PlusSign", "+12", 12.0},
    {"MinusSign", "-0#5", -0.5},
    {"BlanksAround", "   42#0  ", 42.0},
    {"Exponent", "1E3", 1000.0},
    {"LowerExponentSigned", "2#5e-2", 0.025},
    {"ExponentPlus", "1e+2", 100.0},
    {"SeparatorThenExponent", "#e5", 0.0},
    {"ManyDigits", "0#1000000000000000055511151231257827", 0.1},
    {"Subnormal", "4e-320", 4e-320},
    {"Underflow", "1e-400", 0.0},
    {"LargestDouble", "1#7976931348623157e308", std::numeric_limits<double>::max()},
    {"ZeroWithHugeExponent", "0e99999999999999999999", 0.0},
};

struct Refused {
    const char* name;
    const char* text;
};

// Blanks are allowed around a number but not inside it, and tabs and line ends are refused even at
// the edges. Hexadecimal, "inf" and "nan" are listed because strtod would accept them.
const Refused kRefused[] = {
    {"Empty", ""},
    {"Blanks", "   "},
    {"Letters", "abc"},
    {"TrailingLetter", "4m"},
    {"LoneSign", "-"},
    {"SignAfterBlank", "- 4"},
    {"TwoSigns", "+-4"},
    {"TwoSeparators", "1#2#3"},
    {"ThousandsBlank", "1 000"},
    {"Tab", "\t4"},
    {"TrailingTab", "4\t"},
    {"Newline", "4\n"},
    {"Hex", "0x10"},
    {"Infinity", "inf"},
    {"NotANumber", "nan"},
    {"ExponentWithoutDigits", "1e"},
    {"ExponentSignOnly", "1e+"},
    {"ExponentOnly", "e5"},
    {"FractionalExponent", "1e2#5"},
};

// Combine pairs each text with each separator, so a new row in the table is tested under both
// settings.
class AcceptedText : public testing::TestWithParam<std::tuple<Accepted, char>> {};

TEST_P(AcceptedText, ReadsItsValue) {
    const auto& [c, sep] = GetParam();
    const double value = StrToFloat(WithSep(c.text, sep), sep);
    EXPECT_EQ(value, c.value) << c.text;
    // 0.0 and -0.0 compare equal, so only the sign bit tells whether "-#" kept its minus.
    EXPECT_EQ(std::signbit(value), std::signbit(c.value)) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Grammar, AcceptedText,
                         testing::Combine(testing::ValuesIn(kAccepted), testing::Values('.', ',')),
                         [](const auto& info) {
                             // The suffix keeps the names unique, since each case occurs once per
                             // separator.
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == '.' ? "_Point" : "_Comma");
                         });

class RefusedText : public testing::TestWithParam<std::tuple<Refused, char>> {};

TEST_P(RefusedText, RaisesTheConversionErrorNamingTheWholeText) {
    const auto& [c, sep] = GetParam();
    const std::string text = WithSep(c.text, sep);
    try {
        StrToFloat(text, sep);
        FAIL() << "accepted '" << text << "'";
    } catch (const ConvertError& e) {
        // The message quotes the text as given, blanks and control characters included, not a
        // trimmed form or the part that failed.
        EXPECT_EQ(std::string(e.what()), "'" + text + "' is not a valid floating point value");
    }
}

INSTANTIATE_TEST_SUITE_P(Grammar, RefusedText,
                         testing::Combine(testing::ValuesIn(kRefused), testing::Values('.', ',')),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == '.' ? "_Point" : "_Comma");
                         });

TEST(StrToFloat, AnEmbeddedNulIsRefused) {
    // The explicit length keeps the NUL in the string. A parser that stopped at it would see a
    // plain "4" and accept the text.
    EXPECT_THROW(StrToFloat(std::string("4\0", 2), '.'), ConvertError);
}

TEST(StrToFloat, TheOtherSeparatorIsRefused) {
    EXPECT_THROW(StrToFloat("3,5", '.'), ConvertError);
    EXPECT_THROW(StrToFloat("3.5", ','), ConvertError);
    // A grouping mark is refused even where the decimal separator is the right one.
    EXPECT_THROW(StrToFloat("1,000.5", '.'), ConvertError);
}

TEST(StrToFloat, BeyondTheRangeOfADoubleIsAnOverflow) {
    // 1.8e308 lies just above the largest double, about 1.7977e308, and the last exponent does not
    // fit a 32-bit int. The syntax is correct in all four, hence the other error type.
    for (const char* text : {"1e400", "-1e400", "1.8e308", "99999e99999999999999"}) {
        try {
            StrToFloat(text, '.');
            FAIL() << text;
        } catch (const FloatError& e) {
            EXPECT_STREQ(e.what(), "Floating point overflow") << text;
        }
    }
}

struct Formatted {
    const char* name;
    double value;
    const char* text;
};

// Halves round away from zero: 750.0625 is exact in binary and gives 750.063, where printf would
// round to the even 750.062. A result that rounds to zero loses its minus, so -0.0004 gives
// "0.000". From 1e18 on the text changes to exponent form, with up to 18 significant digits, no
// trailing zeros and at least three exponent digits.
const Formatted kFixed3[] = {
    {"Plain", 750.0, "750.000"},
    {"HalfAwayFromZero", 750.0625, "750.063"},
    {"NegativeHalfAwayFromZero", -0.0625, "-0.063"},
    {"HalfCarriesIntoUnits", 0.9995117187500000, "1.000"},
    {"HalfOfOddSixteenth", 2.1875, "2.188"},
    {"EvenSixteenthIsExact", 0.125, "0.125"},
    {"BelowHalf", 0.0624, "0.062"},
    {"Third", 1.0 / 3.0, "0.333"},
    {"TwoThirds", 666.6666666666666, "666.667"},
    {"Zero", 0.0, "0.000"},
    {"NegativeZero", -0.0, "0.000"},
    {"NegativeRoundingToZero", -0.0004, "0.000"},
    {"NegativeSmall", -0.0006, "-0.001"},
    {"Million", 1000000.0, "1000000.000"},
    {"JustBelowExponentForm", 999999999999999872.0, "999999999999999872.000"},
    {"ExponentFormAt1E18", 1e18, "1E018"},
    {"ExponentForm", 1e20, "1E020"},
    {"ExponentFormDigits", 1.5e20, "1.5E020"},
    {"ExponentFormNegative", -2.25e19, "-2.25E019"},
    {"ExponentFormEighteenDigits", 123456789012345678901.0, "1.23456789012345684E020"},
    {"ExponentFormLargest", std::numeric_limits<double>::max(), "1.79769313486231571E308"},
};

class Fixed3 : public testing::TestWithParam<Formatted> {};

TEST_P(Fixed3, WritesTheNumberText) {
    EXPECT_EQ(FormatFixed3(GetParam().value, '.'), GetParam().text);
    // The comma text is derived from the point text, so both settings share one expected value.
    // "1E018" has no separator and stays the same.
    std::string comma = GetParam().text;
    for (char& c : comma)
        if (c == '.')
            c = ',';
    EXPECT_EQ(FormatFixed3(GetParam().value, ','), comma);
}

INSTANTIATE_TEST_SUITE_P(NumberText, Fixed3, testing::ValuesIn(kFixed3),
                         [](const auto& info) { return std::string(info.param.name); });

// The form is chosen after rounding to 15 digits: 999999999999999.9 rounds up to 1E15 and leaves
// the fixed form, while 999999999999999 stays in it. On the small side 0.0001 is still fixed and
// 0.00001 becomes "1E-5". Exponents are not padded here, unlike in FormatFixed3.
const Formatted kGeneral[] = {
    {"Integer", 4.0, "4"},
    {"Thousand", 1000.0, "1000"},
    {"Fraction", 3.5, "3.5"},
    {"Negative", -2.25, "-2.25"},
    {"Zero", 0.0, "0"},
    {"NegativeZero", -0.0, "0"},
    {"Third", 1.0 / 3.0, "0.333333333333333"},
    {"TwoThirds", 2.0 / 3.0, "0.666666666666667"},
    {"Tenth", 0.1, "0.1"},
    {"SmallestFixed", 0.0001, "0.0001"},
    {"LargestExponentBelowFixed", 0.00001, "1E-5"},
    {"Micro", 1e-6, "1E-6"},
    {"SmallWithDigits", 1.5e-10, "1.5E-10"},
    {"FifteenDigits", 999999999999999.0, "999999999999999"},
    {"RoundsUpToExponentForm", 999999999999999.9, "1E15"},
    {"Large", 1e20, "1E20"},
    {"HalfAwayFromZero", 123456789012344.5, "123456789012345"},
    {"NegativeHalfAwayFromZero", -123456789012344.5, "-123456789012345"},
    {"Subnormal", 4.9406564584124654e-324, "4.94065645841247E-324"},
    {"Largest", std::numeric_limits<double>::max(), "1.79769313486232E308"},
};

class General : public testing::TestWithParam<Formatted> {};

TEST_P(General, WritesFifteenSignificantDigits) {
    EXPECT_EQ(FloatToStr(GetParam().value, '.'), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(FloatToStr, General, testing::ValuesIn(kGeneral),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FloatToStr, UsesTheGivenSeparator) {
    EXPECT_EQ(FloatToStr(3.5, ','), "3,5");
    EXPECT_EQ(FloatToStr(1.5e-10, ','), "1,5E-10");
}

// Reading a shown value back gives the value rounded to 15 significant digits.
TEST(FloatToStr, ReadsBackAsTheValueRoundedToFifteenDigits) {
    // A fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937_64 random(20261222);
    // The range reaches from subnormal numbers up to the largest powers of ten. Near the top the
    // product can overflow to infinity, and such values are skipped.
    std::uniform_int_distribution<int> exponent(-320, 308);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    for (int i = 0; i < 20000; ++i) {
        double value = mantissa(random) * std::pow(10.0, exponent(random));
        if (!std::isfinite(value))
            continue;
        if (i % 2)
            value = -value;
        for (char sep : {'.', ','}) {
            const std::string text = FloatToStr(value, sep);
            const double back = StrToFloat(text, sep);
            // printf rounds halves to even; exact halves have their own cases.
            char exact[64];
            // The absolute value keeps a minus sign from shifting the positions. In "d.ddd" form,
            // index 0 and indexes 2 to 15 hold the 15 digits that are kept, so index 16 is the
            // first one dropped. A 5 followed by fourteen zeros there is treated as a half and
            // skipped.
            std::snprintf(exact, sizeof exact, "%.30e", std::fabs(value));
            if (std::string(exact).substr(16, 15) == "500000000000000")
                continue;
            char expected[64];
            // "%.14e" writes one digit before the point and 14 after it, 15 significant digits in
            // all. Reading that with strtod gives the reference value.
            std::snprintf(expected, sizeof expected, "%.14e", value);
            ASSERT_EQ(back, std::strtod(expected, nullptr)) << value << " shown as " << text;
            // Showing the value that was read back must give the same text, so repeated reading
            // and writing does not drift.
            ASSERT_EQ(FloatToStr(back, sep), text) << value;
        }
    }
}

TEST(IntToStr, WritesPlainDecimal) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(20), "20");
    EXPECT_EQ(IntToStr(-7), "-7");
}

TEST(FormatField12, RightAlignsAndNeverCuts) {
    EXPECT_EQ(FormatField12(""), std::string(12, ' '));
    EXPECT_EQ(FormatField12("1"), std::string(11, ' ') + "1");
    EXPECT_EQ(FormatField12("M=750.000"), "   M=750.000");
    // This text fills the 12 characters exactly. The next one has 13 and comes back whole, so a
    // caller cannot count on a fixed width.
    EXPECT_EQ(FormatField12("M=100000.000"), "M=100000.000");
    EXPECT_EQ(FormatField12("M=1000000.000"), "M=1000000.000");
}

}  // namespace
}  // namespace kivrel
