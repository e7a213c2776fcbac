#include "loads/GeneratorKeys.h"

#include <cstddef>

#include "loads/LoadTable.h"
#include "model/FileWords.h"
#include "runtime/Conversions.h"

namespace kivrel::loads {
namespace {

using Key = GeneratorKeys::Key;

constexpr std::array<std::string_view, GeneratorKeys::kKeyCount> kNames = {
    "load-generator",   "seismic-weights", "seismic-base-shear", "seismic-coefficient",
    "seismic-exponent", "seismic-period",  "seismic-top-force",  "frame-share",
    "wind-pressure",    "wind-profile",    "tributary-width",    "parapet-height"};

std::optional<Key> KeyOf(std::string_view word) {
    for (std::size_t k = 0; k < kNames.size(); ++k)
        if (kNames[k] == word)
            return static_cast<Key>(k);
    return std::nullopt;
}

bool IsWindKey(Key key) {
    return key == GeneratorKeys::kPressure || key == GeneratorKeys::kProfile ||
           key == GeneratorKeys::kTributary || key == GeneratorKeys::kParapet;
}

std::string_view KindWord(Kind kind) {
    return kind == Kind::Seismic ? "seismic" : "wind";
}

std::string Name(Key key) {
    return std::string(kNames[static_cast<std::size_t>(key)]);
}

std::string ValueCount(std::size_t n) {
    if (n == 0)
        return "none";
    return IntToStr(static_cast<std::int64_t>(n)) + (n == 1 ? " value" : " values");
}

}  // namespace

void GeneratorKeys::Fail(int line, const std::string& reason) const {
    throw FrameFileError(file_, line, reason);
}

bool GeneratorKeys::Read(int line, std::string_view word,
                         const std::vector<std::string_view>& values) {
    const std::optional<Key> key = KeyOf(word);
    if (!key)
        return false;
    std::optional<Entry>& entry = entries_[*key];
    if (entry)
        Fail(line,
             QuotedWord(Name(*key)) + " given again (first on line " + IntToStr(entry->line) + ")");
    entry = Entry{.line = line, .numbers = {}, .word = {}};
    if (*key == kGenerator || *key == kTopForce) {
        const bool generator = *key == kGenerator;
        const std::string_view first = generator ? "seismic" : "yes";
        const std::string_view second = generator ? "wind" : "no";
        if (values.size() != 1 || (values[0] != first && values[0] != second))
            Fail(line,
                 Name(*key) + " takes " + std::string(first) + " or " + std::string(second) +
                     ", not " +
                     (values.size() == 1 ? QuotedWord(values[0]) : ValueCount(values.size())));
        entry->word = std::string(values[0]);
        return true;
    }
    for (std::string_view value : values) {
        try {
            entry->numbers.push_back(StrToFloat(value, '.'));
        } catch (const ConvertError&) {
            Fail(line,
                 Name(*key) + ": " + QuotedWord(value) + " is not a valid floating point value");
        } catch (const FloatError& e) {
            Fail(line, Name(*key) + ": " + QuotedWord(value) + ": " + e.what());
        }
    }
    const std::size_t n = entry->numbers.size();
    if (*key == kProfile) {
        if (n == 0 || n % 2 != 0)
            Fail(line, "wind-profile takes pairs of height and pressure, got " + ValueCount(n));
    } else if (*key != kWeights && n != 1) {
        Fail(line, Name(*key) + " takes one value, got " + ValueCount(n));
    }
    return true;
}

std::optional<double> GeneratorKeys::Single(Key key) const {
    const std::optional<Entry>& entry = entries_[key];
    if (!entry)
        return std::nullopt;
    return entry->numbers.front();
}

int GeneratorKeys::LineOf(Field field) const {
    Key key = kGenerator;
    switch (field) {
        case Field::Weights:
            key = kWeights;
            break;
        case Field::BaseShear:
            key = entries_[kBaseShear] ? kBaseShear : kCoefficient;
            break;
        case Field::Coefficient:
            key = kCoefficient;
            break;
        case Field::Exponent:
            key = kExponent;
            break;
        case Field::Period:
            key = kPeriod;
            break;
        case Field::TopForce:
            key = kTopForce;
            break;
        case Field::Share:
            key = kShare;
            break;
        case Field::Pressure:
            key = kPressure;
            break;
        case Field::Profile:
            key = kProfile;
            break;
        case Field::Tributary:
            key = kTributary;
            break;
        case Field::Parapet:
            key = kParapet;
            break;
        case Field::Heights:
            return 0;
    }
    return entries_[key] ? entries_[key]->line : 0;
}

std::optional<LoadGenerator> GeneratorKeys::Build(const FrameModel& frame) const {
    const std::optional<Entry>& named = entries_[kGenerator];
    for (std::size_t k = 1; k < entries_.size(); ++k) {
        const auto key = static_cast<Key>(k);
        if (!entries_[k])
            continue;
        const Kind belongs = IsWindKey(key) ? Kind::Wind : Kind::Seismic;
        if (!named)
            Fail(entries_[k]->line,
                 Name(key) + " needs load-generator " + std::string(KindWord(belongs)));
        if (KindWord(belongs) != named->word)
            Fail(entries_[k]->line, Name(key) + " belongs to the " +
                                        std::string(KindWord(belongs)) +
                                        " generator, and load-generator is " + named->word);
    }
    if (!named)
        return std::nullopt;

    LoadGenerator generator;
    generator.kind = named->word == "wind" ? Kind::Wind : Kind::Seismic;
    if (generator.kind == Kind::Seismic) {
        SeismicLoads& s = generator.seismic;
        if (const std::optional<Entry>& w = entries_[kWeights]) {
            const std::size_t n = w->numbers.size();
            const auto levels = static_cast<std::size_t>(frame.CountY);
            if (n != 1 && n != levels)
                Fail(w->line, "seismic-weights needs " +
                                  (levels == 1 ? std::string("1 value")
                                               : IntToStr(frame.CountY) +
                                                     " values (one a level) or one for all") +
                                  ", got " + ValueCount(n));
            for (std::size_t i = 0; i < levels; ++i)
                s.weights[i] = w->numbers[n == 1 ? 0 : i];
        }
        s.baseShear = Single(kBaseShear);
        s.coefficient = Single(kCoefficient);
        s.exponent = Single(kExponent);
        s.period = Single(kPeriod);
        s.topForce = entries_[kTopForce] && entries_[kTopForce]->word == "yes";
        s.share = Single(kShare).value_or(1.0);
    } else {
        WindLoads& w = generator.wind;
        w.pressure = Single(kPressure);
        if (const std::optional<Entry>& p = entries_[kProfile])
            for (std::size_t i = 0; i + 1 < p->numbers.size(); i += 2)
                w.profile.push_back({.height = p->numbers[i], .pressure = p->numbers[i + 1]});
        w.tributary = Single(kTributary);
        w.parapet = Single(kParapet).value_or(0.0);
    }
    try {
        GenerateLoads(generator, frame);
    } catch (const LoadsError& e) {
        Fail(LineOf(e.Where()), e.what());
    } catch (const FloatError& e) {
        Fail(entries_[kGenerator]->line, std::string("the loads: ") + e.what());
    }
    return generator;
}

namespace {

void AppendKey(std::string& text, Key key, const std::vector<double>& values) {
    text += Name(key);
    for (double v : values)
        text += ' ' + ShortestText(v);
    text += '\n';
}

void AppendOptional(std::string& text, Key key, const std::optional<double>& value) {
    if (value)
        AppendKey(text, key, {*value});
}

}  // namespace

void AppendGeneratorKeys(std::string& text, const LoadGenerator& generator, int levels) {
    CheckStoreys(levels);
    text += Name(GeneratorKeys::kGenerator) + ' ' + std::string(KindWord(generator.kind)) + '\n';
    if (generator.kind == Kind::Seismic) {
        const SeismicLoads& s = generator.seismic;
        AppendKey(text, GeneratorKeys::kWeights,
                  std::vector<double>(s.weights.begin(), s.weights.begin() + levels));
        AppendOptional(text, GeneratorKeys::kBaseShear, s.baseShear);
        AppendOptional(text, GeneratorKeys::kCoefficient, s.coefficient);
        AppendOptional(text, GeneratorKeys::kExponent, s.exponent);
        AppendOptional(text, GeneratorKeys::kPeriod, s.period);
        text += Name(GeneratorKeys::kTopForce) + (s.topForce ? " yes\n" : " no\n");
        AppendKey(text, GeneratorKeys::kShare, {s.share});
        return;
    }
    const WindLoads& w = generator.wind;
    AppendOptional(text, GeneratorKeys::kPressure, w.pressure);
    if (!w.profile.empty()) {
        std::vector<double> values;
        for (const PressurePoint& p : w.profile) {
            values.push_back(p.height);
            values.push_back(p.pressure);
        }
        AppendKey(text, GeneratorKeys::kProfile, values);
    }
    AppendOptional(text, GeneratorKeys::kTributary, w.tributary);
    AppendKey(text, GeneratorKeys::kParapet, {w.parapet});
}

}  // namespace kivrel::loads
