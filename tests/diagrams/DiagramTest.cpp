#include "diagrams/Diagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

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
using testing_support::StiffnessOneBay;
using testing_support::UniformFrame;
using Kind = MemberRef::Kind;

constexpr double kTight = 1e-9;

DiagramInput Input(const FrameModel& frame, Quantity quantity, std::optional<MethodResult> first,
                   std::optional<MethodResult> second = std::nullopt) {
    DiagramInput input;
    input.frame = frame;
    input.quantity = quantity;
    input.first = std::move(first);
    input.second = std::move(second);
    return input;
}

// The first method's diagrams: the areas in its tint, one a member in order.
std::vector<RecordingVectorCanvas::Area> FirstDiagrams(const RecordingVectorCanvas& canvas) {
    std::vector<RecordingVectorCanvas::Area> found;
    for (const auto& area : canvas.areas)
        if (area.fill.color == kFirstMethodTint)
            found.push_back(area);
    return found;
}

std::vector<RecordingVectorCanvas::Line> DashedLines(const RecordingVectorCanvas& canvas) {
    std::vector<RecordingVectorCanvas::Line> found;
    for (const auto& line : canvas.lines)
        if (line.pen.style == LineStyle::Dashed && line.pen.color == kSecondMethodInk &&
            line.points.size() > 2)  // not the legend's
            found.push_back(line);
    return found;
}

void ExpectPoint(Point actual, Point expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-6) << what;
}

TEST(DiagramLayout, OneScaleForBothDirectionsWithRoomForTheDiagrams) {
    const FrameModel frame = MakeFrame({6, 3}, {4, 2}, {1000, 1000});
    const DiagramLayout layout = ComputeDiagramLayout(frame, 900, 700);
    ASSERT_GT(layout.scale, 0);
    EXPECT_NEAR(layout.X[1] - layout.X[0], 6 * layout.scale, kTight);
    EXPECT_NEAR(layout.X[2] - layout.X[1], 3 * layout.scale, kTight);
    EXPECT_NEAR(layout.Y[1] - layout.Y[0], 4 * layout.scale, kTight);
    EXPECT_NEAR(layout.Y[2] - layout.Y[1], 2 * layout.scale, kTight);
    // The largest value spans a fixed share of the smallest span, 2 m here.
    EXPECT_NEAR(layout.valueSpan, kValueSpanFraction * 2 * layout.scale, kTight);
    // The diagrams beyond the outer members stay on the drawing.
    EXPECT_GE(layout.X[0] - layout.valueSpan, 0);
    EXPECT_LE(layout.X[2] + layout.valueSpan, 900);
    EXPECT_GE(layout.Y[0] - layout.valueSpan, 0);
    EXPECT_LE(layout.Y[2], 700);
}

TEST(DiagramLayout, NegativeSpansAreDrawnByTheirLengthsAndZeroSpansCollapse) {
    const DiagramLayout plain = ComputeDiagramLayout(MakeFrame({4, 4}, {3}, {1}), 800, 600);
    const DiagramLayout negative = ComputeDiagramLayout(MakeFrame({-4, -4}, {-3}, {1}), 800, 600);
    EXPECT_EQ(plain.X, negative.X);
    EXPECT_EQ(plain.Y, negative.Y);
    const DiagramLayout zero = ComputeDiagramLayout(MakeFrame({0}, {0}, {1}), 800, 600);
    EXPECT_TRUE(std::isfinite(zero.scale));
    EXPECT_EQ(zero.X[0], zero.X[1]);
    EXPECT_EQ(zero.valueSpan, 0);
}

TEST(DiagramLayout, CountsOutOfRangeAreRefusedBeforeDrawing) {
    FrameModel frame = OneBay();
    frame.CountX = 21;
    RecordingVectorCanvas canvas;
    EXPECT_THROW(DrawDiagram(canvas, Input(frame, Quantity::Moment, PortalOneBay()), 800, 600),
                 std::out_of_range);
    EXPECT_TRUE(canvas.calls.empty());
    frame.CountX = 2;
    frame.CountY = 0;
    EXPECT_THROW(ComputeDiagramLayout(frame, 800, 600), std::out_of_range);
}

