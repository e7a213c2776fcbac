#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "preview/VectorCanvas.h"

namespace kivrel {

// Whether the segment a-b passes through the inside of the box (touching
// its edge does not count).
bool SegmentCrossesBox(Point a, Point b, const Box& box);

// Distance from p to the segment a-b.
double DistanceToSegment(Point p, Point a, Point b);

// Whether p lies inside the closed polygon (even-odd rule).
bool InsidePolygon(Point p, std::span<const Point> polygon);

// Puts labels where nothing else is: every candidate box is tried in turn
// against the lines and boxes already drawn and the labels already placed;
// the first that is free is taken and becomes an obstacle itself. Obstacles
// are kept in a grid of cells, so a placement looks only at its neighbours.
class LabelPlacer {
public:
    // Labels must lie within `bounds`.
    explicit LabelPlacer(const Box& bounds, double cellSize = 32.0);

    void AddSegment(Point a, Point b);
    void AddBox(const Box& box);
    // A closed area: its edges and its inside are kept clear.
    void AddPolygon(std::span<const Point> points);

    // The index of the first free candidate, now taken with `margin` around
    // it kept clear of later labels; none when all collide.
    std::optional<std::size_t> Place(std::span<const Box> candidates, double margin = 0);

    bool IsFree(const Box& box) const;

private:
    struct Segment {
        Point a, b;
    };
    enum class Kind { Segment, Box, Polygon };
    struct Item {
        Kind kind;
        std::size_t index;
    };

    // Calls visit(cell) for every cell the box touches.
    template <class Visit>
    void ForCells(const Box& box, Visit visit) const;
    void Insert(const Box& extent, Item item);
    bool Collides(const Item& item, const Box& box) const;

    Box bounds_;
    double cellSize_;
    int columns_ = 1;
    int rows_ = 1;
    std::vector<std::vector<Item>> cells_;
    std::vector<Segment> segments_;
    std::vector<Box> boxes_;
    std::vector<std::vector<Point>> polygons_;
    std::vector<Box> polygonExtents_;
    // Marks of the last query, so an item in several cells is tested once.
    mutable std::vector<unsigned> segmentSeen_;
    mutable std::vector<unsigned> boxSeen_;
    mutable std::vector<unsigned> polygonSeen_;
    mutable unsigned query_ = 0;
};

}  // namespace kivrel
