/*
 * Checks the conversion of a whole frame input from kilograms and metres to kips and feet, where
 * the sections keep their own unit until SectionsOf brings them into the units of the frame.
 */
#include "frame/ConvertUnits.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/Sections.h"
#include "tests/support/Frames.h"

namespace kivrel {
namespace {

using units::Force;
using units::FrameUnits;
using units::Length;
using units::Modulus;

TEST(ConvertFrame, ConvertsEveryEntryAndKeepsTheSections) {
    FrameInput input{testing_support::StartUpFrame(), {}, {}};
    input.properties.InertiaUnit = Length::cm;
    input.properties.ColumnInertia.fill(8000);
    ConvertFrame(input, {Force::kip, Length::ft});
    EXPECT_EQ(input.units, (FrameUnits{Force::kip, Length::ft}));
    EXPECT_DOUBLE_EQ(input.frame.SpaceX[0], 4.0 / 0.3048);
    EXPECT_DOUBLE_EQ(input.frame.SpaceY[4], 3.0 / 0.3048);
    // 1000 kg weigh 9806.65 N, about 2.2046 kip.
    EXPECT_DOUBLE_EQ(input.frame.ForceX[19], 1000.0 * 9.80665 / 4448.2216152605);
    EXPECT_EQ(input.properties.ColumnInertia[0], 8000.0);  // its own unit word stays
    // The sections in the frame's units: 8000 cm4 in ft4.
    input.properties.Modulus = ElasticModulus{200, Modulus::GPa};
    const SectionsInUse s = SectionsOf(input);
    EXPECT_TRUE(s.absoluteInertia);
    EXPECT_FALSE(s.absoluteArea);
    EXPECT_NEAR(s.ColumnInertia[3][0], 8000e-8 / std::pow(0.3048, 4), 1e-15);
    // Pascals times the square metres in a square foot give N/ft2, and the newtons in a kip then
    // give kip/ft2.
    EXPECT_NEAR(s.modulus, 200e9 * 0.3048 * 0.3048 / 4448.2216152605, 1e-6);
}

}  // namespace
}  // namespace kivrel
