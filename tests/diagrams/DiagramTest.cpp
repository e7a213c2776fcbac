/*
 * Checks the drawn geometry of frame diagrams against values worked out by hand or by simple
 * formulas. Most tests take a frame and a table of member forces, compute the layout and from it
 * the scale of the values, and turn each table value into an expected point on the drawing. The
 * actual points come either from the outline and deflection functions called directly or from a
 * whole drawing kept by the recording canvas, where areas, lines and texts are told apart by
 * colour. The layout must be computed with the same width and height as the drawing, or the two
 * sets of points have nothing in common. On the drawing y grows downwards, and level 0 is the
 * roof, so a one-storey frame has its beam at Y[0] and its bases at Y[1].
 */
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
using testing_support::StiffnessOneBay;
using testing_support::UniformFrame;
using Kind = MemberRef::Kind;

// Tolerance for layout coordinates, which come from a few products and sums of doubles and so
// differ by rounding alone.
constexpr double kTight = 1e-9;
using testing_support::DashedLines;
using testing_support::ExpectPoint;
using testing_support::FirstDiagrams;
using testing_support::Input;

TEST(DiagramLayout, OneScaleForBothDirectionsWithRoomForTheDiagrams) {
    // Uneven spans in both directions: a separate scale for x and y, or spans drawn evenly, would
    // fail one of the four comparisons below.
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
    // Column diagrams reach sideways, so both outer column lines need a value span of room, and
    // the roof beam's needs it above. No beam runs along the bases, so the bottom is checked
    // without it.
    EXPECT_LE(layout.X[2] + layout.valueSpan, 900);
    EXPECT_GE(layout.Y[0] - layout.valueSpan, 0);
    EXPECT_LE(layout.Y[2], 700);
}

TEST(DiagramLayout, NegativeSpansAreDrawnByTheirLengthsAndZeroSpansCollapse) {
    // The two layouts are compared exactly, not within a tolerance: a span's sign must be dropped
    // before any arithmetic is done with it.
    const DiagramLayout plain = ComputeDiagramLayout(MakeFrame({4, 4}, {3}, {1}), 800, 600);
    const DiagramLayout negative = ComputeDiagramLayout(MakeFrame({-4, -4}, {-3}, {1}), 800, 600);
    EXPECT_EQ(plain.X, negative.X);
    EXPECT_EQ(plain.Y, negative.Y);
    // A frame without width or height has nothing to divide the drawing's size by, so the scale
    // could become infinite or NaN. It must stay finite, and the column lines then fall on one
    // another.
    const DiagramLayout zero = ComputeDiagramLayout(MakeFrame({0}, {0}, {1}), 800, 600);
    EXPECT_TRUE(std::isfinite(zero.scale));
    EXPECT_EQ(zero.X[0], zero.X[1]);
    EXPECT_EQ(zero.valueSpan, 0);
}

TEST(DiagramLayout, CountsOutOfRangeAreRefusedBeforeDrawing) {
    FrameModel frame = OneBay();
    // One past the 20 column lines that the picture height test below still accepts.
    frame.CountX = 21;
    RecordingVectorCanvas canvas;
    EXPECT_THROW(DrawDiagram(canvas, Input(frame, Quantity::Moment, PortalOneBay()), 800, 600),
                 std::out_of_range);
    // The counts have to be checked before the first call on the canvas, so a refused frame leaves
    // no half-finished drawing behind.
    EXPECT_TRUE(canvas.calls.empty());
    // CountX goes back into range so that the zero storeys alone cause the second refusal.
    frame.CountX = 2;
    frame.CountY = 0;
    EXPECT_THROW(ComputeDiagramLayout(frame, 800, 600), std::out_of_range);
}

