#include "runtime/Conversions.h"

#include <locale.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "runtime/Errors.h"

namespace kivrel {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

[[noreturn]] void ThrowNotAFloat(std::string_view text) {
    throw ConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

// strtod does the digit work on a normalised copy; the "C" locale keeps the
// user's locale out of it.
double ParseNormalised(const std::string& text) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return strtod_l(text.c_str(), nullptr, cLocale);
}

// The significant digits of |value| rounded to `count` digits, halves away
// from zero, and the decimal exponent of the first digit.
struct Digits {
    std::string digits;
    int exponent = 0;
};

Digits RoundedDigits(double value, int count) {
    // 770 decimals in exponent form hold every digit of a double exactly, so
    // the rounding below sees the true value, halves included.
    std::array<char, 800> buf{};
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value),
                             std::chars_format::scientific, 770);
    std::string_view exact(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
    std::size_t ePos = exact.find('e');
    std::string all;
    all.reserve(ePos);
    for (std::size_t i = 0; i < ePos; ++i)
        if (exact[i] != '.')
            all += exact[i];
    int exponent = 0;
    std::from_chars(exact.data() + ePos + (exact[ePos + 1] == '+' ? 2 : 1),
                    exact.data() + exact.size(), exponent);

    Digits out{all.substr(0, static_cast<std::size_t>(count)), exponent};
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
        if (expDigits == 0)
            ThrowNotAFloat(text);
    }
    while (i < n && text[i] == ' ')
        ++i;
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
    if (value == 0.0)
        return "0";
    const Digits d = RoundedDigits(value, 15);
    std::string text = value < 0 ? "-" : "";
    if (d.exponent >= 15 || d.exponent < -4)
        return text + ExponentForm(d, decimalSeparator, 1);
    if (d.exponent < 0) {
        text += '0';
        text += decimalSeparator;
        text.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        return text + d.digits;
    }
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
    // to_chars would round such a half to even.
    const double sixteenths = magnitude * 16.0;
    const bool half = sixteenths == std::floor(sixteenths) && std::fmod(sixteenths, 2.0) == 1.0;
    std::array<char, 32> buf{};
    char* end = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude,
                              std::chars_format::fixed, half ? 4 : 3)
                    .ptr;
    std::string text(buf.data(), half ? end - 1 : end);
    if (half)
        IncrementLastDigit(text);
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
    if (text.size() < 12)
        field.assign(12 - text.size(), ' ');
    field += text;
    return field;
}

std::string ShortestText(double value) {
    if (!std::isfinite(value))
        ThrowInvalidOp();
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace kivrel
