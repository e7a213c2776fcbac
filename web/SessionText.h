#pragma once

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
