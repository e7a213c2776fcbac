#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "methods/Checks.h"
#include "methods/Methods.h"
#include "support/Frames.h"
#include "support/RandomFrames.h"

namespace kivrel {
namespace {

using testing_support::MakeFrame;
using testing_support::RandomFrames;

constexpr Method kMethods[] = {Method::Portal, Method::Cantilever, Method::Stiffness};
constexpr double kRounding = 1e-9;

std::size_t Index(int k) {
    return static_cast<std::size_t>(k);
}

// Whether `difference` is rounding beside the largest magnitude that entered it.
::testing::AssertionResult Balances(long double difference, long double largest) {
    if (std::fabs(difference) <= kRounding * largest)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "difference " << static_cast<double>(difference) << " against the largest value "
           << static_cast<double>(largest);
}

// Every balance that --check shows for a member table, each against the
// largest value that enters it, the joints one by one.
void ExpectBalanced(const FrameModel& frame, const MemberTable& t) {
    const MemberChecks checks = CheckMembers(frame, t);
    const int nx = t.CountX;
    const int ny = t.CountY;
    long double shear = 0;
    for (int s = 0; s < ny; ++s) {
        shear += frame.ForceX[Index(s)];
        long double shears = std::fabs(shear);
        long double axial = 0;
        for (int c = 0; c < nx; ++c) {
            // A shear enters by its end moments over the height.
            const MemberForces& column = t.Columns[Index(c)][Index(s)];
            const long double h = std::fabs(frame.SpaceY[Index(s)]);
            shears = std::max({shears, static_cast<long double>(std::fabs(column.V)),
                               std::fabs(column.MStart) / h, std::fabs(column.MEnd) / h});
            axial = std::max<long double>(axial, std::fabs(t.Columns[Index(c)][Index(s)].N));
        }
        EXPECT_TRUE(Balances(checks.storeys[Index(s)].difference, shears)) << "storey " << s + 1;
        EXPECT_TRUE(Balances(checks.axialSums[Index(s)], axial)) << "axial, storey " << s + 1;
    }
    // --check shows one residual for all the joints: against the largest
    // end moment of the table.
    long double moments = 0;
    for (int s = 0; s < ny; ++s)
        for (int c = 0; c < nx; ++c) {
            for (const MemberForces* m : {&t.Columns[Index(c)][Index(s)],
                                          c + 1 < nx ? &t.Beams[Index(c)][Index(s)] : nullptr})
                if (m)
                    moments = std::max<long double>(
                        moments, std::max(std::fabs(m->MStart), std::fabs(m->MEnd)));
        }
    EXPECT_TRUE(Balances(checks.jointResidual, moments))
        << "joint at column line " << checks.jointColumnLine << ", level " << checks.jointLevel;
    long double base = std::fabs(checks.forcesMoment);
    long double x = 0;
    for (int c = 0; c < nx; ++c) {
        if (c > 0)
            x += frame.SpaceX[Index(c - 1)];
        base = std::max<long double>(base, std::fabs(t.Reactions[Index(c)].M));
        base = std::max<long double>(base, std::fabs(x * t.Reactions[Index(c)].V));
    }
    EXPECT_TRUE(Balances(checks.baseDifference, base)) << "base";
}

TEST(Balances, EveryTableOfRandomExtremeFramesBalancesOrTheRefusalSaysWhere) {
    RandomFrames frames(20270103);
    int written = 0;
    for (int k = 0; k < 3000; ++k) {
        const FrameInput input = frames.Next();
        for (Method method : kMethods) {
            SCOPED_TRACE("frame " + std::to_string(k) + ", " + std::string(MethodName(method)) +
                         ":\n" + testing_support::Describe(input));
            try {
                const MemberTable table = RunMethod(method, input);
                ExpectBalanced(input.frame, table);
                ++written;
            } catch (const Error& e) {
                EXPECT_TRUE(testing_support::NamesAPlace(e.what())) << e.what();
            }
            if (HasFatalFailure() || testing::Test::HasFailure())
                return;
        }
    }
    // The frames are extreme, not hopeless: most of them are computed.
    EXPECT_GT(written, 3 * 3000 / 2);
}

struct Case {
    const char* name;
    std::vector<double> bays, heights;
    std::vector<double> areas;  // empty: all 1
};

// The frames that lost their balances to overflow and to running differences.
const Case kCases[] = {
    {"HugeBay", {1e200}, {3}, {}},
    {"StoreyFarLowerThanTheNext", {4}, {3, 1e-20}, {}},
    {"AreasTwelveDigitsApart", {4, 6}, {3}, {1, 1, 1e12}},
    {"AreasFarApart", {4, 6, 5}, {3}, {1e-300, 1.96, 1e-12, 1e200}},
    {"HugeSpans", {4, 1e300, 4}, {3, 3}, {}},
    {"HugeHeight", {4}, {3, 1e300}, {}},
};

class Extreme : public testing::TestWithParam<Case> {};

TEST_P(Extreme, EveryMethodBalances) {
    const Case& c = GetParam();
    FrameInput input;
    input.frame = MakeFrame(c.bays, c.heights, std::vector<double>(c.heights.size(), 1000.0));
    for (std::size_t k = 0; k < c.areas.size(); ++k)
        input.properties.ColumnArea[k] = c.areas[k];
    for (Method method : kMethods) {
        SCOPED_TRACE(std::string(MethodName(method)));
        try {
            ExpectBalanced(input.frame, RunMethod(method, input));
        } catch (const Error& e) {
            // Only the stiffness analysis may find such a frame too ill-conditioned.
            EXPECT_EQ(method, Method::Stiffness) << e.what();
            EXPECT_TRUE(testing_support::NamesAPlace(e.what())) << e.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, Extreme, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Scaled distances give the textbook's numbers, not merely balanced ones:
// a bay of 1e200 m is the 4 m frame with every distance times 2.5e199, so
// its axial forces are the small frame's over 2.5e199.
TEST(Balances, HugeBayGivesTheSmallFramesForcesScaled) {
    FrameInput small, huge;
    small.frame = MakeFrame({4}, {3}, {1000});
    huge.frame = MakeFrame({1e200}, {3}, {1000});
    const MemberTable a = CantileverMembers(small);
    const MemberTable b = CantileverMembers(huge);
    // 1500 kg m over the two columns 4 m apart.
    EXPECT_NEAR(a.Columns[0][0].N, 375.0, 1e-12);
    EXPECT_NEAR(b.Columns[0][0].N, 1500.0 / 1e200, 1e-12 * 1500.0 / 1e200);
    EXPECT_DOUBLE_EQ(b.Columns[0][0].MStart, a.Columns[0][0].MStart);
    EXPECT_DOUBLE_EQ(b.Columns[1][0].V, 500.0);
}

}  // namespace
}  // namespace kivrel
