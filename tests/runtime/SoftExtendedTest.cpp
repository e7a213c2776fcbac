/*
 * Runs the software 80-bit arithmetic beside the processor's own long double and requires the same
 * significand, exponent and sign after each operation. Samples gives reproducible doubles, the
 * first test combines them into operands that use the extended bits, and Same does the comparison.
 * The second test covers integers, ties, splitting by powers of two and conversion into subnormal
 * doubles. All of it is compiled only where long double has a 64-bit significand.
 */
#include "runtime/SoftExtended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace kivrel {
namespace {

// The processor's 80-bit long double is the reference, bit for bit; where
// long double is another format there is nothing to compare with.
#if LDBL_MANT_DIG == 64

::testing::AssertionResult Same(const SoftExtended& soft, long double hard) {
    // Zero needs its own case: frexp returns exponent 0 for it, so the general comparison below
    // would expect an exponent of -1.
    if (hard == 0 && soft.Significand() == 0 && std::signbit(hard) == soft.Negative())
        return ::testing::AssertionSuccess();
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(hard), &exponent);
    // frexp gives a fraction in [0.5, 1), so scaling by 2^64 yields an integer with its top bit
    // set. SoftExtended counts its exponent from that top bit, hence the minus 1: 6.0 is 0.75 x
    // 2^3, so the significand is 0xC000000000000000 and the exponent 2.
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    if (soft.Significand() == significand && soft.Exponent() == exponent - 1 &&
        soft.Negative() == std::signbit(hard))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "soft " << (soft.Negative() ? "-" : "") << std::hex << soft.Significand() << "p"
           << std::dec << soft.Exponent() << ", hard " << hard;
}

// Doubles of the kinds the sums meet: forces and moments with a few digits,
// their near-cancelling differences, and random bit patterns of every scale.
std::vector<double> Samples(std::size_t count) {
    std::mt19937_64 random(11);
    std::vector<double> values = {0.0, -0.0, 1.0, -1.0, 0.5, 3.0, 1e-300, 2.5e-310, 1e300};
    while (values.size() < count) {
        std::uint64_t bits = random();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        // These bounds keep the product of two random values between 1e-300 and 1e300, within the
        // normal doubles.
        if (std::isfinite(v) && std::fabs(v) < 1e150 && std::fabs(v) > 1e-150)
            values.push_back(v);
        values.push_back(
            static_cast<double>(static_cast<std::int64_t>(random() % 2000001) - 1000000) /
            static_cast<double>(1 + random() % 1000));
        // Shifting by 11 leaves 53 bits, which a double holds exactly; the scale then runs from
        // 2^0 down to 2^-59.
        values.push_back(
            std::ldexp(static_cast<double>(random() >> 11), -static_cast<int>(random() % 60)));
    }
    return values;
}

TEST(SoftExtended, AddsSubtractsMultipliesAndDividesAsTheProcessor) {
    const std::vector<double> values = Samples(3000);
    std::mt19937 pick(5);
    for (std::size_t k = 0; k + 1 < values.size(); ++k) {
        // Three operands, so that inputs carry extended bits of their own.
        const double a = values[k], b = values[k + 1], c = values[pick() % values.size()];
        const long double x = static_cast<long double>(a) * b, y = static_cast<long double>(c) / 3;
        const SoftExtended sx = SoftExtended(a) * b, sy = SoftExtended(c) / SoftExtended(3);
        ASSERT_TRUE(Same(sx, x)) << a << " * " << b;
        ASSERT_TRUE(Same(sy, y)) << c << " / 3";
        ASSERT_TRUE(Same(sx + sy, x + y)) << a << " " << b << " " << c;
        ASSERT_TRUE(Same(sx - sy, x - y)) << a << " " << b << " " << c;
        // A difference of equal values must be a zero with the processor's sign, which Same checks
        // as well.
        ASSERT_TRUE(Same(sx - sx, x - x));
        // sy is zero exactly when c is, and the quotient is compared for nonzero divisors only.
        if (c != 0) {
            ASSERT_TRUE(Same(sx / sy, x / y)) << a << " " << b << " " << c;
        }
        ASSERT_TRUE(Same(SoftExtended(a) + c, static_cast<long double>(a) + c));
        ASSERT_EQ(sx < sy, x < y);
        ASSERT_EQ(sx == sy, x == y);
        // Back to double, once rounded, and whole numbers.
        const double nx = static_cast<double>(sx);
        ASSERT_EQ(nx, static_cast<double>(x));
        ASSERT_EQ(std::signbit(nx), std::signbit(static_cast<double>(x)));
        ASSERT_EQ(static_cast<double>(sx + sy), static_cast<double>(x + y));
        ASSERT_TRUE(Same(Nearbyint(sy), std::nearbyint(y))) << c;
    }
}

TEST(SoftExtended, WholeNumbersPowersOfTwoAndEdges) {
    // The values near 2^62 include one that needs more than the 53 bits of a double, so a
    // conversion by way of double would show.
    for (const std::int64_t n :
         {std::int64_t{0}, std::int64_t{1}, std::int64_t{-7}, std::int64_t{1} << 62,
          -(std::int64_t{1} << 62) + 3, std::int64_t{123456789012345}})
        EXPECT_TRUE(Same(SoftExtended(n), static_cast<long double>(n))) << n;
    // Under the default rounding mode ties go to the even neighbour: 0.5 gives 0, 1.5 and 2.5 both
    // give 2, and 3.5 gives 4. 0.49999999999999994 is the double just below a half and must give
    // 0.
    for (const double half : {0.5, 1.5, 2.5, -2.5, 3.5, 0.49999999999999994, 1e18 + 0.0})
        EXPECT_TRUE(
            Same(Nearbyint(SoftExtended(half)), std::nearbyint(static_cast<long double>(half))))
            << half;
    int e1 = 0, e2 = 0;
    // -96/7 is about -13.71, that is -0.857 x 2^4, so both exponents come out as 4.
    const SoftExtended fraction = Frexp(SoftExtended(-96.0) / SoftExtended(7), &e1);
    EXPECT_TRUE(Same(fraction, std::frexp(-96.0L / 7, &e2)));
    EXPECT_EQ(e1, e2);
    EXPECT_TRUE(Same(Ldexp(fraction, e1), -96.0L / 7));
    // The conversion to an integer cuts towards zero; rounding would give -1235.
    EXPECT_EQ(static_cast<std::int64_t>(SoftExtended(-1234.75)), -1234);
    // Rounded once into the subnormal doubles.
    const SoftExtended tiny = SoftExtended(3e-310) / SoftExtended(7);
    EXPECT_EQ(static_cast<double>(tiny), static_cast<double>(3e-310L / 7));
    // Negating zero must set the sign, and the conversion to double must keep it.
    EXPECT_TRUE(std::signbit(static_cast<double>(-SoftExtended(0.0))));
}

#endif

}  // namespace
}  // namespace kivrel
