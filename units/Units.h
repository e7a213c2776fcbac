#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kivrel::units {

// The units a frame is given in: every number of the frame and of its results
// is in one force unit and one length unit, moments in force times length.
enum class Force { kg, N, kN, tf, lb, kip };
enum class Length { m, cm, mm, ft, in };
// The elastic modulus: a force per length squared, in the usual words.
enum class Modulus { MPa, GPa, kN_m2, kg_cm2, ksi, psi };

struct FrameUnits {
    Force force = Force::kg;
    Length length = Length::m;
    bool IsDefault() const { return force == Force::kg && length == Length::m; }
    friend bool operator==(const FrameUnits&, const FrameUnits&) = default;
};

// The words of files, combo boxes and the command line: "kg", "kN", "ft", "GPa".
std::string_view Word(Force unit);
std::string_view Word(Length unit);
std::string_view Word(Modulus unit);

std::optional<Force> ForceOf(std::string_view word);
std::optional<Length> LengthOf(std::string_view word);
std::optional<Modulus> ModulusOf(std::string_view word);

// Every unit of a kind, in the order of the lists above.
inline constexpr Force kForces[] = {Force::kg, Force::N,  Force::kN,
                                    Force::tf, Force::lb, Force::kip};
inline constexpr Length kLengths[] = {Length::m, Length::cm, Length::mm, Length::ft, Length::in};
inline constexpr Modulus kModuli[] = {Modulus::MPa,    Modulus::GPa, Modulus::kN_m2,
                                      Modulus::kg_cm2, Modulus::ksi, Modulus::psi};

// The accepted words, for messages: "kg, N, kN, tf, lb or kip".
std::string ForceWords();
std::string LengthWords();
std::string ModulusWords();

// Sizes in SI units, from the exact definitions (1 kgf = 9.80665 N,
// 1 lb = 0.45359237 kg, 1 ft = 0.3048 m, 1 in = 0.0254 m).
double Newtons(Force unit);
double Metres(Length unit);
double Pascals(Modulus unit);

// How many of `to` make one `from`.
double Factor(Force from, Force to);
double Factor(Length from, Length to);
// One `from` in the frame's force per length squared.
double Factor(Modulus from, FrameUnits to);

// The force unit as the window's headings write it: "Kg" for the
// kilogram-force, as the program always has, otherwise the word.
std::string ForceHeading(Force unit);
// "Kg-m", "kN-m", "kip-ft": the output window's caption.
std::string UnitsHeading(FrameUnits units);
// A moment's suffix in CSV headers: the force word and the length word
// written together ("kgm", "kNm", "kipft").
std::string MomentWord(FrameUnits units);
// "kg·m", "kN·m": a moment's unit in running text.
std::string MomentText(FrameUnits units);
// The words of a stress in the frame's units, for pressures: "kN/m2", "lb/ft2".
std::string PressureWord(FrameUnits units);

// Second moments of area and areas: relative (no unit) or in a length unit
// to the fourth or second power. Words "m4", "cm4", ..., "m2", "cm2", ....
std::string InertiaWord(std::optional<Length> unit);  // "relative" for none
std::string AreaWord(std::optional<Length> unit);
// A section unit word read: `known` false for a word that is not one;
// `length` none for "relative".
struct SectionUnit {
    bool known = false;
    std::optional<Length> length;
};
SectionUnit InertiaOf(std::string_view word);
SectionUnit AreaOf(std::string_view word);

}  // namespace kivrel::units
