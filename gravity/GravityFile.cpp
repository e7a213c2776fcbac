/*
 * Reads and writes the dead-load, live-load and combination lines of a frame file. Reading has two
 * stages: the line readers collect values and line numbers, and Build, which is told the number of
 * storeys, checks the counts and fills the rows. The writers leave out whatever Build would supply
 * by default. GravityFileKeys ties these functions to the file's key table.
 */
#include "gravity/GravityFile.h"

#include <algorithm>
#include <cstddef>

#include "model/FileWords.h"
#include "runtime/Conversions.h"

namespace kivrel {
namespace {

constexpr std::string_view kDead = "dead-load";
constexpr std::string_view kLive = "live-load";
constexpr std::string_view kCombination = "combination";

}  // namespace

// file_ is a reference to the string given to the constructor, so that string must outlive this
// object.
void GravityKeys::Fail(int line, const std::string& reason) const {
    throw FrameFileError(file_, line, reason);
}

// Values are appended to the list, which relies on each load key being read once; only the
// combination key is marked as repeating. How many values fit is left to Build, since the storey
// count is not known here.
void GravityKeys::ReadLoad(Load& load, const KeyLine& kl) {
    const int line = kl.line;
    const std::string_view key = kl.key;
    if (kl.values.empty())
        Fail(line, std::string(key) + " needs a load a level or one for all, got none");
    // A line number other than 0 also marks the key as given, which Build tests.
    load.line = line;
    for (std::string_view word : kl.values) {
        try {
            load.values.push_back(StrToFloat(word, '.'));
        } catch (const ConvertError&) {
            Fail(line, std::string(key) + ": " + QuotedWord(word) +
                           " is not a valid floating point value");
        } catch (const FloatError& e) {
            Fail(line, std::string(key) + ": " + QuotedWord(word) + ": " + e.what());
        }
    }
}

// The name is checked against the combinations read so far, so a repeated name is reported at its
// second line. The combination joins the list only after its name and all three factors have
// passed.
void GravityKeys::ReadCombination(const KeyLine& kl) {
    const int line = kl.line;
    const std::vector<std::string_view>& values = kl.values;
    if (values.size() != 4)
        Fail(line,
             "combination takes a name and the factors of D, L and W "
             "(combination 1.2D+1.6L 1.2 1.6 0), got " +
                 std::to_string(values.size()) + " values");
    Combination c;
    c.name = std::string(values[0]);
    if (const std::string fault = CombinationNameFault(c.name, combinations_); !fault.empty())
        Fail(line, "combination: " + fault);
    // The order D, L, W must match the order on the line: "1.2D+1.6L 1.2 1.6 0" sets dead to 1.2,
    // live to 1.6 and wind to 0.
    double* factors[] = {&c.dead, &c.live, &c.wind};
    for (std::size_t k = 0; k < 3; ++k) {
        try {
            *factors[k] = StrToFloat(values[k + 1], '.');
        } catch (const Error&) {
            Fail(line, "combination " + ShownWord(c.name) + ": the factor " +
                           QuotedWord(values[k + 1]) + " is not a number");
        }
    }
    combinations_.push_back(std::move(c));
}

// `storeys` must not exceed the length of a Row. Entries past it stay 0.
GravityInput GravityKeys::Build(int storeys) const {
    GravityInput gravity;
    const auto fill = [&](const Load& load, std::string_view key, Row& row) {
        if (load.line == 0)
            return;
        const std::size_t n = load.values.size();
        // One value serves every level: with 3 storeys, "24" fills 24, 24, 24 and three values are
        // taken as they stand, while two are refused with the line number of the key.
        if (n != 1 && n != static_cast<std::size_t>(storeys))
            Fail(load.line, std::string(key) + " needs " +
                                (storeys == 1 ? std::string("1 value")
                                              : std::to_string(storeys) +
                                                    " values (one a level) or one for all") +
                                ", got " + std::to_string(n) + (n == 1 ? " value" : " values"));
        for (std::size_t s = 0; s < static_cast<std::size_t>(storeys); ++s)
            row[s] = load.values[n == 1 ? 0 : s];
    };
    fill(dead_, kDead, gravity.DeadLoad);
    fill(live_, kLive, gravity.LiveLoad);
    // GravityInput starts with the default list, so a file without combination lines keeps it, and
    // a single such line replaces the whole list.
    if (!combinations_.empty())
        gravity.Combinations = combinations_;
    return gravity;
}

namespace {

// Only the first `storeys` entries are looked at. If they are all zero nothing is written, because
// a missing key reads back as zeros; if one is not, every level is written, zeros included.
void AppendLoad(std::string& text, std::string_view key, const Row& row, int storeys) {
    const auto end = row.begin() + storeys;
    if (std::all_of(row.begin(), end, [](double v) { return v == 0.0; }))
        return;
    text += key;
    for (auto it = row.begin(); it != end; ++it)
        text += ' ' + ShortestText(*it);
    text += '\n';
}

void WriteDead(std::string& text, const GravityInput& gravity, const FrameStructure& structure) {
    AppendLoad(text, kDead, gravity.DeadLoad, structure.frame.CountY);
}

void WriteLive(std::string& text, const GravityInput& gravity, const FrameStructure& structure) {
    AppendLoad(text, kLive, gravity.LiveLoad, structure.frame.CountY);
}

// The lists are compared exactly, order included. A list that differs in one factor is written in
// full, since combination lines replace the defaults and do not add to them.
void WriteCombinations(std::string& text, const GravityInput& gravity, const FrameStructure&) {
    if (gravity.Combinations == DefaultCombinations())
        return;
    for (const Combination& c : gravity.Combinations)
        text += std::string(kCombination) + ' ' + c.name + ' ' + ShortestText(c.dead) + ' ' +
                ShortestText(c.live) + ' ' + ShortestText(c.wind) + '\n';
}

}  // namespace

FileKeys<GravityKeys, GravityInput> GravityFileKeys() {
    using Key = FileKey<GravityKeys, GravityInput>;
    // The combination key alone is marked with `repeats`, as each of its lines holds one
    // combination.
    return {.keys = {Key{.name = kDead,
                         .place = 400,
                         .read = [](GravityKeys& r, const KeyLine& l) { r.ReadDead(l); },
                         .write = WriteDead},
                     Key{.name = kLive,
                         .place = 410,
                         .read = [](GravityKeys& r, const KeyLine& l) { r.ReadLive(l); },
                         .write = WriteLive},
                     Key{.name = kCombination,
                         .place = 420,
                         .read = [](GravityKeys& r, const KeyLine& l) { r.ReadCombination(l); },
                         .write = WriteCombinations,
                         .repeats = true}},
            .build = [](const GravityKeys& reading, GravityInput& part, FrameStructure& structure) {
                // The storey count is taken from the structure, so CountY must be set by the time
                // this runs.
                part = reading.Build(structure.frame.CountY);
            }};
}

}  // namespace kivrel