TEST(DiagramLayout, PictureHeightFollowsTheFrameWithinLimits) {
    const int square = DiagramPictureHeight(UniformFrame(2, 1, 4, 4, 1000), 1200);
    EXPECT_GT(square, 700);
    EXPECT_LT(square, 1300);
    EXPECT_EQ(DiagramPictureHeight(UniformFrame(2, 20, 1, 10, 1000), 1200), 2400);
    EXPECT_EQ(DiagramPictureHeight(UniformFrame(20, 1, 10, 1, 1000), 1200), 480);
    EXPECT_EQ(DiagramPictureHeight(UniformFrame(2, 1, 4, 4, 1000), 0), 0);
}

struct EndCase {
    const char* name;
    MethodResult (*result)();
    double crossing;  // where the columns' moment changes sign, from the top
    double largest;   // the largest moment
};

class MomentDiagram : public ::testing::TestWithParam<EndCase> {};

// The tips of the outline are the table's moments times the scale, on the
// side of the tension; the outline crosses the member where the moment is 0.
TEST_P(MomentDiagram, EndsAreTheTableValuesOnTheTensionSide) {
    const FrameModel frame = OneBay();
    const MethodResult result = GetParam().result();
    const DiagramInput input = Input(frame, Quantity::Moment, result);
    RecordingVectorCanvas canvas;
    DrawDiagram(canvas, input, 800, 600);
    const DiagramLayout layout = ComputeDiagramLayout(frame, 800, 600);
    const double k = DiagramValueScale(layout, input);
    // The largest moment spans the value span exactly.
    EXPECT_NEAR(GetParam().largest * k, layout.valueSpan, 1e-9);

    const std::vector<RecordingVectorCanvas::Area> diagrams = FirstDiagrams(canvas);
    ASSERT_EQ(diagrams.size(), 3u) << canvas.Transcript();
    const std::vector<MemberRef> members = FrameMembers(2, 1);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const MemberRef m = members[i];
        const auto& pts = diagrams[i].points;
        ASSERT_EQ(pts.size(), 5u) << i;  // start, tip, crossing, tip, end
        const std::array<Point, 2> ends = MemberEnds(layout, m);
        const MemberForces& f = m.kind == Kind::Column ? result.members.Columns[m.index][m.level]
                                                       : result.members.Beams[m.index][m.level];
        ExpectPoint(pts[0], ends[0], "start");
        ExpectPoint(pts[4], ends[1], "end");
        if (m.kind == Kind::Column) {
            // Tension on the left face is positive: a positive moment lies left of the column.
            ExpectPoint(pts[1], {ends[0].x - f.MStart * k, ends[0].y}, "column start tip");
            ExpectPoint(pts[3], {ends[1].x - f.MEnd * k, ends[1].y}, "column end tip");
            const double y = ends[0].y + GetParam().crossing * (ends[1].y - ends[0].y);
            ExpectPoint(pts[2], {ends[0].x, y}, "column crossing");
        } else {
            // Sagging is positive: a positive moment lies below the beam.
            ExpectPoint(pts[1], {ends[0].x, ends[0].y + f.MStart * k}, "beam start tip");
            ExpectPoint(pts[3], {ends[1].x, ends[1].y + f.MEnd * k}, "beam end tip");
            ExpectPoint(pts[2], {(ends[0].x + ends[1].x) / 2, ends[0].y}, "beam crossing");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Methods, MomentDiagram,
                         ::testing::Values(EndCase{"Portal", PortalOneBay, 0.5, 1000},
                                           EndCase{"Stiffness", StiffnessOneBay, 0.4, 1200}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MomentDiagram, HandMethodsCrossAtMidHeightAndMidSpanOnAnIrregularFrame) {
    const FrameModel frame = MakeFrame({6, 3, 5}, {3.5, 4, 5}, {800, 1200, 1500});
    const MethodResult result = PortalMoments(frame);
    const DiagramLayout layout = ComputeDiagramLayout(frame, 1000, 800);
    const DiagramInput input = Input(frame, Quantity::Moment, result);
    const double k = DiagramValueScale(layout, input);
    for (const MemberRef& m : FrameMembers(frame.CountX, frame.CountY)) {
        const MemberForces& f = m.kind == Kind::Column ? result.members.Columns[m.index][m.level]
                                                       : result.members.Beams[m.index][m.level];
        const std::vector<Point> outline = MemberDiagramOutline(layout, m, f, Quantity::Moment, k);
        ASSERT_EQ(outline.size(), 5u);
        const std::array<Point, 2> ends = MemberEnds(layout, m);
        ExpectPoint(outline[2], {(ends[0].x + ends[1].x) / 2, (ends[0].y + ends[1].y) / 2},
                    "crossing");
    }
}

TEST(ShearAndAxialDiagrams, AreBandsOnTheOtherSideForPositiveValues) {
    const FrameModel frame = OneBay();
    const MethodResult result = PortalOneBay();
    const DiagramLayout layout = ComputeDiagramLayout(frame, 800, 600);
    for (Quantity q : {Quantity::Shear, Quantity::Axial}) {
        const DiagramInput input = Input(frame, q, result);
        const double k = DiagramValueScale(layout, input);
        // Column 1: V 500 and N 333.3, both positive: to the right of the column.
        const MemberRef column{Kind::Column, 0, 0};
        const double v = q == Quantity::Shear ? 500 : 1000.0 / 3;
        const std::vector<Point> c =
            MemberDiagramOutline(layout, column, result.members.Columns[0][0], q, k);
        ASSERT_EQ(c.size(), 4u);
        ExpectPoint(c[1], {layout.X[0] + v * k, layout.Y[0]}, "column start");
        ExpectPoint(c[2], {layout.X[0] + v * k, layout.Y[1]}, "column end");
        // The beam's negative shear and compression lie below it.
        const MemberRef beam{Kind::Beam, 0, 0};
        const double b = q == Quantity::Shear ? -1000.0 / 3 : -500;
        const std::vector<Point> d =
            MemberDiagramOutline(layout, beam, result.members.Beams[0][0], q, k);
        ASSERT_EQ(d.size(), 4u);
        ExpectPoint(d[1], {layout.X[0], layout.Y[0] - b * k}, "beam start");
        EXPECT_GT(d[1].y, layout.Y[0]);
    }
}

TEST(CompareDiagram, SecondMethodIsDashedOnTheSameScale) {
    const FrameModel frame = OneBay();
    const DiagramInput input = Input(frame, Quantity::Moment, PortalOneBay(), StiffnessOneBay());
    RecordingVectorCanvas canvas;
    DrawDiagram(canvas, input, 800, 600);
    const DiagramLayout layout = ComputeDiagramLayout(frame, 800, 600);
    const double k = DiagramValueScale(layout, input);
    // The stiffness method's 1200 is the largest of both.
    EXPECT_NEAR(1200 * k, layout.valueSpan, 1e-9);
    const std::vector<RecordingVectorCanvas::Line> dashed = DashedLines(canvas);
    ASSERT_EQ(dashed.size(), 3u);
    ExpectPoint(dashed[0].points[1], {layout.X[0] + 800 * k, layout.Y[0]}, "stiffness column top");
    ExpectPoint(dashed[0].points[3], {layout.X[0] - 1200 * k, layout.Y[1]},
                "stiffness column foot");
    ASSERT_EQ(FirstDiagrams(canvas).size(), 3u);
    ExpectPoint(FirstDiagrams(canvas)[0].points[1], {layout.X[0] + 1000 * k, layout.Y[0]},
                "portal column top");
    // Both methods named in the legend.
    std::vector<std::string> texts;
    for (const auto& t : canvas.texts)
        texts.push_back(t.text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Portal method"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Stiffness method"), texts.end());
}

TEST(CompareDiagram, AFailedMethodDrawsNothingOfItsOwn) {
    const FrameModel frame = OneBay();
    RecordingVectorCanvas canvas;
    DrawDiagram(canvas, Input(frame, Quantity::Moment, std::nullopt, StiffnessOneBay()), 800, 600);
    EXPECT_TRUE(FirstDiagrams(canvas).empty());
    EXPECT_TRUE(canvas.TextsIn(kReactionInk).empty());
    EXPECT_EQ(DashedLines(canvas).size(), 3u);
    // The frame and its load are still there.
    EXPECT_FALSE(canvas.TextsIn(kLoadInk).empty());
    std::size_t frameLines = 0;
    for (const auto& line : canvas.lines)
        frameLines += line.pen.color == kFrameInk && line.pen.width == 2.0;
    EXPECT_EQ(frameLines, 3u);  // two column lines, one level
}

TEST(Reactions, EveryBaseHasItsThreeValues) {
    RecordingVectorCanvas canvas;
    DrawDiagram(canvas, Input(OneBay(), Quantity::Moment, PortalOneBay()), 800, 600);
    std::vector<std::string> texts;
    for (const auto& t : canvas.TextsIn(kReactionInk))
        texts.push_back(t.text);
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"H 500", "H 500", "M 1000", "M 1000", "V 333.3",
                                               "V 333.3"}));
}

