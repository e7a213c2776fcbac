#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "frame/FrameFile.h"
#include "stability/StabilityFile.h"

namespace kivrel::testing_support {

// A frame file and its stability keys.
struct StabilityFrame {
    FrameInput input;
    StabilityInput stability;
};

// Reads the stability keys beside the frame file's own.
inline StabilityFrame ParseStabilityFrame(const std::string& text, const std::string& name) {
    StabilityKeys keys(name);
    std::string rest;
    std::istringstream in(text);
    int line = 0;
    for (std::string l; std::getline(in, l);) {
        ++line;
        const std::string content = l.substr(0, l.find('#'));
        const std::vector<std::string_view> words = FileWords(content);
        if (!words.empty() && keys.Read(line, words.front(), {words.begin() + 1, words.end()}))
            rest += "\n";
        else
            rest += l + "\n";
    }
    StabilityFrame frame{ParseFrameFile(rest, name), {}};
    frame.stability = keys.Build(frame.input.frame.CountY, frame.input.gravity.Combinations);
    return frame;
}

}  // namespace kivrel::testing_support
