/*
 * Checks the units in a frame file: unit words are read into FrameInput, written back by
 * FrameFileText, and refused with an exact message if they are unknown or do not fit together.
 * Most tests append key lines to one short frame, parse the result and look at the values or at
 * the error. The values stay as they were typed, with their unit stored beside them, which is what
 * makes an exact round trip possible.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "frame/FrameFile.h"

namespace kivrel {
namespace {

// Three columns and two storeys give two bays, two levels and three column lines, which fixes how
// many values the appended lists may have. It must stay four lines long and end with a line end,
// because the expected messages count on from it.
constexpr const char* kFrame = "columns 3\nstoreys 2\nbays 6 4\nheights 3.5 4\n";

TEST(FrameFileUnits, ReadsUnitsModulusAndSectionUnits) {
    const FrameInput input = ParseFrameFile(std::string(kFrame) +
                                                "units kN m\n"
                                                "column-inertia 8.356e-5 1e-4 m4\n"
                                                "beam-inertia 2e-4 m4\n"
                                                "column-areas 53.8 cm2\n"
                                                "elastic-modulus 200 GPa\n"
                                                "drift-limit 500\n",
                                            "f.kivrel");
    EXPECT_EQ(input.units, (units::FrameUnits{units::Force::kN, units::Length::m}));
    const MemberProperties& p = input.properties;
    // Nothing is converted on reading: 53.8 cm2 stays 53.8. Two inertias serve the two storeys,
    // while the single beam inertia and the single area fill their entries in use.
    EXPECT_EQ(p.ColumnInertia[0], 8.356e-5);
    EXPECT_EQ(p.ColumnInertia[1], 1e-4);
    EXPECT_EQ(p.BeamInertia[1], 2e-4);
    EXPECT_EQ(p.ColumnArea[2], 53.8);
    // The unit is kept as a length, with the power given by the field: m4 is stored as m, and cm2
    // as cm.
    EXPECT_EQ(p.InertiaUnit, units::Length::m);
    EXPECT_EQ(p.AreaUnit, units::Length::cm);
    EXPECT_EQ(p.Modulus, (ElasticModulus{200, units::Modulus::GPa}));
    EXPECT_EQ(p.DriftLimit, 500.0);
}

TEST(FrameFileUnits, AFileWithoutUnitsIsKilogramsAndMetresWithRelativeSections) {
    const FrameInput input = ParseFrameFile(std::string(kFrame) + "column-inertia 2 3\n", "f");
    EXPECT_TRUE(input.units.IsDefault());
    // An unset unit is what marks sections as relative; it does not mean metres.
    EXPECT_FALSE(input.properties.InertiaUnit);
    EXPECT_FALSE(input.properties.AreaUnit);
    EXPECT_FALSE(input.properties.Modulus);
    // The limit is h/N, so 400 stands for h/400 when the key is left out.
    EXPECT_EQ(input.properties.DriftLimit, 400.0);
}

// Comparing the bits shows a difference in the last place and in the sign of zero.
std::uint64_t Bits(double v) {
    return std::bit_cast<std::uint64_t>(v);
}

TEST(FrameFileUnits, RoundTripsBitForBitAndWritesUnitWordsAsGiven) {
    // The writer must give back this text byte for byte, so it follows the writer's form: its
    // first line, its order of keys, one value for each entry, and shortest numbers. A single
    // value standing for all would be read but not written that way.
    const std::string text = std::string("# KIVREL " KIVREL_VERSION " frame file\n") +
                             "units kip ft\n"
                             "columns 3\n"
                             "storeys 2\n"
                             "bays 20 0.30000000000000004\n"
                             "heights 12 12\n"
                             "forces 5 2.5\n"
                             "column-inertia 1 1 in4\n"
                             "beam-inertia 1830 1e-300 in4\n"
                             "column-areas 1 1 1 in2\n"
                             "elastic-modulus 29000 ksi\n"
                             "drift-limit 600\n";
    const FrameInput read = ParseFrameFile(text, "f.kivrel");
    EXPECT_EQ(FrameFileText(read), text);  // absolute values of 1 are still written
    EXPECT_EQ(Bits(read.frame.SpaceX[1]), Bits(0.1 + 0.2));
    EXPECT_EQ(Bits(read.properties.BeamInertia[1]), Bits(1e-300));
}

TEST(FrameFileUnits, DefaultsWriteNoNewKey) {
    FrameInput input = ParseFrameFile(kFrame, "f");
    const std::string text = FrameFileText(input);
    // The words inertia and areas are searched as parts of a key, so they cover column-inertia,
    // beam-inertia and column-areas.
    for (const char* key : {"units", "elastic-modulus", "drift-limit", "inertia", "areas"})
        EXPECT_EQ(text.find(key), std::string::npos) << key;
}

// Here the text is just the lines to append, not a whole file. The unnamed namespace keeps this
// type apart from a BadCase in another source file.
struct BadCase {
    const char* name;
    const char* lines;
    const char* message;
};

// Line 5 is the first line after the frame.
const BadCase kBadCases[] = {
    {"ForceWord", "units kgf m\n",
     "f:5: units: 'kgf' is not a force unit; the force units are kg, N, kN, tf, lb or kip"},
    {"LengthWord", "units kN M\n",
     "f:5: units: 'M' is not a length unit; the length units are m, cm, mm, ft or in"},
    {"UnitsOneWord", "units kN\n",
     "f:5: units takes a force unit and a length unit (units kN m), got 1 value"},
    {"ModulusWithoutUnit", "elastic-modulus 200\n",
     "f:5: elastic-modulus takes a value and its unit (MPa, GPa, kN/m2, kg/cm2, ksi or psi), "
     "got 1 value"},
    {"ModulusWord", "elastic-modulus 200 Gpa\n",
     "f:5: elastic-modulus: 'Gpa' is not a unit of the elastic modulus; the units are MPa, GPa, "
     "kN/m2, kg/cm2, ksi or psi"},
    {"ModulusNotPositive", "elastic-modulus -200 GPa\n",
     "f:5: elastic-modulus: '-200' is not positive"},
    {"InertiaWord", "column-inertia 1 cm3\n",
     "f:5: column-inertia: 'cm3' is not a unit of second moment of area; the units are m4, cm4, "
     "mm4, ft4 or in4"},
    {"AreaWord", "column-areas 1 m4\n",
     "f:5: column-areas: 'm4' is not a unit of area; the units are m2, cm2, mm2, ft2 or in2"},
    {"MixedInertias", "column-inertia 1 m4\nbeam-inertia 2\nelastic-modulus 1 GPa\n",
     "f:6: beam-inertia is relative but column-inertia is in m4: the inertias are both relative "
     "or both in units"},
    {"MissingBeamInertia", "column-inertia 1 m4\nelastic-modulus 1 GPa\n",
     "f:5: column-inertia is in m4, so beam-inertia must be given in units too"},
    {"TwoInertiaUnits", "column-inertia 1 m4\nbeam-inertia 2 cm4\nelastic-modulus 1 GPa\n",
     "f:6: beam-inertia is in cm4 but column-inertia in m4: give both inertias in one unit"},
    {"MissingModulus", "column-inertia 1 m4\nbeam-inertia 2 m4\n",
     "f:5: column-inertia and beam-inertia in units need elastic-modulus"},
    {"AbsoluteAreasRelativeInertias", "column-areas 1 cm2\n",
     "f:5: column-areas in cm2 need the inertias in units too: an axial stiffness EA beside "
     "relative bending stiffnesses means nothing"},
    {"DriftLimitZero", "drift-limit 0\n", "f:5: drift-limit: '0' is not positive"},
    {"DriftLimitTwo", "drift-limit 400 500\n",
     "f:5: drift-limit takes one number N, the limit being h/N, got 2 values"},
};

class BadUnitsFile : public testing::TestWithParam<BadCase> {};

TEST_P(BadUnitsFile, FailsWithItsMessage) {
    try {
        ParseFrameFile(std::string(kFrame) + GetParam().lines, "f");
        FAIL() << "no error for:\n" << GetParam().lines;
    } catch (const FrameFileError& e) {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(FrameFileUnits, BadUnitsFile, testing::ValuesIn(kBadCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kivrel
