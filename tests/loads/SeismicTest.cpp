// The seismic distribution against cases worked by hand on a three-storey
// frame: levels at 10, 7 and 4 m, weights 100, 200 and 300.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "loads/LoadTable.h"
#include "support/Frames.h"

namespace kivrel::loads {
namespace {

using testing_support::MakeFrame;

FrameModel ThreeStoreys() {
    // Storey heights run from the roof down, so level 1 stands at 3 + 3 + 4, level 2 at 3 + 4 and
    // level 3 at 4.
    return MakeFrame({5}, {3, 3, 4}, {0, 0, 0});
}

// Sets the weights alone, roof first. Each test adds the base shear or coefficient and the
// exponent or period, since SeismicForces refuses loads without them.
SeismicLoads Weights() {
    SeismicLoads s;
    s.weights[0] = 100;
    s.weights[1] = 200;
    s.weights[2] = 300;
    return s;
}

std::vector<double> ForcesOf(const SeismicTable& table) {
    std::vector<double> forces;
    for (const SeismicRow& row : table.rows)
        forces.push_back(row.force);
    return forces;
}

// The tolerance is relative to each expected force. A wrong count ends only this helper, not the
// test that called it, because ASSERT_EQ returns from the function it stands in.
void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-12 * std::abs(expected[i])) << "level " << i + 1;
}

// One way of giving the loads and the table it must lead to. The set function edits loads that
// hold only the weights; the forces run from the roof down and already include the roof force and
// the frame's share.
struct DistributionCase {
    const char* name;
    std::function<void(SeismicLoads&)> set;
    double exponent;
    double topForce;
    std::vector<double> forces;
};

// sum w h = 1000 + 1400 + 1200 = 3600; sum w h^2 = 10000 + 9800 + 4800 = 24600.
const DistributionCase kDistributions[] = {
    {"ExponentOne",
     [](SeismicLoads& s) { s.baseShear = 360, s.exponent = 1; },
     1,
     0,
     {100, 140, 120}},
    {"ExponentTwo",
     [](SeismicLoads& s) { s.baseShear = 246, s.exponent = 2; },
     2,
     0,
     {100, 98, 48}},
    {"ShortPeriodIsLinear",
     [](SeismicLoads& s) { s.baseShear = 360, s.period = 0.3; },
     1,
     0,
     {100, 140, 120}},
    {"LongPeriodIsQuadratic",
     [](SeismicLoads& s) { s.baseShear = 246, s.period = 3; },
     2,
     0,
     {100, 98, 48}},
    // k = 1 + (1.5 - 0.5) / 2.
    {"PeriodBetween", [](SeismicLoads& s) { s.baseShear = 100, s.period = 1.5; }, 1.5, 0,
     [] {
         // The terms are w h^1.5, with 4^1.5 = 8 for the lowest level: about 3162, 3704 and 2400,
         // which share the 100 out as roughly 34.1, 40.0 and 25.9. The lambda is called on the
         // spot, so the case holds the finished vector.
         const double a = 100 * std::pow(10, 1.5), b = 200 * std::pow(7, 1.5), c = 300 * 8.0;
         const double sum = a + b + c;
         return std::vector<double>{100 * a / sum, 100 * b / sum, 100 * c / sum};
     }()},
    {"ExponentWinsOverPeriod",
     [](SeismicLoads& s) { s.baseShear = 246, s.exponent = 2, s.period = 0.3; },
     2,
     0,
     {100, 98, 48}},
    // F_t = 0.07 * 1 * 360 = 25.2, the other 334.8 linearly even with k = 2 given.
    {"RoofForce",
     [](SeismicLoads& s) { s.baseShear = 360, s.period = 1, s.exponent = 2, s.topForce = true; },
     1,
     25.2,
     {93 + 25.2, 334.8 * 1400 / 3600, 334.8 * 1200 / 3600}},
    {"NoRoofForceUpTo07s",
     [](SeismicLoads& s) { s.baseShear = 360, s.period = 0.7, s.topForce = true; },
     1,
     0,
     {100, 140, 120}},
    // 0.07 * 5 = 0.35 of V, held to a quarter: 90, the other 270 linearly.
    {"RoofForceAtMostAQuarter",
     [](SeismicLoads& s) { s.baseShear = 360, s.period = 5, s.topForce = true; },
     1,
     90,
     {75 + 90, 105, 90}},
    // V = 0.6 * 600; a third of it.
    {"ShareOfAThird",
     [](SeismicLoads& s) { s.coefficient = 0.6, s.exponent = 1, s.share = 1.0 / 3; },
     1,
     0,
     {100.0 / 3, 140.0 / 3, 40}},
};

