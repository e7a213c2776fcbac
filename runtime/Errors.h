#pragma once

#include <stdexcept>
#include <string>

namespace kivrel {

// Every failure the user can meet is one of these, carrying the exact text
// that the error box shows (before the full stop of ErrorReportText).
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that does not spell a number.
class ConvertError : public Error {
public:
    using Error::Error;
};

// Division by zero, an invalid operation or a result beyond the range of a double.
class FloatError : public Error {
public:
    using Error::Error;
};

// A file could not be read, created or written.
class FileError : public Error {
public:
    using Error::Error;
};

inline constexpr const char* kZeroDivideMessage = "Floating point division by zero";
inline constexpr const char* kInvalidOpMessage = "Invalid floating point operation";
inline constexpr const char* kOverflowMessage = "Floating point overflow";

[[noreturn]] void ThrowZeroDivide();
[[noreturn]] void ThrowInvalidOp();
[[noreturn]] void ThrowOverflow();

// The text of the error box: the message, with a full stop appended when it is
// not empty and its last character sorts above the full stop.
std::string ErrorReportText(const std::string& message);

}  // namespace kivrel
