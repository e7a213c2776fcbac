/*
 * Checks that a modulus given without a unit for the inertias leaves the sections relative, so the
 * typed inertias are used as they stand with a modulus of 1.
 */
#include "model/Sections.h"

#include <gtest/gtest.h>

#include "tests/support/Frames.h"

namespace kivrel {
namespace {

using units::Modulus;

TEST(SectionsOf, RelativeSectionsKeepTheirNumbersAndAUnitModulus) {
    FrameStructure input{testing_support::StartUpFrame(), {}, {}};
    input.properties.ColumnInertia[1] = 3;
    input.properties.Modulus = ElasticModulus{200, Modulus::GPa};  // but no unit for I
    const SectionsInUse s = SectionsOf(input);
    EXPECT_FALSE(s.absoluteInertia);
    EXPECT_EQ(s.modulus, 1.0);
    EXPECT_EQ(s.ColumnInertia[2][1], 3.0);
}

}  // namespace
}  // namespace kivrel
