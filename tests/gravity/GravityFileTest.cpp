// The gravity keys of frame files and the loads' units.
#include <gtest/gtest.h>

#include <string>

#include "frame/ConvertUnits.h"
#include "frame/FrameFile.h"
#include "support/ErrorOf.h"

namespace kivrel {
namespace {

constexpr const char* kFrame = "columns 3\nstoreys 2\nbays 6 4\nheights 3.5 4\n";

TEST(GravityKeys, ReadWithDefaultsAndRoundTrip) {
    const FrameInput plain = ParseFrameFile(kFrame, "f.txt");
    // Without gravity keys the input equals a default GravityInput, whose combination list is not
    // empty; saving must still leave both the loads and those default combinations out.
    EXPECT_EQ(plain.gravity, GravityInput{});
    EXPECT_EQ(FrameFileText(plain).find("load"), std::string::npos);
    EXPECT_EQ(FrameFileText(plain).find("combination"), std::string::npos);

    const std::string text = std::string(kFrame) +
                             "dead-load 2000 3000.5\nlive-load 500\n"
                             "combination 1.2D+1.6L 1.2 1.6 0\ncombination wind_left 0.9 0 -1\n";
    const FrameInput read = ParseFrameFile(text, "f.txt");
    EXPECT_EQ(read.gravity.DeadLoad[1], 3000.5);
    // The single 500 is spread over both levels, so it is saved as "live-load 500 500" below.
    EXPECT_EQ(read.gravity.LiveLoad[0], 500);
    EXPECT_EQ(read.gravity.LiveLoad[1], 500);
    // Exactly two: combinations given in the file replace the default list instead of joining it.
    ASSERT_EQ(read.gravity.Combinations.size(), 2u);
    EXPECT_EQ(read.gravity.Combinations[1],
              (Combination{.name = "wind_left", .dead = 0.9, .live = 0, .wind = -1}));
    const std::string written = FrameFileText(read);
    // Searched as one string, so the order is held too: dead loads, live loads, then the
    // combinations in the order of the file.
    EXPECT_NE(written.find("dead-load 2000 3000.5\nlive-load 500 500\n"
                           "combination 1.2D+1.6L 1.2 1.6 0\ncombination wind_left 0.9 0 -1\n"),
              std::string::npos);
    EXPECT_EQ(ParseFrameFile(written, "f.txt").gravity, read.gravity);
}

// Messages are compared whole, so a changed wording or count in the parser has to be changed here
// as well.
TEST(GravityKeys, EveryBadLineNamesItsReason) {
    const struct {
        const char* lines;
        const char* message;
    } cases[] = {
        {"dead-load 1 2 3\n",
         "f.txt:5: dead-load needs 2 values (one a level) or one for all, got 3 values"},
        {"live-load x\n", "f.txt:5: live-load: 'x' is not a valid floating point value"},
        {"dead-load 1\ndead-load 2\n", "f.txt:6: 'dead-load' given again (first on line 5)"},
        {"dead-load\n", "f.txt:5: dead-load needs a load a level or one for all, got none"},
        {"combination W 1 0 1\n",
         "f.txt:5: combination: 'W' names a load case or the envelope, not a combination"},
        {"combination A 1 0 1\ncombination A 1 1 1\n",
         "f.txt:6: combination: the combination 'A' is given twice"},
        {"combination A/B 1 0 1\n",
         "f.txt:5: combination: the combination name 'A/B' may hold only ASCII letters, digits and "
         "+ - . "
         "_"},
        {"combination A 1 0\n",
         "f.txt:5: combination takes a name and the factors of D, L and W (combination "
         "1.2D+1.6L 1.2 1.6 0), got 3 values"},
        {"combination A 1 one 0\n", "f.txt:5: combination A: the factor 'one' is not a number"},
        // Quoted as every key quotes: controls as ?, other bytes as \xNN, cut at 40.
        {"dead-load \xff\xfe\x01"
         "abc\n",
         "f.txt:5: dead-load: '\\xFF\\xFE?abc' is not a valid floating point value"},
        {"live-load 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 "
         "1 "
         "1 1\n",
         "f.txt:5: live-load needs 2 values (one a level) or one for all, got 42 values"},
        {"dead-load 12345678901234567890123456789012345678901234567890x\n",
         "f.txt:5: dead-load: '1234567890123456789012345678901234567890...' is not a valid "
         "floating point value"},
        {"combination A 1 \xff 0\n", "f.txt:5: combination A: the factor '\\xFF' is not a number"},
        {"combination \xC3\xA9 1 0 1\n",
         "f.txt:5: combination: the combination name '\xC3\xA9' may hold only ASCII letters, "
         "digits and + - . _"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        const std::string text = std::string(kFrame) + c.lines;
        // The text is parsed twice: here for the exception's type, below for its message.
        EXPECT_THROW(ParseFrameFile(text, "f.txt"), FrameFileError);
        EXPECT_EQ(testing_support::ErrorOf([&] { ParseFrameFile(text, "f.txt"); }), c.message);
    }
}

// A load is a force per length: 1 kN/m is 1000/4.4482216152605 lb per
// 1/0.3048 ft.
TEST(GravityKeys, LoadsConvertAsForcePerLength) {
    FrameInput input = ParseFrameFile(std::string(kFrame) + "units kN m\ndead-load 10 20\n", "f");
    ConvertFrame(input, {units::Force::kip, units::Length::ft});
    // A kip is 1000 lb, so the thousands cancel: 10 kN/m is 10 / 4.44822 = 2.24809 kip a metre,
    // times 0.3048 m a foot = 0.68522 kip/ft.
    const double perKipFt = 1 / 4.4482216152605 * 0.3048;
    EXPECT_NEAR(input.gravity.DeadLoad[0], 10 * perKipFt, 1e-15);
    EXPECT_NEAR(input.gravity.DeadLoad[1], 20 * perKipFt, 1e-15);
    // No live load was given, and zero stays exactly zero under any factor, so no tolerance is
    // needed.
    EXPECT_EQ(input.gravity.LiveLoad[0], 0.0);
}

}  // namespace
}  // namespace kivrel