// The one-bay portal on pins by hand: heads of 1000 x 4 / 2 = 2000, beam
// shear 2000 x 2 / 6 = 666.7, no moment at a base.
TEST(Reactions, PinnedBasesStandOnHingesAndHaveNoMoment) {
    MethodResult pinned{Method::Portal, {}, std::nullopt};
    pinned.members.CountX = 2;
    pinned.members.CountY = 1;
    pinned.members.Columns[0][0] = {-2000, 0, 500, 2000.0 / 3};
    pinned.members.Columns[1][0] = {-2000, 0, 500, -2000.0 / 3};
    pinned.members.Beams[0][0] = {2000, -2000, -2000.0 / 3, -500};
    pinned.members.Reactions[0] = {-500, -2000.0 / 3, 0};
    pinned.members.Reactions[1] = {-500, 2000.0 / 3, 0};
    DiagramInput input = Input(OneBay(), Quantity::Moment, pinned);
    input.bases = Bases::Pinned;
    RecordingVectorCanvas canvas;
    DrawDiagram(canvas, input, 800, 600);
    std::vector<std::string> texts;
    for (const auto& t : canvas.TextsIn(kReactionInk))
        texts.push_back(t.text);
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"H 500", "H 500", "V 666.7", "V 666.7"}));

    // A circle about each pin, on the base of its column, and a triangle below.
    const DiagramLayout layout = ComputeDiagramLayout(OneBay(), 800, 600);
    for (int c = 0; c < 2; ++c) {
        const Point pin{layout.X[static_cast<std::size_t>(c)], layout.Y[1]};
        int circles = 0, triangles = 0;
        for (const auto& area : canvas.areas) {
            if (!area.outline || area.outline->color != kFrameInk)
                continue;
            bool round = area.points.size() > 8;
            for (const Point& p : area.points)
                round = round && std::fabs(std::hypot(p.x - pin.x, p.y - pin.y) - 3) < 1e-9;
            circles += round;
            triangles += area.points.size() == 3 && area.points[0].x == pin.x &&
                         area.points[1].y > pin.y && area.points[2].y > pin.y;
        }
        EXPECT_EQ(circles, 1) << "line " << c + 1;
        EXPECT_EQ(triangles, 1) << "line " << c + 1;
    }
    // Fixed bases draw no hinge.
    RecordingVectorCanvas fixed;
    DrawDiagram(fixed, Input(OneBay(), Quantity::Moment, PortalOneBay()), 800, 600);
    for (const auto& area : fixed.areas)
        EXPECT_FALSE(area.outline && area.outline->color == kFrameInk && area.points.size() == 3);
}

