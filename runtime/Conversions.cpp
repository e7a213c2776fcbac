/*
 * Converts between numbers and the program's texts. Reading checks the syntax by hand while
 * building a copy with "." as separator, and only then parses that copy. Writing in general or
 * exponent form starts from RoundedDigits, which rounds the exact decimal value; the three-decimal
 * format uses fixed notation and treats exact halves itself. The functions that write a double
 * refuse NaN and infinities with a FloatError.
 */
#include "runtime/Conversions.h"

#include <cmath>
#include <cstdlib>

#include "runtime/Errors.h"
#include "runtime/FloatText.h"

namespace kivrel {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

[[noreturn]] void ThrowNotAFloat(std::string_view text) {
    throw ConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

// The digit work is done on a normalised copy, with "." and no locale.
double ParseNormalised(const std::string& text) {
    double value = 0;
    // A refusal is reported as overflow, so the text must already be well formed; StrToFloat
    // checks that before it calls.
    if (!ReadChars(text, value))
        ThrowOverflow();
    return value;
}

// The significant digits of |value| rounded to `count` digits, halves away
// from zero, and the decimal exponent of the first digit.
struct Digits {
    // Without a point and without trailing zeros: 750 is "75" with exponent 2.
    std::string digits;
    int exponent = 0;
};

// Expects a finite value and a count from 1 to 770, since the digit after the cut is read too. The
// sign is lost here and the callers put it back.
Digits RoundedDigits(double value, int count) {
    // 770 decimals in exponent form hold every digit of a double exactly, so
    // the rounding below sees the true value, halves included.
    const std::string exactText = ScientificChars(std::fabs(value), 770);
    const std::string_view exact = exactText;
    std::size_t ePos = exact.find('e');
    std::string all;
    all.reserve(ePos);
    for (std::size_t i = 0; i < ePos; ++i)
        if (exact[i] != '.')
            all += exact[i];
    // atoi needs a terminated text. The view covers the whole of exactText, so its data ends in
    // the string's own null.
    const int exponent = std::atoi(exact.data() + ePos + 1);

    Digits out{all.substr(0, static_cast<std::size_t>(count)), exponent};
    // As the digits are exact, the first one cut off settles the rounding alone. With count 3,
    // 999.5 is "999" and a 5: the nines turn to "000", a 1 goes in front, the last digit is
    // dropped to keep the length, and the exponent rises from 2 to 3.
    if (all[static_cast<std::size_t>(count)] >= '5') {
        int i = count - 1;
        while (i >= 0 && out.digits[static_cast<std::size_t>(i)] == '9')
            out.digits[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++out.digits[static_cast<std::size_t>(i)];
        } else {
            out.digits.insert(out.digits.begin(), '1');
            out.digits.pop_back();
            ++out.exponent;
        }
    }
    while (out.digits.size() > 1 && out.digits.back() == '0')
        out.digits.pop_back();
    return out;
}

// d[.ddd]E<exponent>, the exponent with at least minExponentDigits digits.
std::string ExponentForm(const Digits& d, char sep, int minExponentDigits) {
    std::string text(1, d.digits[0]);
    if (d.digits.size() > 1) {
        text += sep;
        text.append(d.digits, 1);
    }
    text += 'E';
    if (d.exponent < 0)
        text += '-';
    std::string exp = std::to_string(std::abs(d.exponent));
    // The minus sign is not counted in the width: 20 with three digits becomes "020".
    if (static_cast<int>(exp.size()) < minExponentDigits)
        exp.insert(0, static_cast<std::size_t>(minExponentDigits) - exp.size(), '0');
    return text + exp;
}

// Adds one unit in the last place of a plain decimal text such as "750.062".
void IncrementLastDigit(std::string& text) {
    for (auto i = text.size(); i-- > 0;) {
        if (text[i] == '.')
            continue;
        if (text[i] != '9') {
            ++text[i];
            return;
        }
        text[i] = '0';
    }
    // Reached only when every digit was a 9: "9.999" has become "0.000" and now turns into
    // "10.000".
    text.insert(text.begin(), '1');
}

}  // namespace

double StrToFloat(std::string_view text, char decimalSeparator) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    std::string normalised;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            normalised += '-';
        ++i;
    }
    std::size_t digits = 0;
    std::string mantissa;
    while (i < n && IsDigit(text[i])) {
        mantissa += text[i++];
        ++digits;
    }
    bool separator = false;
    if (i < n && text[i] == decimalSeparator) {
        separator = true;
        mantissa += '.';
        ++i;
        while (i < n && IsDigit(text[i])) {
            mantissa += text[i++];
            ++digits;
        }
    }
    // Digits on both sides of the separator are counted together, so one on either side is enough.
    if (digits == 0 && !separator)
        ThrowNotAFloat(text);
    // A lone separator reads as 0.
    normalised += digits == 0 ? std::string("0") : mantissa;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        normalised += 'e';
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            normalised += text[i++];
        std::size_t expDigits = 0;
        while (i < n && IsDigit(text[i])) {
            normalised += text[i++];
            ++expDigits;
        }
        // Once an E is read the digits must follow: "1E" and "1E+" are refused.
        if (expDigits == 0)
            ThrowNotAFloat(text);
    }
    while (i < n && text[i] == ' ')
        ++i;
    // Whatever is left over makes the whole text invalid, for example the second number in "1 2".
    if (i != n)
        ThrowNotAFloat(text);

    const double value = ParseNormalised(normalised);
    if (std::isinf(value))
        ThrowOverflow();
    return value;
}