class Distribution : public ::testing::TestWithParam<DistributionCase> {};

TEST_P(Distribution, MatchesTheHandCalculation) {
    SeismicLoads loads = Weights();
    GetParam().set(loads);
    const SeismicTable table = SeismicForces(loads, ThreeStoreys());
    // This is the exponent actually used, not the one given: the RoofForce case sets 2 and must
    // report 1.
    EXPECT_DOUBLE_EQ(table.exponent, GetParam().exponent);
    EXPECT_NEAR(table.topForce, GetParam().topForce, 1e-12);
    ExpectNear(ForcesOf(table), GetParam().forces);
    // The frame's forces add up to its share of the base shear.
    double sum = 0;
    for (double f : ForcesOf(table))
        sum += f;
    // The table keeps the base shear of the whole building while its rows carry the frame's part.
    // For ShareOfAThird, V is 360 and the rows add up to 33.3 + 46.7 + 40 = 120.
    EXPECT_NEAR(sum, loads.share * table.baseShear, 1e-13 * table.baseShear);
    // The shear column accumulates from the roof down, so its last row must reach the same total
    // as the sum of the forces.
    EXPECT_NEAR(table.rows.back().shear, loads.share * table.baseShear, 1e-13 * table.baseShear);
}

INSTANTIATE_TEST_SUITE_P(Seismic, Distribution, ::testing::ValuesIn(kDistributions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Seismic, TableColumnsAndStoreyActions) {
    SeismicLoads loads = Weights();
    loads.baseShear = 360;
    loads.exponent = 1;
    const SeismicTable table = SeismicForces(loads, ThreeStoreys());
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_DOUBLE_EQ(table.totalWeight, 600);
    const double heights[] = {10, 7, 4}, whk[] = {1000, 1400, 1200};
    const double shear[] = {100, 240, 360};
    // About the foot of each storey: 100 * 3; 100 * 6 + 140 * 3; 100 * 10 + 140 * 7 + 120 * 4.
    const double moment[] = {300, 1020, 2460};
    // The moments can also be had by adding shear times storey height on the way down: 100 * 3 =
    // 300, then + 240 * 3 = 1020, then + 360 * 4 = 2460.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(table.rows[i].height, heights[i]);
        EXPECT_DOUBLE_EQ(table.rows[i].whk, whk[i]);
        EXPECT_DOUBLE_EQ(table.rows[i].share, whk[i] / 3600);
        EXPECT_DOUBLE_EQ(table.rows[i].shear, shear[i]);
        EXPECT_DOUBLE_EQ(table.rows[i].overturning, moment[i]);
    }
}

TEST(Seismic, ShareIsBeforeTheRoofForceAndTheFramesShare) {
    SeismicLoads loads = Weights();
    loads.baseShear = 360;
    loads.period = 1;
    loads.topForce = true;
    loads.share = 0.5;
    const SeismicTable table = SeismicForces(loads, ThreeStoreys());
    // The period alone would give k = 1 + (1 - 0.5) / 2 = 1.25. A share of 1000/3600 needs k = 1,
    // which the roof force imposes.
    EXPECT_DOUBLE_EQ(table.rows[0].share, 1000.0 / 3600);
    // F_t = 0.07 * 1 * 360 = 25.2 leaves 334.8, of which the roof takes 1000/3600, or 93; half of
    // 118.2 is 59.1.
    EXPECT_NEAR(table.rows[0].force, 0.5 * (93 + 25.2), 1e-12);
}

// One change that makes valid loads invalid, with the field and the exact message the error must
// carry.
struct BadCase {
    const char* name;
    std::function<void(SeismicLoads&)> set;
    Field field;
    const char* message;
};