// On pins a column's foot turns with its base's rotation: a base turned
// clockwise leaves the foot leaning the column's way.
TEST(Deflection, APinnedFootTurnsWithItsBase) {
    const FrameModel frame = OneBay();
    Displacements shape;
    shape.sway[0] = 2;
    shape.baseRotation[0] = -0.5;
    const DiagramLayout layout = ComputeDiagramLayout(frame, 800, 600);
    const double a = DeflectionExaggeration(layout, frame, shape);
    const std::vector<Point> column =
        DeflectedMember(layout, frame, {Kind::Column, 0, 0}, shape, a, 256);
    ExpectPoint(column.back(), {layout.X[0], layout.Y[1]}, "base");
    // Going down the slope of the sway is -0.5 x 4 per unit of t at the foot.
    const double dz = 4.0 / 256;
    EXPECT_NEAR((column[255].x - column[256].x) / a / dz, -(-0.5), 0.01);
}

TEST(Deflection, MembersFollowTheJointsAndTheBasesStayPut) {
    const FrameModel frame = OneBay();
    const MethodResult result = StiffnessOneBay();
    const DiagramLayout layout = ComputeDiagramLayout(frame, 800, 600);
    const Displacements& shape = *result.shape;
    const double a = DeflectionExaggeration(layout, frame, shape);
    ASSERT_GT(a, 0);
    const std::vector<Point> column =
        DeflectedMember(layout, frame, {Kind::Column, 0, 0}, shape, a, 16);
    ASSERT_EQ(column.size(), 17u);
    ExpectPoint(column.front(), {layout.X[0] + 2.0 * a, layout.Y[0]}, "top");
    ExpectPoint(column.back(), {layout.X[0], layout.Y[1]}, "base");
    // Leaving the top, the column turns with its joint: clockwise, to the left going down.
    const std::vector<Point> fine =
        DeflectedMember(layout, frame, {Kind::Column, 0, 0}, shape, a, 256);
    const double dz = 4.0 / 256;
    EXPECT_NEAR((fine[1].x - fine[0].x) / a / dz, -0.2, 0.01);
    const std::vector<Point> beam =
        DeflectedMember(layout, frame, {Kind::Beam, 0, 0}, shape, a, 16);
    ExpectPoint(beam.front(), {layout.X[0] + 2.0 * a, layout.Y[0]}, "beam start");
    ExpectPoint(beam.back(), {layout.X[1] + 2.0 * a, layout.Y[0]}, "beam end");
    // A clockwise joint takes the beam down from its left end.
    EXPECT_GT(beam[1].y, beam[0].y);
    // The largest displacement, about the roof's, is a tenth of the smaller frame size.
    const double high = layout.Y[1] - layout.Y[0];
    EXPECT_NEAR(2.0 * a, 0.1 * high, 0.01 * high);
}

