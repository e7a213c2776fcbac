// The wind bands against cases worked by hand on a three-storey frame:
// levels at 10, 7 and 4 m (storeys 3, 3 and 4 m from the top), frames 5 m
// apart, a 0.5 m parapet, so the bands run 8.5-10.5, 5.5-8.5 and 2-5.5 m.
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
    return MakeFrame({5}, {3, 3, 4}, {0, 0, 0});
}

WindLoads Frames5mApart() {
    WindLoads w;
    w.tributary = 5;
    w.parapet = 0.5;
    return w;
}

TEST(Wind, UniformPressureTimesTheTributaryHeight) {
    WindLoads loads = Frames5mApart();
    loads.pressure = 1.2;
    const WindTable table = WindForces(loads, ThreeStoreys());
    ASSERT_EQ(table.rows.size(), 3u);
    // Tributary heights: 3/2 + 0.5, (3 + 3)/2, (3 + 4)/2; the lower half of the last storey goes
    // to the base.
    const double tributary[] = {2, 3, 3.5};
    const double bottom[] = {8.5, 5.5, 2}, top[] = {10.5, 8.5, 5.5};
    double shear = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(table.rows[i].bottom, bottom[i]);
        EXPECT_DOUBLE_EQ(table.rows[i].top, top[i]);
        EXPECT_DOUBLE_EQ(table.rows[i].meanPressure, 1.2);
        EXPECT_NEAR(table.rows[i].force, 5 * 1.2 * tributary[i], 1e-12);
        shear += 5 * 1.2 * tributary[i];
        EXPECT_NEAR(table.rows[i].shear, shear, 1e-12);
    }
    // About the base: 12 * 10 + 18 * 7 + 21 * 4.
    EXPECT_NEAR(table.rows[2].overturning, 12 * 10 + 18 * 7 + 21 * 4, 1e-11);
}

TEST(Wind, NegativePressureActsFromTheRight) {
    WindLoads loads = Frames5mApart();
    loads.pressure = -0.8;
    const WindTable table = WindForces(loads, ThreeStoreys());
    EXPECT_NEAR(table.rows[0].force, -0.8 * 5 * 2, 1e-12);
}

struct ProfileCase {
    const char* name;
    std::vector<PressurePoint> profile;
    std::vector<double> forces;
};

const ProfileCase kProfiles[] = {
    // 1.0 at the base to 1.6 at 6 m, constant above. Roof: 1.6 * 2. Level 2: 5.5-6 m averages
    // (1.55 + 1.6)/2 over 0.5 m, then 1.6 over 2.5 m. Level 3: (1.2 + 1.55)/2 over 3.5 m.
    {"FromTheBase",
     {{.height = 0, .pressure = 1.0}, {.height = 6, .pressure = 1.6}},
     {5 * 3.2, 5 * (0.7875 + 4.0), 5 * 4.8125}},
    // 1.0 up to 3 m, then to 1.6 at 6 m, so 1.5 at 5.5 m. Level 2: (1.5 + 1.6)/2 over 0.5 m,
    // then 1.6 over 2.5 m. Level 3: 1.0 over 1 m, then (1.0 + 1.5)/2 over 2.5 m.
    {"ConstantBelowTheFirstPoint",
     {{.height = 3, .pressure = 1.0}, {.height = 6, .pressure = 1.6}},
     {5 * 3.2, 5 * (0.775 + 4.0), 5 * (1.0 + 3.125)}},
    // A kink inside the band of level 2: 1 to 2 at 7 m, back to 1 at 8 m, 1 beyond.
    {"KinkInsideABand",
     {{.height = 0, .pressure = 1}, {.height = 7, .pressure = 2}, {.height = 8, .pressure = 1}},
     // Level 2, 5.5-8.5: p(5.5) = 1 + 5.5/7; (p(5.5) + 2)/2 * 1.5 + (2 + 1)/2 * 1 + 1 * 0.5.
     // Level 3, 2-5.5: (1 + 2/7 + 1 + 5.5/7)/2 * 3.5.
     {5 * 2.0, 5 * ((1 + 5.5 / 7 + 2) / 2 * 1.5 + 1.5 + 0.5),
      5 * ((2 + 2 / 7.0 + 5.5 / 7) / 2 * 3.5)}},
    {"OnePointIsUniform", {{.height = 4, .pressure = 1.2}}, {12, 18, 21}},
};

class Profile : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(Profile, IntegratesExactly) {
    WindLoads loads = Frames5mApart();
    loads.profile = GetParam().profile;
    const WindTable table = WindForces(loads, ThreeStoreys());
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(table.rows[i].force, GetParam().forces[i], 1e-12) << "level " << i + 1;
        EXPECT_NEAR(table.rows[i].meanPressure,
                    GetParam().forces[i] / 5 / (table.rows[i].top - table.rows[i].bottom), 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(Wind, Profile, ::testing::ValuesIn(kProfiles),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadCase {
    const char* name;
    std::function<void(WindLoads&)> set;
    Field field;
    const char* message;
};

const BadCase kBad[] = {
    {"NoPoint", [](WindLoads& w) { w.pressure.reset(); }, Field::Profile,
     "the wind profile has no point"},
    {"PressureAndProfile", [](WindLoads& w) { w.profile = {{.height = 0, .pressure = 1}}; },
     Field::Pressure, "the wind pressure (1.2) and a wind profile are both given: give one"},
    {"HeightsNotIncreasing",
     [](WindLoads& w) {
         w.pressure.reset();
         w.profile = {{.height = 0, .pressure = 1},
                      {.height = 12, .pressure = 1.2},
                      {.height = 12, .pressure = 1.3}};
     },
     Field::Profile, "the heights of the wind profile must increase: point 3 is at 12, after 12"},
    {"NoTributaryWidth", [](WindLoads& w) { w.tributary.reset(); }, Field::Tributary,
     "the tributary width b is missing"},
    {"ZeroTributaryWidth", [](WindLoads& w) { w.tributary = 0; }, Field::Tributary,
     "the tributary width b must be positive, not 0"},
    {"NegativeTributaryWidth", [](WindLoads& w) { w.tributary = -3; }, Field::Tributary,
     "the tributary width b must be positive, not -3"},
    {"NegativeParapet", [](WindLoads& w) { w.parapet = -1; }, Field::Parapet,
     "the parapet height must not be negative, not -1"},
};

class BadWind : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadWind, NamesTheValue) {
    WindLoads loads = Frames5mApart();
    loads.pressure = 1.2;
    GetParam().set(loads);
    try {
        WindForces(loads, ThreeStoreys());
        ADD_FAILURE() << "no error";
    } catch (const LoadsError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
        EXPECT_EQ(e.Where(), GetParam().field);
    }
}

INSTANTIATE_TEST_SUITE_P(Wind, BadWind, ::testing::ValuesIn(kBad),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kivrel::loads
