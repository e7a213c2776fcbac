// The stability keys of a frame file: read, refused with the line named,
// and written back.
#include <gtest/gtest.h>

#include <string>

#include "StabilityFrames.h"
#include "gravity/StabilityKeys.h"
#include "support/ErrorOf.h"

namespace kivrel {
namespace {

const std::string kFrame =
    "columns 3\nstoreys 2\nbays 6 6\nheights 3 4\nforces 20 30\ndead-load 20 20\n";

// The message that reading kFrame with `keys` appended ends in; the name passed here, f.txt, is
// what each expected message opens with.
std::string Fault(const std::string& keys) {
    return testing_support::ErrorOf(
        [&] { (void)testing_support::ParseStabilityFrame(kFrame + keys, "f.txt"); });
}

TEST(StabilityKeys, ReadsTheCombinationAndTheLeaningLoadsAndWritesThemBack) {
    const auto [input, stability] = testing_support::ParseStabilityFrame(
        kFrame + "stability-combination 0.9D+1.0W\nleaning-loads 100 -2.5e2\n", "f.txt");
    EXPECT_EQ(stability.Combination, "0.9D+1.0W");
    EXPECT_EQ(stability.LeaningLoads[0], 100);
    // The exponent form is read as a plain number, and the text below has it written back as -250.
    EXPECT_EQ(stability.LeaningLoads[1], -250);
    const std::string text = FrameFileText(input);
    // Checking the end of the text also fixes the order: the stability keys come last, the
    // combination before the loads.
    EXPECT_TRUE(
        text.ends_with("dead-load 20 20\nstability-combination 0.9D+1.0W\n"
                       "leaning-loads 100 -250\n"))
        << text;
    EXPECT_EQ(ParseFrameFile(text, "again").stability, stability);
    // Nothing said, nothing written.
    EXPECT_EQ(FrameFileText(ParseFrameFile(kFrame, "f.txt")).find("stability"), std::string::npos);
}

TEST(StabilityKeys, RefuseWithTheLineAndTheChoices) {
    // kFrame lists no combinations of its own, so these six are what the frame has without being
    // told.
    const std::string names =
        "1.4D, 1.2D+1.6L, 1.2D+1.0L+1.0W, 1.2D+1.0L-1.0W, 0.9D+1.0W, 0.9D-1.0W";
    EXPECT_EQ(
        Fault("stability-combination 2D\n"),
        "f.txt:7: stability-combination: '2D' is none of the frame's combinations (" + names + ")");
    // W is part of several names in the list, so this fails if a name is matched by a part instead
    // of whole.
    EXPECT_EQ(
        Fault("stability-combination W\n"),
        "f.txt:7: stability-combination: 'W' is none of the frame's combinations (" + names + ")");
    EXPECT_EQ(Fault("stability-combination 1.4D\n\nstability-combination 1.4D\n"),
              "f.txt:9: 'stability-combination' given again (first on line 7)");
    EXPECT_EQ(Fault("leaning-loads 100\n"),
              "f.txt:7: leaning-loads needs 2 values (one a level), got 1 value");
    EXPECT_EQ(Fault("leaning-loads 100 ten\n"),
              "f.txt:7: leaning-loads: 'ten' is not a valid floating point value");
}

// A studied combination removed from the list is forgotten, so that the
// file saved next reads back; one still there is kept.
TEST(StabilityKeys, ARemovedStudiedCombinationIsForgotten) {
    FrameInput input =
        ParseFrameFile(kFrame + "stability-combination 0.9D+1.0W\nleaning-loads 5 5\n", "f.txt");
    KeepStudiedCombination(input.stability, input.gravity);
    EXPECT_EQ(input.stability.Combination, "0.9D+1.0W");
    // The list no longer holds 0.9D+1.0W, so the second call has to clear the name, while the
    // leaning loads, which depend on no combination, stay.
    input.gravity.Combinations = {{.name = "1.2D+1.0W", .dead = 1.2, .live = 0, .wind = 1}};
    KeepStudiedCombination(input.stability, input.gravity);
    EXPECT_FALSE(input.stability.Combination);
    EXPECT_EQ(input.stability.LeaningLoads[0], 5);
    // A name left behind would be written out and then refused on reading, as in the test above.
    EXPECT_EQ(ParseFrameFile(FrameFileText(input), "again").stability, input.stability);
}

}  // namespace
}  // namespace kivrel
