#include "frame/FrameFile.h"

#include "model/FileWords.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "gravity/GravityFile.h"
#include "loads/GeneratorKeys.h"
#include "loads/LoadTable.h"
#include "runtime/Conversions.h"
#include "runtime/FileBytes.h"

namespace kivrel {
namespace {

constexpr double kStartUpForce = 1000.0;
constexpr int kMinColumnLines = 2;
constexpr int kMinStoreys = 1;

enum Key {
    kColumns,
    kStoreys,
    kBays,
    kHeights,
    kForces,
    kColumnInertia,
    kBeamInertia,
    kColumnAreas,
    kUnits,
    kElasticModulus,
    kDriftLimit,
    kKeyCount
};
constexpr std::array<std::string_view, kKeyCount> kKeyNames = {
    "columns",      "storeys",      "bays",  "heights",         "forces",     "column-inertia",
    "beam-inertia", "column-areas", "units", "elastic-modulus", "drift-limit"};

// Stiffness ratios and areas divide and weigh; zero or less has no meaning.
bool IsPropertyKey(Key key) {
    return key == kColumnInertia || key == kBeamInertia || key == kColumnAreas;
}

std::optional<Key> KeyOf(std::string_view word) {
    for (int k = 0; k < kKeyCount; ++k)
        if (kKeyNames[static_cast<std::size_t>(k)] == word)
            return static_cast<Key>(k);
    return std::nullopt;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// One key as given: its line and its value words.
struct Entry {
    int line = 0;
    std::vector<std::string_view> words;
    std::vector<double> numbers;
};

class Parser {
public:
    explicit Parser(const std::string& fileName)
        : file_(fileName), generator_(fileName), gravity_(fileName) {}

    FrameInput Parse(std::string_view text) {
        // A byte-order mark from an editor on another system is not part of the first key.
        if (text.starts_with("\xEF\xBB\xBF"))
            text.remove_prefix(3);
        int lineNumber = 0;
        bool anyKey = false;
        while (!text.empty()) {
            const std::size_t end = text.find('\n');
            std::string_view line = text.substr(0, end);
            text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
            ++lineNumber;
            if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
                line = line.substr(0, hash);
            std::vector<std::string_view> words = FileWords(line);
            if (words.empty())
                continue;
            anyKey = true;
            ReadLine(lineNumber, words);
        }
        if (!anyKey)
            Fail(0, "no frame in the file: columns, storeys, bays and heights are required");
        for (Key key : {kColumns, kStoreys, kBays, kHeights})
            if (!entries_[key])
                Fail(0, "missing key " + QuotedWord(kKeyNames[key]));
        return Build();
    }

private:
    [[noreturn]] void Fail(int line, const std::string& reason) const {
        throw FrameFileError(file_, line, reason);
    }

    void ReadLine(int line, std::vector<std::string_view>& words) {
        const std::optional<Key> key = KeyOf(words.front());
        if (!key && (generator_.Read(line, words.front(), {words.begin() + 1, words.end()}) ||
                     gravity_.Read(line, words.front(), {words.begin() + 1, words.end()})))
            return;
        if (!key)
            Fail(line, "unknown key " + QuotedWord(words.front()));
        std::optional<Entry>& entry = entries_[*key];
        if (entry)
            Fail(line, QuotedWord(kKeyNames[*key]) + " given again (first on line " +
                           IntToStr(entry->line) + ")");
        words.erase(words.begin());
        entry = Entry{line, std::move(words), {}};
        if (IsPropertyKey(*key))
            ReadSectionUnit(*entry, *key);
        if (*key == kColumns)
            count_[kColumns] = ReadCount(*entry, kKeyNames[*key], kMinColumnLines);
        else if (*key == kStoreys)
            count_[kStoreys] = ReadCount(*entry, kKeyNames[*key], kMinStoreys);
        else if (*key == kUnits)
            ReadUnits(*entry);
        else if (*key == kElasticModulus)
            ReadModulus(*entry);
        else if (*key == kDriftLimit)
            ReadDriftLimit(*entry);
        else
            ReadNumbers(*entry, kKeyNames[*key], IsPropertyKey(*key));
    }

    void ReadUnits(const Entry& entry) {
        if (entry.words.size() != 2)
            Fail(entry.line, "units takes a force unit and a length unit (units kN m), got " +
                                 ValueCount(entry.words.size()));
        const auto force = units::ForceOf(entry.words[0]);
        if (!force)
            Fail(entry.line, "units: " + QuotedWord(entry.words[0]) +
                                 " is not a force unit; the force units are " +
                                 units::ForceWords());
        const auto length = units::LengthOf(entry.words[1]);
        if (!length)
            Fail(entry.line, "units: " + QuotedWord(entry.words[1]) +
                                 " is not a length unit; the length units are " +
                                 units::LengthWords());
        units_ = {*force, *length};
    }

    void ReadModulus(Entry& entry) {
        if (entry.words.size() != 2)
            Fail(entry.line, "elastic-modulus takes a value and its unit (" +
                                 units::ModulusWords() + "), got " +
                                 ValueCount(entry.words.size()));
        const auto unit = units::ModulusOf(entry.words[1]);
        if (!unit)
            Fail(entry.line, "elastic-modulus: " + QuotedWord(entry.words[1]) +
                                 " is not a unit of the elastic modulus; the units are " +
                                 units::ModulusWords());
        entry.words.pop_back();
        ReadNumbers(entry, "elastic-modulus", true);
        modulus_ = ElasticModulus{entry.numbers.front(), *unit};
    }

    void ReadDriftLimit(Entry& entry) {
        if (entry.words.size() != 1)
            Fail(entry.line, "drift-limit takes one number N, the limit being h/N, got " +
                                 ValueCount(entry.words.size()));
        ReadNumbers(entry, "drift-limit", true);
    }

    // A section key's values may end with their unit word (column-inertia
    // 8.356e-5 m4); without one they are relative.
    void ReadSectionUnit(Entry& entry, Key key) {
        if (entry.words.size() < 2)
            return;
        const std::string_view last = entry.words.back();
        if (!IsUnitWord(last))
            return;
        const bool area = key == kColumnAreas;
        const units::SectionUnit unit = area ? units::AreaOf(last) : units::InertiaOf(last);
        if (!unit.known || !unit.length) {
            std::string words;
            for (units::Length l : units::kLengths)
                words += (words.empty()            ? ""
                          : l == units::Length::in ? " or "
                                                   : ", ") +
                         (area ? units::AreaWord(l) : units::InertiaWord(l));
            Fail(entry.line, std::string(kKeyNames[key]) + ": " + QuotedWord(last) +
                                 " is not a unit of " + (area ? "area" : "second moment of area") +
                                 "; the units are " + words);
        }
        sectionUnits_[key] = unit.length;
        entry.words.pop_back();
    }

    // A word that starts like no number and ends in a power: a unit, or a
    // mistake in one ("cm3"); other words are numbers gone wrong.
    static bool IsUnitWord(std::string_view word) {
        const char c = word.front();
        return !(IsDigit(c) || c == '+' || c == '-' || c == '.') && IsDigit(word.back());
    }

    int ReadCount(const Entry& entry, std::string_view name, int low) const {
        if (entry.words.size() != 1)
            Fail(entry.line, std::string(name) + " takes one whole number, got " +
                                 ValueCount(entry.words.size()));
        const std::string_view word = entry.words.front();
        const bool negative = word.starts_with('-');
        std::string_view digits = word;
        if (negative || word.starts_with('+'))
            digits.remove_prefix(1);
        if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsDigit))
            Fail(entry.line, std::string(name) + " takes a whole number, not " + QuotedWord(word));
        long long value = 0;
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (negative || result.ec != std::errc() || value < low || value > MaxCount)
            Fail(entry.line, std::string(name) + " " + QuotedWord(word) + " is out of range " +
                                 IntToStr(low) + " to " + IntToStr(MaxCount));
        return static_cast<int>(value);
    }

