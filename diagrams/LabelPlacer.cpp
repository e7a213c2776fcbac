/*
 * Finds room for labels among the segments, boxes and polygons of a drawing. Each obstacle is
 * stored once in a list for its kind, and the grid cells its extent touches refer to it by kind
 * and index. A query walks the cells under a candidate box and runs the geometry tests on the
 * items it meets there. Queries are const yet write the seen marks and the query number, so
 * concurrent queries on one placer need a lock. A placed label joins the obstacles, so the order
 * of Place calls decides which label gets contested room.
 */
#include "diagrams/LabelPlacer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kivrel {

bool SegmentCrossesBox(Point a, Point b, const Box& box) {
    // Liang-Barsky: clip the segment's parameter range to each slab in turn.
    double t0 = 0.0, t1 = 1.0;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const auto clip = [&](double p, double q) {
        // Here the segment does not move along this axis, so q, its distance inside the side,
        // decides alone. With a equal to b all four calls end here, and the point counts as
        // crossing if it is strictly inside.
        if (p == 0.0)
            return q > 0.0;  // parallel: inside the slab strictly, or nowhere
        const double t = q / p;
        // Negative p means entering through this side, which raises t0; positive p means leaving,
        // which lowers t1. From x = 0 to 10 against a box from 2 to 6, t0 becomes 0.2 and t1
        // becomes 0.6.
        if (p < 0.0) {
            if (t > t1)
                return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0)
                return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    if (!clip(-dx, a.x - box.left) || !clip(dx, box.right - a.x) || !clip(-dy, a.y - box.top) ||
        !clip(dy, box.bottom - a.y))
        return false;
    // A range of one point is a touch: a segment ending on the left edge arrives here with t0 = t1
    // = 1.
    if (t0 >= t1)
        return false;
    // A segment along an edge only touches it.
    const double tm = (t0 + t1) / 2;
    const Point m{a.x + dx * tm, a.y + dy * tm};
    return m.x > box.left && m.x < box.right && m.y > box.top && m.y < box.bottom;
}

double DistanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    // A segment of no length keeps t = 0, which avoids dividing by zero and measures to a.
    // Otherwise the projection is clamped to the ends: for (0,0)-(10,0) and p = (13,4), t = 1.3
    // becomes 1 and the distance is 5.
    double t = 0.0;
    if (length2 > 0.0)
        t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool InsidePolygon(Point p, std::span<const Point> polygon) {
    bool inside = false;
    const std::size_t n = polygon.size();
    // j trails i and starts at the last vertex, so the closing edge is tested too. For an empty
    // polygon n - 1 wraps round, but the body never runs.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Point& a = polygon[i];
        const Point& b = polygon[j];
        // Comparing with > on both ends leaves out horizontal edges, so the division below never
        // has a zero divisor, and a vertex level with p falls on one side consistently.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

LabelPlacer::LabelPlacer(const Box& bounds, double cellSize)
    : bounds_(bounds), cellSize_(cellSize > 0 ? cellSize : 32.0) {
    // Bounds of any size get a grid of at most 256 by 256 cells.
    const auto count = [&](double length) {
        const double cells = std::ceil(std::max(length, 0.0) / cellSize_);
        return static_cast<int>(std::clamp(cells, 1.0, 256.0));
    };
    columns_ = count(bounds_.Width());
    rows_ = count(bounds_.Height());
    // Where the cap cuts the count, cells grow until the grid spans the bounds again: a width of
    // 16384 at size 32 wants 512 columns, gets 256, and the size becomes 64.
    cellSize_ = std::max({cellSize_, bounds_.Width() / columns_, bounds_.Height() / rows_});
    cells_.resize(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));
}

template <class Visit>
void LabelPlacer::ForCells(const Box& box, Visit visit) const {
    // Coordinates outside the bounds land in the border cells, so obstacles out there are still
    // kept. Clamping before the cast keeps huge values within int.
    const auto cell = [&](double v, double origin, int count) {
        const double k = std::floor((v - origin) / cellSize_);
        return static_cast<int>(std::clamp(k, 0.0, static_cast<double>(count - 1)));
    };
    const int c0 = cell(box.left, bounds_.left, columns_),
              c1 = cell(box.right, bounds_.left, columns_);
    const int r0 = cell(box.top, bounds_.top, rows_), r1 = cell(box.bottom, bounds_.top, rows_);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            visit(static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) +
                  static_cast<std::size_t>(c));
}

