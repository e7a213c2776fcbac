/*
 * Does 80-bit extended arithmetic on integers: a sign, an exponent and a 64-bit significand.
 * Addition, multiplication and division build a 128-bit intermediate and hand it to Rounded, which
 * normalizes it and rounds once; a sticky flag tells it of non-zero bits that did not fit. Zero is
 * a zero significand with its sign kept, and the operations test for it first because it has no
 * leading one to align.
 */
#include "runtime/SoftExtended.h"

#include <cmath>

namespace kivrel {
namespace {

using U128 = SoftBits;

int LeadingZeros(U128 v) {
    const auto high = static_cast<std::uint64_t>(v >> 64);
    // The halves are tested separately because __builtin_clzll is undefined for zero.
    if (high != 0)
        return __builtin_clzll(high);
    const auto low = static_cast<std::uint64_t>(v);
    return low != 0 ? 64 + __builtin_clzll(low) : 128;
}

}  // namespace

// `bits` holds the value as bits * 2^(exponent - 127) with more bits below
// them only when `sticky`; rounded to 64 significant bits.
SoftExtended SoftExtended::Rounded(bool negative, int exponent, U128 bits, bool sticky) {
    SoftExtended r;
    r.negative_ = negative;
    if (bits == 0)
        return r;
    const int shift = LeadingZeros(bits);
    bits <<= shift;
    exponent -= shift;
    auto top = static_cast<std::uint64_t>(bits >> 64);
    const auto rest = static_cast<std::uint64_t>(bits);
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
    // Above half rounds up. Exactly half rounds up only when sticky shows the value is really
    // above it, or when the last kept bit is odd.
    if (rest > kHalf || (rest == kHalf && (sticky || (top & 1)))) {
        // A significand of all ones wraps to zero when rounded up, so it becomes the leading one
        // of the next power of two.
        if (++top == 0) {
            top = kHalf;
            ++exponent;
        }
    }
    r.exponent_ = exponent;
    r.significand_ = top;
    return r;
}

SoftExtended::SoftExtended(double value) {
    if (value == 0) {
        negative_ = std::signbit(value);
        return;
    }
    int e = 0;
    const double fraction = std::frexp(std::fabs(value), &e);
    negative_ = value < 0;
    // fraction * 2^64 is a whole number below 2^64: exact.
    significand_ = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    exponent_ = e - 1;
    const int shift = __builtin_clzll(significand_);
    significand_ <<= shift;
}

SoftExtended::SoftExtended(std::int64_t value) {
    if (value == 0)
        return;
    negative_ = value < 0;
    // Negated as unsigned, since the lowest int64 has no positive counterpart: its magnitude comes
    // out as 2^63.
    const std::uint64_t magnitude =
        negative_ ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    const int shift = __builtin_clzll(magnitude);
    significand_ = magnitude << shift;
    exponent_ = 63 - shift;
}

SoftExtended::operator double() const {
    if (significand_ == 0)
        return negative_ ? -0.0 : 0.0;
    // Bits kept: 53, fewer below the smallest normal double.
    int keep = 53;
    // An exponent of -1074 leaves 1 bit and -1075 leaves none. Rounding straight to that many bits
    // avoids a second rounding in ldexp.
    if (exponent_ < -1022)
        keep = 53 - (-1022 - exponent_);
    double magnitude = 0;
    if (keep > 0) {
        const int drop = 64 - keep;
        std::uint64_t kept = significand_ >> drop;
        const std::uint64_t rest = significand_ & ((std::uint64_t{1} << drop) - 1);
        const std::uint64_t half = std::uint64_t{1} << (drop - 1);
        if (rest > half || (rest == half && (kept & 1)))
            ++kept;
        // A carry to 2^53 is still exact as a double, so this only scales; an exponent beyond the
        // double's range gives infinity.
        magnitude = std::ldexp(static_cast<double>(kept), exponent_ - keep + 1);
    } else if (keep == 0 && significand_ > (std::uint64_t{1} << 63)) {
        // Above half the smallest subnormal: rounds up to it.
        magnitude = std::ldexp(1.0, -1074);
    }
    return negative_ ? -magnitude : magnitude;
}

SoftExtended::operator std::int64_t() const {
    if (significand_ == 0 || exponent_ < 0)
        return 0;
    const std::uint64_t magnitude =
        exponent_ >= 63 ? significand_ : significand_ >> (63 - exponent_);
    return negative_ ? static_cast<std::int64_t>(~magnitude + 1)
                     : static_cast<std::int64_t>(magnitude);
}

SoftExtended operator+(const SoftExtended& a, const SoftExtended& b) {
    if (a.significand_ == 0)
        return b.significand_ == 0 ? SoftExtended(a.negative_ && b.negative_ ? -0.0 : 0.0) : b;
    if (b.significand_ == 0)
        return a;
    // Ordering by magnitude keeps x - y below from going negative, and the result takes the larger
    // one's sign.
    const bool aLarger = a.exponent_ > b.exponent_ ||
                         (a.exponent_ == b.exponent_ && a.significand_ >= b.significand_);
    const SoftExtended& big = aLarger ? a : b;
    const SoftExtended& small = aLarger ? b : a;
    // The larger one at the top of 128 bits, one bit free for a carry.
    const U128 x = static_cast<U128>(big.significand_) << 63;
    U128 y = static_cast<U128>(small.significand_) << 63;
    const int difference = big.exponent_ - small.exponent_;
    bool sticky = false;
    // y is below 2^127, so a shift this long would leave nothing of it, and one of 128 or more
    // would be undefined. Only the sticky flag remains.
    if (difference >= 127) {
        sticky = true;
        y = 0;
    } else if (difference > 0) {
        sticky = (y & ((static_cast<U128>(1) << difference) - 1)) != 0;
        y >>= difference;
    }
    const int exponent = big.exponent_ + 1;
    if (big.negative_ == small.negative_)
        return SoftExtended::Rounded(big.negative_, exponent, x + y, sticky);
    if (x == y && !sticky)
        return SoftExtended(0.0);
    // With bits of the smaller one shifted out, the true difference lies
    // strictly between x - y - 1 and x - y.
    U128 d = x - y;
    // Taking one off gives the whole part of the true difference, and sticky stands for the
    // fraction above it, which is what Rounded expects.
    if (sticky)
        d -= 1;
    return SoftExtended::Rounded(big.negative_, exponent, d, sticky);
}

SoftExtended operator*(const SoftExtended& a, const SoftExtended& b) {
    const bool negative = a.negative_ != b.negative_;
    if (a.significand_ == 0 || b.significand_ == 0)
        return negative ? SoftExtended(-0.0) : SoftExtended(0.0);
    const U128 product = static_cast<U128>(a.significand_) * b.significand_;
    // For 1 * 1 the product is 2^126 with exponent 1; Rounded shifts it up one place and brings
    // the exponent back to 0.
    return SoftExtended::Rounded(negative, a.exponent_ + b.exponent_ + 1, product, false);
}

SoftExtended operator/(const SoftExtended& a, const SoftExtended& b) {
    const bool negative = a.negative_ != b.negative_;
    if (a.significand_ == 0)
        return negative ? SoftExtended(-0.0) : SoftExtended(0.0);
    // 128 quotient bits by long division; the remainder is the sticky bit.
    U128 remainder = a.significand_;
    const U128 divisor = b.significand_;
    U128 quotient = 0;
    // The first step yields the whole-number bit of the ratio, the other 127 its fraction. The
    // remainder stays below twice the divisor, so it fits easily.
    for (int k = 0; k < 128; ++k) {
        quotient <<= 1;
        if (remainder >= divisor) {
            remainder -= divisor;
            quotient |= 1;
        }
        remainder <<= 1;
    }
    // quotient = (a / b) * 2^127 (significands), so the value's exponent is
    // a's less b's, the top bit at 127 or 126.
    return SoftExtended::Rounded(negative, a.exponent_ - b.exponent_, quotient, remainder != 0);
}

bool operator==(const SoftExtended& a, const SoftExtended& b) {
    if (a.significand_ == 0 && b.significand_ == 0)
        return true;
    return a.negative_ == b.negative_ && a.exponent_ == b.exponent_ &&
           a.significand_ == b.significand_;
}

bool operator<(const SoftExtended& a, const SoftExtended& b) {
    if (a == b)
        return false;
    if (a.significand_ == 0)
        return !b.negative_;
    if (b.significand_ == 0)
        return a.negative_;
    if (a.negative_ != b.negative_)
        return a.negative_;
    const bool magnitudeLess = a.exponent_ < b.exponent_ ||
                               (a.exponent_ == b.exponent_ && a.significand_ < b.significand_);
    // Equal values have already returned, so for two negatives "not less in magnitude" means
    // strictly greater, and therefore less in value.
    return a.negative_ ? !magnitudeLess : magnitudeLess;
}

SoftExtended Frexp(SoftExtended a, int* exponent) {
    if (a.significand_ == 0) {
        *exponent = 0;
        return a;
    }
    *exponent = a.exponent_ + 1;
    // Exponent -1 puts the significand in [0.5, 1): 6 is 1.5 * 2^2, so it gives 0.75 and the power
    // 3.
    a.exponent_ = -1;
    return a;
}

SoftExtended Ldexp(SoftExtended a, int exponent) {
    if (a.significand_ != 0)
        a.exponent_ += exponent;
    return a;
}

SoftExtended Nearbyint(const SoftExtended& a) {
    if (a.significand_ == 0 || a.exponent_ >= 63)
        return a;
    // Below 0.5 in magnitude, so it rounds to a zero that keeps the sign.
    if (a.exponent_ < -1)
        return a.negative_ ? SoftExtended(-0.0) : SoftExtended(0.0);
    // Whole part and the bits below it, to the nearest, ties to even.
    const int fractionBits = 63 - a.exponent_;  // 1 to 64
    // Widened because fractionBits reaches 64 for values from 0.5 up to 1, a shift a 64-bit
    // integer cannot take.
    const U128 scaled = static_cast<U128>(a.significand_);
    U128 whole = scaled >> fractionBits;
    const U128 rest = scaled & ((static_cast<U128>(1) << fractionBits) - 1);
    const U128 half = static_cast<U128>(1) << (fractionBits - 1);
    // 2.5 has whole 2 and rest equal to half, so it stays 2; 3.5 goes up to 4.
    if (rest > half || (rest == half && (whole & 1)))
        ++whole;
    if (whole == 0)
        return a.negative_ ? SoftExtended(-0.0) : SoftExtended(0.0);
    SoftExtended r = SoftExtended(static_cast<std::int64_t>(whole));
    // Needed for more than negatives: 2^63 - 0.5 rounds up to 2^63, which the int64 cast turns
    // negative, and this line puts the sign right.
    r.negative_ = a.negative_;
    return r;
}

}  // namespace kivrel