std::string FloatToStr(double value, char decimalSeparator) {
    if (!std::isfinite(value))
        ThrowInvalidOp();
    // Catches negative zero too, which therefore loses its sign. The digit code below can rely on
    // a nonzero first digit.
    if (value == 0.0)
        return "0";
    const Digits d = RoundedDigits(value, 15);
    std::string text = value < 0 ? "-" : "";
    // Tested on the rounded exponent: 999999999999999.9 rounds up at 15 digits and is written as
    // 1E15.
    if (d.exponent >= 15 || d.exponent < -4)
        return text + ExponentForm(d, decimalSeparator, 1);
    if (d.exponent < 0) {
        text += '0';
        text += decimalSeparator;
        // 0.00123 has exponent −3, so two zeros stand between the separator and "123".
        text.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        return text + d.digits;
    }
    // 1200 has digits "12" and exponent 3: four integer places, so two zeros are appended. 12.5
    // has two integer places and is split into "12" and "5".
    const auto intDigits = static_cast<std::size_t>(d.exponent) + 1;
    if (d.digits.size() <= intDigits)
        return text + d.digits + std::string(intDigits - d.digits.size(), '0');
    text.append(d.digits, 0, intDigits);
    text += decimalSeparator;
    text.append(d.digits, intDigits);
    return text;
}

std::string IntToStr(std::int64_t value) {
    return std::to_string(value);
}

std::string FormatFixed3(double value, char decimalSeparator) {
    if (!std::isfinite(value))
        ThrowInvalidOp();
    const double magnitude = std::fabs(value);
    const std::string sign = value < 0 ? "-" : "";
    if (magnitude >= 1e18)
        return sign + ExponentForm(RoundedDigits(value, 18), decimalSeparator, 3);

    // A thousandth-halfway value is m/16 with m odd: its four decimals are
    // exact and end in 5, which is dropped and carried away from zero.
    // Fixed rounding would take such a half to even.
    const double sixteenths = magnitude * 16.0;
    // Multiplying by 16 is exact in binary. 0.0625 gives 1, which is odd: "0.0625" is cut to
    // "0.062" and raised to "0.063". 0.125 gives 2 and takes the ordinary path.
    const bool half = sixteenths == std::floor(sixteenths) && std::fmod(sixteenths, 2.0) == 1.0;
    std::string text = FixedChars(magnitude, half ? 4 : 3);
    if (half) {
        text.pop_back();
        IncrementLastDigit(text);
    }
    // Decided on the finished text, so −0.0004 comes out as "0.000" without a sign.
    bool zero = true;
    for (char& c : text) {
        if (c == '.')
            c = decimalSeparator;
        else if (c != '0')
            zero = false;
    }
    return (zero ? "" : sign) + text;
}

std::string FormatField12(std::string_view text) {
    std::string field;
    // The width counts bytes, so a character stored in several bytes gets fewer blanks.
    if (text.size() < 12)
        field.assign(12 - text.size(), ' ');
    field += text;
    return field;
}

std::string ShortestText(double value) {
    if (!std::isfinite(value))
        ThrowInvalidOp();
    return ShortestChars(value);
}

}  // namespace kivrel