TEST(Deflection, IsDrawnFromTheShapeOnlyWithoutValues) {
    RecordingVectorCanvas canvas;
    DrawDiagram(canvas, Input(OneBay(), Quantity::Deflection, StiffnessOneBay()), 800, 600);
    EXPECT_TRUE(FirstDiagrams(canvas).empty());
    std::size_t curves = 0;
    for (const auto& line : canvas.lines)
        curves += line.pen.color == kFirstMethodInk && line.points.size() == 17;
    EXPECT_EQ(curves, 3u);
    EXPECT_TRUE(canvas.TextsIn(kFirstMethodInk).empty());
    EXPECT_TRUE(canvas.TextsIn(kReactionInk).empty());
}

// Whether any text of the drawing overlaps another or crosses a member.
void ExpectLabelsClear(const RecordingVectorCanvas& canvas, const FrameModel& frame,
                       const DiagramLayout& layout) {
    for (std::size_t i = 0; i < canvas.texts.size(); ++i) {
        const Box& a = canvas.texts[i].box;
        EXPECT_GE(a.left, 0) << canvas.texts[i].text;
        EXPECT_GE(a.top, 0) << canvas.texts[i].text;
        EXPECT_LE(a.right, layout.width) << canvas.texts[i].text;
        EXPECT_LE(a.bottom, layout.height) << canvas.texts[i].text;
        for (std::size_t j = i + 1; j < canvas.texts.size(); ++j)
            EXPECT_FALSE(a.Overlaps(canvas.texts[j].box))
                << '"' << canvas.texts[i].text << "\" and \"" << canvas.texts[j].text << '"';
        for (const MemberRef& m : FrameMembers(frame.CountX, frame.CountY)) {
            const std::array<Point, 2> ends = MemberEnds(layout, m);
            EXPECT_FALSE(SegmentCrossesBox(ends[0], ends[1], a))
                << '"' << canvas.texts[i].text << "\" over a member";
        }
    }
}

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
    const double height = c.height > 0 ? c.height : DiagramPictureHeight(frame, c.width);
    FrameModel analysed = frame;
    RunAnalysis(analysed);
    const MethodOutcome portal = RunDiagramMethod(Method::Portal, FrameInput{analysed, {}, {}});
    ASSERT_TRUE(portal.result) << portal.error;
    RecordingVectorCanvas canvas;
    DrawDiagram(canvas, Input(frame, c.quantity, portal.result), c.width, height);
    const std::size_t members = 4 * 5 + 3 * 5;
    const std::size_t values = c.quantity == Quantity::Moment ? 2 * members : members;
    EXPECT_EQ(canvas.TextsIn(kFirstMethodInk).size(), values) << canvas.Transcript();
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