TEST(DiagramLayout, PictureHeightFollowsTheFrameWithinLimits) {
    // One bay of 4 by one storey of 4, for a picture 1200 wide. The bounds are loose because the
    // exact height depends on the margins around the frame.
    const int square = DiagramPictureHeight(UniformFrame(2, 1, 4, 4, 1000), 1200);
    EXPECT_GT(square, 700);
    EXPECT_LT(square, 1300);
    // A very tall and a very flat frame run into the limits: 2400 is twice the width of 1200, and
    // 480 is 0.4 of it. A width of 0 gives a height of 0, so the lower limit must scale with the
    // width too.
    EXPECT_EQ(DiagramPictureHeight(UniformFrame(2, 20, 1, 10, 1000), 1200), 2400);
    EXPECT_EQ(DiagramPictureHeight(UniformFrame(20, 1, 10, 1, 1000), 1200), 480);
    EXPECT_EQ(DiagramPictureHeight(UniformFrame(2, 1, 4, 4, 1000), 0), 0);
}

// One method's hand table with the two numbers that the drawing must show for it.
struct EndCase {
    const char* name;
    // A function rather than a table, so the table is built when the test runs and not while the
    // parameters are being registered.
    MethodResult (*result)();
    // A share of the column's height, from the end moments on a straight line: 800 at the top and
    // 1200 at the foot change sign at 800 / (800 + 1200) = 0.4.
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
    // Drawing units per unit of moment. The scale depends on the input as well as the layout,
    // since the largest value in the tables sets it.
    const double k = DiagramValueScale(layout, input);
    // The largest moment spans the value span exactly.
    EXPECT_NEAR(GetParam().largest * k, layout.valueSpan, 1e-9);

    const std::vector<RecordingVectorCanvas::Area> diagrams = FirstDiagrams(canvas);
    // Two columns and a beam. The count must hold before the loop, which indexes the areas by
    // member and relies on both being in the order of FrameMembers.
    ASSERT_EQ(diagrams.size(), 3u) << canvas.Transcript();
    const std::vector<MemberRef> members = FrameMembers(2, 1);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const MemberRef m = members[i];
        const auto& pts = diagrams[i].points;
        // Five points arise because the end moments have opposite signs; the crossing is a point
        // of its own between the two tips.
        ASSERT_EQ(pts.size(), 5u) << i;  // start, tip, crossing, tip, end
        const std::array<Point, 2> ends = MemberEnds(layout, m);
        const MemberForces& f = m.kind == Kind::Column ? result.members.Columns[m.index][m.level]
                                                       : result.members.Beams[m.index][m.level];
        ExpectPoint(pts[0], ends[0], "start");
        ExpectPoint(pts[4], ends[1], "end");
        // The signs differ by direction: a column's value is subtracted from x, a beam's is added
        // to y. With the portal table the first column's top has -1000, so its tip lies 1000 * k
        // to the right, and its foot has 1000, so that tip lies as far to the left.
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
            // Both tables give the beam equal and opposite end moments, 1000 and -1000 or 800 and
            // -800, so its crossing is at mid-span whatever the columns do.
            ExpectPoint(pts[2], {(ends[0].x + ends[1].x) / 2, ends[0].y}, "beam crossing");
        }
    }
}

// The name becomes the suffix of the test's name, which GoogleTest allows to hold letters, digits
// and underscores. Both tables have the same load but different largest moments, 1000 and 1200, so
// the scale is tested with two values.
INSTANTIATE_TEST_SUITE_P(Methods, MomentDiagram,
                         ::testing::Values(EndCase{"Portal", PortalOneBay, 0.5, 1000},
                                           EndCase{"Stiffness", StiffnessOneBay, 0.4, 1200}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MomentDiagram, HandMethodsCrossAtMidHeightAndMidSpanOnAnIrregularFrame) {
    const FrameModel frame = MakeFrame({6, 3, 5}, {3.5, 4, 5}, {800, 1200, 1500});
    // PortalMoments takes the frame by value and runs the analysis on its copy. It stores each
    // column as -m and m and each beam as m and -m, which is what puts the crossing in the middle
    // for spans of any length.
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
        // One formula serves both kinds: a column's ends share their x and a beam's share their y,
        // so the mean of the two ends is the middle of the member.
        ExpectPoint(outline[2], {(ends[0].x + ends[1].x) / 2, (ends[0].y + ends[1].y) / 2},
                    "crossing");
    }
}

