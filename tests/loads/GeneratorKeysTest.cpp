// The generator's frame-file keys: read, written back bit for bit, the
// forces they give, and every bad key with its file and line.
#include <gtest/gtest.h>

#include <string>

#include "frame/ConvertUnits.h"
#include "frame/FrameFile.h"
#include "loads/LoadTable.h"
#include "support/ErrorOf.h"

namespace kivrel::loads {
namespace {

using testing_support::ErrorOf;

constexpr const char* kFrame =
    "columns 3\n"
    "storeys 3\n"
    "bays 5 5\n"
    "heights 3 3 4\n";

// Every seismic key, with values that do not read back from 15 digits.
constexpr const char* kSeismicKeys =
    "load-generator seismic\n"
    "seismic-weights 100.10000000000001 200 0.30000000000000004\n"
    "seismic-coefficient 0.085\n"
    "seismic-exponent 1.35\n"
    "seismic-period 1.2\n"
    "seismic-top-force yes\n"
    "frame-share 0.3333333333333333\n";

// At 15 digits 22.000000000000004 would be written as 22 and 4.999999999999999 as 5, and the tiny
// parapet needs an exponent to survive.
constexpr const char* kWindKeys =
    "load-generator wind\n"
    "wind-profile 0 0.9 10 1.1 22.000000000000004 1.35\n"
    "tributary-width 4.999999999999999\n"
    "parapet-height 1e-300\n";

// Each block must be found verbatim in the written text, so its keys have to be in the writer's
// order and spelling. Values equal to the defaults, such as "frame-share 1" and "parapet-height
// 0", are written out too.
TEST(GeneratorKeys, RoundTripBitForBit) {
    for (const char* keys :
         {kSeismicKeys, kWindKeys,
          "load-generator seismic\nseismic-weights 1 2 3\nseismic-base-shear 300\n"
          "seismic-period 0.4\nseismic-top-force no\nframe-share 1\n",
          "load-generator wind\nwind-pressure -0.7\ntributary-width 6\nparapet-height 0\n"}) {
        const FrameInput first = ParseFrameFile(std::string(kFrame) + keys, "f.txt");
        ASSERT_TRUE(first.loads.has_value());
        const std::string text = FrameFileText(first);
        // The generator's keys follow the frame's, in the order they are listed.
        EXPECT_NE(text.find(keys), std::string::npos) << text;
        // Reading the written text back must give equal loads, and writing those again the same
        // text, so repeated saving does not drift.
        const FrameInput second = ParseFrameFile(text, "f.txt");
        EXPECT_EQ(second.loads, first.loads);
        EXPECT_EQ(FrameFileText(second), text);
    }
}

TEST(GeneratorKeys, DefaultsAndOneWeightForAll) {
    const FrameInput input = ParseFrameFile(
        std::string(kFrame) +
            "load-generator seismic\nseismic-weights 50\nseismic-base-shear 9\nseismic-period 1\n",
        "f.txt");
    const SeismicLoads& s = input.loads->seismic;
    EXPECT_EQ(input.loads->kind, Kind::Seismic);
    EXPECT_EQ(s.weights[0], 50);
    // The single weight is spread over all three levels, not just stored for the first.
    EXPECT_EQ(s.weights[2], 50);
    EXPECT_EQ(s.share, 1);
    EXPECT_FALSE(s.topForce);
    // An exponent that is not given stays empty after reading; here the period is there to derive
    // it from.
    EXPECT_FALSE(s.exponent.has_value());
    const FrameInput wind = ParseFrameFile(
        std::string(kFrame) + "load-generator wind\nwind-pressure 1\ntributary-width 2\n", "f.txt");
    EXPECT_EQ(wind.loads->wind.parapet, 0);
}

TEST(GeneratorKeys, ForcesGivenStayGeneratedOtherwise) {
    const std::string keys =
        "load-generator wind\nwind-pressure 1.2\ntributary-width 5\nparapet-height 0.5\n";
    const FrameInput given = ParseFrameFile(std::string(kFrame) + "forces 7 8 9\n" + keys, "f.txt");
    // The forces line wins over the generator: without it the same keys give 12 and 21 on these
    // two levels, as checked below.
    EXPECT_EQ(given.frame.ForceX[0], 7);
    EXPECT_EQ(given.frame.ForceX[2], 9);
    // Bands of 2, 3 and 3.5 m at 1.2 on frames 5 m apart.
    const FrameInput generated = ParseFrameFile(std::string(kFrame) + keys, "f.txt");
    EXPECT_NEAR(generated.frame.ForceX[0], 12, 1e-12);
    EXPECT_NEAR(generated.frame.ForceX[1], 18, 1e-12);
    EXPECT_NEAR(generated.frame.ForceX[2], 21, 1e-12);
    // Saved, the generated forces are written and read back as they are.
    EXPECT_EQ(ParseFrameFile(FrameFileText(generated), "f.txt").frame.ForceX,
              generated.frame.ForceX);
}

TEST(GeneratorKeys, FrameWithoutGeneratorWritesNone) {
    const FrameInput input = ParseFrameFile(kFrame, "f.txt");
    EXPECT_FALSE(input.loads.has_value());
    EXPECT_EQ(FrameFileText(input).find("load-generator"), std::string::npos);
}

// Each case becomes a test of its own, named by its first field.
struct BadKeys {
    const char* name;
    const char* keys;  // after the four lines of kFrame
    // The whole message is compared. It carries the line of the offending key, or the file name
    // alone when a value is missing and there is no line to point to.
    const char* message;
};

const BadKeys kBadKeys[] = {
    {"UnknownGenerator", "load-generator snow\n",
     "f.txt:5: load-generator takes seismic or wind, not 'snow'"},
    {"TopForceWord", "load-generator seismic\nseismic-top-force maybe\n",
     "f.txt:6: seismic-top-force takes yes or no, not 'maybe'"},
    {"KeyOfTheOtherGenerator", "load-generator seismic\nwind-pressure 1\n",
     "f.txt:6: wind-pressure belongs to the wind generator, and load-generator is seismic"},
    {"ShareBelongsToSeismic", "load-generator wind\nframe-share 0.5\n",
     "f.txt:6: frame-share belongs to the seismic generator, and load-generator is wind"},
    {"NoGeneratorNamed", "tributary-width 5\n",
     "f.txt:5: tributary-width needs load-generator wind"},
    {"GivenAgain", "load-generator wind\nparapet-height 1\nparapet-height 2\n",
     "f.txt:7: 'parapet-height' given again (first on line 6)"},
    {"NotANumber", "load-generator seismic\nseismic-weights 1 x 3\n",
     "f.txt:6: seismic-weights: 'x' is not a valid floating point value"},
    {"TwoValues", "load-generator seismic\nseismic-base-shear 1 2\n",
     "f.txt:6: seismic-base-shear takes one value, got 2 values"},
    {"WeightsOfTheWrongLength",
     "load-generator seismic\nseismic-weights 1 2\nseismic-base-shear 1\nseismic-exponent 1\n",
     "f.txt:6: seismic-weights needs 3 values (one a level) or one for all, got 2 values"},
    {"ProfileOddCount", "load-generator wind\nwind-profile 0 1 10\ntributary-width 5\n",
     "f.txt:6: wind-profile takes pairs of height and pressure, got 3 values"},
    {"NegativeWeight",
     "load-generator seismic\nseismic-base-shear 10\nseismic-period 1\nseismic-weights 1 -2 3\n",
     "f.txt:8: the seismic weight of level 2 must not be negative, not -2"},
    {"BothBaseShearAndCoefficient",
     "load-generator seismic\nseismic-weights 1\nseismic-coefficient 0.1\n"
     "seismic-base-shear 10\nseismic-period 1\n",
     "f.txt:8: the base shear V (10) and the coefficient C_s (0.1) are both given: give one"},
    {"NeitherBaseShearNorCoefficient",
     "load-generator seismic\nseismic-weights 1\nseismic-period 1\n",
     "f.txt: neither the base shear V nor the coefficient C_s is given"},
    {"PeriodMissing", "load-generator seismic\nseismic-weights 1\nseismic-base-shear 10\n",
     "f.txt: the period T is needed for the exponent k (no k given)"},
    {"ShareOutside",
     "load-generator seismic\nseismic-weights 1\nseismic-base-shear 10\nseismic-exponent 1\n"
     "frame-share 1.01\n",
     "f.txt:9: the frame's share s must be above 0 and at most 1, not 1.01"},
    {"TributaryMissing", "load-generator wind\nwind-pressure 1\n",
     "f.txt: the tributary width b is missing"},
    {"ProfileNotIncreasing", "load-generator wind\nwind-profile 5 1 4 1\ntributary-width 5\n",
     "f.txt:6: the heights of the wind profile must increase: point 2 is at 4, after 5"},
    {"NoPressure", "load-generator wind\ntributary-width 5\n",
     "f.txt: the wind profile has no point"},
    // A bad generator makes the file bad even when it gives its forces.
    {"BadEvenWithForces", "forces 1 2 3\nload-generator wind\nwind-pressure 1\ntributary-width 0\n",
     "f.txt:8: the tributary width b must be positive, not 0"},
};

class BadGeneratorKeys : public ::testing::TestWithParam<BadKeys> {};

TEST_P(BadGeneratorKeys, FailWithFileAndLine) {
    // GetParam is static in GoogleTest and kFrame is a constant, so the lambda needs no capture.
    EXPECT_EQ(ErrorOf([] { ParseFrameFile(std::string(kFrame) + GetParam().keys, "f.txt"); }),
              GetParam().message);
}

// The names go to GoogleTest unchanged, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(GeneratorKeys, BadGeneratorKeys, ::testing::ValuesIn(kBadKeys),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GeneratorKeys, ConvertFrameConvertsForcesLengthsAndPressures) {
    FrameInput input = ParseFrameFile(std::string(kFrame) + kWindKeys, "f.txt");
    // The keys carry no units, so the starting units are set by hand; the conversion goes from
    // these to the ones passed in.
    input.units = {.force = units::Force::kN, .length = units::Length::m};
    ConvertFrame(input, {.force = units::Force::N, .length = units::Length::cm});
    const WindLoads& w = input.loads->wind;
    // The second point of the profile is used because the first lies at height 0, which no length
    // factor would change. Its 10 m become 1000 cm.
    EXPECT_DOUBLE_EQ(w.profile[1].height, 1000);
    // kN/m2 to N/cm2: 1000 N over 10 000 cm2.
    EXPECT_DOUBLE_EQ(w.profile[1].pressure, 1.1 * 0.1);
    EXPECT_DOUBLE_EQ(*w.tributary, 499.9999999999999);
    EXPECT_DOUBLE_EQ(w.parapet, 1e-298);

