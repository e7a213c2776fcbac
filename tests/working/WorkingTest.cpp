// The worked solutions read back as a reader reads them: every value of the
// member table must be the result of a step, with the same three decimals.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "frame/FrameFile.h"
#include "loads/LoadGenerator.h"
#include "methods/Methods.h"
#include "model/Analysis.h"
#include "model/Sections.h"
#include "runtime/Conversions.h"
#include "support/ErrorOf.h"
#include "support/Frames.h"
#include "support/ReferenceFiles.h"
#include "working/Working.h"

namespace kivrel {
namespace {

using testing_support::MakeFrame;
using testing_support::StartUpFrame;

// What a step's equation gave: the number as written and its unit.
struct Value {
    // Kept as text, so that the decimals and the separator are compared too.
    std::string number;
    // All that follows the first blank of the result, or empty when there is no blank.
    std::string unit;
};

// The results of the plain text, by "label | lhs": a step's line is
// "label: sentence", its equations follow indented, each ending "= result".
struct Reading {
    std::map<std::string, Value> values;
    // Keys met more than once; values keeps the first result for such a key.
    std::vector<std::string> duplicates;
    int equations = 0;
};

// Goes through the text once, carrying the label of the latest step down to the equations under
// it. For example "Column 2, storey 3: ..." followed by "    b = L_1 / 2 = 4 m / 2 = 2,000 m" is
// stored under "Column 2, storey 3 | b" as number "2,000" and unit "m".
Reading Read(const std::string& text) {
    Reading reading;
    std::istringstream in(text);
    std::string label;
    for (std::string line; std::getline(in, line);) {
        // rfind with position 0 can match only at the start, so this is a test for the four-blank
        // indent.
        if (line.rfind("    ", 0) == 0) {
            // The first " = " ends the left side and the last one starts the result; what stands
            // between them, the formula and the numbers put in, is not kept.
            const std::size_t lhsEnd = line.find(" = ");
            const std::size_t last = line.rfind(" = ");
            // An indented line without " = ", or one under no label, gives no value.
            if (lhsEnd == std::string::npos || label.empty())
                continue;
            const std::string lhs = line.substr(4, lhsEnd - 4);
            const std::string result = line.substr(last + 3);
            const std::size_t blank = result.find(' ');
            const Value value{result.substr(0, blank),
                              blank == std::string::npos ? "" : result.substr(blank + 1)};
            const std::string key = label + " | " + lhs;
            if (!reading.values.emplace(key, value).second)
                reading.duplicates.push_back(key);
            ++reading.equations;
        } else if (const std::size_t colon = line.find(": "); colon != std::string::npos) {
            label = line.substr(0, colon);
        } else {
            // A heading or empty line ends the step, so that later equations are not filed under
            // an old label.
            label.clear();
        }
    }
    return reading;
}

// Indices count from 0 and the text from 1: Column(1, 2) is "Column 2, storey 3".
std::string Column(int c, int s) {
    return "Column " + std::to_string(c + 1) + ", storey " + std::to_string(s + 1);
}
// A level has the number of the storey just below it, so b and l index the beams as c and s do the
// columns.
std::string Beam(int b, int l) {
    return "Bay " + std::to_string(b + 1) + ", level " + std::to_string(l + 1);
}
std::string Base(int c) {
    return "Base of column line " + std::to_string(c + 1);
}

// Every end moment, shear and axial force and every reaction of the table
// against the reading: the key's number, the three decimals of the table.
void ExpectTableIn(const Reading& r, const MemberTable& t, char sep, const std::string& force,
                   const std::string& moment) {
    // Each key must be given once, or a second, different result would go unseen. The message is
    // evaluated only on failure, so front() is not called on an empty vector.
    EXPECT_TRUE(r.duplicates.empty()) << r.duplicates.front();
    int missing = 0;
    auto expect = [&](const std::string& key, double value, const std::string& unit) {
        const auto it = r.values.find(key);
        if (it == r.values.end()) {
            // Only the first four missing keys are reported by name; the rest are just counted,
            // which keeps a broken label from flooding the output.
            if (++missing < 5)
                ADD_FAILURE() << "no step gives " << key;
            return;
        }
        // The table's value is formatted and compared as text, so the working must agree in
        // rounding, sign and separator, not merely within a tolerance.
        EXPECT_EQ(it->second.number, FormatFixed3(value, sep)) << key;
        EXPECT_EQ(it->second.unit, unit) << key;
    };
    for (int s = 0; s < t.CountY; ++s)
        for (int c = 0; c < t.CountX; ++c) {
            const MemberForces& m = t.Columns[c][s];
            expect(Column(c, s) + " | M_start", m.MStart, moment);
            expect(Column(c, s) + " | M_end", m.MEnd, moment);
            expect(Column(c, s) + " | V", m.V, force);
            expect(Column(c, s) + " | N", m.N, force);
            // There is one bay fewer than column lines, so the last line has no beam to its right.
            if (c + 1 < t.CountX) {
                const MemberForces& b = t.Beams[c][s];
                expect(Beam(c, s) + " | M_start", b.MStart, moment);
                expect(Beam(c, s) + " | M_end", b.MEnd, moment);
                expect(Beam(c, s) + " | V", b.V, force);
                expect(Beam(c, s) + " | N", b.N, force);
            }
        }
    for (int c = 0; c < t.CountX; ++c) {
        expect(Base(c) + " | H", t.Reactions[c].H, force);
        expect(Base(c) + " | V", t.Reactions[c].V, force);
        expect(Base(c) + " | M", t.Reactions[c].M, moment);
    }
    EXPECT_EQ(missing, 0);
}

// The empty braces leave the units and the section properties at their defaults, which give kg, m
// and equal column areas.
FrameInput Input(const FrameModel& frame) {
    return {frame, {}, {}};
}

// The analysis's worked examples: the start-up frame, unequal bays, one bay.
struct Example {
    const char* name;
    FrameModel frame;
};

std::vector<Example> Examples() {
    // Heights and forces are listed from the roof down: in UnequalBays storey 1 is the top one, 3
    // m high, with 1000 kg at the roof.
    return {{"StartUp", StartUpFrame()},
            {"UnequalBays", MakeFrame({4, 8}, {3, 4}, {1000, 2000})},
            {"OneBay", MakeFrame({6}, {3.5}, {1500})}};
}

// The parameter is the decimal separator, so each test below runs once with a point and once with
// a comma.
class Readback : public ::testing::TestWithParam<char> {};

TEST_P(Readback, PortalWorkingGivesEveryValueOfTheMemberTable) {
    const char sep = GetParam();
    for (const Example& e : Examples()) {
        SCOPED_TRACE(e.name);
        // RunAnalysis stores its results in the frame it is given, so it works on a copy.
        // BuildWorking gets the frame as entered and has to reach the same values by itself.
        FrameModel analysed = e.frame;
        RunAnalysis(analysed);
        const Reading r = Read(WorkingText(BuildWorking(Input(e.frame), Method::Portal, sep)));
        ExpectTableIn(r, PortalMembers(analysed), sep, "kg", "kg\u00B7m");
        // The storey shears, the forces above added up by hand.
        double shear = 0;
        for (int s = 0; s < e.frame.CountY; ++s) {
            shear += e.frame.ForceX[s];
            const auto it = r.values.find("Storey " + std::to_string(s + 1) + " | V_s");
            // This has to stop the test, because the next line dereferences the iterator.
            ASSERT_NE(it, r.values.end()) << s;
            EXPECT_EQ(it->second.number, FormatFixed3(shear, sep));
        }
    }
}

TEST_P(Readback, CantileverWorkingGivesEveryValueOfTheMemberTable) {
    const char sep = GetParam();
    for (Example e : Examples()) {
        SCOPED_TRACE(e.name);
        FrameInput input = Input(e.frame);
        // In the start-up frame, areas of 2, 1, 1 and 1 at 0, 4, 8 and 12 m move the centroid from
        // 6 m to 24/5 = 4.8 m. The areas then matter in each step, where equal ones would leave a
        // symmetric frame.
        input.properties.ColumnArea[0] = 2;  // the centroid off the middle
        const Reading r = Read(WorkingText(BuildWorking(input, Method::Cantilever, sep)));
        ExpectTableIn(r, CantileverMembers(input), sep, "kg", "kg\u00B7m");
    }
}

// Test names may hold only letters, digits and underscores, so the separators are spelled out.
INSTANTIATE_TEST_SUITE_P(Separators, Readback, ::testing::Values('.', ','), [](const auto& info) {
    return std::string(info.param == '.' ? "Point" : "Comma");
});

// A missing key comes back as a marker text, so the comparison that fails names the key.
std::string Result(const Reading& r, const std::string& key) {
    const auto it = r.values.find(key);
    return it == r.values.end() ? "<none for " + key + ">" : it->second.number;
}

// The numbers of those examples worked by hand, not by the program.
TEST(Working, PortalStepsHoldTheHandResultsOfTheExamples) {
    const Reading startUp =
        Read(WorkingText(BuildWorking(Input(StartUpFrame()), Method::Portal, '.')));
    EXPECT_EQ(Result(startUp, "Total width | W"), "12.000");
    EXPECT_EQ(Result(startUp, "Storey 3 | V_s"), "3000.000");
    // An inner line takes half of each neighbouring bay: 4/2 + 4/2 = 4 m. Its shear is then 3000 x
    // 4 / 12 = 1000 kg.
    EXPECT_EQ(Result(startUp, Column(1, 2) + " | b"), "4.000");
    EXPECT_EQ(Result(startUp, Column(1, 2) + " | V"), "1000.000");
    // An edge column has a width of 2 m, so V = 5000 x 2 / 12 = 833.333 kg, and times half the 3 m
    // height this is 1250.
    EXPECT_EQ(Result(startUp, Column(0, 4) + " | M_end"), "1250.000");
    // At level 5 the inner columns bring 2500 from below and 2000 from above; the two beams at the
    // joint share the 4500 equally. The shear below is -2 x 2250 / 4 = -1125.
    EXPECT_EQ(Result(startUp, Beam(2, 4) + " | M_start"), "2250.000");
    EXPECT_EQ(Result(startUp, Beam(2, 4) + " | V"), "-1125.000");

    const Reading unequal = Read(WorkingText(
        BuildWorking(Input(MakeFrame({4, 8}, {3, 4}, {1000, 2000})), Method::Portal, '.')));
    // Rows are storeys and columns are column lines. The tributary widths are 2, 6 and 4 m of 12,
    // so storey 1 has shears of 166.667, 500 and 333.333 kg, and times 1.5 m these give the first
    // row. Storey 2 carries 3000 kg over half of 4 m.
    const char* const columnMoments[2][3] = {{"250.000", "750.000", "500.000"},
                                             {"1000.000", "3000.000", "2000.000"}};
    // Each beam takes what the joint has left: at level 2 the first bay gets 250 + 1000 = 1250,
    // and the second 750 + 3000 - 1250 = 2500.
    const char* const beamMoments[2][2] = {{"250.000", "500.000"}, {"1250.000", "2500.000"}};
    // One shear serves a whole level, since the beam moments grow with the bays: 2 x 250 / 4 and 2
    // x 500 / 8 are both 125.
    const char* const beamShears[2] = {"-125.000", "-625.000"};
    for (int s = 0; s < 2; ++s) {
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(Result(unequal, Column(c, s) + " | M_end"), columnMoments[s][c]);
        for (int b = 0; b < 2; ++b) {
            EXPECT_EQ(Result(unequal, Beam(b, s) + " | M_start"), beamMoments[s][b]);
            EXPECT_EQ(Result(unequal, Beam(b, s) + " | V"), beamShears[s]);
        }
    }
    // One bay: the shear of the beam over its span, its axial force from the joint.
    const Reading oneBay =
        Read(WorkingText(BuildWorking(Input(MakeFrame({6}, {3.5}, {1500})), Method::Portal, '.')));
    // Each column takes 750 kg, and 750 x 1.75 m is 1312.5.
    EXPECT_EQ(Result(oneBay, Column(0, 0) + " | M_end"), "1312.500");
    EXPECT_EQ(Result(oneBay, Beam(0, 0) + " | V"), "-437.500");
    EXPECT_EQ(Result(oneBay, Beam(0, 0) + " | N"), "-750.000");  // 750 pushed in, 1500 taken off
    // A check from the whole frame: 1500 kg acting 1.75 m above mid-height gives 2625 kg·m, and
    // over the 6 m bay that is 437.5 kg in each column.
    EXPECT_EQ(Result(oneBay, Column(0, 0) + " | N"), "437.500");
    EXPECT_EQ(Result(oneBay, Base(1) + " | V"), "437.500");
}

// The textbooks' shares and the pinned ground storey, worked by hand:
// bays of 4 and 8 m, storeys of 3 and 4 m, 1000 and 2000 kg. Interior
// twice: storey 1 shares 1000 / 4 = 250 and 1000 / 2 = 500; storey 2
// 750 and 1500. On pins the ground heads carry V h: 750 x 4 = 3000 and
// 1500 x 4 = 6000; level 2's first beam 3000 + 375 = 3375.
TEST(Working, InteriorTwiceOnPinsByHand) {
    FrameInput input = Input(MakeFrame({4, 8}, {3, 4}, {1000, 2000}));
    input.properties.portalShear = PortalShear::InteriorTwice;
    input.properties.bases = Bases::Pinned;
    const Working working = BuildWorking(input, Method::Portal, '.');
    const Reading r = Read(WorkingText(working));
    EXPECT_EQ(Result(r, Column(0, 0) + " | V"), "250.000");
    EXPECT_EQ(Result(r, Column(1, 0) + " | V"), "500.000");
    EXPECT_EQ(Result(r, Column(2, 1) + " | V"), "750.000");
    EXPECT_EQ(Result(r, Column(0, 0) + " | M_end"), "375.000");
    EXPECT_EQ(Result(r, Column(0, 1) + " | M_start"), "-3000.000");
    EXPECT_EQ(Result(r, Column(1, 1) + " | M_start"), "-6000.000");
    EXPECT_EQ(Result(r, Column(1, 1) + " | M_end"), "0.000");
    EXPECT_EQ(Result(r, Beam(0, 1) + " | M_start"), "3375.000");
    EXPECT_EQ(Result(r, Base(0) + " | M"), "0.000");
    // Every value of the table is still a step's result.
    FrameModel analysed = input.frame;
    RunAnalysis(analysed, PortalOptionsOf(input.properties));
    ExpectTableIn(r, PortalMembers(analysed, Bases::Pinned), '.', "kg", "kg\u00B7m");
    const std::string text = WorkingText(working);
    EXPECT_NE(text.find("every interior column takes twice"), std::string::npos);
    EXPECT_NE(text.find("The bases are pinned"), std::string::npos);
    EXPECT_EQ(text.find("tributary width"), std::string::npos);
}

// On pins the cantilever's ground cut is at the bases: one storey of 4 m
// under 1000 kg turns 1000 x 4 = 4000 about them, and the pins carry nothing.
TEST(Working, CantileverOnPinsCutsAtTheBases) {
    FrameInput input = Input(MakeFrame({6}, {4}, {1000}));
    input.properties.bases = Bases::Pinned;
    const Reading r = Read(WorkingText(BuildWorking(input, Method::Cantilever, '.')));
    EXPECT_EQ(Result(r, "Storey 1 | M_o"), "4000.000");
    EXPECT_EQ(Result(r, Column(0, 0) + " | M_end"), "0.000");
    ExpectTableIn(r, CantileverMembers(input), '.', "kg", "kg\u00B7m");
}

// Areas that change from storey to storey: each cut weighs its own. Lines
// at 0, 4 and 12 m. Storey 1 areas 1, 1, 1: x_G = 16/3, ΣAd² = 672/9.
// Storey 2 areas 2, 1, 1: ΣA = 4, ΣAx = 4 + 12 = 16, x_G = 4, d = -4, 0, 8,
// ΣAd² = 2 × 16 + 64 = 96. M_o = 1000 × 1.5 and 1000 × 5 + 2000 × 2 = 9000,
// so storey 2 carries N = 9000 × 2 × 4 / 96 = 750, 0 and -750. The first
// beam of level 2 balances its joint: N above less N below.
TEST(Working, CantileverAreasByStoreyWeighEachCutByHand) {
    for (const Bases bases : {Bases::Fixed, Bases::Pinned}) {
        SCOPED_TRACE(bases == Bases::Pinned ? "pinned" : "fixed");
        FrameInput input = Input(MakeFrame({4, 8}, {3, 4}, {1000, 2000}));
        input.properties.bases = bases;
        MemberSections m = MemberSectionsOf(input.properties);
        m.ColumnArea[0][1] = 2;
        input.properties.ByMember = m;
        const std::string text = WorkingText(BuildWorking(input, Method::Cantilever, '.'));
        const Reading r = Read(text);
        EXPECT_EQ(Result(r, "Areas, storey 2 | \u03A3A"), "4.000");
        EXPECT_EQ(Result(r, "First moment, storey 2 | \u03A3Ax"), "16.000");
        EXPECT_EQ(Result(r, "Centroid, storey 1 | x_G"), FormatFixed3(16.0 / 3, '.'));
        EXPECT_EQ(Result(r, "Centroid, storey 2 | x_G"), "4.000");
        EXPECT_EQ(Result(r, "Column line 3, storey 2 | d_3"), "8.000");
        EXPECT_EQ(Result(r, "Second moment, storey 1 | \u03A3Ad\u00B2"),
                  FormatFixed3(672.0 / 9, '.'));
        EXPECT_EQ(Result(r, "Second moment, storey 2 | \u03A3Ad\u00B2"), "96.000");
        // On pins the ground cut is at the bases: 1000 × 7 + 2000 × 4 = 15000.
        const double ground = bases == Bases::Pinned ? 15000 : 9000;
        EXPECT_EQ(Result(r, "Storey 2 | M_o"), FormatFixed3(ground, '.'));
        const double d1[3] = {-16.0 / 3, 4 - 16.0 / 3, 12 - 16.0 / 3};
        const double d2[3] = {-4, 0, 8};
        const double a2[3] = {2, 1, 1};
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(Result(r, Column(c, 0) + " | N"),
                      FormatFixed3(-1500 * d1[c] / (672.0 / 9), '.'));
            EXPECT_EQ(Result(r, Column(c, 1) + " | N"),
                      FormatFixed3(-ground * a2[c] * d2[c] / 96 + 0.0, '.'));
        }
        const double n11 = -1500 * d1[0] / (672.0 / 9);
        EXPECT_EQ(Result(r, Beam(0, 1) + " | V"), FormatFixed3(n11 - ground * 8 / 96, '.'));
        EXPECT_NE(text.find("    N = \u2212M_o \u00D7 A_1 \u00D7 d_1 / \u03A3Ad\u00B2 = "
                            "\u2212" +
                            FormatFixed3(ground, '.') +
                            " kg\u00B7m \u00D7 2 \u00D7 (-4.000 m) / "
                            "96.000 m\u00B2 = " +
                            FormatFixed3(ground / 12, '.') + " kg\n"),
                  std::string::npos);
        // Every other value of the method's table is a step's result too.
        ExpectTableIn(r, CantileverMembers(input), '.', "kg", "kg\u00B7m");
    }
}

// The kip-ft frame of every column its own area, worked: its steps give
// the independent implementation's member table to their three decimals.
TEST(Working, CantileverAreasByStoreyGiveTheReferenceTable) {
    const auto framePath = testing_support::ReferenceFile("frames", "shortening-kipft.txt");
    const auto tablePath =
        testing_support::ReferenceFile("frames", "shortening-kipft.cantilever.csv");
    const FrameInput input =
        ParseFrameFile(testing_support::ReadText(framePath), framePath.string());
    const Reading r = Read(WorkingText(BuildWorking(input, Method::Cantilever, '.')));
    const std::vector<std::string> lines =
        testing_support::TextLines(testing_support::ReadText(tablePath));
    ASSERT_GT(lines.size(), 1u);
    const char* const lhs[4] = {"M_start", "M_end", "V", "N"};
    int compared = 0;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const std::vector<std::string> f = testing_support::CsvFields(lines[k]);
        if (f.size() != 7 || (f[0] != "column" && f[0] != "beam"))
            continue;
        const int i = std::stoi(f[1]) - 1;
        const int j = std::stoi(f[2]) - 1;
        const std::string label = f[0] == "column" ? Column(i, j) : Beam(i, j);
        for (int q = 0; q < 4; ++q) {
            const std::string got = Result(r, label + " | " + lhs[q]);
            ASSERT_EQ(got.find("<none"), std::string::npos) << got;
            // Three decimals hold the reference to half their last place.
            EXPECT_NEAR(std::stod(got), std::stod(f[3 + q]), 5.01e-4) << label << " " << lhs[q];
            ++compared;
        }
    }
    EXPECT_EQ(compared, 4 * (3 * 5 + 2 * 5));
}

