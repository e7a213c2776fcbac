#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Errors.h"

// The words of a frame file's line, how its messages quote them and the
// error every reader of a frame file's keys throws.
namespace kivrel {

// A frame file that cannot be read as a frame. The message is
// "FILE:LINE: reason", or "FILE: reason" when the fault lies on no one line
// (a missing key, an empty file).
class FrameFileError : public Error {
public:
    FrameFileError(const std::string& file, int line, const std::string& reason);
    const std::string& File() const { return file_; }
    int Line() const { return line_; }  // 0 when the fault lies on no line
    const std::string& Reason() const { return reason_; }

private:
    std::string file_;
    int line_;
    std::string reason_;
};

// A word of the file as its messages quote it, in quotes: a binary file given
// by mistake must still give one short line of plain text. Control
// characters are shown as "?", bytes that are not UTF-8 as \xNN, and a word
// longer than 40 characters is cut there with "...".
std::string QuotedWord(std::string_view text);

// The same without the quotes, for a name that a message shows bare.
std::string ShownWord(std::string_view text);

// How many values a line gave, as the messages say it: "none", "1 value",
// "3 values".
std::string ValueCount(std::size_t n);

// The words of a line, separated by blanks, tabs and stray carriage returns.
std::vector<std::string_view> FileWords(std::string_view line);

}  // namespace kivrel
