// The diagrams' labels and the frame drawing's numbers and dimensions; finding
// and highlighting a member; the units the titles name.
#include "diagrams/Diagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "DiagramSupport.h"
#include "HandTables.h"
#include "RecordingVectorCanvas.h"
#include "diagrams/DiagramSession.h"
#include "diagrams/LabelPlacer.h"
#include "model/Analysis.h"
#include "support/Frames.h"

namespace kivrel {
namespace {

using testing_support::MakeFrame;
using testing_support::OneBay;
using testing_support::PortalMoments;
using testing_support::PortalOneBay;
using testing_support::RecordingVectorCanvas;
using testing_support::StartUpFrame;
using testing_support::UniformFrame;
using Kind = MemberRef::Kind;

using testing_support::ExpectPoint;
using testing_support::FirstDiagrams;
using testing_support::Input;

// Whether any text of the drawing overlaps another or crosses a member.
void ExpectLabelsClear(const RecordingVectorCanvas& canvas, const FrameModel& frame,
                       const DiagramLayout& layout) {
    // Every text is checked in full: its box has to lie inside the picture, and the boxes are
    // compared pair by pair with j starting at i + 1, so no text meets itself and no pair is
    // reported twice.
    for (std::size_t i = 0; i < canvas.texts.size(); ++i) {
        const Box& a = canvas.texts[i].box;
        EXPECT_GE(a.left, 0) << canvas.texts[i].text;
        EXPECT_GE(a.top, 0) << canvas.texts[i].text;
        EXPECT_LE(a.right, layout.width) << canvas.texts[i].text;
        EXPECT_LE(a.bottom, layout.height) << canvas.texts[i].text;
        for (std::size_t j = i + 1; j < canvas.texts.size(); ++j)
            EXPECT_FALSE(a.Overlaps(canvas.texts[j].box))
                << '"' << canvas.texts[i].text << "\" and \"" << canvas.texts[j].text << '"';
        // A member counts here as the bare line between its two ends, so the width of the pen that
        // draws it is not allowed for.
        for (const MemberRef& m : FrameMembers(frame.CountX, frame.CountY)) {
            const std::array<Point, 2> ends = MemberEnds(layout, m);
            EXPECT_FALSE(SegmentCrossesBox(ends[0], ends[1], a))
                << '"' << canvas.texts[i].text << "\" over a member";
        }
    }
}

// One size and quantity to draw. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores.
struct LabelCase {
    const char* name;
    Quantity quantity;
    double width;
    double height;  // 0: the picture's height for the width
};

class StartUpLabels : public ::testing::TestWithParam<LabelCase> {};

// The start-up frame shows every value, clear of each other and of the members.
TEST_P(StartUpLabels, EveryValueIsShownAndNoneOverlap) {
    const FrameModel frame = StartUpFrame();
    const LabelCase& c = GetParam();
    // A height of 0 stands for the picture's own proportions, as in MomentPicture, where
    // DiagramPictureHeight gives the height for a width of 1200.
    const double height = c.height > 0 ? c.height : DiagramPictureHeight(frame, c.width);
    // RunAnalysis works on the frame it is handed, so a copy is analysed for the portal method
    // while the drawing and the layout below use the frame as it was made.
    FrameModel analysed = frame;
    RunAnalysis(analysed);
    const MethodOutcome portal = RunDiagramMethod(Method::Portal, FrameInput{analysed, {}, {}});
    ASSERT_TRUE(portal.result) << portal.error;
    RecordingVectorCanvas canvas;
    DrawDiagram(canvas, Input(frame, c.quantity, portal.result), c.width, height);
    // Four column lines by five storeys make 20 columns and three bays by five levels make 15
    // beams, 35 members in all. A moment is written at both ends of each, 70 texts, while shear
    // and axial force are written once, 35 texts. The exact count matters, because a label that
    // was dropped for want of room would otherwise pass the overlap check unnoticed.
    const std::size_t members = 4 * 5 + 3 * 5;
    const std::size_t values = c.quantity == Quantity::Moment ? 2 * members : members;
    EXPECT_EQ(canvas.TextsIn(kFirstMethodInk).size(), values) << canvas.Transcript();
    // One load for each of the five levels, in an ink of its own and so not counted among the
    // values above.
    EXPECT_EQ(canvas.TextsIn(kLoadInk).size(), 5u);
    ExpectLabelsClear(canvas, frame, ComputeDiagramLayout(frame, c.width, height));
}

INSTANTIATE_TEST_SUITE_P(Sizes, StartUpLabels,
                         ::testing::Values(LabelCase{"MomentPicture", Quantity::Moment, 1200, 0},
                                           LabelCase{"MomentWindow", Quantity::Moment, 900, 560},
                                           LabelCase{"ShearPicture", Quantity::Shear, 1200, 0},
                                           LabelCase{"ShearWindow", Quantity::Shear, 900, 560},
                                           LabelCase{"AxialPicture", Quantity::Axial, 1200, 0},
                                           LabelCase{"AxialWindow", Quantity::Axial, 900, 560}),
                         [](const auto& info) { return std::string(info.param.name); });

// With this many members some labels have to give way. The test fixes which must survive, the
// largest, and leaves the exact number of labels open.
TEST(Labels, TwentyByTwentyLabelsTheLargestValuesAndLeavesTheRest) {
    const FrameModel frame = UniformFrame(20, 20, 4, 3, 1000);
    const MethodResult result = PortalMoments(frame);
    RecordingVectorCanvas canvas;
    DrawDiagram(canvas, Input(frame, Quantity::Moment, result), 1200, 900);
    const std::vector<RecordingVectorCanvas::Writing> values = canvas.TextsIn(kFirstMethodInk);
    EXPECT_GT(values.size(), 20u);
    // 400 columns and 380 beams with two end moments each would make 1560 labels; staying below
    // that shows that some were left out.
    EXPECT_LT(values.size(), 2u * (20 * 20 + 19 * 20));
    // The largest moment, at the foot of an inner column of the lowest storey, is among them.
    double largest = 0;
    // The largest is taken by magnitude, but the text sought below has no minus sign. It is found
    // because the portal method gives a column's foot a positive moment as large as the negative
    // one at its head.
    for (const MemberRef& m : FrameMembers(20, 20)) {
        const MemberForces& f = m.kind == Kind::Column ? result.members.Columns[m.index][m.level]
                                                       : result.members.Beams[m.index][m.level];
        largest = std::max({largest, std::fabs(f.MStart), std::fabs(f.MEnd)});
    }
    const std::string text = DiagramValueText(largest, '.');
    EXPECT_TRUE(std::any_of(values.begin(), values.end(), [&](const auto& t) {
        return t.text == text;
    })) << text;
    ExpectLabelsClear(canvas, frame, ComputeDiagramLayout(frame, 1200, 900));
}

// The load of 1000 is shared by two columns at 500 each. Their head moments of 1000 pass into the
// beam, whose shear is 2000 / 6 = 333.3, written with a minus sign.
TEST(Labels, UseTheDecimalSeparator) {
    DiagramInput input = Input(OneBay(), Quantity::Shear, PortalOneBay());
    input.decimalSeparator = ',';
    RecordingVectorCanvas canvas;
    DrawDiagram(canvas, input, 800, 600);
    std::vector<std::string> texts;
    for (const auto& t : canvas.TextsIn(kFirstMethodInk))
        texts.push_back(t.text);
    // Sorting makes the check independent of the order in which members are labelled. It is a sort
    // of text, so the minus sign puts the beam's value first.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"-333,3", "500", "500"}));
}

// A value and the exact text expected for it with a point as separator.
struct TextCase {
    const char* name;
    double value;
    const char* text;
};

class ValueText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ValueText, FourFiguresAtMostWithoutTrailingZeros) {
    EXPECT_EQ(DiagramValueText(GetParam().value, '.'), GetParam().text);
}

// The edges are where rounding changes the length of the text: 999.96 to four figures becomes 1000
// and loses its decimals, 1.5e7 keeps all its digits instead of turning to an exponent, and
// -0.0004 becomes a plain 0 without a minus sign.
INSTANTIATE_TEST_SUITE_P(
    Values, ValueText,
    ::testing::Values(TextCase{"Thousands", 1250, "1250"}, TextCase{"Hundreds", 333.333, "333.3"},
                      TextCase{"Tens", 12.5, "12.5"}, TextCase{"Units", -0.25, "-0.25"},
                      TextCase{"RoundsUpAcrossAPower", 999.96, "1000"},
                      TextCase{"LargeStaysFixed", 1.5e7, "15000000"},
                      TextCase{"TinyIsZero", -0.0004, "0"}, TextCase{"Zero", 0.0, "0"},
                      TextCase{"WholeHundred", 500, "500"}),
    [](const auto& info) { return std::string(info.param.name); });

// The frame alone: its numbers and dimensions where they belong, nothing of a method.
TEST(FrameDrawing, NumbersAndDimensionsBesideTheirMembers) {
    // The spans and heights all differ, so a dimension written beside the wrong bay or storey is
    // noticed.
    const FrameModel frame = MakeFrame({4, 6.5}, {4.25, 3}, {1000, -500});
    const double width = 642, height = DiagramPictureHeight(frame, 642);
    RecordingVectorCanvas canvas;
    DrawFrameDrawing(canvas, frame, width, height, ',', {});
    // The layout has to be computed from the same frame, width and height as the drawing, or the
    // places tested below would not be those drawn.
    const DiagramLayout layout = ComputeDiagramLayout(frame, width, height);
    EXPECT_TRUE(canvas.TextsIn(kFirstMethodInk).empty());
    EXPECT_TRUE(FirstDiagrams(canvas).empty());
    std::vector<std::string> loads;
    // The loads come in the order of the levels from the top, and a load to the left keeps its
    // sign.
    for (const auto& t : canvas.TextsIn(kLoadInk))
        loads.push_back(t.text);
    EXPECT_EQ(loads, (std::vector<std::string>{"1000 kg", "-500 kg"}));

    const std::vector<RecordingVectorCanvas::Writing> texts = canvas.TextsIn(kFrameInk);
    const auto centre = [](const Box& b) {
        return Point{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    };
    // Counts the texts that read as asked and whose centre lies where asked. The place is needed
    // because texts recur: "3" is both the third column line and the height of the lower storey.
    // Expecting exactly 1 also rules out a text written twice in the same place.
    const auto find = [&](const std::string& text, auto&& where) {
        return std::count_if(texts.begin(), texts.end(),
                             [&](const auto& t) { return t.text == text && where(centre(t.box)); });
    };
    // Y grows downwards and its index 0 is the top level, so with two storeys Y[2] is the base.
    // X[2] is the rightmost column line.
    const double base = layout.Y[2], right = layout.X[2];
    // Column lines are numbered from 1 above the top beam, each centred on its line to within one
    // unit.
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(
            find(std::to_string(c + 1),
                 [&](Point p) { return std::fabs(p.x - layout.X[c]) < 1 && p.y < layout.Y[0]; }),
            1)
            << "column line " << c + 1 << "\n"
            << canvas.Transcript();
    // Levels are numbered from the top, to the right of the frame and at the height of their
    // beams.
    for (int l = 0; l < 2; ++l)
        EXPECT_EQ(find(std::to_string(l + 1),
                       [&](Point p) { return p.x > right && std::fabs(p.y - layout.Y[l]) < 1; }),
                  1)
            << "level " << l + 1;
    // A bay's dimension stands below the base, midway between the two column lines of the bay.
    const auto bay = [&](int b) {
        // The bay is captured by value because the returned lambda outlives this call's parameter;
        // the layout and the base are locals of the test and can be held by reference.
        return [&, b](Point p) {
            return std::fabs(p.x - (layout.X[b] + layout.X[b + 1]) / 2) < 1 && p.y > base;
        };
    };
    EXPECT_EQ(find("4", bay(0)), 1);
    EXPECT_EQ(find("6,5", bay(1)), 1);
    const auto storey = [&](int s) {
        return [&, s](Point p) {
            return p.x > right && std::fabs(p.y - (layout.Y[s] + layout.Y[s + 1]) / 2) < 1;
        };
    };
    EXPECT_EQ(find("4,25", storey(0)), 1);
    EXPECT_EQ(find("3", storey(1)), 1);
    // Three column lines, two levels, two spans and two heights: nothing else is written in the
    // frame's ink.
    EXPECT_EQ(texts.size(), 3u + 2u + 2u + 2u);
}

TEST(FrameDrawing, LabelsOfTheStartUpFrameDoNotOverlap) {
    const FrameModel frame = StartUpFrame();
    RecordingVectorCanvas canvas;
    DrawFrameDrawing(canvas, frame, 642, DiagramPictureHeight(frame, 642), '.', {});
    // Four column lines, five levels, three spans, five heights and five loads. Asserted first,
    // since a drawing with missing texts would have fewer chances to overlap.
    ASSERT_EQ(canvas.texts.size(), 4u + 5u + 3u + 5u + 5u);
    for (std::size_t i = 0; i < canvas.texts.size(); ++i)
        for (std::size_t j = i + 1; j < canvas.texts.size(); ++j)
            EXPECT_FALSE(canvas.texts[i].box.Overlaps(canvas.texts[j].box))
                << canvas.texts[i].text << " and " << canvas.texts[j].text;
}

TEST(MemberAt, FindsTheMemberUnderThePointerOrInsideItsDiagram) {
    const FrameModel frame = OneBay();
    const DiagramInput input = Input(frame, Quantity::Moment, PortalOneBay());
    const DiagramLayout layout = ComputeDiagramLayout(frame, 800, 600);
    // Half-way up a column the portal method's moment is zero, so the diagram has no width there
    // and the hit just beside the axis is owed to the member itself. The same holds for the beam
    // at mid-span.
    const double midY = (layout.Y[0] + layout.Y[1]) / 2;
    EXPECT_EQ(MemberAt(input, 800, 600, {layout.X[1] + 3, midY}), (MemberRef{Kind::Column, 1, 0}));
    EXPECT_EQ(MemberAt(input, 800, 600, {(layout.X[0] + layout.X[1]) / 2, layout.Y[0] - 2}),
              (MemberRef{Kind::Beam, 0, 0}));
    // Inside the beam's diagram a quarter along, below the beam, where it is 500.
    const double k = DiagramValueScale(layout, input);
    const double quarter = layout.X[0] + (layout.X[1] - layout.X[0]) / 4;
    // Value times scale is the diagram's depth in the picture. Half of that depth lies between the
    // axis and the curve, so the point is inside the diagram and not on its edge.
    EXPECT_EQ(MemberAt(input, 800, 600, {quarter, layout.Y[0] + 500 * k / 2}),
              (MemberRef{Kind::Beam, 0, 0}));
    EXPECT_EQ(MemberAt(input, 800, 600, {5, 5}), std::nullopt);
}

// The highlight is recognised by its pen, the only one wider than 4 in this drawing. The count at
// the end makes sure that the checks inside the loop ran, and ran once.
TEST(Selection, HighlightsTheSelectedMember) {
    DiagramInput input = Input(OneBay(), Quantity::Moment, PortalOneBay());
    input.selected = MemberRef{Kind::Beam, 0, 0};
    RecordingVectorCanvas canvas;
    DrawDiagram(canvas, input, 800, 600);
    const DiagramLayout layout = ComputeDiagramLayout(input.frame, 800, 600);
    std::size_t wide = 0;
    for (const auto& line : canvas.lines)
        if (line.pen.width > 4) {
            ++wide;
            ExpectPoint(line.points.front(), {layout.X[0], layout.Y[0]}, "highlight start");
            ExpectPoint(line.points.back(), {layout.X[1], layout.Y[0]}, "highlight end");
        }
    EXPECT_EQ(wide, 1u);
}

// Three column lines and two levels give 3 x 2 columns and 2 x 2 beams. Within each kind the order
// goes along a level before moving down: entry 3 is the first column of the second storey, entry 9
// the last beam of the lower level.
TEST(FrameMembers, ColumnsFromTheTopThenBeams) {
    const std::vector<MemberRef> members = FrameMembers(3, 2);
    ASSERT_EQ(members.size(), 10u);
    EXPECT_EQ(members[0], (MemberRef{Kind::Column, 0, 0}));
    EXPECT_EQ(members[3], (MemberRef{Kind::Column, 0, 1}));
    EXPECT_EQ(members[6], (MemberRef{Kind::Beam, 0, 0}));
    EXPECT_EQ(members[9], (MemberRef{Kind::Beam, 1, 1}));
}

// The capitalised "Moment" is refused: a name has to be spelled as QuantityName writes it.
TEST(QuantityName, ReadsBack) {
    for (Quantity q : {Quantity::Moment, Quantity::Shear, Quantity::Axial, Quantity::Deflection})
        EXPECT_EQ(QuantityFromName(QuantityName(q)), q);
    EXPECT_EQ(QuantityFromName("Moment"), std::nullopt);
}

// The titles and the load labels name the frame's units; in kilograms and
// metres they read as they always have.
TEST(DiagramUnits, TitlesAndLoadsNameTheFramesUnits) {
    FrameModel analysed = testing_support::StartUpFrame();
    RunAnalysis(analysed);
    const MethodOutcome portal = RunDiagramMethod(Method::Portal, FrameInput{analysed, {}, {}});
    ASSERT_TRUE(portal.result);
    // Draws the same frame and the same results each time and changes only the units. The figures
    // are therefore not converted: the load of 1000 reads "1000 kg" in one drawing and "1000 kN"
    // in the other.
    const auto texts = [&](Quantity quantity, units::FrameUnits u) {
        DiagramInput input;
        input.frame = analysed;
        input.quantity = quantity;
        input.first = portal.result;
        input.units = u;
        RecordingVectorCanvas canvas;
        DrawDiagram(canvas, input, 900, DiagramPictureHeight(analysed, 900));
        std::vector<std::string> all;
        for (const auto& w : canvas.texts)
            all.push_back(w.text);
        return all;
    };
    const auto has = [](const std::vector<std::string>& all, const std::string& text) {
        return std::find(all.begin(), all.end(), text) != all.end();
    };
    const units::FrameUnits kN{units::Force::kN, units::Length::m};
    EXPECT_TRUE(
        has(texts(Quantity::Moment, {}), "Bending moment, kg\u00B7m (drawn on the tension side)"));
    EXPECT_TRUE(has(texts(Quantity::Moment, {}), "1000 kg"));
    EXPECT_TRUE(
        has(texts(Quantity::Moment, kN), "Bending moment, kN\u00B7m (drawn on the tension side)"));
    EXPECT_TRUE(has(texts(Quantity::Moment, kN), "1000 kN"));
    // An axial force is titled with the unit of force alone; the feet would show only in a
    // moment's title.
    EXPECT_TRUE(has(texts(Quantity::Axial, {units::Force::kip, units::Length::ft}),
                    "Axial force, kip (tension positive)"));
}

}  // namespace
}  // namespace kivrel