TEST(Working, CantileverCentroidAndAxialForcesByHand) {
    // Lines at 0, 4 and 12 m, equal areas: centroid 16/3 m.
    const Reading r = Read(WorkingText(
        BuildWorking(Input(MakeFrame({4, 8}, {3, 4}, {1000, 2000})), Method::Cantilever, '.')));
    const double xg = 16.0 / 3.0;
    const double d[3] = {-xg, 4 - xg, 12 - xg};
    // With areas of 1 this is 28.444 + 1.778 + 44.444 = 74.667.
    const double second = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    EXPECT_EQ(Result(r, "Centroid | x_G"), FormatFixed3(xg, '.'));
    EXPECT_EQ(Result(r, "Second moment | ΣAd²"), FormatFixed3(second, '.'));
    // The cut at mid-height of storey 1 lies 1.5 m below the roof; that of
    // storey 2 lies 3 + 2 m below the roof and 2 m below level 2.
    const double overturning[2] = {1000 * 1.5, 1000 * 5 + 2000 * 2};
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(Result(r, "Storey " + std::to_string(s + 1) + " | M_o"),
                  FormatFixed3(overturning[s], '.'));
        // The axial force is -M_o x d / ΣAd². With M_o = 1500 in storey 1 the lines carry 107.143,
        // 26.786 and -133.929 kg, which add up to zero as vertical balance requires.
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(Result(r, Column(c, s) + " | N"),
                      FormatFixed3(-overturning[s] * d[c] / second, '.'))
                << c << " " << s;
    }
}

