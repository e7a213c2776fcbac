/*
 * Checks the geometry that label placing rests on, and the placer itself, with coordinates small
 * enough to follow by hand. Segments and boxes go in as obstacles, then candidate boxes are tried
 * against them; a label that finds a place becomes an obstacle for the next, so the order of the
 * calls decides the results. The remaining tests pin the text box that follows from an anchor, an
 * extent and a style, and two plain distance and polygon helpers. The y axis points down
 * throughout.
 */
#include "diagrams/LabelPlacer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "preview/VectorCanvas.h"

namespace kivrel {
namespace {

struct CrossCase {
    const char* name;
    Point a, b;
    bool crosses;
};

class SegmentAndBox : public ::testing::TestWithParam<CrossCase> {};

// The box from (10, 10) to (20, 20).
TEST_P(SegmentAndBox, CrossesOnlyThroughTheInside) {
    // Both directions are tried, since the answer must not depend on which end comes first.
    // Running along an edge, touching a corner or ending on a side is no crossing. MissesTheCorner
    // follows y = x + 15, which is at 25 where the box begins at x = 10, already past its bottom
    // edge at 20.
    const Box box{10, 10, 20, 20};
    const CrossCase& c = GetParam();
    EXPECT_EQ(SegmentCrossesBox(c.a, c.b, box), c.crosses);
    EXPECT_EQ(SegmentCrossesBox(c.b, c.a, box), c.crosses);
}

// The names become part of the test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Cases, SegmentAndBox,
                         ::testing::Values(CrossCase{"Through", {0, 15}, {30, 15}, true},
                                           CrossCase{"Diagonal", {0, 0}, {30, 30}, true},
                                           CrossCase{"EndsInside", {15, 15}, {15, 40}, true},
                                           CrossCase{"WhollyInside", {12, 12}, {18, 18}, true},
                                           CrossCase{"AlongAnEdge", {0, 10}, {30, 10}, false},
                                           CrossCase{"TouchesACorner", {0, 20}, {10, 10}, false},
                                           CrossCase{"StopsShort", {0, 15}, {10, 15}, false},
                                           CrossCase{"Beside", {25, 0}, {25, 30}, false},
                                           CrossCase{"MissesTheCorner", {0, 15}, {15, 30}, false},
                                           CrossCase{"APoint", {15, 15}, {15, 15}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LabelPlacer, TakesTheFirstFreeCandidateAndKeepsItsPlace) {
    LabelPlacer placer({0, 0, 200, 100}, 16);
    placer.AddSegment({50, 0}, {50, 100});
    const std::vector<Box> candidates = {
        {40, 10, 60, 20},    // across the line
        {-5, 10, 15, 20},    // off the drawing
        {60, 10, 80, 20},    // free
        {100, 10, 120, 20},  // free too, but later
    };
    // The result is an index into the candidates, counted from 0.
    EXPECT_EQ(placer.Place(candidates), 2u);
    // The same place is taken now; the next label gets the later one.
    EXPECT_EQ(placer.Place(candidates), 3u);
    // Candidates 2 and 3 now hold labels and the first two were never free, so nothing is left.
    EXPECT_EQ(placer.Place(candidates), std::nullopt);
    // Touching a placed label is allowed, overlapping is not.
    EXPECT_TRUE(placer.IsFree({80, 10, 100, 20}));
    // Moved left by 1, the box overlaps the label that ends at x = 80.
    EXPECT_FALSE(placer.IsFree({79, 10, 99, 20}));
}

TEST(LabelPlacer, FindsObstaclesThatSpanManyCells) {
    LabelPlacer placer({0, 0, 1000, 1000}, 8);
    placer.AddSegment({0, 0}, {1000, 1000});
    placer.AddBox({600, 100, 900, 120});
    // The diagonal passes through (500, 500), the middle of this box.
    EXPECT_FALSE(placer.IsFree({495, 495, 505, 505}));
    EXPECT_FALSE(placer.IsFree({700, 105, 710, 115}));
    // Between x = 600 and 700 the diagonal runs at y = 600 to 700, and the added box ends at y =
    // 120.
    EXPECT_TRUE(placer.IsFree({600, 300, 700, 400}));
}

TEST(LabelPlacer, AGiantDrawingKeepsItsGridSmall) {
    LabelPlacer placer({0, 0, 1e7, 1e7}, 1);
    placer.AddSegment({0, 5e6}, {1e7, 5e6});
    EXPECT_FALSE(placer.IsFree({100, 4.9e6, 200, 5.1e6}));
    EXPECT_TRUE(placer.IsFree({100, 100, 200, 200}));
}

TEST(TextBounds, FollowsTheAnchorAndTheTurn) {
    const TextExtent extent{40, 10};
    TextStyle style;
    EXPECT_EQ(TextBounds({100, 50}, extent, style), (Box{100, 50, 140, 60}));
    style.h = HAlign::Right;
    style.v = VAlign::Middle;
    EXPECT_EQ(TextBounds({100, 50}, extent, style), (Box{60, 45, 100, 55}));
    // Turned a quarter counter-clockwise, the text reads upwards from its anchor.
    style = TextStyle{};
    style.angle = 90;
    // The 40 of width now runs up from y = 50 to 10, and the 10 of height runs right from x = 100
    // to 110.
    const Box turned = TextBounds({100, 50}, extent, style);
    EXPECT_NEAR(turned.left, 100, 1e-9);
    EXPECT_NEAR(turned.right, 110, 1e-9);
    EXPECT_NEAR(turned.top, 10, 1e-9);
    EXPECT_NEAR(turned.bottom, 50, 1e-9);
}

TEST(Geometry, DistanceAndInside) {
    EXPECT_DOUBLE_EQ(DistanceToSegment({5, 3}, {0, 0}, {10, 0}), 3);
    // Past the end of the segment the distance is to the end point: 3 across and 4 up from (10, 0)
    // gives 5.
    EXPECT_DOUBLE_EQ(DistanceToSegment({13, 4}, {0, 0}, {10, 0}), 5);
    EXPECT_DOUBLE_EQ(DistanceToSegment({3, 4}, {0, 0}, {0, 0}), 5);
    const Point triangle[] = {{0, 0}, {10, 0}, {0, 10}};
    EXPECT_TRUE(InsidePolygon({2, 2}, triangle));
    // (8, 8) is inside the triangle's bounding box but beyond its long side, where x + y = 10.
    EXPECT_FALSE(InsidePolygon({8, 8}, triangle));
}

}  // namespace
}  // namespace kivrel