TEST(Labels, TwentyByTwentyLabelsTheLargestValuesAndLeavesTheRest) {
    const FrameModel frame = UniformFrame(20, 20, 4, 3, 1000);
    const MethodResult result = PortalMoments(frame);
    RecordingVectorCanvas canvas;
    DrawDiagram(canvas, Input(frame, Quantity::Moment, result), 1200, 900);
    const std::vector<RecordingVectorCanvas::Writing> values = canvas.TextsIn(kFirstMethodInk);
    EXPECT_GT(values.size(), 20u);
    EXPECT_LT(values.size(), 2u * (20 * 20 + 19 * 20));
    // The largest moment, at the foot of an inner column of the lowest storey, is among them.
    double largest = 0;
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

TEST(Labels, UseTheDecimalSeparator) {
    DiagramInput input = Input(OneBay(), Quantity::Shear, PortalOneBay());
    input.decimalSeparator = ',';
    RecordingVectorCanvas canvas;
    DrawDiagram(canvas, input, 800, 600);
    std::vector<std::string> texts;
    for (const auto& t : canvas.TextsIn(kFirstMethodInk))
        texts.push_back(t.text);
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"-333,3", "500", "500"}));
}

struct TextCase {
    const char* name;
    double value;
    const char* text;
};

class ValueText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ValueText, FourFiguresAtMostWithoutTrailingZeros) {
    EXPECT_EQ(DiagramValueText(GetParam().value, '.'), GetParam().text);
}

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
    const FrameModel frame = MakeFrame({4, 6.5}, {4.25, 3}, {1000, -500});
    const double width = 642, height = DiagramPictureHeight(frame, 642);
    RecordingVectorCanvas canvas;
    DrawFrameDrawing(canvas, frame, width, height, ',', {});
    const DiagramLayout layout = ComputeDiagramLayout(frame, width, height);
    EXPECT_TRUE(canvas.TextsIn(kFirstMethodInk).empty());
    EXPECT_TRUE(FirstDiagrams(canvas).empty());
    std::vector<std::string> loads;
    for (const auto& t : canvas.TextsIn(kLoadInk))
        loads.push_back(t.text);
    EXPECT_EQ(loads, (std::vector<std::string>{"1000 kg", "-500 kg"}));

    const std::vector<RecordingVectorCanvas::Writing> texts = canvas.TextsIn(kFrameInk);
    const auto centre = [](const Box& b) {
        return Point{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    };
    const auto find = [&](const std::string& text, auto&& where) {
        return std::count_if(texts.begin(), texts.end(),
                             [&](const auto& t) { return t.text == text && where(centre(t.box)); });
    };
    const double base = layout.Y[2], right = layout.X[2];
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(
            find(std::to_string(c + 1),
                 [&](Point p) { return std::fabs(p.x - layout.X[c]) < 1 && p.y < layout.Y[0]; }),
            1)
            << "column line " << c + 1 << "\n"
            << canvas.Transcript();
    for (int l = 0; l < 2; ++l)
        EXPECT_EQ(find(std::to_string(l + 1),
                       [&](Point p) { return p.x > right && std::fabs(p.y - layout.Y[l]) < 1; }),
                  1)
            << "level " << l + 1;
    const auto bay = [&](int b) {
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
    EXPECT_EQ(texts.size(), 3u + 2u + 2u + 2u);
}

TEST(FrameDrawing, LabelsOfTheStartUpFrameDoNotOverlap) {
    const FrameModel frame = StartUpFrame();
    RecordingVectorCanvas canvas;
    DrawFrameDrawing(canvas, frame, 642, DiagramPictureHeight(frame, 642), '.', {});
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
    const double midY = (layout.Y[0] + layout.Y[1]) / 2;
    EXPECT_EQ(MemberAt(input, 800, 600, {layout.X[1] + 3, midY}), (MemberRef{Kind::Column, 1, 0}));
    EXPECT_EQ(MemberAt(input, 800, 600, {(layout.X[0] + layout.X[1]) / 2, layout.Y[0] - 2}),
              (MemberRef{Kind::Beam, 0, 0}));
    // Inside the beam's diagram a quarter along, below the beam, where it is 500.
    const double k = DiagramValueScale(layout, input);
    const double quarter = layout.X[0] + (layout.X[1] - layout.X[0]) / 4;
    EXPECT_EQ(MemberAt(input, 800, 600, {quarter, layout.Y[0] + 500 * k / 2}),
              (MemberRef{Kind::Beam, 0, 0}));
    EXPECT_EQ(MemberAt(input, 800, 600, {5, 5}), std::nullopt);
}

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

TEST(FrameMembers, ColumnsFromTheTopThenBeams) {
    const std::vector<MemberRef> members = FrameMembers(3, 2);
    ASSERT_EQ(members.size(), 10u);
    EXPECT_EQ(members[0], (MemberRef{Kind::Column, 0, 0}));
    EXPECT_EQ(members[3], (MemberRef{Kind::Column, 0, 1}));
    EXPECT_EQ(members[6], (MemberRef{Kind::Beam, 0, 0}));
    EXPECT_EQ(members[9], (MemberRef{Kind::Beam, 1, 1}));
}

TEST(QuantityName, ReadsBack) {
    for (Quantity q : {Quantity::Moment, Quantity::Shear, Quantity::Axial, Quantity::Deflection})
        EXPECT_EQ(QuantityFromName(QuantityName(q)), q);
    EXPECT_EQ(QuantityFromName("Moment"), std::nullopt);
}

}  // namespace
}  // namespace kivrel

namespace kivrel {
namespace {

// The titles and the load labels name the frame's units; in kilograms and
// metres they read as they always have.
TEST(DiagramUnits, TitlesAndLoadsNameTheFramesUnits) {
    FrameModel analysed = testing_support::StartUpFrame();
    RunAnalysis(analysed);
    const MethodOutcome portal = RunDiagramMethod(Method::Portal, FrameInput{analysed, {}, {}});
    ASSERT_TRUE(portal.result);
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
    EXPECT_TRUE(has(texts(Quantity::Axial, {units::Force::kip, units::Length::ft}),
                    "Axial force, kip (tension positive)"));
}

}  // namespace
}  // namespace kivrel
