#pragma once

#include <string>
#include <vector>

namespace kivrel {

// What `kivrel [OPTION]... [FRAMEFILE]` asks for.
struct ProgramOptions {
    bool help = false;
    bool version = false;
    std::string frameFile;  // empty: the start-up frame only
    std::string error;      // the first thing that could not be followed
};

// The arguments after the program's name; "--" ends the options.
ProgramOptions ParseProgramOptions(const std::vector<std::string>& args);

std::string ProgramHelpText();
std::string ProgramVersionText();

}  // namespace kivrel
