/*
 * Reads the stability keys of a frame file and writes them back. Read takes one line at a time and
 * keeps the values with their line numbers; Build, called once the frame's storeys and
 * combinations are known, checks the values against them. Faults found in either step can thus
 * name the line of the key.
 */
#include "stability/StabilityFile.h"

#include <algorithm>
#include <cstddef>

#include "model/FileWords.h"
#include "runtime/Conversions.h"

namespace kivrel {
namespace {

constexpr std::string_view kCombinationKey = "stability-combination";
constexpr std::string_view kLeaningKey = "leaning-loads";

std::string Names(const std::vector<Combination>& combinations) {
    std::string names;
    for (const Combination& c : combinations)
        names += (names.empty() ? "" : ", ") + c.name;
    return names;
}

}  // namespace

// file_ only refers to the caller's string, which must outlive this object.
void StabilityKeys::Fail(int line, const std::string& reason) const {
    throw FrameFileError(file_, line, reason);
}

bool StabilityKeys::Read(int line, std::string_view key,
                         const std::vector<std::string_view>& values) {
    const auto once = [&](int& first) {
        if (first > 0)
            Fail(line, "'" + std::string(key) + "' given again (first on line " +
                           std::to_string(first) + ")");
        first = line;
    };
    if (key == kCombinationKey) {
        once(combinationLine_);
        if (values.size() != 1)
            Fail(line,
                 "stability-combination takes the name of one of the frame's combinations, "
                 "got " +
                     std::to_string(values.size()) + " values");
        combination_ = std::string(values[0]);
    } else if (key == kLeaningKey) {
        once(leaningLine_);
        // A key without values still records its line, so Build can report that it got 0.
        for (std::string_view word : values) {
            try {
                leaning_.push_back(StrToFloat(word, '.'));
            } catch (const ConvertError&) {
                Fail(line, "leaning-loads: '" + std::string(word) +
                               "' is not a valid floating point value");
            } catch (const FloatError& e) {
                Fail(line, "leaning-loads: '" + std::string(word) + "': " + e.what());
            }
        }
    } else {
        return false;
    }
    return true;
}

StabilityInput StabilityKeys::Build(int storeys,
                                    const std::vector<Combination>& combinations) const {
    StabilityInput stability;
    if (combinationLine_ > 0) {
        if (std::none_of(combinations.begin(), combinations.end(),
                         [&](const Combination& c) { return c.name == combination_; }))
            Fail(combinationLine_, "stability-combination: '" + combination_ +
                                       "' is none of the frame's combinations (" +
                                       Names(combinations) + ")");
        stability.Combination = combination_;
    }
    if (leaningLine_ > 0) {
        const std::size_t n = leaning_.size();
        if (n != static_cast<std::size_t>(storeys))
            Fail(leaningLine_,
                 "leaning-loads needs " +
                     (storeys == 1 ? std::string("1 value")
                                   : std::to_string(storeys) + " values (one a level)") +
                     ", got " + std::to_string(n) + (n == 1 ? " value" : " values"));
        // std::copy adds no room: LeaningLoads must hold at least `storeys` values, and those past
        // them keep their default.
        std::copy(leaning_.begin(), leaning_.end(), stability.LeaningLoads.begin());
    }
    return stability;
}

void AppendStabilityKeys(std::string& text, const StabilityInput& stability, int storeys) {
    if (stability.Combination)
        text += std::string(kCombinationKey) + ' ' + *stability.Combination + '\n';
    // Only the first `storeys` loads count. If one is not zero all of them are written, zeros too,
    // because Build wants exactly one value a level: 0, 5, 0 gives three values.
    const auto end = stability.LeaningLoads.begin() + storeys;
    if (std::all_of(stability.LeaningLoads.begin(), end, [](double v) { return v == 0.0; }))
        return;
    text += kLeaningKey;
    for (auto it = stability.LeaningLoads.begin(); it != end; ++it)
        text += ' ' + ShortestText(*it);
    text += '\n';
}

}  // namespace kivrel
