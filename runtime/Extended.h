#pragma once

#include <cmath>

#include "runtime/SoftExtended.h"

// The extended precision of sums and scalings that must come out the same in
// every build: the processor's 80-bit long double on x86, the same format in
// software elsewhere (the browser build, whose long double is 128 bits wide).
namespace kivrel {

#if defined(__x86_64__) || defined(__i386__)
using Extended = long double;
inline long double Abs(long double v) {
    return std::fabs(v);
}
inline long double Frexp(long double v, int* exponent) {
    return std::frexp(v, exponent);
}
inline long double Ldexp(long double v, int exponent) {
    return std::ldexp(v, exponent);
}
inline long double Nearbyint(long double v) {
    return std::nearbyint(v);
}
#else
using Extended = SoftExtended;
#endif

}  // namespace kivrel
