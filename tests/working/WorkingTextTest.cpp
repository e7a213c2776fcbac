// The worked solution as text and HTML: its equations with the numbers put
// in, the methods it works and refuses, the format a file's name asks for.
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

// Only the frame is filled in; the other two members start empty, so a test that needs loads
// assigns them afterwards, as the last one here does.
FrameInput Input(const FrameModel& frame) {
    return {frame, {}, {}};
}

// Storey 3 carries the level forces 1 to 3, so V_s = 3 × 1000 = 3000. Column 2 takes half of two 4
// m bays, b = 4 of W = 12, hence V = 1000. Given values print as entered ("4 m"), worked ones with
// three decimals ("2,000 m"). The minus of a formula is the character −, while a negative number
// starts with a plain hyphen.
TEST(Working, StepsReadAsEquationsWithTheNumbersPutIn) {
    const std::string text = WorkingText(BuildWorking(Input(StartUpFrame()), Method::Portal, ','));
    for (const char* line : {
             "Column 2, storey 3: half of bays 1 and 2 is its tributary width.",
             "    V = V_s × b / W = 3000,000 kg × 4,000 m / 12,000 m = 1000,000 kg",
             "    b = L_1 / 2 = 4 m / 2 = 2,000 m",
             "    V_s = F_1 + F_2 + F_3 = 1000 kg + 1000 kg + 1000 kg = 3000,000 kg",
             "    M_start = M_below + M_above − M_left = 1500,000 kg·m + 1000,000 kg·m − "
             "1250,000 kg·m = 1250,000 kg·m",
             "    V = −2 × M_start / L_2 = −2 × 1250,000 kg·m / 4 m = -625,000 kg",
             "    H = −V = −833,333 kg = -833,333 kg",
         })
        EXPECT_NE(text.find(std::string(line) + "\n"), std::string::npos) << line;
    // Lines end in a bare newline, the last one too, and no subscript markup such as "_{" may be
    // left in plain text.
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(text.find("_{"), std::string::npos);
    EXPECT_EQ(text.back(), '\n');
}

TEST(Working, HtmlSetsSubscriptsAndEscapes) {
    const std::string html = WorkingHtml(BuildWorking(Input(StartUpFrame()), Method::Portal, '.'));
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // page begins with the doctype.
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(html.find("V = V<sub>s</sub> × b / W = 3000.000 kg × 4.000 m / 12.000 m = "
                        "1000.000 kg"),
              std::string::npos);
    EXPECT_NE(html.find("<h3>Storey 3</h3>"), std::string::npos);
    EXPECT_EQ(html.find("_{"), std::string::npos);
    EXPECT_NE(html.find("</html>\n"), std::string::npos);
    // A closed "_{...}" loses its braces, while one that is never closed stays as it stands, and
    // "<" is not escaped in plain text.
    EXPECT_EQ(PlainSymbols("M_{end,above} < a_{b"), "M_end,above < a_{b");
}

TEST(Working, OnlyTheHandMethodsAreWorked) {
    EXPECT_EQ(testing_support::ErrorOf(
                  [] { BuildWorking(Input(StartUpFrame()), Method::Stiffness, '.'); }),
              "stiffness method: an exact analysis solves a system of equations and has no "
              "working by hand; the portal and cantilever methods have one");
}

TEST(Working, MethodsRefuseAsTheirTablesDo) {
    // The cantilever message is compared with the one CantileverMembers itself gives, so the two
    // cannot drift apart in wording.
    FrameModel zeroHeight = StartUpFrame();
    zeroHeight.SpaceY[1] = 0;
    const std::string cantilever =
        testing_support::ErrorOf([&] { BuildWorking(Input(zeroHeight), Method::Cantilever, '.'); });
    EXPECT_EQ(cantilever, testing_support::ErrorOf([&] { CantileverMembers(Input(zeroHeight)); }));
    // Two bays of 0 give W = 0, and V = V_s × b / W would divide by it.
    FrameModel zeroWidth = MakeFrame({0, 0}, {3}, {1000});
    EXPECT_EQ(
        testing_support::ErrorOf([&] { BuildWorking(Input(zeroWidth), Method::Portal, '.'); }),
        "portal method: the bays add up to a width of 0, which leaves no tributary width to share "
        "the storey shears by");
}

TEST(Working, FormatFollowsTheExtension) {
    // Case does not matter and the last extension decides, so "a.html.txt" is text. A bare "html"
    // has no dot and is text as well.
    const std::pair<const char*, WorkingFormat> cases[] = {
        {"a.html", WorkingFormat::Html}, {"a.HTM", WorkingFormat::Html},
        {"a.Html", WorkingFormat::Html}, {"a.txt", WorkingFormat::Text},
        {"html", WorkingFormat::Text},   {"a.html.txt", WorkingFormat::Text},
        {"a", WorkingFormat::Text}};
    for (const auto& [name, format] : cases)
        EXPECT_EQ(WorkingFormatOf(name), format) << name;
}

// Forces the load generator worked out are results, with three decimals; a
// force typed over one of them stands as typed. By hand: V = 1000 shared by
// w h with equal weights at 6 and 3 m, k = 1: 1000 * 6 / 9 at the roof.
TEST(Working, GeneratedLevelForcesHaveThreeDecimalsTypedOnesStandAsTyped) {
    FrameInput input = Input(MakeFrame({6}, {3, 3}, {0, 0}));
    loads::LoadGenerator generator;
    // Weights beyond the two levels must be zero, or they would take a share of the base shear.
    generator.seismic.weights.fill(0);
    generator.seismic.weights[0] = generator.seismic.weights[1] = 1;
    generator.seismic.baseShear = 1000;
    generator.seismic.exponent = 1;
    input.loads = generator;
    // As the lateral-loads dialog stores them, then the second typed over.
    input.frame.ForceX[0] = StrToFloat(FloatToStr(1000.0 * 6 / 9, '.'), '.');
    // The generator would put 1000 × 3 / 9 = 333.333 here; 250 differs from it and so counts as
    // typed.
    input.frame.ForceX[1] = 250;
    const std::string text = WorkingText(BuildWorking(input, Method::Portal, '.'));
    // The sum of the rounded roof force and the typed one is the shear of the lower storey. The
    // second check makes sure the longer digits of 6000 / 9 do not show.
    EXPECT_NE(text.find("= 666.667 kg + 250 kg = 916.667 kg"), std::string::npos) << text;
    EXPECT_EQ(text.find("666.666666"), std::string::npos);
}

}  // namespace
}  // namespace kivrel
