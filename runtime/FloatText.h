#pragma once

#include <string>
#include <string_view>

// Doubles written and read digit for digit the same in every build of the
// core: the browser build's standard library has no floating-point to_chars
// or from_chars, so these stand in for them everywhere. Each gives the very
// characters the named std::to_chars form gives, with "." and no locale.
namespace kivrel {

// std::to_chars(value): the shortest digits that read back to the same
// double, in fixed or exponent form, whichever is shorter ("1e+21", "-0").
// An integer written in fixed form has all its exact digits.
std::string ShortestChars(double value);

// std::to_chars(value, std::chars_format::fixed, decimals): correctly rounded.
std::string FixedChars(double value, int decimals);

// std::to_chars(value, std::chars_format::scientific, digits): "1.2e+05".
std::string ScientificChars(double value, int digits);

// std::from_chars on a plain decimal or exponent number ("-1.5e3"): true when
// the whole text is one, `value` then the nearest double (an infinity beyond
// the range of a double).
bool ReadChars(std::string_view text, double& value);

}  // namespace kivrel