// Bays or areas whose sums leave a double in the frame's units: the steps
// are worked in units of the widest bay and the largest area, as the method
// computes, and say so. By hand, in metres and the areas as given.
TEST(Working, CantileverOfHugeBaysOrAreasWorksInScaledUnits) {
    struct Case {
        const char* name;
        std::vector<double> bays;
        std::vector<double> areas;
        double widest, largest;
    };
    const Case cases[] = {
        {"HugeBays", {1e200, 3e200}, {1, 1, 1}, 3e200, 1},
        {"HugeAreas", {4, 6}, {1e308, 1e308, 5e307}, 6, 1e308},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameInput input = Input(MakeFrame(c.bays, {3}, {1000}));
        for (std::size_t k = 0; k < 3; ++k)
            input.properties.ColumnArea[k] = c.areas[k];
        const std::string text = WorkingText(BuildWorking(input, Method::Cantilever, '.'));
        EXPECT_NE(text.find("the distances are in units of the widest bay, L_w = " +
                            FloatToStr(c.widest, '.') + " m"),
                  std::string::npos);
        const Reading r = Read(text);
        ExpectTableIn(r, CantileverMembers(input), '.', "kg", "kg\u00B7m");
        const double x[3] = {0, c.bays[0] / c.widest, (c.bays[0] + c.bays[1]) / c.widest};
        double a[3], areaSum = 0, first = 0;
        for (int k = 0; k < 3; ++k) {
            a[k] = c.areas[k] / c.largest;
            areaSum += a[k];
            first += a[k] * x[k];
        }
        const double xg = first / areaSum;
        double second = 0;
        for (int k = 0; k < 3; ++k)
            second += a[k] * (x[k] - xg) * (x[k] - xg);
        EXPECT_EQ(Result(r, "Centroid | x_G"), FormatFixed3(xg, '.'));
        EXPECT_EQ(Result(r, "Second moment | \u03A3Ad\u00B2"), FormatFixed3(second, '.'));
        // Against the frame's own units: M_o = 1000 kg × 1.5 m shared by A·d.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(Result(r, Column(k, 0) + " | N"),
                      FormatFixed3(-1500 / c.widest * a[k] * (x[k] - xg) / second, '.'));
    }
}