    void ReadNumbers(Entry& entry, std::string_view name, bool positive) const {
        for (std::string_view word : entry.words) {
            try {
                entry.numbers.push_back(StrToFloat(word, '.'));
            } catch (const ConvertError&) {
                // The conversion's message holds the word as it stands, not as it can be shown.
                Fail(entry.line, std::string(name) + ": " + QuotedWord(word) +
                                     " is not a valid floating point value");
            } catch (const FloatError& e) {
                Fail(entry.line, std::string(name) + ": " + QuotedWord(word) + ": " + e.what());
            }
            if (positive && !(entry.numbers.back() > 0))
                Fail(entry.line, std::string(name) + ": " + QuotedWord(word) + " is not positive");
        }
    }

    static std::string ValueCount(std::size_t n) {
        if (n == 0)
            return "none";
        return IntToStr(static_cast<std::int64_t>(n)) + (n == 1 ? " value" : " values");
    }

    // The values of a list key for `count` entries: that many, or one for all.
    void FillList(Key key, int count, const char* what, Row& entries) const {
        const Entry& entry = *entries_[key];
        const std::size_t n = entry.numbers.size();
        if (n != 1 && n != static_cast<std::size_t>(count)) {
            const std::string need =
                count == 1 ? "1 value"
                           : IntToStr(count) + " values (one " + what + ") or one for all";
            Fail(entry.line,
                 std::string(kKeyNames[key]) + " needs " + need + ", got " + ValueCount(n));
        }
        for (int k = 0; k < count; ++k)
            entries[static_cast<std::size_t>(k)] =
                entry.numbers[n == 1 ? 0 : static_cast<std::size_t>(k)];
    }