    FrameInput seismic =
        ParseFrameFile(std::string(kFrame) +
                           "load-generator seismic\nseismic-weights 1 2 3\nseismic-base-shear 4\n"
                           "seismic-period 1.2\nframe-share 0.5\n",
                       "f.txt");
    seismic.units = {.force = units::Force::kN, .length = units::Length::m};
    ConvertFrame(seismic, {.force = units::Force::N, .length = units::Length::ft});
    // This is a reference into the converted loads, so the checks below read the numbers in
    // newtons.
    const SeismicLoads& s = seismic.loads->seismic;
    EXPECT_DOUBLE_EQ(s.weights[2], 3000);
    EXPECT_DOUBLE_EQ(*s.baseShear, 4000);
    // What has no unit stays.
    EXPECT_EQ(*s.period, 1.2);
    // Exact equality is meant here: the share and the period must not pass through any factor.
    EXPECT_EQ(s.share, 0.5);
    // The same loads in the new units: the forces times 1000.
    seismic.frame.ForceX = {};
    // The stored forces were cleared just before, so the table has to come from the converted
    // loads and the heights in feet.
    const LoadTable table = GenerateLoads(*seismic.loads, seismic.frame);
    // A copy, so putting back the original numbers leaves the converted loads alone; the period
    // and the share carry over as they are.
    SeismicLoads before = s;
    before.weights = {1, 2, 3};
    before.baseShear = 4;
    FrameModel metres = seismic.frame;
    // The heights are typed in again in metres instead of converted back, so an error in the
    // length conversion cannot cancel out.
    metres.SpaceY = {3, 3, 4};
    // Going from kN to N accounts for the factor of 1000. The heights are in feet on one side and
    // metres on the other, so the force on a level must not depend on the length unit.
    EXPECT_NEAR(table.forces[0], 1000 * SeismicForces(before, metres).rows[0].force, 1e-9);
}

}  // namespace
}  // namespace kivrel::loads