// A frame of every size at once: unequal bays, heights, forces and areas.
FrameInput LargestFrame() {
    FrameInput input;
    FrameModel& f = input.frame;
    f.CountX = 20;
    f.CountY = 20;
    for (std::size_t k = 0; k < 20; ++k) {
        // The bays repeat after 7 entries, the heights after 4 and the areas after 3. These
        // periods share no factor, so no two of the 20 indices have the same three values, and a
        // mixed-up index shows in the results.
        f.SpaceX[k] = 3.5 + 0.25 * static_cast<double>(k % 7);
        f.SpaceY[k] = 2.75 + 0.125 * static_cast<double>(k % 4);
        f.ForceX[k] = 1000 + 37.5 * static_cast<double>(k);
        input.properties.ColumnArea[k] = 1 + 0.5 * static_cast<double>(k % 3);
    }
    return input;
}

TEST(Working, Frame20By20IsCompleteByBothMethods) {
    const FrameInput input = LargestFrame();
    FrameModel analysed = input.frame;
    RunAnalysis(analysed);
    const Reading portal = Read(WorkingText(BuildWorking(input, Method::Portal, ',')));
    // The table asks for 4 values for each of 400 columns and 380 beams and 3 for each of 20
    // bases, 3180 in all. The two methods use different separators, so both are tried at this
    // size.
    ExpectTableIn(portal, PortalMembers(analysed), ',', "kg", "kg\u00B7m");
    const Reading cantilever = Read(WorkingText(BuildWorking(input, Method::Cantilever, '.')));
    ExpectTableIn(cantilever, CantileverMembers(input), '.', "kg", "kg\u00B7m");
    // Every storey shear, tributary width and column moment pair is there too.
    for (int s = 0; s < 20; ++s) {
        EXPECT_TRUE(portal.values.count("Storey " + std::to_string(s + 1) + " | V_s")) << s;
        for (int c = 0; c < 20; ++c)
            EXPECT_TRUE(portal.values.count(Column(c, s) + " | b")) << c << " " << s;
    }
}

TEST(Working, UnitsOfTheFrame) {
    FrameInput input = Input(MakeFrame({12, 24}, {10}, {5}));
    // This sets the units without converting: the 12, 24, 10 and 5 given above are now read as ft
    // and kN.
    input.units = {units::Force::kN, units::Length::ft};
    const std::string text = WorkingText(BuildWorking(input, Method::Portal, '.'));
    FrameModel analysed = input.frame;
    RunAnalysis(analysed);
    ExpectTableIn(Read(text), PortalMembers(analysed), '.', "kN", "kN\u00B7ft");
    // Inputs appear as they were entered, "12 ft", and only the result has three decimals.
    EXPECT_NE(text.find("W = L_1 + L_2 = 12 ft + 24 ft = 36.000 ft"), std::string::npos);
    // No unit may be left over from the kg default.
    EXPECT_EQ(text.find(" kg"), std::string::npos);
}

}  // namespace
}  // namespace kivrel
