/*
 * Compares the residuals of a finished member table with the size of the values behind them and
 * throws at the first that is too large. CheckMembers supplies the residuals; RefuseUnbalanced
 * gathers the matching largest magnitudes, and Kept makes the comparison. Each storey is tested
 * for shear and then axial force, from the roof down, before the worst joint and finally the base.
 */
#include "methods/Balance.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "methods/Checks.h"
#include "methods/Methods.h"
#include "methods/Statics.h"
#include "runtime/Errors.h"

namespace kivrel::detail {
namespace {

std::size_t Index(int k) {
    return static_cast<std::size_t>(k);
}

// The limit is relative: a largest value of 200 allows a difference of 2e-7. When the largest
// value is 0 only an exact 0 passes, and a NaN fails because its comparison is false.
bool Kept(long double difference, long double largest) {
    return std::fabs(difference) <= kBalanceRounding * largest;
}

// The storey heights from the lowest to the highest, as the likely cause.
std::string HeightRange(const FrameModel& f, std::string_view lengthUnit) {
    // Sizes are compared without sign, and the strict comparisons keep the uppermost storey among
    // equals.
    std::size_t low = 0, high = 0;
    for (std::size_t s = 1; s < Index(f.CountY); ++s) {
        if (std::fabs(f.SpaceY[s]) < std::fabs(f.SpaceY[low]))
            low = s;
        if (std::fabs(f.SpaceY[s]) > std::fabs(f.SpaceY[high]))
            high = s;
    }
    // Appended, not added to a literal, which GCC 12 mistakes for an overlapping copy.
    std::string m;
    if (!lengthUnit.empty()) {
        m.assign(1, ' ');
        m.append(lengthUnit);
    }
    return "the storey heights differ too widely, from " + MessageNumber(f.SpaceY[low]) + m +
           " (storey " + std::to_string(low + 1) + ") to " + MessageNumber(f.SpaceY[high]) + m +
           " (storey " + std::to_string(high + 1) + ")";
}

}  // namespace

void RefuseUnbalanced(const std::string& who, const FrameModel& frame, std::string_view lengthUnit,
                      const MemberTable& t) {
    // Throws on each call, so nothing after a failed test runs.
    auto refuse = [&](const std::string& cause) { throw MethodError(who + ": " + cause); };
    MemberChecks checks;
    try {
        checks = CheckMembers(frame, t);
    } catch (const FloatError&) {
        // Callers see a MethodError carrying their own name here too, instead of the FloatError.
        refuse(
            "the moments of the forces and reactions about the foot of column line 1 are "
            "beyond the range of a double");
    }
    const int nx = t.CountX;
    const int ny = t.CountY;
    // Kept across all storeys, unlike shears and axial, because the joint residual tested below is
    // the worst of the whole frame.
    double moments = 0;
    for (int s = 0; s < ny; ++s) {
        double shears = std::fabs(checks.storeys[Index(s)].shear);
        double axial = 0;
        for (int c = 0; c < nx; ++c) {
            const MemberForces& column = t.Columns[Index(c)][Index(s)];
            // A shear enters by its end moments over the height.
            const double h = std::fabs(frame.SpaceY[Index(s)]);
            // A small shear can be the difference of large end moments, whose rounding it
            // inherits. Moments of 1000 and 999 over a height of 4 leave a shear of size 0.25, but
            // the scale is 250.
            shears = std::max({shears, std::fabs(column.V), std::fabs(column.MStart) / h,
                               std::fabs(column.MEnd) / h});
            axial = std::max(axial, std::fabs(column.N));
            moments = std::max({moments, std::fabs(column.MStart), std::fabs(column.MEnd)});
            // There is one beam fewer than column lines, so the last line has none to its right.
            if (c + 1 < nx) {
                const MemberForces& beam = t.Beams[Index(c)][Index(s)];
                moments = std::max({moments, std::fabs(beam.MStart), std::fabs(beam.MEnd)});
            }
        }
        const std::string storey = "storey " + std::to_string(s + 1);
        if (!Kept(checks.storeys[Index(s)].difference, shears))
            refuse("the column shears of " + storey + " add up to " +
                   MessageNumber(checks.storeys[Index(s)].columnSum) +
                   " against a storey shear of " + MessageNumber(checks.storeys[Index(s)].shear) +
                   ", the digits lost to rounding: " + HeightRange(frame, lengthUnit));
        if (!Kept(checks.axialSums[Index(s)], axial))
            refuse("the axial forces of " + storey + " add up to " +
                   MessageNumber(checks.axialSums[Index(s)]) +
                   " instead of 0, the digits lost to rounding");
    }
    if (!Kept(checks.jointResidual, moments))
        refuse("the joint at column line " + std::to_string(checks.jointColumnLine) + ", level " +
               std::to_string(checks.jointLevel) + " is out of balance by " +
               MessageNumber(checks.jointResidual) + ", the digits lost to rounding");
    // The distances as the check sums them, wider than a double.
    long double base = std::fabs(checks.forcesMoment);
    long double x = 0;
    for (int c = 0; c < nx; ++c) {
        if (c > 0)
            x += frame.SpaceX[Index(c - 1)];
        base = std::max({base, static_cast<long double>(std::fabs(t.Reactions[Index(c)].M)),
                         std::fabs(x * t.Reactions[Index(c)].V)});
    }
    if (!Kept(checks.baseDifference, base))
        refuse("the reactions' moment about the foot of column line 1 is " +
               MessageNumber(checks.reactionsMoment) + " against the forces' " +
               MessageNumber(checks.forcesMoment) + ", the digits lost to rounding");
}

}  // namespace kivrel::detail
