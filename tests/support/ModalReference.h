#pragma once

// The reference frames of tests/data/reference/modes/ and what the program
// writes for them, for the tests of the modes and the spectrum.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "frame/FrameFile.h"
#include "modes/Modes.h"
#include "outputs/Outputs.h"
#include "support/ReferenceFiles.h"

namespace kivrel::testing_support {

// One of the CSV outputs and the ending of its reference file's name.
struct ModalOutput {
    const char* name;
    TextOutput output;
};

// The lines of FRAME.NAME.csv and those the program writes for FRAME.txt.
struct ModalLines {
    std::vector<std::string> expected;
    std::vector<std::string> actual;
};

inline ModalLines ModalReferenceLines(const char* frame, const ModalOutput& output) {
    const std::filesystem::path file = ReferenceFile("modes", std::string(frame) + ".txt");
    const std::filesystem::path expected =
        ReferenceFile("modes", std::string(frame) + "." + output.name + ".csv");
    FrameInput input = ReadFrameFile(file.string(), file.filename().string());
    ResolveStructurePeriod(input);
    return {TextLines(ReadText(expected)), TextOutputLines(input, {output.output}, '.')};
}

// "officekN_modes": a test's name from its frame and output.
inline std::string ModalCaseName(
    const testing::TestParamInfo<std::tuple<const char*, ModalOutput>>& info) {
    std::string name = std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
    std::erase(name, '-');
    return name;
}

}  // namespace kivrel::testing_support
