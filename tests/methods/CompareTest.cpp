/*
 * Checks the table of end moments that sets the portal and cantilever methods beside the stiffness
 * analysis. Two tests feed ComparisonLines small tables made by hand, so that differences,
 * percentages and closing lines can be worked out on paper. The last runs CompareMethods on a
 * whole frame and expects the same text as from the three methods run one by one.
 */
#include "methods/Compare.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "methods/Methods.h"
#include "support/Frames.h"

namespace kivrel {
namespace {

using testing_support::MakeFrame;

// One bay, one storey; only the end moments matter here.
MemberTable Table(MemberForces column1, MemberForces column2, MemberForces beam) {
    // Two column lines and one storey leave a single beam. The callers' braces give MStart and
    // MEnd only.
    MemberTable t;
    t.CountX = 2;
    t.CountY = 1;
    t.Columns[0][0] = column1;
    t.Columns[1][0] = column2;
    t.Beams[0][0] = beam;
    return t;
}

// Sets each text flush right in 12 characters, as the table does. No text may be longer: the
// unsigned subtraction would wrap round.
std::string Fields(const std::vector<std::string>& texts) {
    std::string line;
    for (const std::string& text : texts)
        line += std::string(12 - text.size(), ' ') + text;
    return line;
}

TEST(ComparisonLines, SideBySideWithDifferences) {
    // Differences are method less stiffness, in % of 1250: column 1's end gives 1000 - 1250 =
    // -250, or -20 %. The cantilever method reaches -300 at both ends of column 2, and the closing
    // line names the first of the two, the start.
    const MemberTable portal = Table({-1000, 1000}, {-1000, 1000}, {1000, -1000});
    const MemberTable cantilever = Table({-900, 1100}, {-1100, 900}, {1000, -1000});
    const MemberTable stiffness = Table({-800, 1250}, {-800, 1200}, {800, -800});
    EXPECT_EQ(
        ComparisonLines(portal, cantilever, stiffness, ',', {}),
        (std::vector<std::string>{
            "End moments by the three methods, kg m",
            "Differences from the stiffness analysis in kg m and in % of its largest end moment, "
            "1250,000 kg m",
            Fields({"Member", "Line/bay", "Storey/lvl", "End", "Portal", "Cantilever", "Stiffness",
                    "Portal diff", "Portal %", "Cant. diff", "Cant. %"}),
            Fields({"column", "1", "1", "start", "-1000,000", "-900,000", "-800,000", "-200,000",
                    "-16,000", "-100,000", "-8,000"}),
            Fields({"column", "1", "1", "end", "1000,000", "1100,000", "1250,000", "-250,000",
                    "-20,000", "-150,000", "-12,000"}),
            Fields({"column", "2", "1", "start", "-1000,000", "-1100,000", "-800,000", "-200,000",
                    "-16,000", "-300,000", "-24,000"}),
            Fields({"column", "2", "1", "end", "1000,000", "900,000", "1200,000", "-200,000",
                    "-16,000", "-300,000", "-24,000"}),
            Fields({"beam", "1", "1", "start", "1000,000", "1000,000", "800,000", "200,000",
                    "16,000", "200,000", "16,000"}),
            Fields({"beam", "1", "1", "end", "-1000,000", "-1000,000", "-800,000", "-200,000",
                    "-16,000", "-200,000", "-16,000"}),
            "Largest difference, portal method: -250,000 kg m, -20,000 % (column line 1, storey 1, "
            "end)",
            "Largest difference, cantilever method: -300,000 kg m, -24,000 % (column line 2, "
            "storey 1, start)",
        }));
}

TEST(ComparisonLines, NoForcesNoPercentages) {
    const MemberTable zero = Table({}, {}, {});
    // The largest stiffness moment is zero here, so the percentages must come out as 0.000 instead
    // of dividing by it; with all differences equal, the first row is named.
    const std::vector<std::string> lines = ComparisonLines(zero, zero, zero, '.', {});
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[3], Fields({"column", "1", "1", "start", "0.000", "0.000", "0.000", "0.000",
                                "0.000", "0.000", "0.000"}));
    EXPECT_EQ(lines[9],
              "Largest difference, portal method: 0.000 kg m, 0.000 % (column line 1, "
              "storey 1, start)");
}

TEST(CompareMethods, RunsTheThreeMethods) {
    FrameStructure input;
    input.frame = MakeFrame({4, 8, 5}, {3, 4}, {1000, 2000});
    input.properties.BeamInertia = {2, 3};
    const std::vector<std::string> lines = CompareMethods(input, '.');
    // No moments are written out here: the test holds CompareMethods to the order of the methods
    // and to passing each one the same input.
    EXPECT_EQ(lines, ComparisonLines(RunMethod(Method::Portal, input),
                                     RunMethod(Method::Cantilever, input),
                                     RunMethod(Method::Stiffness, input), '.', {}));
    // Three heading lines, two ends of 4 columns by 2 storeys and 3 beams by
    // 2 levels, two closing lines.
    EXPECT_EQ(lines.size(), 3u + 2 * (4 * 2 + 3 * 2) + 2);
}

}  // namespace
}  // namespace kivrel
