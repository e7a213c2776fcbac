/*
 * Holds one table for each kind of unit and answers from it: words, parsing, SI sizes and
 * conversion factors. A table row ties an enumerator to its word and its size, so writing and
 * reading share one spelling. Factors go through newtons, metres and pascals, so a unit needs only
 * its own size, not a ratio to every other unit. The order of the rows is also the order in which
 * messages list the words.
 */
#include "units/Units.h"

#include <array>
#include <cstddef>

namespace kivrel::units {
namespace {

constexpr double kStandardGravity = 9.80665;  // N per kilogram-force
constexpr double kPound = 0.45359237;         // kilograms-force per pound-force
constexpr double kFoot = 0.3048;              // metres
constexpr double kInch = 0.0254;              // metres

struct ForceDefinition {
    Force unit;
    std::string_view word;
    double newtons;
};
constexpr std::array<ForceDefinition, 6> kForceTable = {{
    {Force::kg, "kg", kStandardGravity},
    {Force::N, "N", 1.0},
    {Force::kN, "kN", 1000.0},
    {Force::tf, "tf", 1000.0 * kStandardGravity},
    {Force::lb, "lb", kPound* kStandardGravity},
    {Force::kip, "kip", 1000.0 * kPound* kStandardGravity},
}};

struct LengthDefinition {
    Length unit;
    std::string_view word;
    double metres;
};
constexpr std::array<LengthDefinition, 5> kLengthTable = {{
    {Length::m, "m", 1.0},
    {Length::cm, "cm", 0.01},
    {Length::mm, "mm", 0.001},
    {Length::ft, "ft", kFoot},
    {Length::in, "in", kInch},
}};

struct ModulusDefinition {
    Modulus unit;
    std::string_view word;
    double pascals;
};
// psi is a pound-force on a square inch; ksi a thousand of them.
constexpr double kPsi = kPound * kStandardGravity / (kInch * kInch);
// Sizes per square centimetre are multiplied by 1e4 to reach pascals, so 1 kg/cm2 is 98066.5 Pa.
constexpr std::array<ModulusDefinition, 6> kModulusTable = {{
    {Modulus::MPa, "MPa", 1e6},
    {Modulus::GPa, "GPa", 1e9},
    {Modulus::kN_m2, "kN/m2", 1e3},
    {Modulus::kg_cm2, "kg/cm2", kStandardGravity * 1e4},
    {Modulus::ksi, "ksi", 1000.0 * kPsi},
    {Modulus::psi, "psi", kPsi},
}};

template <class Table, class Unit>
const auto& Find(const Table& table, Unit unit) {
    for (const auto& entry : table)
        if (entry.unit == unit)
            return entry;
    return table.front();  // every enumerator has its row
}

// Compares the whole word, case and blanks included, so "kn" finds nothing. The result type comes
// from the row's unit member, which lets one template serve all three tables.
template <class Table>
auto Parse(const Table& table, std::string_view word)
    -> std::optional<decltype(table.front().unit)> {
    for (const auto& entry : table)
        if (entry.word == word)
            return entry.unit;
    return std::nullopt;
}

template <class Table>
std::string Words(const Table& table) {
    std::string words;
    for (std::size_t k = 0; k < table.size(); ++k) {
        // The separator goes before a word, and the last word gets " or ": the lengths give "m,
        // cm, mm, ft or in".
        if (k > 0)
            words += k + 1 == table.size() ? " or " : ", ";
        words += table[k].word;
    }
    return words;
}

// Takes the power digit off the end and reads the rest as a length: with '4', "cm4" gives cm and
// "cm2" is unknown. "relative" is known but has no length, so a caller must test `known` to tell
// it from a wrong word.
SectionUnit PoweredOf(std::string_view word, char power) {
    if (word == "relative")
        return {true, std::nullopt};
    // The size test comes first because back() on an empty view is undefined.
    if (word.size() < 2 || word.back() != power)
        return {};
    const std::optional<Length> length = LengthOf(word.substr(0, word.size() - 1));
    return {length.has_value(), length};
}

}  // namespace

std::string_view Word(Force unit) {
    return Find(kForceTable, unit).word;
}
std::string_view Word(Length unit) {
    return Find(kLengthTable, unit).word;
}
std::string_view Word(Modulus unit) {
    return Find(kModulusTable, unit).word;
}

std::optional<Force> ForceOf(std::string_view word) {
    return Parse(kForceTable, word);
}
std::optional<Length> LengthOf(std::string_view word) {
    return Parse(kLengthTable, word);
}
std::optional<Modulus> ModulusOf(std::string_view word) {
    return Parse(kModulusTable, word);
}

std::string ForceWords() {
    return Words(kForceTable);
}
std::string LengthWords() {
    return Words(kLengthTable);
}
std::string ModulusWords() {
    return Words(kModulusTable);
}

double Newtons(Force unit) {
    return Find(kForceTable, unit).newtons;
}
double Metres(Length unit) {
    return Find(kLengthTable, unit).metres;
}
double Pascals(Modulus unit) {
    return Find(kModulusTable, unit).pascals;
}

// The ratio of the two SI sizes: ft to in is 0.3048 / 0.0254 = 12.
double Factor(Force from, Force to) {
    return from == to ? 1.0 : Newtons(from) / Newtons(to);
}
double Factor(Length from, Length to) {
    return from == to ? 1.0 : Metres(from) / Metres(to);
}
// A pascal is a newton per square metre, so the square of the length unit multiplies and the force
// unit divides. 1 GPa is 1e9 * 1 / 1000 = 1e6 in kN and m, and 1e9 * 1e-6 / 1 = 1000 in N and mm.
double Factor(Modulus from, FrameUnits to) {
    const double metres = Metres(to.length);
    return Pascals(from) * (metres * metres) / Newtons(to.force);
}

// For display only: ForceOf does not read "Kg" back, so files and options need Word instead.
std::string ForceHeading(Force unit) {
    return unit == Force::kg ? std::string("Kg") : std::string(Word(unit));
}

std::string UnitsHeading(FrameUnits units) {
    return ForceHeading(units.force) + "-" + std::string(Word(units.length));
}

std::string MomentWord(FrameUnits units) {
    return std::string(Word(units.force)) + std::string(Word(units.length));
}

std::string MomentText(FrameUnits units) {
    return std::string(Word(units.force)) + "\u00B7" + std::string(Word(units.length));
}

std::string PressureWord(FrameUnits units) {
    return std::string(Word(units.force)) + "/" + std::string(Word(units.length)) + "2";
}

// Writes what InertiaOf reads back: cm gives "cm4" and none gives "relative". AreaWord and AreaOf
// pair up the same way with the digit 2.
std::string InertiaWord(std::optional<Length> unit) {
    return unit ? std::string(Word(*unit)) + "4" : std::string("relative");
}
std::string AreaWord(std::optional<Length> unit) {
    return unit ? std::string(Word(*unit)) + "2" : std::string("relative");
}
SectionUnit InertiaOf(std::string_view word) {
    return PoweredOf(word, '4');
}
SectionUnit AreaOf(std::string_view word) {
    return PoweredOf(word, '2');
}

}  // namespace kivrel::units
