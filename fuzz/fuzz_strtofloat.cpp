// Any bytes: the first picks the separator, the rest is the text. The reader
// accepts exactly the number grammar, and what it accepts reads back to the
// same value through the 15-digit text a second time.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "runtime/Conversions.h"
#include "runtime/Errors.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The grammar again, written as plainly as possible.
bool MatchesGrammar(const std::string& t, char sep) {
    std::size_t i = 0, n = t.size();
    while (i < n && t[i] == ' ')
        ++i;
    if (i < n && (t[i] == '+' || t[i] == '-'))
        ++i;
    bool digit = false, separator = false;
    while (i < n && IsDigit(t[i]))
        ++i, digit = true;
    if (i < n && t[i] == sep) {
        ++i, separator = true;
        while (i < n && IsDigit(t[i]))
            ++i, digit = true;
    }
    if (!digit && !separator)
        return false;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-'))
            ++i;
        std::size_t start = i;
        while (i < n && IsDigit(t[i]))
            ++i;
        if (i == start)
            return false;
    }
    while (i < n && t[i] == ' ')
        ++i;
    return i == n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const char sep = (data[0] & 1) ? ',' : '.';
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const bool grammar = MatchesGrammar(text, sep);
    double value;
    try {
        value = kivrel::StrToFloat(text, sep);
    } catch (const kivrel::ConvertError&) {
        if (grammar)
            std::abort();  // refused a number
        return 0;
    } catch (const kivrel::FloatError&) {
        if (!grammar)
            std::abort();  // an overflow for a text that is not a number
        return 0;
    }
    if (!grammar)
        std::abort();  // accepted a text that is not a number
    const std::string shown = kivrel::FloatToStr(value, sep);
    const double back = kivrel::StrToFloat(shown, sep);
    if (kivrel::FloatToStr(back, sep) != shown || kivrel::StrToFloat(shown, sep) != back)
        std::abort();
    (void)kivrel::FormatFixed3(value, sep);
    return 0;
}