TEST(ShearAndAxialDiagrams, AreBandsOnTheOtherSideForPositiveValues) {
    const FrameModel frame = OneBay();
    const MethodResult result = PortalOneBay();
    const DiagramLayout layout = ComputeDiagramLayout(frame, 800, 600);
    // Shear and axial force are constant along a member, so the outline has four points: start,
    // two tips at the same distance, and end. In this table both quantities peak at 500, shear in
    // the columns and axial force in the beam.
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
        // The value keeps its sign and is subtracted from y, so -333.3 or -500 moves the point
        // down. This is the reverse of the moment, where a positive value lies below the beam.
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
    // The portal's largest moment is 1000 and the stiffness method's 1200. On the shared scale the
    // portal diagram reaches 1000 / 1200, or five sixths, of the value span; a scale for each
    // method would make both look equally large.
    const DiagramInput input = Input(frame, Quantity::Moment, PortalOneBay(), StiffnessOneBay());
    RecordingVectorCanvas canvas;
    DrawDiagram(canvas, input, 800, 600);
    const DiagramLayout layout = ComputeDiagramLayout(frame, 800, 600);
    const double k = DiagramValueScale(layout, input);
    // The stiffness method's 1200 is the largest of both.
    EXPECT_NEAR(1200 * k, layout.valueSpan, 1e-9);
    // The helper passes over lines of two points, so the legend's dashed sample isn't counted with
    // the three member outlines.
    const std::vector<RecordingVectorCanvas::Line> dashed = DashedLines(canvas);
    ASSERT_EQ(dashed.size(), 3u);
    // Points 1 and 3 are the two tips of the first column's outline, with the crossing between
    // them. The top has -800 and lies to the right, the foot has 1200 and lies to the left.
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
    // The first method is missing and the second is present. The second has reactions in its
    // table, yet none may be written, because the reactions on the drawing belong to the first
    // method.
    DrawDiagram(canvas, Input(frame, Quantity::Moment, std::nullopt, StiffnessOneBay()), 800, 600);
    EXPECT_TRUE(FirstDiagrams(canvas).empty());
    EXPECT_TRUE(canvas.TextsIn(kReactionInk).empty());
    EXPECT_EQ(DashedLines(canvas).size(), 3u);
    // The frame and its load are still there.
    EXPECT_FALSE(canvas.TextsIn(kLoadInk).empty());
    // Adds a bool for each line, so it counts the lines that have both the frame's colour and its
    // width of 2.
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
    // Sorted so that the test depends on which values are written and not on the order of the
    // bases. The table holds H as -500 and V as -333.3 and 333.3, while the texts give sizes
    // without a sign.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"H 500", "H 500", "M 1000", "M 1000", "V 333.3",
                                               "V 333.3"}));
}

