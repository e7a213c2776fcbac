/*
 * Supplies the default combinations and the check that a new combination's name must pass. Names
 * serve as lookup keys for the cases, which is why reserved and repeated ones are refused.
 */
#include <algorithm>

#include "gravity/GravityInput.h"
#include "model/FileWords.h"

namespace kivrel {

// Names, factors and order all count: the frame file's writer compares a frame's list with this
// one and leaves it out when they are equal.
std::vector<Combination> DefaultCombinations() {
    return {{.name = "1.4D", .dead = 1.4, .live = 0, .wind = 0},
            {.name = "1.2D+1.6L", .dead = 1.2, .live = 1.6, .wind = 0},
            {.name = "1.2D+1.0L+1.0W", .dead = 1.2, .live = 1.0, .wind = 1.0},
            {.name = "1.2D+1.0L-1.0W", .dead = 1.2, .live = 1.0, .wind = -1.0},
            {.name = "0.9D+1.0W", .dead = 0.9, .live = 0, .wind = 1.0},
            {.name = "0.9D-1.0W", .dead = 0.9, .live = 0, .wind = -1.0}};
}

// `earlier` must not yet hold the combination being tested, or its own name would count as a
// repeat. Comparison is by exact letters, so "w" passes while "W" is reserved.
std::string CombinationNameFault(std::string_view name, const std::vector<Combination>& earlier) {
    if (name.empty())
        return "a combination needs a name";
    const auto allowed = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '+' || c == '-' || c == '.' || c == '_';
    };
    // Names travel into CSV headings and file names: ASCII only.
    const std::string quoted = QuotedWord(name);
    if (!std::all_of(name.begin(), name.end(), allowed))
        return "the combination name " + quoted +
               " may hold only ASCII letters, digits and + - . _";
    if (name == "W" || name == "D" || name == "L" || name == "Envelope")
        return quoted + " names a load case or the envelope, not a combination";
    if (std::any_of(earlier.begin(), earlier.end(),
                    [&](const Combination& c) { return c.name == name; }))
        return "the combination " + quoted + " is given twice";
    return "";
}

}  // namespace kivrel