// The cases start from the V = 360 and k = 1 that the test sets first, and the message about both
// values being given quotes that 360. NegativeCoefficient therefore clears V before setting C_s,
// so that only the coefficient is at fault. NaN has a case of its own because V <= 0 is false for
// it.
const BadCase kBad[] = {
    {"NegativeWeight", [](SeismicLoads& s) { s.weights[1] = -5; }, Field::Weights,
     "the seismic weight of level 2 must not be negative, not -5"},
    {"AllWeightsZero", [](SeismicLoads& s) { s.weights = {}; }, Field::Weights,
     "the seismic weights are all zero"},
    {"ZeroBaseShear", [](SeismicLoads& s) { s.baseShear = 0; }, Field::BaseShear,
     "the base shear V must be positive, not 0"},
    {"NaNBaseShear", [](SeismicLoads& s) { s.baseShear = std::nan(""); }, Field::BaseShear,
     "the base shear V must be positive, not NaN"},
    {"NegativeCoefficient", [](SeismicLoads& s) { s.baseShear.reset(), s.coefficient = -0.1; },
     Field::Coefficient, "the coefficient C_s must be positive, not -0.1"},
    {"BaseShearAndCoefficient", [](SeismicLoads& s) { s.coefficient = 0.1; }, Field::BaseShear,
     "the base shear V (360) and the coefficient C_s (0.1) are both given: give one"},
    {"NeitherBaseShearNorCoefficient", [](SeismicLoads& s) { s.baseShear.reset(); },
     Field::BaseShear, "neither the base shear V nor the coefficient C_s is given"},
    {"ZeroExponent", [](SeismicLoads& s) { s.exponent = 0; }, Field::Exponent,
     "the exponent k must be positive, not 0"},
    {"NegativePeriod", [](SeismicLoads& s) { s.period = -1; }, Field::Period,
     "the period T must be positive, not -1"},
    {"NoExponentNoPeriod", [](SeismicLoads& s) { s.exponent.reset(); }, Field::Period,
     "the period T is needed for the exponent k (no k given)"},
    {"RoofForceWithoutPeriod", [](SeismicLoads& s) { s.topForce = true; }, Field::Period,
     "the roof force F_t needs the period T"},
    {"ZeroShare", [](SeismicLoads& s) { s.share = 0; }, Field::Share,
     "the frame's share s must be above 0 and at most 1, not 0"},
    {"ShareAboveOne", [](SeismicLoads& s) { s.share = 1.5; }, Field::Share,
     "the frame's share s must be above 0 and at most 1, not 1.5"},
};

class BadSeismic : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadSeismic, NamesTheValue) {
    SeismicLoads loads = Weights();
    loads.baseShear = 360;
    loads.exponent = 1;
    // The change comes last, so it can clear or overwrite the valid values above.
    GetParam().set(loads);
    try {
        SeismicForces(loads, ThreeStoreys());
        // Reached only if nothing was thrown. An exception of another type passes the handler
        // below and GoogleTest reports it as a failure.
        ADD_FAILURE() << "no error";
    } catch (const LoadsError& e) {
        // As a std::string the text itself is compared; two char pointers would be compared by
        // address.
        EXPECT_EQ(std::string(e.what()), GetParam().message);
        EXPECT_EQ(e.Where(), GetParam().field);
    }
}

INSTANTIATE_TEST_SUITE_P(Seismic, BadSeismic, ::testing::ValuesIn(kBad),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Seismic, StoreyHeightMustBePositive) {
    SeismicLoads loads = Weights();
    loads.baseShear = 360;
    loads.exponent = 1.5;
    FrameModel frame = ThreeStoreys();
    // This puts levels 2 and 3 both at 4 m, still above the base, so no level height is zero and
    // the storey height itself has to be checked.
    frame.SpaceY[1] = 0;
    try {
        SeismicForces(loads, frame);
        ADD_FAILURE() << "no error";
    } catch (const LoadsError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "the height of storey 2 must be positive for the loads, not 0");
    }
}

}  // namespace
}  // namespace kivrel::loads
