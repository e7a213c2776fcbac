/*
 * Turns doubles into decimal text and back without the standard library's floating-point
 * conversions. fmt supplies correctly rounded digits; ShortestChars takes them apart into a sign,
 * bare digits and a decimal exponent, then lays them out again in the shorter of two forms. The
 * functions share no state.
 */
#include "runtime/FloatText.h"

#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include <cstdlib>

namespace kivrel {

std::string ShortestChars(double value) {
    // fmt gives the shortest digits; only the layout is std::to_chars's own.
    const std::string text = fmt::format("{}", value);
    const bool negative = text.front() == '-';
    const std::size_t e = text.find('e');
    const std::string_view mantissa = std::string_view(text).substr(
        negative ? 1 : 0, e == std::string::npos ? std::string::npos : e - (negative ? 1 : 0));
    std::string digits;
    int intDigits = 0;
    bool point = false;
    for (char c : mantissa) {
        if (c == '.') {
            point = true;
            continue;
        }
        digits += c;
        if (!point)
            ++intDigits;
    }
    std::size_t zeros = 0;
    // Stops one short of the end, so zero keeps one digit for the "0" test below.
    while (zeros + 1 < digits.size() && digits[zeros] == '0')
        ++zeros;
    // 0.00015 gives the digits 000015 with one before the point and four leading zeros, so the
    // exponent is 1 - 1 - 4 = -4.
    int exponent = intDigits - 1 - static_cast<int>(zeros) +
                   (e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1));
    digits.erase(0, zeros);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const std::string sign = negative ? "-" : "";
    if (digits == "0")
        return sign + "0";

    const int n = static_cast<int>(digits.size());
    const int exponentDigits = std::abs(exponent) >= 100 ? 3 : 2;
    const int scientificLength = n + (n > 1 ? 1 : 0) + 2 + exponentDigits;
    const int fixedLength = exponent >= n - 1 ? exponent + 1
                            : exponent >= 0   ? n + 1
                                              : 1 + -exponent + n;
    // A tie goes to the fixed form: 0.00015 and 1.5e-04 both take 7 characters. 1e21 would take 22
    // against 5, so it becomes 1e+21.
    if (fixedLength <= scientificLength) {
        // Printed afresh, because padding the shortest digits with zeros could miss the exact
        // digits of a large integer.
        if (exponent >= n - 1)
            return fmt::format("{:.0f}", value);
        if (exponent >= 0)
            return sign + digits.substr(0, static_cast<std::size_t>(exponent) + 1) + '.' +
                   digits.substr(static_cast<std::size_t>(exponent) + 1);
        return sign + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    std::string out = sign + digits[0];
    if (n > 1)
        out += '.' + digits.substr(1);
    return out + fmt::format("e{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
}

std::string FixedChars(double value, int decimals) {
    return fmt::format("{:.{}f}", value, decimals);
}

std::string ScientificChars(double value, int digits) {
    return fmt::format("{:.{}e}", value, digits);
}

bool ReadChars(std::string_view text, double& value) {
    const char* end = text.data() + text.size();
    const auto result = fast_float::from_chars(text.data(), end, value);
    // A number followed by anything else stops the parse early, so "1.5x" is refused.
    return result.ec == std::errc() && result.ptr == end;
}

}  // namespace kivrel
