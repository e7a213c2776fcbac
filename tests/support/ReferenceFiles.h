#pragma once

// Reading the reference results that come from outside the project.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kivrel::testing_support {

// The folder a build option names when it exists, else the one beside the
// source tree.
inline std::filesystem::path ConfiguredFolder(const std::filesystem::path& configured,
                                              const std::filesystem::path& fallback) {
    return !configured.empty() && std::filesystem::is_directory(configured) ? configured : fallback;
}

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lines of a text, without their LF or CR LF ends.
inline std::vector<std::string> TextLines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The comma-separated fields of a CSV line, which quotes none.
inline std::vector<std::string> CsvFields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, ',');)
        fields.push_back(field);
    return fields;
}

}  // namespace kivrel::testing_support
