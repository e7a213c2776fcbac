#pragma once

// What the diagram's geometry and its painter share: the inks, the room kept
// around the frame, the label sizes and a few small helpers. Internal to the
// diagrams layer.
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "diagrams/Diagram.h"

namespace kivrel::diagram_parts {

constexpr Color kPaper{255, 255, 255};
constexpr Color kGhostInk{170, 170, 170};
constexpr Color kHighlight{255, 208, 80};
constexpr Color kFirstInk = kFirstMethodInk;
constexpr Color kSecondInk = kSecondMethodInk;
constexpr Color kFirstTint = kFirstMethodTint;

// Room around the frame, in drawing units: the title and legend above, the
// loads on the left, the values beyond the last column line on the right,
// the supports and their reactions below.
constexpr double kTitleRoom = 50;
constexpr double kLeftRoom = 100;
constexpr double kRightRoom = 64;
constexpr double kBottomRoom = 88;

constexpr double kLabelSize = 11;
constexpr double kTitleSize = 13;
constexpr double kGap = 3;          // between a label and what it tells about
constexpr double kLabelMargin = 2;  // between two labels
// Drawing area a value needs around it to be read as its member's.
constexpr double kAreasPerValue = 4;
constexpr double kArrowHead = 7;
constexpr double kLoadArrow = 44;
constexpr double kPickTolerance = 5;
constexpr double kDeflectionFraction = 0.1;
// The frame drawing's numbers and dimension lines, within the room kept for
// the legend above, the values on the right and the reactions below.
constexpr double kBubble = 8;
constexpr double kBubbleRise = 24;
constexpr double kDimensionDrop = 30;
constexpr double kDimensionReach = 34;

struct Extents {
    double sumX = 0;
    double sumY = 0;
    double minSpan = 0;  // the smallest bay or storey that has a length
};

inline Extents FrameExtents(const FrameModel& frame) {
    CheckColumnLines(frame.CountX);
    CheckStoreys(frame.CountY);
    Extents e;
    const auto add = [&](double span, double& sum) {
        const double length = std::fabs(span);
        sum += length;
        if (length > 0 && (e.minSpan == 0 || length < e.minSpan))
            e.minSpan = length;
    };
    for (int k = 0; k + 1 < frame.CountX; ++k)
        add(frame.SpaceX[static_cast<std::size_t>(k)], e.sumX);
    for (int k = 0; k < frame.CountY; ++k)
        add(frame.SpaceY[static_cast<std::size_t>(k)], e.sumY);
    return e;
}

inline double OrOne(double length) {
    return length > 0 && std::isfinite(length) ? length : 1.0;
}

inline double Sign(double v) {
    return v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0;
}

inline Point Plus(Point p, Point d, double k) {
    return {p.x + d.x * k, p.y + d.y * k};
}

// Moments are drawn on the tension side, the right of the walker; the
// shear and axial forces on the left, a beam's upper side.
inline double SideOf(Quantity quantity) {
    return quantity == Quantity::Moment ? 1.0 : -1.0;
}

// Cubic through two ends with their slopes, at t in [0, 1].
inline double Hermite(double t, double u0, double slope0, double u1, double slope1) {
    const double t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * u0 + (t3 - 2 * t2 + t) * slope0 + (-2 * t3 + 3 * t2) * u1 +
           (t3 - t2) * slope1;
}

inline const MemberForces& ForcesOf(const MemberTable& table, MemberRef member) {
    const auto i = static_cast<std::size_t>(member.index);
    const auto j = static_cast<std::size_t>(member.level);
    return member.kind == MemberRef::Kind::Column ? table.Columns[i][j] : table.Beams[i][j];
}

// A box of w by h with a corner (or the middle of a side, where the
// direction is 0) at p, reaching out in the directions dx and dy.
inline Box Corner(Point p, double w, double h, double dx, double dy) {
    const double left = dx > 0 ? p.x : dx < 0 ? p.x - w : p.x - w / 2;
    const double top = dy > 0 ? p.y : dy < 0 ? p.y - h : p.y - h / 2;
    return {left, top, left + w, top + h};
}

inline TextStyle LabelStyle(Color color) {
    TextStyle style;
    style.color = color;
    style.size = kLabelSize;
    return style;
}

// A text to be placed: its candidate boxes in order of preference, upright
// ones first; turned boxes read upwards.
struct Label {
    // Where a member's value belongs; its boxes are made only when it is placed.
    enum class Site { Given, ColumnEnd, BeamEnd, ColumnMiddle, BeamMiddle };

    std::string text;
    TextStyle style;
    TextExtent extent;
    std::vector<Box> upright;
    std::vector<Box> turned;
    double weight = 0;  // larger values are placed first
    double value = 0;   // the member's value the text gives
    // A value the window's status line names: drawn first and always, over
    // the drawing if nowhere is free.
    bool essential = false;
    // Placed by its member's end first, on the side away from the diagram,
    // rather than beyond the diagram's tip.
    bool atJoint = false;
    Site site = Site::Given;
    Point at;           // the joint, or the member's middle
    Point tip;          // the value drawn off there
    double inward = 0;  // along the member, away from the joint
    Point defaultOut;   // the side of a value of 0
    DrawingLayer layer = DrawingLayer::Labels;
};

}  // namespace kivrel::diagram_parts
