#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "gravity/LoadCases.h"
#include "gravity/VerticalCheck.h"
#include "methods/Methods.h"
#include "support/RandomFrames.h"

namespace kivrel {
namespace {

using testing_support::RandomFrames;

constexpr double kRounding = 1e-9;

std::size_t Index(int k) {
    return static_cast<std::size_t>(k);
}

::testing::AssertionResult Balances(double difference, double largest) {
    if (std::fabs(difference) <= kRounding * largest)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "difference " << difference << " against the largest value " << largest;
}

// The balances of --check --case for one table, each against the largest
// value entering it (a column's shear enters by the end moments at its
// joints over its height, the beams' included, whose loads the columns take
// out of balance; an axial force by the beams' shears); the joints as
// --check shows them, one residual for all.
void ExpectBalanced(const FrameInput& input, const CaseTable& t, const Combination& factors) {
    const CaseChecks checks = CheckCase(input, input.gravity, t, factors);
    double moments = 0;
    for (int s = 0; s < t.CountY; ++s) {
        const CaseChecks::Storey& st = checks.storeys[Index(s)];
        double shears = std::fabs(st.shear);
        double axial = std::fabs(st.gravity);
        for (int c = 0; c < t.CountX; ++c) {
            const LoadedForces& column = t.Columns[Index(c)][Index(s)];
            const double h = std::fabs(input.frame.SpaceY[Index(s)]);
            shears = std::max({shears, std::fabs(column.VStart), std::fabs(column.MStart) / h,
                               std::fabs(column.MEnd) / h});
            axial = std::max(axial, std::fabs(column.N));
            moments = std::max({moments, std::fabs(column.MStart), std::fabs(column.MEnd)});
            if (c + 1 < t.CountX) {
                const LoadedForces& beam = t.Beams[Index(c)][Index(s)];
                moments = std::max({moments, std::fabs(beam.MStart), std::fabs(beam.MEnd)});
                axial = std::max({axial, std::fabs(beam.VStart), std::fabs(beam.VEnd)});
                const double h = std::fabs(input.frame.SpaceY[Index(s)]);
                for (int level : {s, s + 1})
                    if (level < t.CountY) {
                        const LoadedForces& at = t.Beams[Index(c)][Index(level)];
                        shears =
                            std::max({shears, std::fabs(at.MStart) / h, std::fabs(at.MEnd) / h});
                    }
            }
        }
        EXPECT_TRUE(Balances(st.columnShear - st.shear, shears)) << "shears, storey " << s + 1;
        EXPECT_TRUE(Balances(st.axial - st.gravity, axial)) << "vertical, storey " << s + 1;
    }
    EXPECT_TRUE(Balances(checks.jointResidual, moments))
        << "joint at column line " << checks.jointColumnLine << ", level " << checks.jointLevel;
}

TEST(CaseBalances, EveryCaseAndCombinationOfRandomExtremeFramesBalancesOrSaysWhere) {
    RandomFrames frames(20270104);
    int written = 0;
    for (int k = 0; k < 1000; ++k) {
        const FrameInput input = frames.Next();
        for (Method method : {Method::Portal, Method::Cantilever, Method::Stiffness}) {
            SCOPED_TRACE("frame " + std::to_string(k) + ", " + std::string(MethodName(method)) +
                         ":\n" + testing_support::Describe(input));
            try {
                const LoadCases cases = RunLoadCases(method, input, input.gravity);
                for (const std::string& name : CaseNames(input.gravity)) {
                    SCOPED_TRACE(name);
                    ExpectBalanced(input, CaseByName(cases, input.gravity, name),
                                   *FactorsOf(input.gravity, name));
                }
                ++written;
            } catch (const Error& e) {
                EXPECT_TRUE(testing_support::NamesAPlace(e.what())) << e.what();
            }
            if (testing::Test::HasFailure())
                return;
        }
    }
    // Spans of 1e300 under gravity loads overflow as they should; still, a
    // good share of the frames is computed.
    EXPECT_GT(written, 3 * 1000 / 5);
}

}  // namespace
}  // namespace kivrel