    FrameInput Build() const {
        FrameInput input;
        FrameModel& frame = input.frame;
        frame.CountX = count_[kColumns];
        frame.CountY = count_[kStoreys];
        FillList(kBays, frame.CountX - 1, "a bay", frame.SpaceX);
        FillList(kHeights, frame.CountY, "a storey", frame.SpaceY);
        frame.ForceX.fill(kStartUpForce);
        if (entries_[kForces])
            FillList(kForces, frame.CountY, "a level", frame.ForceX);
        MemberProperties& properties = input.properties;
        if (entries_[kColumnInertia])
            FillList(kColumnInertia, frame.CountY, "a storey", properties.ColumnInertia);
        if (entries_[kBeamInertia])
            FillList(kBeamInertia, frame.CountY, "a level", properties.BeamInertia);
        if (entries_[kColumnAreas])
            FillList(kColumnAreas, frame.CountX, "a column line", properties.ColumnArea);
        if (entries_[kDriftLimit])
            properties.DriftLimit = entries_[kDriftLimit]->numbers.front();
        input.units = units_;
        BuildSections(properties);
        input.loads = generator_.Build(frame);
        if (input.loads && !entries_[kForces]) {
            const std::vector<double> forces = loads::GenerateLoads(*input.loads, frame).forces;
            std::copy(forces.begin(), forces.end(), frame.ForceX.begin());
        }
        input.gravity = gravity_.Build(frame.CountY);
        return input;
    }

    // Inertias both relative or both in one unit; absolute inertias need the
    // modulus, absolute areas absolute inertias.
    void BuildSections(MemberProperties& properties) const {
        const auto& column = sectionUnits_[kColumnInertia];
        const auto& beam = sectionUnits_[kBeamInertia];
        const auto& area = sectionUnits_[kColumnAreas];
        const auto lineOf = [&](Key key) { return entries_[key] ? entries_[key]->line : 0; };
        if (column.has_value() != beam.has_value()) {
            const Key absolute = column ? kColumnInertia : kBeamInertia;
            const Key relative = column ? kBeamInertia : kColumnInertia;
            const std::string unit = units::InertiaWord(column ? column : beam);
            if (!entries_[relative])
                Fail(lineOf(absolute), std::string(kKeyNames[absolute]) + " is in " + unit +
                                           ", so " + std::string(kKeyNames[relative]) +
                                           " must be given in units too");
            Fail(lineOf(relative), std::string(kKeyNames[relative]) + " is relative but " +
                                       std::string(kKeyNames[absolute]) + " is in " + unit +
                                       ": the inertias are both relative or both in units");
        }
        if (column && beam && *column != *beam)
            Fail(lineOf(kBeamInertia), "beam-inertia is in " + units::InertiaWord(beam) +
                                           " but column-inertia in " + units::InertiaWord(column) +
                                           ": give both inertias in one unit");
        if (column && !modulus_)
            Fail(lineOf(kColumnInertia),
                 "column-inertia and beam-inertia in units need elastic-modulus");
        if (area && !column)
            Fail(lineOf(kColumnAreas),
                 "column-areas in " + units::AreaWord(area) +
                     " need the inertias in units too: an axial stiffness EA beside relative "
                     "bending stiffnesses means nothing");
        properties.InertiaUnit = column;
        properties.AreaUnit = area;
        properties.Modulus = modulus_;
    }

    const std::string& file_;
    std::array<std::optional<Entry>, kKeyCount> entries_;
    std::array<int, kKeyCount> count_{};
    loads::GeneratorKeys generator_;
    std::array<std::optional<units::Length>, kKeyCount> sectionUnits_{};
    units::FrameUnits units_;
    std::optional<ElasticModulus> modulus_;
    GravityKeys gravity_;
};

}  // namespace

FrameInput ParseFrameFile(std::string_view text, const std::string& fileName) {
    return Parser(fileName).Parse(text);
}

