/*
 * Reads the period and spectrum keys of a frame file into a ModalKeys object and writes them back
 * as text lines. Read checks one key's values and stores them, and a bad value throws with the
 * file name and line. The rule that joins two keys waits for Formula(), which the build step calls
 * once reading is over. The writers mirror the readers and emit nothing for a part that is not
 * set. PeriodFileKeys and SpectrumFileKeys pair each key with its writer and supply the step that
 * copies the result into the frame's part.
 */
#include "loads/ModalKeys.h"

#include <cstddef>

#include "runtime/Conversions.h"

namespace kivrel::loads {
namespace {

using Key = ModalKeys::Key;

// Indexed by Key, so the order must follow the enum. A name left out here would still compile and
// leave an empty entry at the end.
constexpr std::array<std::string_view, ModalKeys::kKeyCount> kNames = {
    "period-formula",    "period-limit", "spectrum",      "spectrum-reduction",
    "modal-combination", "damping",      "spectrum-scale"};

std::string Name(Key key) {
    return std::string(kNames[static_cast<std::size_t>(key)]);
}

std::string Shown(double v) {
    return ShortestText(v);
}

}  // namespace

void ModalKeys::Fail(int line, const std::string& reason) const {
    throw FrameFileError(file_, line, reason);
}

// The decimal sign is fixed to a point, whatever separator the dialogs use. Both kinds of
// conversion failure are turned into a file error that names the key and quotes the word. Callers
// check the count themselves, before or after the call.
std::vector<double> ModalKeys::Numbers(int line, Key key,
                                       const std::vector<std::string_view>& values) const {
    std::vector<double> numbers;
    for (std::string_view value : values) {
        try {
            numbers.push_back(StrToFloat(value, '.'));
        } catch (const ConvertError&) {
            Fail(line,
                 Name(key) + ": " + QuotedWord(value) + " is not a valid floating point value");
        } catch (const FloatError& e) {
            Fail(line, Name(key) + ": " + QuotedWord(value) + ": " + e.what());
        }
    }
    return numbers;
}

void ModalKeys::Read(Key key, const KeyLine& kl) {
    const int line = kl.line;
    const std::vector<std::string_view>& values = kl.values;
    // Kept for failures found only after all keys are read, when the line itself is no longer at
    // hand.
    lines_[static_cast<std::size_t>(key)] = line;
    const std::size_t n = values.size();
    // Accepts exactly one word out of one or two, and returns true for the first and false for the
    // second. An empty second word means that there is no alternative. The message quotes a single
    // wrong word but gives the count when there are none or several.
    auto oneWord = [&](std::string_view first, std::string_view second) {
        const std::string words =
            second.empty() ? std::string(first) : std::string(first) + " or " + std::string(second);
        // The count is tested first, so values[0] is not touched on an empty line.
        if (n != 1 || (values[0] != first && (second.empty() || values[0] != second)))
            Fail(line, Name(key) + " takes " + words + ", not " +
                           (n == 1 ? QuotedWord(values[0]) : ValueCount(n)));
        return values[0] == first;
    };
    switch (key) {
        case kFormula:
            if (n != 2)
                Fail(line, "period-formula takes Ct and x (period-formula 0.0466 0.9), got " +
                               ValueCount(n));
            // The count was checked above, so formula_ holds either nothing or Ct and x in that
            // order; Formula() relies on this when it indexes 0 and 1.
            formula_ = Numbers(line, key, values);
            for (double v : formula_)
                if (!(v > 0))
                    Fail(line, "period-formula: Ct and x must be above 0, not " + Shown(v));
            break;
        case kLimit: {
            if (n != 1)
                Fail(line, "period-limit takes one value Cu, got " + ValueCount(n));
            const double cu = Numbers(line, key, values).front();
            if (!(cu > 0))
                Fail(line, "period-limit: Cu must be above 0, not " + Shown(cu));
            limit_ = cu;
            break;
        }
        case kSpectrum:
            ReadSpectrum(line, values);
            break;
        case kReduction: {
            if (n != 2)
                Fail(line, "spectrum-reduction takes R and Ie, got " + ValueCount(n));
            const std::vector<double> v = Numbers(line, key, values);
            for (double x : v)
                if (!(x > 0))
                    Fail(line, "spectrum-reduction: R and Ie must be above 0, not " + Shown(x));
            // The order on the line is fixed: R first, then Ie.
            spectrum_.reduction = v[0];
            spectrum_.importance = v[1];
            break;
        }
        case kCombination:
            spectrum_.combination =
                oneWord("cqc", "srss") ? ModalCombination::Cqc : ModalCombination::Srss;
            break;
        case kDamping: {
            if (n != 1)
                Fail(line, "damping takes one value, got " + ValueCount(n));
            const double z = Numbers(line, key, values).front();
            // Written as a negated range so that NaN fails too; both ends, 0 and 1, are refused.
            if (!(z > 0 && z < 1))
                Fail(line, "damping must be above 0 and below 1, not " + Shown(z));
            spectrum_.damping = z;
            break;
        }
        case kScale:
            // Any word but elf throws, so this can only store true; false is expressed by leaving
            // the key out.
            spectrum_.scaleToStatic = oneWord("elf", "");
            break;
        // The count is not a key; it is listed so that the switch names every enumerator.
        case kKeyCount:
            break;
    }
}

// The first word selects the form and the rest must all be numbers. They are converted before they
// are counted, so an unreadable word is reported ahead of a wrong count.
void ModalKeys::ReadSpectrum(int line, const std::vector<std::string_view>& values) {
    const std::size_t n = values.size();
    if (n == 0 || (values[0] != "design" && values[0] != "table"))
        Fail(line, "spectrum takes design S_DS S_D1 T_L or table T1 Sa1 T2 Sa2 ..., not " +
                       (n == 0 ? std::string("none") : QuotedWord(values[0])));
    const std::vector<double> v =
        Numbers(line, kSpectrum, std::vector<std::string_view>(values.begin() + 1, values.end()));
    if (values[0] == "design") {
        if (v.size() != 3)
            Fail(line, "spectrum design takes S_DS, S_D1 and T_L, got " + ValueCount(v.size()));
        for (double x : v)
            if (!(x > 0))
                Fail(line, "spectrum design: S_DS, S_D1 and T_L must be above 0, not " + Shown(x));
        // The check above has made S_DS positive, so the division is sound. With S_DS 1 and S_D1
        // 0.5, Ts is 0.5: a T_L of 8 passes and one of 0.4 is refused, since the long-period
        // branch would begin before the plateau ends.
        const double ts = v[1] / v[0];
        if (!(v[2] >= ts))
            Fail(line, "spectrum design: T_L (" + Shown(v[2]) +
                           ") must be at least Ts = S_D1/S_DS (" + Shown(ts) + ")");
        spectrum_.design = DesignSpectrum{v[0], v[1], v[2]};
        return;
    }
    // A table without pairs is refused as well, because HasSpectrum() takes an empty table to mean
    // no spectrum.
    if (v.empty() || v.size() % 2 != 0)
        Fail(line, "spectrum table takes pairs of period and Sa, got " + ValueCount(v.size()));
    for (std::size_t i = 0; i < v.size(); i += 2) {
        const double t = v[i], sa = v[i + 1];
        if (!(t >= 0))
            Fail(line, "spectrum table: the periods start from 0, not " + Shown(t));
        // The values alternate, so v[i - 2] is the previous period. Periods 0, 0.2, 0.2 fail at
        // the third pair; strict growth leaves no two points at one period, so interpolation
        // between neighbours has no zero width.
        if (i > 0 && !(t > v[i - 2]))
            Fail(line, "spectrum table: the periods must increase strictly, " + Shown(t) +
                           " follows " + Shown(v[i - 2]));
        if (!(sa >= 0))
            Fail(line, "spectrum table: Sa must not be negative, not " + Shown(sa));
        spectrum_.table.push_back({t, sa});
    }
}

// Called after reading, so period-limit may stand before period-formula in the file. A limit alone
// fails at its own line, neither key gives nullopt, and a formula alone carries an empty limit.
std::optional<PeriodFormula> ModalKeys::Formula() const {
    if (limit_ && formula_.empty())
        Fail(lines_[kLimit], "period-limit needs period-formula");
    if (formula_.empty())
        return std::nullopt;
    return PeriodFormula{formula_[0], formula_[1], limit_};
}

namespace {

// Builds one line: the key, an optional word, then the numbers in their shortest text, such as
// "period-formula 0.0466 0.9".
void Append(std::string& text, Key key, const std::vector<double>& values,
            const std::string& word = "") {
    text += Name(key);
    if (!word.empty())
        text += ' ' + word;
    for (double v : values)
        text += ' ' + ShortestText(v);
    text += '\n';
}

using Formula = std::optional<PeriodFormula>;

void WriteFormula(std::string& text, const Formula& formula, const FrameStructure&) {
    if (formula)
        Append(text, ModalKeys::kFormula, {formula->ct, formula->x});
}

// The limit is stored inside the formula, so it cannot be written without one, which reading would
// refuse.
void WriteLimit(std::string& text, const Formula& formula, const FrameStructure&) {
    if (formula && formula->limit)
        Append(text, ModalKeys::kLimit, {*formula->limit});
}

// The design form wins if both are set, so at most one spectrum line is written. Table points are
// flattened to period, Sa, period, Sa, the order ReadSpectrum expects.
void WriteSpectrum(std::string& text, const SpectrumInput& spectrum, const FrameStructure&) {
    if (spectrum.design) {
        Append(text, ModalKeys::kSpectrum,
               {spectrum.design->sds, spectrum.design->sd1, spectrum.design->tl}, "design");
    } else if (!spectrum.table.empty()) {
        std::vector<double> values;
        for (const SpectrumPoint& p : spectrum.table) {
            values.push_back(p.period);
            values.push_back(p.sa);
        }
        Append(text, ModalKeys::kSpectrum, values, "table");
    }
}

// Reading takes both values or none, so a missing Ie is written as 1. An Ie without R is not
// written.
void WriteReduction(std::string& text, const SpectrumInput& spectrum, const FrameStructure&) {
    if (spectrum.reduction)
        Append(text, ModalKeys::kReduction,
               {*spectrum.reduction, spectrum.importance.value_or(1.0)});
}

void WriteCombination(std::string& text, const SpectrumInput& spectrum, const FrameStructure&) {
    if (spectrum.combination)
        text += Name(ModalKeys::kCombination) +
                (*spectrum.combination == ModalCombination::Cqc ? " cqc\n" : " srss\n");
}

void WriteDamping(std::string& text, const SpectrumInput& spectrum, const FrameStructure&) {
    if (spectrum.damping)
        Append(text, ModalKeys::kDamping, {*spectrum.damping});
}

void WriteScale(std::string& text, const SpectrumInput& spectrum, const FrameStructure&) {
    if (spectrum.scaleToStatic)
        text += Name(ModalKeys::kScale) + " elf\n";
}

// K picks both the name and the case that Read will run, so a row's name cannot drift from its
// key. Part is the type its writer takes.
template <Key K, class Part>
FileKey<ModalKeys, Part> Row(int place,
                             void (*write)(std::string&, const Part&, const FrameStructure&)) {
    return KeyReadAs<K, ModalKeys>(kNames[K], place, write);
}

}  // namespace

FileKeys<ModalKeys, std::optional<PeriodFormula>> PeriodFileKeys() {
    return {.keys = {Row<ModalKeys::kFormula, Formula>(500, WriteFormula),
                     Row<ModalKeys::kLimit, Formula>(510, WriteLimit)},
            .build = [](const ModalKeys& reading, Formula& part, FrameStructure&) {
                // A period-limit without its formula surfaces here, not while the single lines are
                // read.
                part = reading.Formula();
            }};
}

FileKeys<ModalKeys, SpectrumInput> SpectrumFileKeys() {
    return {.keys = {Row<ModalKeys::kSpectrum, SpectrumInput>(520, WriteSpectrum),
                     Row<ModalKeys::kReduction, SpectrumInput>(530, WriteReduction),
                     Row<ModalKeys::kCombination, SpectrumInput>(540, WriteCombination),
                     Row<ModalKeys::kDamping, SpectrumInput>(550, WriteDamping),
                     Row<ModalKeys::kScale, SpectrumInput>(560, WriteScale)},
            .build = [](const ModalKeys& reading, SpectrumInput& part, FrameStructure&) {
                // Copies the whole input, so a reduction, damping or combination given without a
                // spectrum is carried along too.
                part = reading.Spectrum();
            }};
}

}  // namespace kivrel::loads
