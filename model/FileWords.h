#pragma once

#include <string>
#include <string_view>
#include <vector>

// The words of a frame file's line and how its messages quote them.
namespace kivrel {

// A word of the file as its messages quote it, in quotes: a binary file given
// by mistake must still give one short line of plain text. Control
// characters are shown as "?", bytes that are not UTF-8 as \xNN, and a word
// longer than 40 characters is cut there with "...".
std::string QuotedWord(std::string_view text);

// The words of a line, separated by blanks, tabs and stray carriage returns.
std::vector<std::string_view> FileWords(std::string_view line);

}  // namespace kivrel
