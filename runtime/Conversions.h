#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The text conversions of the program. The decimal separator of the user's
// regional settings is always passed in; nothing here reads the locale.
namespace kivrel {

// Reads a number: optional blanks (byte 32 only) around an optional sign,
// digits with an optional separator and further digits (at least a digit or
// the separator; a lone separator reads as 0) and an optional exponent (E or
// e, optional sign, digits). Anything else throws ConvertError naming the
// whole text. A number beyond the range of a double throws "Floating point
// overflow"; one too small for a normal double becomes subnormal or zero.
double StrToFloat(std::string_view text, char decimalSeparator);

// General format with 15 significant digits: fixed notation, or exponent form
// (1E20, 1.5E-10) when the exponent is 15 or more or below -4. StrToFloat
// reads it back to the value rounded to 15 significant digits.
std::string FloatToStr(double value, char decimalSeparator);

std::string IntToStr(std::int64_t value);

// The number of a result text ("%.3f"): three decimals, exact halves rounded
// away from zero, no sign on a value that rounds to zero, and magnitudes of
// 1E18 or more in exponent form with up to 18 significant digits (1E020).
std::string FormatFixed3(double value, char decimalSeparator);

// The shortest digits that read back to the very same double, with "." and
// in the form of std::to_chars ("0.30000000000000004", "1e+21", "-0").
// Every file and CSV that holds numbers writes them through this one
// function. Throws FloatError "Invalid floating point operation" for NaN or
// an infinity.
std::string ShortestText(double value);

// "%12s": the text right-aligned in a field of 12 characters, never cut.
std::string FormatField12(std::string_view text);

}  // namespace kivrel