namespace {

// A frame file is a few hundred bytes; anything far larger is some other file.
constexpr std::size_t kMaxFrameFileBytes = std::size_t{1} << 20;

void AppendList(std::string& text, Key key, const Row& values, int count) {
    text += kKeyNames[key];
    for (int k = 0; k < count; ++k) {
        text += ' ';
        text += ShortestText(values[static_cast<std::size_t>(k)]);
    }
    text += '\n';
}

// A relative property key is written only when it says more than its
// default; an absolute one always, with its unit word.
void AppendProperty(std::string& text, Key key, const Row& values, int count,
                    const std::string& unitWord) {
    const auto end = values.begin() + count;
    if (unitWord.empty() && std::all_of(values.begin(), end, [](double v) { return v == 1.0; }))
        return;
    AppendList(text, key, values, count);
    if (!unitWord.empty()) {
        text.pop_back();
        text += ' ' + unitWord + '\n';
    }
}

}  // namespace

FrameInput ReadFrameFile(const std::string& path, const std::string& shownName) {
    std::string text;
    try {
        text = ReadFileBytes(path, kMaxFrameFileBytes);
    } catch (const FileError& e) {
        throw FrameFileError(shownName, 0, e.what());
    }
    return ParseFrameFile(text, shownName);
}

std::string FrameFileText(const FrameInput& input) {
    const FrameModel& frame = input.frame;
    const MemberProperties& properties = input.properties;
    CheckColumnLines(frame.CountX);
    CheckStoreys(frame.CountY);
    std::string text = "# KIVREL " KIVREL_VERSION " frame file\n";
    if (!input.units.IsDefault())
        text += std::string(kKeyNames[kUnits]) + ' ' + std::string(units::Word(input.units.force)) +
                ' ' + std::string(units::Word(input.units.length)) + '\n';
    text += std::string(kKeyNames[kColumns]) + ' ' + IntToStr(frame.CountX) + '\n';
    text += std::string(kKeyNames[kStoreys]) + ' ' + IntToStr(frame.CountY) + '\n';
    AppendList(text, kBays, frame.SpaceX, frame.CountX - 1);
    AppendList(text, kHeights, frame.SpaceY, frame.CountY);
    AppendList(text, kForces, frame.ForceX, frame.CountY);
    const std::string inertia =
        properties.InertiaUnit ? units::InertiaWord(properties.InertiaUnit) : std::string();
    const std::string area =
        properties.AreaUnit ? units::AreaWord(properties.AreaUnit) : std::string();
    AppendProperty(text, kColumnInertia, properties.ColumnInertia, frame.CountY, inertia);
    AppendProperty(text, kBeamInertia, properties.BeamInertia, frame.CountY, inertia);
    AppendProperty(text, kColumnAreas, properties.ColumnArea, frame.CountX, area);
    if (properties.Modulus)
        text += std::string(kKeyNames[kElasticModulus]) + ' ' +
                ShortestText(properties.Modulus->value) + ' ' +
                std::string(units::Word(properties.Modulus->unit)) + '\n';
    if (properties.DriftLimit != MemberProperties().DriftLimit)
        text +=
            std::string(kKeyNames[kDriftLimit]) + ' ' + ShortestText(properties.DriftLimit) + '\n';
    if (input.loads)
        loads::AppendGeneratorKeys(text, *input.loads, frame.CountY);
    AppendGravityKeys(text, input.gravity, frame.CountY);
    return text;
}

void StoreFrameInput(FrameModel& frame, FrameInput& described, const FrameInput& input,
                     std::string_view spaceX, std::string_view spaceY, char decimalSeparator) {
    const FrameModel& file = input.frame;
    ApplyDirX(frame, file.CountX, spaceX, decimalSeparator);
    ApplyDirY(frame, file.CountY, spaceY, decimalSeparator);
    std::copy_n(file.SpaceX.begin(), file.CountX - 1, frame.SpaceX.begin());
    std::copy_n(file.SpaceY.begin(), file.CountY, frame.SpaceY.begin());
    std::copy_n(file.ForceX.begin(), file.CountY, frame.ForceX.begin());
    const FrameModel kept = described.frame;
    described = input;
    described.frame = kept;
}

std::string SpacingText(double value, char decimalSeparator) {
    std::string text = FloatToStr(value, decimalSeparator);
    try {
        StrToFloat(text, decimalSeparator);
        return text;
    } catch (const FloatError&) {
        // Within half a unit of the 15th digit of the largest double.
        text = ShortestText(value);
        std::replace(text.begin(), text.end(), '.', decimalSeparator);
        return text;
    }
}

}  // namespace kivrel
