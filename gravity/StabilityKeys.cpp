/*
 * Reads and writes the stability-combination and leaning-loads lines of a frame file, and checks
 * the chosen combination against the frame's list. The line readers gather words and line numbers,
 * and Build compares the number of leaning loads with the storey count. Build has no access to the
 * gravity input, so the name is stored unchecked with its line, and StudiedCombinationFault tests
 * it once the combinations are known.
 */
#include "gravity/StabilityKeys.h"

#include <algorithm>
#include <cstddef>

#include "model/FileWords.h"
#include "runtime/Conversions.h"

namespace kivrel {
namespace {

constexpr std::string_view kCombinationKey = "stability-combination";
constexpr std::string_view kLeaningKey = "leaning-loads";

// Takes exactly one word. The line number is kept for messages and also tells Build that the key
// was given.
void ReadCombination(StabilityReading& reading, const KeyLine& line) {
    if (line.values.size() != 1)
        line.Fail("stability-combination takes the name of one of the frame's combinations, got " +
                  std::to_string(line.values.size()) + " values");
    reading.combinationLine = line.line;
    reading.combination = std::string(line.values[0]);
}

// A line without values passes here and is refused in Build, where 0 never equals the storey count
// of a frame with storeys.
void ReadLeaning(StabilityReading& reading, const KeyLine& line) {
    reading.leaningLine = line.line;
    for (std::string_view word : line.values) {
        try {
            reading.leaning.push_back(StrToFloat(word, '.'));
        } catch (const ConvertError&) {
            line.Fail("leaning-loads: '" + std::string(word) +
                      "' is not a valid floating point value");
        } catch (const FloatError& e) {
            line.Fail("leaning-loads: '" + std::string(word) + "': " + e.what());
        }
    }
}

// Without a chosen combination no line is written, so reading the file back leaves the choice open
// again.
void WriteCombination(std::string& text, const StabilityInput& part, const FrameStructure&) {
    if (part.Combination)
        text += std::string(kCombinationKey) + ' ' + *part.Combination + '\n';
}

// Writes either one value for each level or nothing at all; leaving the line out when all are zero
// loses nothing, as Build starts from zeros.
void WriteLeaning(std::string& text, const StabilityInput& part, const FrameStructure& structure) {
    const auto end = part.LeaningLoads.begin() + structure.frame.CountY;
    if (std::all_of(part.LeaningLoads.begin(), end, [](double v) { return v == 0.0; }))
        return;
    text += kLeaningKey;
    for (auto it = part.LeaningLoads.begin(); it != end; ++it)
        text += ' ' + ShortestText(*it);
    text += '\n';
}

// The part is reset first, so nothing from an earlier reading survives when a key is missing.
void Build(const StabilityReading& reading, StabilityInput& part, FrameStructure& structure) {
    part = StabilityInput{};
    if (reading.combinationLine > 0) {
        part.Combination = reading.combination;
        part.CombinationLine = reading.combinationLine;
    }
    if (reading.leaningLine == 0)
        return;
    const int storeys = structure.frame.CountY;
    const std::size_t n = reading.leaning.size();
    // Unlike dead-load, a single value is not spread over the levels: a frame of 3 storeys needs
    // three. The equal count also keeps the copy below within the row, provided CountY is no
    // larger than the row.
    if (n != static_cast<std::size_t>(storeys))
        throw FrameFileError(
            reading.file, reading.leaningLine,
            "leaning-loads needs " +
                (storeys == 1 ? std::string("1 value")
                              : std::to_string(storeys) + " values (one a level)") +
                ", got " + std::to_string(n) + (n == 1 ? " value" : " values"));
    std::copy(reading.leaning.begin(), reading.leaning.end(), part.LeaningLoads.begin());
}

}  // namespace

// Neither key is marked as repeating, which suits the readers: a second leaning-loads line would
// append to the first one's values.
FileKeys<StabilityReading, StabilityInput> StabilityFileKeys() {
    using Key = FileKey<StabilityReading, StabilityInput>;
    return {.keys = {Key{.name = kCombinationKey,
                         .place = 430,
                         .read = ReadCombination,
                         .write = WriteCombination},
                     Key{.name = kLeaningKey,
                         .place = 440,
                         .read = ReadLeaning,
                         .write = WriteLeaning}},
            .build = Build};
}

// Returns the reason as text and does not throw, so a caller can report it or, like
// KeepStudiedCombination, just test whether it is empty. No choice is no fault. With an empty list
// of combinations any chosen name is a fault, and the brackets in the message are empty.
std::string StudiedCombinationFault(const StabilityInput& stability, const GravityInput& gravity) {
    if (!stability.Combination)
        return "";
    const std::vector<Combination>& combinations = gravity.Combinations;
    if (std::any_of(combinations.begin(), combinations.end(),
                    [&](const Combination& c) { return c.name == *stability.Combination; }))
        return "";
    std::string names;
    for (const Combination& c : combinations)
        names += (names.empty() ? "" : ", ") + c.name;
    return "stability-combination: '" + *stability.Combination +
           "' is none of the frame's combinations (" + names + ")";
}

// Drops a choice that the given combinations no longer contain and leaves a valid one untouched.
// The line number is cleared with the name, because 0 stands for no line having named a
// combination.
void KeepStudiedCombination(StabilityInput& stability, const GravityInput& gravity) {
    if (!StudiedCombinationFault(stability, gravity).empty()) {
        stability.Combination.reset();
        stability.CombinationLine = 0;
    }
}

}  // namespace kivrel