void LabelPlacer::Insert(const Box& extent, Item item) {
    ForCells(extent, [&](std::size_t cell) { cells_[cell].push_back(item); });
}

void LabelPlacer::AddSegment(Point a, Point b) {
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y))
        return;
    segments_.push_back({a, b});
    // Marks grow in step with their items and share their index. 0 reads as not yet tested, since
    // the first query has number 1.
    segmentSeen_.push_back(0);
    Insert({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)},
           {Kind::Segment, segments_.size() - 1});
}

void LabelPlacer::AddBox(const Box& box) {
    boxes_.push_back(box);
    boxSeen_.push_back(0);
    Insert(box, {Kind::Box, boxes_.size() - 1});
}

void LabelPlacer::AddPolygon(std::span<const Point> points) {
    if (points.size() < 3)
        return;
    Box extent{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Point& p : points) {
        // Returning before anything is stored drops the whole polygon and keeps its three lists
        // the same length.
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return;
        extent = {std::min(extent.left, p.x), std::min(extent.top, p.y),
                  std::max(extent.right, p.x), std::max(extent.bottom, p.y)};
    }
    polygons_.emplace_back(points.begin(), points.end());
    polygonExtents_.push_back(extent);
    polygonSeen_.push_back(0);
    Insert(extent, {Kind::Polygon, polygons_.size() - 1});
}

bool LabelPlacer::Collides(const Item& item, const Box& box) const {
    switch (item.kind) {
        case Kind::Segment: {
            // The exchange stamps the item and yields its old mark. Answering false for a repeat
            // is right because a hit on the first test would already have ended the query.
            if (std::exchange(segmentSeen_[item.index], query_) == query_)
                return false;
            const Segment& s = segments_[item.index];
            return SegmentCrossesBox(s.a, s.b, box);
        }
        case Kind::Box:
            if (std::exchange(boxSeen_[item.index], query_) == query_)
                return false;
            return boxes_[item.index].Overlaps(box);
        case Kind::Polygon: {
            if (std::exchange(polygonSeen_[item.index], query_) == query_)
                return false;
            const Box& extent = polygonExtents_[item.index];
            if (extent.right <= box.left || extent.left >= box.right || extent.bottom <= box.top ||
                extent.top >= box.bottom)
                return false;
            const std::vector<Point>& polygon = polygons_[item.index];
            // An edge through the box, or the box wholly inside.
            for (std::size_t k = 0; k < polygon.size(); ++k)
                if (SegmentCrossesBox(polygon[k], polygon[(k + 1) % polygon.size()], box))
                    return true;
            // With no edge through the box, it lies wholly inside or wholly outside, so its centre
            // answers for all of it.
            return InsidePolygon({(box.left + box.right) / 2, (box.top + box.bottom) / 2}, polygon);
        }
    }
    return false;
}

bool LabelPlacer::IsFree(const Box& box) const {
    if (!bounds_.Contains(box))
        return false;
    // A new number makes every mark stale at once, with no lists to clear.
    ++query_;
    bool free = true;
    ForCells(box, [&](std::size_t cell) {
        // ForCells cannot stop early, so the visits after a hit return at once.
        if (!free)
            return;
        for (const Item& item : cells_[cell]) {
            if (Collides(item, box)) {
                free = false;
                return;
            }
        }
    });
    return free;
}

std::optional<std::size_t> LabelPlacer::Place(std::span<const Box> candidates, double margin) {
    for (std::size_t k = 0; k < candidates.size(); ++k) {
        if (IsFree(candidates[k])) {
            const Box& b = candidates[k];
            // The margin widens only the stored obstacle, not the test just made: a label from 10
            // to 20 with margin 2 is kept as 8 to 22 for later ones.
            AddBox({b.left - margin, b.top - margin, b.right + margin, b.bottom + margin});
            return k;
        }
    }
    return std::nullopt;
}

}  // namespace kivrel
