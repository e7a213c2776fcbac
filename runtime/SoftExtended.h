#pragma once

#include <cstdint>

namespace kivrel {

// Products and quotients of two significands, in full.
__extension__ typedef unsigned __int128 SoftBits;

// The x86 80-bit extended format in software: a 64-bit significand with
// its leading one explicit, every operation rounded once to nearest, ties
// to even, as the processor rounds. Where long double is that format this
// program uses long double itself (Extended.h); elsewhere, in the browser
// build, this gives the same results bit for bit. The exponent is an int:
// results too large or too small for the hardware format are no concern of
// the few sums it serves.
class SoftExtended {
public:
    SoftExtended() = default;
    SoftExtended(double value);  // NOLINT: as a long double converts, exactly
    SoftExtended(int value) : SoftExtended(static_cast<std::int64_t>(value)) {}
    SoftExtended(std::int64_t value);

    explicit operator double() const;  // rounded once, subnormals included
    // Truncated towards zero; the value must lie within the range of int64.
    explicit operator std::int64_t() const;

    friend SoftExtended operator-(SoftExtended a) {
        a.negative_ = !a.negative_;
        return a;
    }
    friend SoftExtended operator+(const SoftExtended& a, const SoftExtended& b);
    friend SoftExtended operator-(const SoftExtended& a, const SoftExtended& b) { return a + -b; }
    friend SoftExtended operator*(const SoftExtended& a, const SoftExtended& b);
    friend SoftExtended operator/(const SoftExtended& a, const SoftExtended& b);
    SoftExtended& operator+=(const SoftExtended& b) { return *this = *this + b; }
    SoftExtended& operator-=(const SoftExtended& b) { return *this = *this - b; }

    friend bool operator==(const SoftExtended& a, const SoftExtended& b);
    friend bool operator<(const SoftExtended& a, const SoftExtended& b);
    friend bool operator>(const SoftExtended& a, const SoftExtended& b) { return b < a; }

    friend SoftExtended Abs(SoftExtended a) {
        a.negative_ = false;
        return a;
    }
    // The fraction in [0.5, 1) and the power of two, as std::frexp.
    friend SoftExtended Frexp(SoftExtended a, int* exponent);
    friend SoftExtended Ldexp(SoftExtended a, int exponent);
    // The nearest whole number, ties to even.
    friend SoftExtended Nearbyint(const SoftExtended& a);

    bool Negative() const { return negative_; }
    int Exponent() const { return exponent_; }
    std::uint64_t Significand() const { return significand_; }

private:
    // The value is significand * 2^(exponent - 63); a non-zero significand has its top bit set.
    bool negative_ = false;
    int exponent_ = 0;
    std::uint64_t significand_ = 0;

    static SoftExtended Rounded(bool negative, int exponent, SoftBits bits, bool sticky);
};

}  // namespace kivrel
