/*
 * Checks the frame model's starting values and the functions that change it from typed text.
 * ApplyDirX and ApplyDirY take a count, a spacing text and a decimal separator. The tests pin the
 * order of their steps, since a failure part-way leaves the earlier steps in effect; StoreTexts
 * behaves likewise over a list of texts.
 */
#include "model/FrameModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/Errors.h"
#include "support/Frames.h"

namespace kivrel {
namespace {

using testing_support::ExpectStartUpInputs;
using testing_support::StartUpFrame;

TEST(FrameModel, StartsZeroFilled) {
    const FrameModel f;
    EXPECT_EQ(f.CountX, 0);
    EXPECT_EQ(f.CountY, 0);
    for (const Row* row : {&f.SpaceX, &f.SpaceY, &f.ForceX})
        for (double v : *row)
            EXPECT_EQ(v, 0.0);
    for (const Matrix* m : {&f.BeamMoment, &f.BeamShear, &f.ColumnMoment, &f.ColumnShear})
        for (const Row& row : *m)
            for (double v : row)
                EXPECT_EQ(v, 0.0);
}

TEST(FrameModel, StartUpState) {
    ExpectStartUpInputs(StartUpFrame());
}

TEST(FrameModel, ChangingACountRewritesEverySpacingInUseAndKeepsTheRest) {
    FrameModel f = StartUpFrame();
    f.SpaceX[1] = 6.0;  // as the spacing dialog would
    f.SpaceX[10] = 9.0;
    // Five column lines have four bays, so entries 0 to 3 are rewritten and later ones stay.
    ApplyDirX(f, 5, "4", '.');
    EXPECT_EQ(f.CountX, 5);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(f.SpaceX[k], 4.0) << k;
    EXPECT_EQ(f.SpaceX[4], 0.0);
    EXPECT_EQ(f.SpaceX[10], 9.0);

    f.ForceX[3] = 2500.0;
    f.SpaceY[4] = 7.0;
    // Three storeys write entries 0 to 2, so the 7.0 at index 4 survives until the count goes back
    // to 5.
    ApplyDirY(f, 3, "3", '.');
    EXPECT_EQ(f.SpaceY[4], 7.0);
    ApplyDirY(f, 5, "3,5", ',');
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(f.SpaceY[k], 3.5) << k;
    EXPECT_EQ(f.ForceX[3], 2500.0);  // forces never follow a count
    EXPECT_EQ(f.ForceX[4], 1000.0);
}

TEST(FrameModel, ABadSpacingTextStoresTheCountButNoSpacing) {
    FrameModel f = StartUpFrame();
    try {
        ApplyDirX(f, 5, "", '.');
        FAIL();
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'' is not a valid floating point value");
    }
    // The count is stored before the text is converted: CountX is already 5, while the fourth bay
    // is still 0.
    EXPECT_EQ(f.CountX, 5);
    EXPECT_EQ(f.SpaceX[3], 0.0);
    EXPECT_EQ(f.SpaceX[0], 4.0);
}

TEST(FrameModel, ANumberBeyondRangeIsAnOverflowAndIsNotStored) {
    FrameModel f = StartUpFrame();
    try {
        // 1e400 is well formed but above the largest double, about 1.8e308, hence FloatError and
        // not ConvertError.
        ApplyDirY(f, 5, "1e400", '.');
        FAIL();
    } catch (const FloatError& e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(f.SpaceY[k], 3.0);
}

TEST(FrameModel, TextsAreStoredInOrderUpToTheFirstFailure) {
    Row r{};
    r.fill(1.0);
    const std::vector<std::string> texts{"2", "-3.5", "abc", "4"};
    try {
        StoreTexts(r, texts, '.');
        FAIL();
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid floating point value");
    }
    EXPECT_EQ(r[0], 2.0);
    EXPECT_EQ(r[1], -3.5);
    // The failure is at index 2, so entry 3 keeps its 1.0 although its own text is valid.
    EXPECT_EQ(r[2], 1.0);
    EXPECT_EQ(r[3], 1.0);
}

TEST(FrameModel, TheLargestFrameUsesNineteenBays) {
    FrameModel f = StartUpFrame();
    ApplyDirX(f, 20, "2.5", '.');
    for (int k = 0; k < 19; ++k)
        EXPECT_EQ(f.SpaceX[k], 2.5);
    EXPECT_EQ(f.SpaceX[19], 0.0);
}

TEST(FrameModel, CountsOutsideTheFrameAreRefused) {
    FrameModel f = StartUpFrame();
    EXPECT_THROW(ApplyDirX(f, 21, "4", '.'), std::out_of_range);
    EXPECT_THROW(ApplyDirX(f, 1, "4", '.'), std::out_of_range);
    EXPECT_THROW(ApplyDirY(f, 0, "3", '.'), std::out_of_range);
    // The range is checked before the count is stored, so both counts keep their start-up values.
    EXPECT_EQ(f.CountX, 4);
    EXPECT_EQ(f.CountY, 5);
}

}  // namespace
}  // namespace kivrel
