// The frame file's keys of the periods: read, refused on their line, written
// back, converted with the units; the period from the structure in the
// seismic force.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "frame/ConvertUnits.h"
#include "frame/FrameFile.h"
#include "loads/LoadTable.h"
#include "modes/Modes.h"
#include "runtime/Conversions.h"
#include "support/ErrorOf.h"

namespace kivrel {
namespace {

using testing_support::ErrorOf;

// Two bays, three storeys in kN and m, real sections, a seismic generator;
// lines 1 to 11.
constexpr const char* kFrame =
    "units kN m\n"
    "columns 3\n"
    "storeys 3\n"
    "bays 6 6\n"
    "heights 3.5 3.5 4\n"
    "elastic-modulus 30 GPa\n"
    "column-inertia 0.004 0.005 0.006 m4\n"
    "beam-inertia 0.004 0.004 0.005 m4\n"
    "load-generator seismic\n"
    "seismic-weights 1800 2200 2200\n"
    "seismic-coefficient 0.1\n";

FrameInput Parse(const std::string& more) {
    return ParseFrameFile(std::string(kFrame) + more, "f.kivrel");
}

// One refused input: the name becomes the test's suffix, the lines go through Parse, and the
// message must match whole, file name and line included.
struct BadCase {
    const char* name;
    const char* lines;  // from line 12
    const char* message;
};

const BadCase kBad[] = {
    {"LimitWithoutFormula", "seismic-period 1\nperiod-limit 1.4\n",
     "f.kivrel:13: period-limit needs period-formula"},
    {"FormulaZero", "seismic-period 1\nperiod-formula 0 0.9\n",
     "f.kivrel:13: period-formula: Ct and x must be above 0, not 0"},
    {"FormulaOneValue", "seismic-period 1\nperiod-formula 0.05\n",
     "f.kivrel:13: period-formula takes Ct and x (period-formula 0.0466 0.9), got 1 value"},
    {"LimitNegative", "seismic-period 1\nperiod-formula 0.05 0.75\nperiod-limit -1\n",
     "f.kivrel:14: period-limit: Cu must be above 0, not -1"},
    {"FormulaTwice", "seismic-period 1\nperiod-formula 0.05 0.75\nperiod-formula 0.05 0.75\n",
     "f.kivrel:14: 'period-formula' given again (first on line 13)"},
    {"StructureTwice", "seismic-period structure\nseismic-period structure\n",
     "f.kivrel:13: 'seismic-period' given again (first on line 12)"},
    {"FormulaNotANumber", "seismic-period 1\nperiod-formula 0.05 x\n",
     "f.kivrel:13: period-formula: 'x' is not a valid floating point value"},
};

// Runs once for each entry of kBad and holds no state.
class BadKeys : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadKeys, AreRefusedOnTheirLine) {
    // ErrorOf hands back the text of the error that Parse throws, and the comparison is exact.
    EXPECT_EQ(ErrorOf([] { Parse(GetParam().lines); }), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Modes, BadKeys, ::testing::ValuesIn(kBad),
                         [](const auto& info) { return std::string(info.param.name); });

// A structure period comes from real stiffness, so the key is refused when modulus and inertias
// have no units.
TEST(PeriodKeys, StructureNeedsSectionsInUnits) {
    // Written out in full because kFrame already has sections in units. The period key is the
    // eighth line, which the message must name.
    const std::string relative =
        "columns 2\nstoreys 1\nbays 5\nheights 3\nload-generator seismic\n"
        "seismic-weights 100\nseismic-base-shear 10\nseismic-period structure\n";
    EXPECT_EQ(ErrorOf([&] { ParseFrameFile(relative, "r.kivrel"); }),
              "r.kivrel:8: seismic-period structure needs the elastic modulus and the inertias "
              "in units");
}

TEST(PeriodKeys, WrittenBackAsGiven) {
    FrameInput input =
        Parse("seismic-period structure\nperiod-formula 0.0466 0.9\nperiod-limit 1.4\n");
    // Resolving first gives the frame its period and forces, so the text is written from a
    // finished input.
    ResolveStructurePeriod(input);
    const std::string text = FrameFileText(input);
    // The keyword must survive, not the period computed from it; otherwise a later change of
    // sections would no longer change the period.
    EXPECT_NE(text.find("seismic-period structure\n"), std::string::npos) << text;
    EXPECT_NE(text.find("period-formula 0.0466 0.9\nperiod-limit 1.4\n"), std::string::npos);
    FrameInput again = ParseFrameFile(text, "again.kivrel");
    EXPECT_EQ(again.periodFormula, input.periodFormula);
    EXPECT_TRUE(again.loads->seismic.periodFromStructure);
    // Written with its forces, read back it keeps them.
    EXPECT_FALSE(again.forcesPending);
    // Resolving the reread frame must give the same period and forces to the last bit, so the
    // written text may not lose digits.
    ResolveStructurePeriod(again);
    EXPECT_EQ(again.loads->seismic.period, input.loads->seismic.period);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(again.frame.ForceX[static_cast<std::size_t>(i)],
                  input.frame.ForceX[static_cast<std::size_t>(i)]);
}

// The exponent and the roof force follow the structure's T as they follow
// a typed T1.
TEST(PeriodKeys, StructureGivesTheLoadsOfTheTypedPeriod) {
    FrameInput structure = Parse("seismic-period structure\nseismic-top-force yes\n");
    // The forces depend on a period that parsing leaves open, so they stay pending until
    // ResolveStructurePeriod.
    EXPECT_TRUE(structure.forcesPending);
    ResolveStructurePeriod(structure);
    // The modes run from the longest period down, so the front one holds T1.
    const double t1 = ComputeModes(structure).modes.front().period;
    ASSERT_TRUE(structure.loads->seismic.period);
    // No period-formula is given, so no cap applies and the period is T1 itself.
    EXPECT_EQ(*structure.loads->seismic.period, t1);
    ASSERT_GT(t1, 0.7);  // so that the roof force is there to compare

    // The typed period has to read back as the very same double, since the forces below are
    // compared exactly.
    const FrameInput typed =
        Parse("seismic-period " + ShortestText(t1) + "\nseismic-top-force yes\n");
    // Generates the loads again from the resolved period, to check that the generator agrees with
    // the forces stored in the frame.
    const loads::LoadTable a = loads::GenerateLoads(*structure.loads, structure.frame);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(structure.frame.ForceX[static_cast<std::size_t>(i)],
                  typed.frame.ForceX[static_cast<std::size_t>(i)])
            << i;
    EXPECT_EQ(a.forces.front(), typed.frame.ForceX[0]);

    // With the cap below T1 the cap rules.
    FrameInput capped = Parse(
        "seismic-period structure\nseismic-top-force yes\nperiod-formula 0.02 0.75\n"
        "period-limit 1.1\n");
    ResolveStructurePeriod(capped);
    // Cu * Ct * h^x with h = 3.5 + 3.5 + 4 = 11 m: 1.1 * 0.02 * 6.04, about 0.133 s.
    const double cap = 1.1 * 0.02 * std::pow(11.0, 0.75);
    // Keeps the case meaningful: with T1 below the cap, the smaller of the two would be T1.
    ASSERT_LT(cap, t1);
    EXPECT_DOUBLE_EQ(*capped.loads->seismic.period, cap);
}

TEST(PeriodKeys, UnitsKeepTheFormulaPeriod) {
    FrameInput input = Parse("seismic-period 1\nperiod-formula 0.0466 0.9\nperiod-limit 1.4\n");
    // Taken before the conversion, which changes the input in place.
    const double before = FormulaPeriod(*input.periodFormula, input.frame);
    ConvertFrame(input, {units::Force::kip, units::Length::ft});
    // Ct goes with a height in the frame's length unit, so it takes the factor 0.3048^x: 0.0466
    // becomes about 0.0160 for feet. Without it, the height of 36.09 ft would give a longer period
    // than 11 m does.
    EXPECT_NEAR(input.periodFormula->ct, 0.0466 * std::pow(0.3048, 0.9), 1e-15);
    EXPECT_NEAR(FormulaPeriod(*input.periodFormula, input.frame), before, 1e-12 * before);
    // Cu is a plain ratio of periods and has no unit to convert.
    EXPECT_EQ(input.periodFormula->limit, 1.4);
}

}  // namespace
}  // namespace kivrel
