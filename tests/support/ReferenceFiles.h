#pragma once

// Reading the reference results that come from outside the project, kept in
// tests/data/reference/FOLDER/ (one folder per kind of result; see the
// README there). The build hands the tests that path in the source tree.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#ifndef KIVREL_REFERENCE_DATA
#error "KIVREL_REFERENCE_DATA names tests/data/reference; kivrel_add_test defines it"
#endif

namespace kivrel::testing_support {

// A missing reference file is a fault of the checkout, not a reason to skip:
// the test stops with an exception that names the file.
inline void RequireReference(const std::filesystem::path& path) {
    if (!std::filesystem::exists(path))
        throw std::runtime_error("missing reference data: " + path.string());
}

// tests/data/reference/FOLDER, e.g. ReferenceFolder("members").
inline std::filesystem::path ReferenceFolder(std::string_view folder) {
    const std::filesystem::path path = std::filesystem::path(KIVREL_REFERENCE_DATA) / folder;
    RequireReference(path);
    return path;
}

// tests/data/reference/FOLDER/NAME, e.g. ReferenceFile("sections", "portal-kN.drift.csv").
inline std::filesystem::path ReferenceFile(std::string_view folder, std::string_view name) {
    const std::filesystem::path path = ReferenceFolder(folder) / name;
    RequireReference(path);
    return path;
}

// The bytes of a file; one that cannot be read stops the test naming it.
inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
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
