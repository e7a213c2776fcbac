/*
 * Reads the load generator's keys into one entry each, turns the entries into a LoadGenerator once
 * the frame is known, and writes a generator back as key lines. Read checks only the form and,
 * where it can, the number of the values; Build needs all keys read first, checks that they suit
 * the chosen kind and has GenerateLoads try the result. Entries keep their line numbers so that
 * these late errors still point into the file. GeneratorFileKeys joins reading, writing and
 * building in one table.
 */
#include "loads/GeneratorKeys.h"

#include <cstddef>

#include "loads/LoadTable.h"
#include "runtime/Conversions.h"

namespace kivrel::loads {
namespace {

using Key = GeneratorKeys::Key;

// Indexed by Key, so the order must follow the enum; a key inserted in one place only would shift
// the names after it.
constexpr std::array<std::string_view, GeneratorKeys::kKeyCount> kNames = {
    "load-generator",   "seismic-weights", "seismic-base-shear", "seismic-coefficient",
    "seismic-exponent", "seismic-period",  "seismic-top-force",  "frame-share",
    "wind-pressure",    "wind-profile",    "tributary-width",    "parapet-height"};

// Any other key counts as seismic, even kGenerator, which is why Build leaves that one out of its
// loop.
bool IsWindKey(Key key) {
    return key == GeneratorKeys::kPressure || key == GeneratorKeys::kProfile ||
           key == GeneratorKeys::kTributary || key == GeneratorKeys::kParapet;
}

// The same words Read accepts after load-generator, which lets Build compare them with the stored
// word and lets a written file be read back.
std::string_view KindWord(Kind kind) {
    return kind == Kind::Seismic ? "seismic" : "wind";
}

std::string Name(Key key) {
    return std::string(kNames[static_cast<std::size_t>(key)]);
}

}  // namespace

void GeneratorKeys::Fail(int line, const std::string& reason) const {
    throw FrameFileError(file_, line, reason);
}

// Runs for one key line at a time, in whatever order the file has them, so nothing here may depend
// on another key or on the frame. A second call for the same key replaces the first entry.
void GeneratorKeys::Read(Key key, const KeyLine& kl) {
    const int line = kl.line;
    const std::vector<std::string_view>& values = kl.values;
    std::optional<Entry>& entry = entries_[key];
    entry = Entry{.line = line, .numbers = {}, .word = {}};
    if (key == kGenerator || key == kTopForce) {
        const bool generator = key == kGenerator;
        const std::string_view first = generator ? "seismic" : "yes";
        const std::string_view second = generator ? "wind" : "no";
        if (values.size() != 1 || (values[0] != first && values[0] != second))
            Fail(line,
                 Name(key) + " takes " + std::string(first) + " or " + std::string(second) +
                     ", not " +
                     (values.size() == 1 ? QuotedWord(values[0]) : ValueCount(values.size())));
        entry->word = std::string(values[0]);
        return;
    }
    // The period the modes give, resolved once the frame is read.
    if (key == kPeriod && values.size() == 1 && values[0] == "structure") {
        // The numbers stay empty in this case, so Single must not be called for the period until
        // StructurePeriodLine has been asked.
        entry->word = "structure";
        return;
    }
    // The decimal separator is fixed to a point, whatever separator the results are printed with.
    for (std::string_view value : values) {
        try {
            entry->numbers.push_back(StrToFloat(value, '.'));
        } catch (const ConvertError&) {
            Fail(line,
                 Name(key) + ": " + QuotedWord(value) + " is not a valid floating point value");
        } catch (const FloatError& e) {
            Fail(line, Name(key) + ": " + QuotedWord(value) + ": " + e.what());
        }
    }
    // Four profile values make two points, three are refused. The number of weights is left to
    // Build, because it depends on the frame's levels.
    const std::size_t n = entry->numbers.size();
    if (key == kProfile) {
        if (n == 0 || n % 2 != 0)
            Fail(line, "wind-profile takes pairs of height and pressure, got " + ValueCount(n));
    } else if (key != kWeights && n != 1) {
        Fail(line, Name(key) + " takes one value, got " + ValueCount(n));
    }
}

// An absent key gives no value, but a present one must hold a number, since front() of an empty
// vector is undefined. Read sees to that for the keys taking one value, except for a period given
// as a word.
std::optional<double> GeneratorKeys::Single(Key key) const {
    const std::optional<Entry>& entry = entries_[key];
    if (!entry)
        return std::nullopt;
    return entry->numbers.front();
}

// Callers take 0 as "not asked for", so a real line number has to be above 0.
int GeneratorKeys::StructurePeriodLine() const {
    const std::optional<Entry>& entry = entries_[kPeriod];
    return entry && entry->word == "structure" ? entry->line : 0;
}

// Leads an error about a field of the generator back to the line that set it. The result is 0 when
// there is no such line: the heights come from the frame, and a required key may be absent.
int GeneratorKeys::LineOf(Field field) const {
    Key key = kGenerator;
    switch (field) {
        case Field::Weights:
            key = kWeights;
            break;
        case Field::BaseShear:
            // The base shear may be given directly or through the coefficient, so without the
            // first key the error goes to the second one's line.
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
    // Starts at 1 to pass over kGenerator, the enum's first key. With several misplaced keys the
    // first in enum order is reported, not the first in the file.
    for (std::size_t k = 1; k < entries_.size(); ++k) {
        const auto key = static_cast<Key>(k);
        if (!entries_[k])
            continue;
        const Kind belongs = IsWindKey(key) ? Kind::Wind : Kind::Seismic;
        if (!named)
            Fail(entries_[k]->line,
                 Name(key) + " needs load-generator " + std::string(KindWord(belongs)));
        // For example, wind-pressure under load-generator seismic fails here, on the line of
        // wind-pressure.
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
            // A single weight is repeated for each level: 450 on three levels gives 450, 450, 450,
            // while two values for three levels were refused above.
            for (std::size_t i = 0; i < levels; ++i)
                s.weights[i] = w->numbers[n == 1 ? 0 : i];
        }
        s.baseShear = Single(kBaseShear);
        s.coefficient = Single(kCoefficient);
        s.exponent = Single(kExponent);
        // Must be settled before the period is read, because the entry of "structure" has no
        // number for Single to return.
        s.periodFromStructure = StructurePeriodLine() > 0;
        if (!s.periodFromStructure)
            s.period = Single(kPeriod);
        s.topForce = entries_[kTopForce] && entries_[kTopForce]->word == "yes";
        s.share = Single(kShare).value_or(1.0);
    } else {
        WindLoads& w = generator.wind;
        w.pressure = Single(kPressure);
        // Values alternate height and pressure: 3 0.5 9 0.8 becomes the points (3, 0.5) and (9,
        // 0.8).
        if (const std::optional<Entry>& p = entries_[kProfile])
            for (std::size_t i = 0; i + 1 < p->numbers.size(); i += 2)
                w.profile.push_back({.height = p->numbers[i], .pressure = p->numbers[i + 1]});
        w.tributary = Single(kTributary);
        w.parapet = Single(kParapet).value_or(0.0);
    }
    // A trial run whose loads are thrown away; it is made for its errors, so that a generator that
    // cannot give loads is refused while the file is read. The period of 1.0 goes into a copy and
    // does not reach the generator returned.
    try {
        // Any period stands in for the structure's to check the rest.
        LoadGenerator checked = generator;
        if (checked.seismic.periodFromStructure)
            checked.seismic.period = 1.0;
        GenerateLoads(checked, frame);
    } catch (const LoadsError& e) {
        Fail(LineOf(e.Where()), e.what());
    } catch (const FloatError& e) {
        // An arithmetic error names no field, so it is put on the load-generator line, which
        // exists by this point.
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

// A missing value writes no line, so it is read back as missing rather than as 0.
void AppendOptional(std::string& text, Key key, const std::optional<double>& value) {
    if (value)
        AppendKey(text, key, {*value});
}

using Part = std::optional<LoadGenerator>;

// Null for no generator as well as for the other kind. The writers below rely on this to add
// nothing when their key does not apply.
const SeismicLoads* SeismicOf(const Part& part) {
    return part && part->kind == Kind::Seismic ? &part->seismic : nullptr;
}

const WindLoads* WindOf(const Part& part) {
    return part && part->kind == Kind::Wind ? &part->wind : nullptr;
}

void WriteGenerator(std::string& text, const Part& part, const FrameStructure&) {
    if (part)
        text += Name(GeneratorKeys::kGenerator) + ' ' + std::string(KindWord(part->kind)) + '\n';
}

void WriteWeights(std::string& text, const Part& part, const FrameStructure& structure) {
    // Writes one weight a level even if the file gave one for all: 450 on three levels comes back
    // as 450 450 450, which Build reads to the same weights.
    if (const SeismicLoads* s = SeismicOf(part))
        AppendKey(
            text, GeneratorKeys::kWeights,
            std::vector<double>(s->weights.begin(), s->weights.begin() + structure.frame.CountY));
}

// The seismic and wind keys that hold one optional value.
template <Key K, std::optional<double> SeismicLoads::*Field>
void WriteSeismic(std::string& text, const Part& part, const FrameStructure&) {
    if (const SeismicLoads* s = SeismicOf(part))
        AppendOptional(text, K, s->*Field);
}

// Field is the pointer to the member to write and hides the type of the same name inside this
// template.
template <Key K, std::optional<double> WindLoads::*Field>
void WriteWind(std::string& text, const Part& part, const FrameStructure&) {
    if (const WindLoads* w = WindOf(part))
        AppendOptional(text, K, w->*Field);
}

void WritePeriod(std::string& text, const Part& part, const FrameStructure&) {
    const SeismicLoads* s = SeismicOf(part);
    // The flag goes before the number: even if a period is stored, the word is written, so the
    // file keeps asking for the structure's own.
    if (s && s->periodFromStructure)
        text += Name(GeneratorKeys::kPeriod) + " structure\n";
    else if (s)
        AppendOptional(text, GeneratorKeys::kPeriod, s->period);
}

void WriteTopForce(std::string& text, const Part& part, const FrameStructure&) {
    // Written for "no" too, although leaving the key out would read back the same.
    if (const SeismicLoads* s = SeismicOf(part))
        text += Name(GeneratorKeys::kTopForce) + (s->topForce ? " yes\n" : " no\n");
}

void WriteShare(std::string& text, const Part& part, const FrameStructure&) {
    if (const SeismicLoads* s = SeismicOf(part))
        AppendKey(text, GeneratorKeys::kShare, {s->share});
}

void WriteProfile(std::string& text, const Part& part, const FrameStructure&) {
    const WindLoads* w = WindOf(part);
    // An empty profile must leave out the whole line, since Read refuses the key without values.
    if (!w || w->profile.empty())
        return;
    std::vector<double> values;
    for (const PressurePoint& p : w->profile) {
        values.push_back(p.height);
        values.push_back(p.pressure);
    }
    AppendKey(text, GeneratorKeys::kProfile, values);
}

void WriteParapet(std::string& text, const Part& part, const FrameStructure&) {
    if (const WindLoads* w = WindOf(part))
        AppendKey(text, GeneratorKeys::kParapet, {w->parapet});
}

template <Key K>
FileKey<GeneratorKeys, Part> Row(int place,
                                 void (*write)(std::string&, const Part&, const FrameStructure&)) {
    return KeyReadAs<K, GeneratorKeys>(kNames[K], place, write);
}

}  // namespace

FileKeys<GeneratorKeys, std::optional<LoadGenerator>> GeneratorFileKeys() {
    using G = GeneratorKeys;
    // The places rise in the enum's order, load-generator having the lowest. Each writer has to be
    // paired with its own key here, as the Key in Row and the one in the writer are given
    // separately.
    return {.keys = {Row<G::kGenerator>(200, WriteGenerator), Row<G::kWeights>(210, WriteWeights),
                     Row<G::kBaseShear>(220, WriteSeismic<G::kBaseShear, &SeismicLoads::baseShear>),
                     Row<G::kCoefficient>(
                         230, WriteSeismic<G::kCoefficient, &SeismicLoads::coefficient>),
                     Row<G::kExponent>(240, WriteSeismic<G::kExponent, &SeismicLoads::exponent>),
                     Row<G::kPeriod>(250, WritePeriod), Row<G::kTopForce>(260, WriteTopForce),
                     Row<G::kShare>(270, WriteShare),
                     Row<G::kPressure>(280, WriteWind<G::kPressure, &WindLoads::pressure>),
                     Row<G::kProfile>(290, WriteProfile),
                     Row<G::kTributary>(300, WriteWind<G::kTributary, &WindLoads::tributary>),
                     Row<G::kParapet>(310, WriteParapet)},
            .build = [](const GeneratorKeys& reading, Part& part, FrameStructure& structure) {
                part = reading.Build(structure.frame);
                const MemberProperties& p = structure.properties;
                // Checked after Build, which has by then refused a seismic period without a
                // seismic generator. Either property missing is enough to fail, and the error goes
                // to the line that asked for the structure's period.
                if (const int line = reading.StructurePeriodLine();
                    line > 0 && !(p.Modulus && p.InertiaUnit))
                    reading.Fail(line,
                                 "seismic-period structure needs the elastic modulus and the "
                                 "inertias in units");
            }};
}

}  // namespace kivrel::loads
