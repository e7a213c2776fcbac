#pragma once

#include <cstddef>
#include <exception>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/Errors.h"

// How the session's texts cross to the page: values a line each, and a
// handler's failure as the text of the desktop's error box.
namespace kivrel::web {

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A table as the page reads it: the headings, then a row a line, the cells
// apart by tabs.
inline std::string TabTable(const std::vector<std::string>& headings,
                            const std::vector<std::vector<std::string>>& rows) {
    std::string text;
    for (std::size_t k = 0; k < headings.size(); ++k)
        text += (k > 0 ? "\t" : "") + headings[k];
    text += '\n';
    for (const std::vector<std::string>& row : rows) {
        for (std::size_t k = 0; k < row.size(); ++k)
            text += (k > 0 ? "\t" : "") + row[k];
        text += '\n';
    }
    return text;
}

template <typename Action>
std::string Reported(Action action) {
    try {
        action();
        return "";
    } catch (const std::exception& e) {
        return ErrorReportText(e.what());
    }
}

}  // namespace kivrel::web
