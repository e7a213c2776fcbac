/*
 * Checks the unit tables in four independent steps: the size of each unit in SI, the ratios
 * between units, the words that name them and the headings built from them. Expected values are
 * written out as numbers or quotients, so the table is never compared with itself. The tests share
 * no state and can run in any order.
 */
#include "units/Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kivrel::units {
namespace {

// Each unit against its definition, worked here from the defining numbers.
TEST(UnitTable, SizesFollowTheExactDefinitions) {
    EXPECT_EQ(Newtons(Force::N), 1.0);
    EXPECT_EQ(Newtons(Force::kN), 1000.0);
    EXPECT_EQ(Newtons(Force::kg), 9.80665);
    EXPECT_EQ(Newtons(Force::tf), 9806.65);
    // A pound is 0.45359237 kg times 9.80665. The product may round in its last bits, so this
    // allows 4 ULPs where EXPECT_EQ demands the identical double.
    EXPECT_DOUBLE_EQ(Newtons(Force::lb), 4.4482216152605);
    EXPECT_DOUBLE_EQ(Newtons(Force::kip), 4448.2216152605);
    EXPECT_EQ(Metres(Length::m), 1.0);
    EXPECT_EQ(Metres(Length::cm), 0.01);
    EXPECT_EQ(Metres(Length::mm), 0.001);
    EXPECT_EQ(Metres(Length::ft), 0.3048);
    EXPECT_EQ(Metres(Length::in), 0.0254);
    EXPECT_EQ(Pascals(Modulus::MPa), 1e6);
    EXPECT_EQ(Pascals(Modulus::GPa), 1e9);
    EXPECT_EQ(Pascals(Modulus::kN_m2), 1e3);
    // 9.80665 N over 1e-4 m2 gives 98066.5 Pa.
    EXPECT_DOUBLE_EQ(Pascals(Modulus::kg_cm2), 98066.5);
    EXPECT_DOUBLE_EQ(Pascals(Modulus::ksi), 6.894757293168361e6);
    EXPECT_DOUBLE_EQ(Pascals(Modulus::psi), 6894.757293168361);
}

TEST(UnitTable, FactorsBetweenUnits) {
    EXPECT_EQ(Factor(Force::kg, Force::kg), 1.0);
    EXPECT_DOUBLE_EQ(Factor(Force::kip, Force::lb), 1000.0);
    // Factor takes the source unit first: 1 kN is about 101.97 kg.
    EXPECT_DOUBLE_EQ(Factor(Force::kN, Force::kg), 1000.0 / 9.80665);
    EXPECT_DOUBLE_EQ(Factor(Length::ft, Length::in), 12.0);
    EXPECT_DOUBLE_EQ(Factor(Length::m, Length::ft), 1.0 / 0.3048);
    // 200 GPa is 200e6 kN/m2 and 29007.5 ksi: in kip per square foot, 144 times that.
    EXPECT_DOUBLE_EQ(Factor(Modulus::GPa, FrameUnits{Force::kN, Length::m}), 1e6);
    EXPECT_DOUBLE_EQ(Factor(Modulus::ksi, FrameUnits{Force::kip, Length::ft}), 144.0);
    // The area is already in square inches, so only kip to lb counts: 1000.
    EXPECT_DOUBLE_EQ(Factor(Modulus::ksi, FrameUnits{Force::lb, Length::in}), 1000.0);
}

TEST(UnitTable, WordsReadBackAndOthersAreRefused) {
    for (Force f : kForces)
        EXPECT_EQ(ForceOf(Word(f)), f);
    for (Length l : kLengths) {
        EXPECT_EQ(LengthOf(Word(l)), l);
        EXPECT_EQ(InertiaOf(InertiaWord(l)).length, l);
        EXPECT_EQ(AreaOf(AreaWord(l)).length, l);
    }
    for (Modulus m : kModuli)
        EXPECT_EQ(ModulusOf(Word(m)), m);
    EXPECT_EQ(ForceOf("KN"), std::nullopt);  // case matters
    EXPECT_EQ(ForceOf("kgf"), std::nullopt);
    EXPECT_EQ(LengthOf("inch"), std::nullopt);
    EXPECT_FALSE(InertiaOf("cm2").known);
    EXPECT_FALSE(AreaOf("cm4").known);
    // "relative" is a valid word without a length, so an empty length alone does not mean a
    // refused word; known tells them apart.
    EXPECT_TRUE(InertiaOf("relative").known);
    EXPECT_FALSE(InertiaOf("relative").length.has_value());
    EXPECT_EQ(ForceWords(), "kg, N, kN, tf, lb or kip");
    EXPECT_EQ(ModulusWords(), "MPa, GPa, kN/m2, kg/cm2, ksi or psi");
}

TEST(UnitTable, HeadingsAndSuffixes) {
    // Default units are kg and m. Headings capitalise them as "Kg", while MomentWord keeps "kg".
    EXPECT_EQ(UnitsHeading({}), "Kg-m");
    EXPECT_EQ(UnitsHeading({Force::kN, Length::m}), "kN-m");
    EXPECT_EQ(UnitsHeading({Force::kip, Length::ft}), "kip-ft");
    EXPECT_EQ(ForceHeading(Force::kg), "Kg");
    EXPECT_EQ(MomentWord({}), "kgm");
    EXPECT_EQ(MomentWord({Force::lb, Length::in}), "lbin");
    EXPECT_EQ(MomentWord({Force::tf, Length::cm}), "tfcm");
    EXPECT_EQ(PressureWord({Force::kN, Length::m}), "kN/m2");
}

}  // namespace
}  // namespace kivrel::units
