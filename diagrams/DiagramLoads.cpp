// The painter's load arrows at the levels and the reactions at the bases.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "diagrams/DiagramPainter.h"

namespace kivrel::diagram_parts {

// Draws on whatever layer the caller has set. The head's point lies exactly on to, and its base
// kArrowHead behind it.
void DiagramPainter::Arrow(Point from, Point to, Color color) {
    const Point line[] = {from, to};
    Line(line, Pen{color, 1.5, LineStyle::Solid});
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    // Without a length there is no direction, and the division below would fail.
    if (length <= 0)
        return;
    // From (0, 0) to (30, 40) the length is 50, d is (0.6, 0.8) and across, a quarter turn from
    // it, is (-0.8, 0.6).
    const Point d{(to.x - from.x) / length, (to.y - from.y) / length};
    const Point across{-d.y, d.x};
    const Point back = Plus(to, d, -kArrowHead);
    const Point head[] = {to, Plus(back, across, kArrowHead / 2),
                          Plus(back, across, -kArrowHead / 2)};
    // The filled head goes straight to the canvas, so its bounding box is claimed right after to
    // keep labels off it.
    canvas_.Polygon(head, Fill{color}, std::nullopt);
    placer_.AddBox(
        {std::min({head[0].x, head[1].x, head[2].x}), std::min({head[0].y, head[1].y, head[2].y}),
         std::max({head[0].x, head[1].x, head[2].x}), std::max({head[0].y, head[1].y, head[2].y})});
}

void DiagramPainter::Loads() {
    canvas_.Layer(DrawingLayer::Loads);
    const double x0 = layout_.X[0];
    // The tail starts beyond the width kept for the values, so part of the arrow shows even where
    // a diagram reaches out to the left.
    const double tail = x0 - layout_.valueSpan - kLoadArrow;
    // Covers the levels above the base only; what acts at the base is drawn by Reactions.
    for (int l = 0; l < layout_.storeys; ++l) {
        const double force = input_.frame.ForceX[static_cast<std::size_t>(l)];
        if (force == 0)
            continue;
        const double y = layout_.Y[static_cast<std::size_t>(l)];
        // A negative force pulls the joint to the left.
        const Point joint{x0, y}, far{tail, y};
        if (force > 0)
            Arrow(far, joint, kLoadInk);
        else
            Arrow(joint, far, kLoadInk);
        // The text keeps the sign of the force, although the arrow's direction shows it too.
        Label label = MakeLabel(DiagramValueText(force, input_.decimalSeparator) + " " +
                                    std::string(units::Word(input_.units.force)),
                                LabelStyle(kLoadInk));
        label.layer = DrawingLayer::Loads;
        const double w = label.extent.width, h = label.extent.height;
        // All places are at the tail, away from the frame: above it, to its left, then below.
        label.upright = {Corner({tail, y - kGap}, w, h, 1, -1),
                         Corner({tail - kGap, y}, w, h, -1, 0),
                         Corner({tail, y + kGap}, w, h, 1, 1)};
        fixedLabels_.push_back(std::move(label));
    }
}

// Draws the arrows at once and queues the values in fixedLabels_. A zero reaction gets no arrow,
// but its value is still written.
void DiagramPainter::Reactions(const MemberTable& table) {
    canvas_.Layer(DrawingLayer::Reactions);
    // Below a hinge the arrows keep clear of it; a pin has no moment to show.
    const bool pinned = input_.bases == Bases::Pinned;
    const double base =
        layout_.Y[static_cast<std::size_t>(layout_.storeys)] + (pinned ? kHingeHeight : 0.0);
    const char sep = input_.decimalSeparator;
    for (int c = 0; c < layout_.columnLines; ++c) {
        const SupportReaction& r = table.Reactions[static_cast<std::size_t>(c)];
        const double x = layout_.X[static_cast<std::size_t>(c)];
        // Arrows point the way the base pushes the frame; the values are magnitudes.
        const double yH = base + 16;
        // A positive H points to the right, with the arrow centred below the column: at x = 100 it
        // runs from 82 to 118.
        if (r.H != 0)
            Arrow({x - 18 * Sign(r.H), yH}, {x + 18 * Sign(r.H), yH}, kReactionInk);
        const double yV = base + 38;
        // Y grows downwards, so a positive V starts at the larger y and points up.
        if (r.V != 0)
            Arrow({x, yV + 12 * Sign(r.V)}, {x, yV - 12 * Sign(r.V)}, kReactionInk);
        if (r.M != 0)
            MomentArrow({x, yV}, r.M > 0);
        const auto text = [&](const char* name, double v) {
            return std::string(name) + " " + DiagramValueText(std::fabs(v), sep);
        };
        Label h = MakeLabel(text("H", r.H), LabelStyle(kReactionInk));
        h.upright = {Corner({x + 18 + kGap, yH}, h.extent.width, h.extent.height, 1, 0),
                     Corner({x - 18 - kGap, yH}, h.extent.width, h.extent.height, -1, 0)};
        Label v = MakeLabel(text("V", r.V), LabelStyle(kReactionInk));
        // Below the arrow first, then to either side of its lower end.
        v.upright = {Corner({x, yV + 12 + kGap}, v.extent.width, v.extent.height, 0, 1),
                     Corner({x + 12 + kGap, yV + 12}, v.extent.width, v.extent.height, 1, 0),
                     Corner({x - 12 - kGap, yV + 12}, v.extent.width, v.extent.height, -1, 0)};
        Label m = MakeLabel(text("M", r.M), LabelStyle(kReactionInk));
        // An offset of 11 clears the moment arc, whose radius is 9.
        m.upright = {Corner({x + 11 + kGap, yV - 4}, m.extent.width, m.extent.height, 1, 0),
                     Corner({x - 11 - kGap, yV - 4}, m.extent.width, m.extent.height, -1, 0)};
        for (Label* label : {&h, &v, &m})
            label->layer = DrawingLayer::Reactions;
        // The layers must be set before this, as the labels are moved away here.
        fixedLabels_.push_back(std::move(h));
        fixedLabels_.push_back(std::move(v));
        if (!pinned)
            fixedLabels_.push_back(std::move(m));
    }
}

// The arc covers 270 degrees in steps of 15, from 45 to 315, which leaves the gap on the right.
void DiagramPainter::MomentArrow(Point centre, bool counterClockwise) {
    constexpr double radius = 9;
    constexpr int steps = 18;
    std::vector<Point> arc;
    for (int k = 0; k <= steps; ++k) {
        const double degrees = 45 + 270.0 * k / steps;
        const double a = degrees * std::numbers::pi / 180.0;
        // The sine is subtracted because y grows downwards, so rising angles run counterclockwise
        // on the canvas.
        arc.push_back({centre.x + radius * std::cos(a), centre.y - radius * std::sin(a)});
    }
    // Reversed, the arc ends at 45 degrees, at the upper right, instead of at 315, so the head
    // moves to the other end.
    if (!counterClockwise)
        std::reverse(arc.begin(), arc.end());
    Line(arc, Pen{kReactionInk, 1.5, LineStyle::Solid});
    // The head follows the last step of the arc.
    Arrow(arc[arc.size() - 2], arc.back(), kReactionInk);
}

}  // namespace kivrel::diagram_parts