// The one-bay portal on pins by hand: heads of 1000 x 4 / 2 = 2000, beam
// shear 2000 x 2 / 6 = 666.7, no moment at a base.
TEST(Reactions, PinnedBasesStandOnHingesAndHaveNoMoment) {
    // The storey shear of 1000 splits into 500 a column. With no moment at the foot the head takes
    // it all, 500 x 4 = 2000, twice the 1000 of the fixed portal.
    MethodResult pinned{Method::Portal, {}, std::nullopt};
    pinned.members.CountX = 2;
    pinned.members.CountY = 1;
    pinned.members.Columns[0][0] = {-2000, 0, 500, 2000.0 / 3};
    pinned.members.Columns[1][0] = {-2000, 0, 500, -2000.0 / 3};
    pinned.members.Beams[0][0] = {2000, -2000, -2000.0 / 3, -500};
    pinned.members.Reactions[0] = {-500, -2000.0 / 3, 0};
    pinned.members.Reactions[1] = {-500, 2000.0 / 3, 0};
    DiagramInput input = Input(OneBay(), Quantity::Moment, pinned);
    // The Input helper doesn't set the bases, so it is done here; the fixed drawing at the end of
    // this test goes without this step.
    input.bases = Bases::Pinned;
    RecordingVectorCanvas canvas;
    DrawDiagram(canvas, input, 800, 600);
    std::vector<std::string> texts;
    for (const auto& t : canvas.TextsIn(kReactionInk))
        texts.push_back(t.text);
    std::sort(texts.begin(), texts.end());
    // The zero moment is left out altogether rather than written as M 0.
    EXPECT_EQ(texts, (std::vector<std::string>{"H 500", "H 500", "V 666.7", "V 666.7"}));

    // A circle about each pin, on the base of its column, and a triangle below.
    const DiagramLayout layout = ComputeDiagramLayout(OneBay(), 800, 600);
    for (int c = 0; c < 2; ++c) {
        const Point pin{layout.X[static_cast<std::size_t>(c)], layout.Y[1]};
        int circles = 0, triangles = 0;
        for (const auto& area : canvas.areas) {
            if (!area.outline || area.outline->color != kFrameInk)
                continue;
            // A circle is drawn as a polygon, so it is recognised by having more than 8 points,
            // each at a distance of 3 from the pin. The triangle has its first point straight
            // above or on the pin's line and the other two below it.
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
    // Only the roof's sway and the first base's rotation are set; the joints at the top don't
    // turn, so the slope at the foot comes from the base rotation alone.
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
    // Point 256 is the foot and 255 the one just above. Dividing by a undoes the exaggeration and
    // dividing by dz, 4 / 256 = 0.0156, gives a slope in the frame's own units. The chord only
    // approaches the tangent, hence the tolerance of 0.01.
    EXPECT_NEAR((column[255].x - column[256].x) / a / dz, -(-0.5), 0.01);
}

TEST(Deflection, MembersFollowTheJointsAndTheBasesStayPut) {
    const FrameModel frame = OneBay();
    const MethodResult result = StiffnessOneBay();
    const DiagramLayout layout = ComputeDiagramLayout(frame, 800, 600);
    // A reference into result, which therefore has to stay alive as a local for the whole test.
    const Displacements& shape = *result.shape;
    const double a = DeflectionExaggeration(layout, frame, shape);
    // The slope below is divided by a, so a zero must stop the test here.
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
    // The slope at the top is the joint's rotation of -0.2: for each unit down, the column goes
    // 0.2 to the left. The curve of 256 pieces is used because a chord of the coarse one would be
    // bent too far from the tangent.
    EXPECT_NEAR((fine[1].x - fine[0].x) / a / dz, -0.2, 0.01);
    const std::vector<Point> beam =
        DeflectedMember(layout, frame, {Kind::Beam, 0, 0}, shape, a, 16);
    // Both beam ends move sideways by the same sway of 2 and stay at the roof's height, so the
    // beam neither shortens nor drops at its joints.
    ExpectPoint(beam.front(), {layout.X[0] + 2.0 * a, layout.Y[0]}, "beam start");
    ExpectPoint(beam.back(), {layout.X[1] + 2.0 * a, layout.Y[0]}, "beam end");
    // A clockwise joint takes the beam down from its left end.
    EXPECT_GT(beam[1].y, beam[0].y);
    // The largest displacement, about the roof's, is a tenth of the smaller frame size.
    const double high = layout.Y[1] - layout.Y[0];
    // The storey of 4 is smaller than the bay of 6, so the height governs. The tolerance leaves
    // room for a curve that bulges a little past the joints' own displacement.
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

}  // namespace
}  // namespace kivrel
