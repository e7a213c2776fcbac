#pragma once

#include <cmath>

#include "runtime/Errors.h"

// Checked double arithmetic: the faults the processor would signal become
// exceptions, so no infinity or NaN ever reaches a stored value. Operands are
// finite (nothing infinite is ever stored), so only these checks are needed.
namespace kivrel::fp {

// A finite value to store; an infinite one is an overflow.
inline double Checked(double value) {
    if (std::isinf(value)) [[unlikely]]
        ThrowOverflow();
    return value;
}

// The last check of a formula computed in plain double arithmetic: from
// finite operands a non-finite result can only come from an overflow on the
// way (a NaN from an overflowed term met with zero or its opposite).
inline double Stored(double value) {
    if (!std::isfinite(value)) [[unlikely]]
        ThrowOverflow();
    return value;
}

inline double Add(double a, double b) {
    return Checked(a + b);
}
inline double Sub(double a, double b) {
    return Checked(a - b);
}
inline double Mul(double a, double b) {
    return Checked(a * b);
}

// Zero by zero is an invalid operation, anything else by zero a division by
// zero; a dividend that already overflowed reports that first. The quotient
// is left for Stored to check.
inline double DivUnstored(double a, double b) {
    if (b == 0.0) [[unlikely]] {
        if (!std::isfinite(a))
            ThrowOverflow();
        if (a == 0.0)
            ThrowInvalidOp();
        ThrowZeroDivide();
    }
    return a / b;
}

inline double Div(double a, double b) {
    return Checked(DivUnstored(a, b));
}

}  // namespace kivrel::fp
