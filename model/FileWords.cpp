#include "model/FileWords.h"

#include <cstddef>
#include <cstdint>

#include "runtime/Conversions.h"

namespace kivrel {
namespace {

// The length of the UTF-8 sequence that `text` starts with, 0 when its first
// byte starts none: a stray continuation byte, an overlong form, a surrogate,
// a code point beyond U+10FFFF or a sequence cut short.
std::size_t Utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return length;
}

// C0 controls, DEL and the C1 controls (U+0080 to U+009F, two bytes in UTF-8).
bool IsControlCharacter(std::string_view sequence) {
    const auto lead = static_cast<unsigned char>(sequence[0]);
    if (sequence.size() == 1)
        return lead < 0x20 || lead == 0x7F;
    return lead == 0xC2 && static_cast<unsigned char>(sequence[1]) < 0xA0;
}

// A word of the file as a message shows it, in quotes: a binary file given by
// mistake must still give one short line of plain text. Control characters
// are shown as "?", bytes that are not UTF-8 as \xNN, and a word longer than
// 40 characters is cut there with "...".
}  // namespace

std::string QuotedWord(std::string_view text) {
    constexpr std::size_t kShownCharacters = 40;
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '\'';
    std::size_t shown = 0;
    for (std::size_t i = 0; i < text.size(); ++shown) {
        if (shown == kShownCharacters) {
            quoted += "...";
            break;
        }
        const std::size_t length = Utf8SequenceLength(text.substr(i));
        if (length == 0) {
            // Not UTF-8: the byte's value, so the line stays plain text on any terminal.
            constexpr char kHex[] = "0123456789ABCDEF";
            const auto byte = static_cast<unsigned char>(text[i]);
            quoted += "\\x";
            quoted += kHex[byte >> 4];
            quoted += kHex[byte & 0x0F];
            ++i;
        } else if (IsControlCharacter(text.substr(i, length))) {
            quoted += '?';
            i += length;
        } else {
            quoted += text.substr(i, length);
            i += length;
        }
    }
    quoted += '\'';
    return quoted;
}

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::string ShownWord(std::string_view text) {
    const std::string quoted = QuotedWord(text);
    return quoted.substr(1, quoted.size() - 2);
}

std::vector<std::string_view> FileWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i]))
            ++i;
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

namespace {

std::string Located(const std::string& file, int line) {
    return line > 0 ? file + ":" + IntToStr(line) : file;
}

}  // namespace

std::string ValueCount(std::size_t n) {
    if (n == 0)
        return "none";
    return IntToStr(static_cast<std::int64_t>(n)) + (n == 1 ? " value" : " values");
}

FrameFileError::FrameFileError(const std::string& file, int line, const std::string& reason)
    : Error(Located(file, line) + ": " + reason), file_(file), line_(line), reason_(reason) {}

}  // namespace kivrel
