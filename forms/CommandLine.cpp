/*
 * Sorts the program's arguments into options and one frame file, and supplies the help and version
 * texts. Parsing never throws or prints; what it could not follow is left in the error field for
 * the caller.
 */
#include "forms/CommandLine.h"

namespace kivrel {

ProgramOptions ParseProgramOptions(const std::vector<std::string>& args) {
    ProgramOptions options;
    // Keeps the first error only. Parsing goes on after it, so a later --help is still noted.
    auto refuse = [&options](const std::string& error) {
        if (options.error.empty())
            options.error = error;
    };
    bool optionsEnded = false;
    bool haveFile = false;
    for (const std::string& arg : args) {
        // A lone "-" is too short to be an option and is taken as a file name, as is anything
        // after "--", even "-h".
        const bool isOption = !optionsEnded && arg.size() > 1 && arg[0] == '-';
        if (isOption && arg == "--")
            optionsEnded = true;
        else if (isOption && (arg == "-h" || arg == "--help"))
            options.help = true;
        else if (isOption && arg == "--version")
            options.version = true;
        else if (isOption)
            refuse("unknown option '" + arg + "'");
        else if (haveFile)
            refuse("one frame file only, not also '" + arg + "'");
        else if (arg.empty())
            refuse("an empty frame file name");
        else {
            // The name is stored as given, without looking whether the file exists.
            options.frameFile = arg;
            haveFile = true;
        }
    }
    return options;
}

std::string ProgramHelpText() {
    return R"(Usage: kivrel [OPTION]... [FRAMEFILE]
Starts KIVREL, the lateral-load analysis of plane building frames, and opens
FRAMEFILE when one is given: a frame file as File, Save Frame writes it and
kivrel-batch reads it (suggested extension .kivrel).

  -h, --help     show this help and exit
  --version      show the version and exit

Qt's own options, such as -platform NAME or -style NAME, are taken as well.
)";
}

std::string ProgramVersionText() {
    // The literals are joined at compile time, so KIVREL_VERSION must itself be a string literal.
    return "kivrel " KIVREL_VERSION "\n";
}

}  // namespace kivrel
