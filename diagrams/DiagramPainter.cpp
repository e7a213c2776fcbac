// The painter's drawing as a whole, the frame, and every member's diagram or
// deflected shape.
#include "diagrams/DiagramPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace kivrel {
namespace diagram_parts {

// Paints from back to front and leaves the text for last: diagrams and frame lines are registered
// with placer_ as they are drawn, so the labels can keep off all of them. One of three pictures
// results: the deflected shape, a loaded case, or the plain results of one or two methods. A
// loaded case takes precedence over input_.first and input_.second.
void DiagramPainter::Draw() {
    const Box everything{0, 0, layout_.width, layout_.height};
    canvas_.Layer(DrawingLayer::Background);
    Rect(everything, kPaper);
    if (input_.selected)
        Highlight(*input_.selected);
    const bool deflection = input_.quantity == Quantity::Deflection;
    // Null for a deflection even when a case is given, so a non-null pointer below means a picture
    // of forces. It points into input_, which the painter only refers to.
    const CaseDrawing* loaded = !deflection && input_.loaded ? &*input_.loaded : nullptr;
    if (!deflection && !loaded && input_.first)
        FirstDiagrams(*input_.first);
    if (loaded)
        CaseDiagrams(*loaded);
    // Drawn after the filled areas, whose tint would otherwise be painted over the members. Under
    // a deflected shape it is the dashed ghost of the undisplaced frame.
    Frame(deflection);
    if (deflection && input_.first && input_.first->shape)
        DeflectedShape(*input_.first->shape);
    if (!deflection && !loaded && input_.second)
        SecondDiagrams(*input_.second);
    Loads();
    // Combined magnitudes have no directions to draw reactions with.
    if (loaded && !loaded->envelope && !loaded->smallest) {
        // Reactions takes a MemberTable while a case holds a CaseTable, so the reactions alone are
        // carried over and the member forces stay at their defaults.
        MemberTable reactions;
        reactions.Reactions = loaded->forces.Reactions;
        Reactions(reactions);
    } else if (!deflection && !loaded && input_.first) {
        Reactions(input_.first->members);
    }
    Legend();
    // Values are first collected in lists, not drawn, because the extreme of a list can be marked
    // only when the list is complete.
    if (loaded) {
        CaseValueLabels(loaded->forces, loaded->envelope ? &*loaded->envelope : nullptr, true,
                        kFirstInk, labels_);
        if (loaded->smallest)
            CaseValueLabels(*loaded->smallest, loaded->envelope ? &*loaded->envelope : nullptr,
                            false, kSecondInk, secondLabels_);
    } else if (!deflection) {
        if (input_.first)
            ValueLabels(input_.first->members, kFirstInk, labels_);
        if (input_.second)
            ValueLabels(input_.second->members, kSecondInk, secondLabels_);
    }
    // These go first and without a limit, the default room being the largest size_t; the member
    // values have to fit around them.
    PlaceAll(fixedLabels_);
    // An envelope has two values to name, one in each list. Any other picture has one, sought in
    // labels_ only, so neither a compared method nor the negative side of a spectrum gets an
    // essential label.
    if (loaded && loaded->envelope) {
        MarkEssential(labels_, Named::Largest);
        MarkEssential(secondLabels_, Named::Smallest);
    } else {
        MarkEssential(labels_, Named::Magnitude);
    }
    // A crowded frame keeps its largest values and leaves the rest to the table.
    std::size_t room = ValueRoom();
    // Essential labels are drawn even where there is no room, and room is unsigned, so the
    // subtraction is capped: with room for 3 and 4 drawn it ends at 0 instead of wrapping round to
    // a huge count.
    room -= std::min(room, PlaceEssential(labels_) + PlaceEssential(secondLabels_));
    // The first list is served before the second: room for 8 with 7 placed here leaves 1 for
    // secondLabels_.
    room -= PlaceAll(labels_, room);
    PlaceAll(secondLabels_, room);
}

// Keeps the order of Draw, lines before labels, but collects no member values, so labels_ and
// secondLabels_ stay empty. A selection in the input is not shown.
void DiagramPainter::DrawFrameOnly() {
    canvas_.Layer(DrawingLayer::Background);
    Rect({0, 0, layout_.width, layout_.height}, kPaper);
    Frame(false);
    Loads();
    Numbers();
    Dimensions();
    PlaceAll(fixedLabels_);
}

// Not registered with placer_: the paper covers the whole drawing, and as an obstacle it would
// leave no label a free place.
void DiagramPainter::Rect(const Box& box, Color color) {
    const Point corners[] = {
        {box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
    canvas_.Polygon(corners, Fill{color}, std::nullopt);
}

// Each pair of neighbouring points becomes one obstacle, so three points give two segments, and an
// empty or single-point line gives none.
void DiagramPainter::Line(std::span<const Point> points, const Pen& pen) {
    canvas_.Polyline(points, pen);
    for (std::size_t k = 1; k < points.size(); ++k)
        placer_.AddSegment(points[k - 1], points[k]);
}

void DiagramPainter::Highlight(MemberRef member) {
    // The member's indices are used to look up positions in the layout, so a selection this frame
    // does not have is dropped here.
    if (!InFrame(member))
        return;
    // A selection belongs to the window, not to the drawing.
    canvas_.Layer(DrawingLayer::Background);
    const std::array<Point, 2> ends = MemberEnds(layout_, member);
    // Goes straight to the canvas and not through Line, so selecting a member adds no obstacle and
    // the labels stay where they were.
    canvas_.Polyline(ends, Pen{kHighlight, 8.0, LineStyle::Solid});
}

// Columns stand on the column lines and beams lie between two of them, so a beam needs a line to
// its right: 4 lines have columns 0 to 3 but beams 0 to 2. Levels count from 0 at the roof for
// both.
bool DiagramPainter::InFrame(MemberRef m) const {
    const int lines = input_.frame.CountX, storeys = input_.frame.CountY;
    if (m.kind == MemberRef::Kind::Column)
        return m.index >= 0 && m.index < lines && m.level >= 0 && m.level < storeys;
    return m.index >= 0 && m.index + 1 < lines && m.level >= 0 && m.level < storeys;
}

void DiagramPainter::FirstDiagrams(const MethodResult& result) {
    canvas_.Layer(DrawingLayer::Diagram);
    // Every area first, then every outline, so that no area hides another's outline.
    std::vector<std::vector<Point>> outlines;
    outlines.reserve(members_.size());
    for (const MemberRef& member : members_) {
        outlines.push_back(MemberDiagramOutline(layout_, member, ForcesOf(result.members, member),
                                                input_.quantity, scale_));
        canvas_.Polygon(outlines.back(), Fill{kFirstTint, true}, std::nullopt);
        // The whole area becomes an obstacle, not just its edge, which is why the outline below
        // needs no call of Line.
        placer_.AddPolygon(outlines.back());
    }
    // The run along the member is the member itself, drawn after.
    for (const std::vector<Point>& outline : outlines)
        canvas_.Polyline(outline, Pen{kFirstInk, 1.0, LineStyle::Solid});
}

// Makes the same two passes as FirstDiagrams, with the values taken from a loaded member's forces.
void DiagramPainter::CaseDiagrams(const CaseDrawing& drawing) {
    // The envelope's smallest values, dashed, belong to the same diagram.
    canvas_.Layer(DrawingLayer::Diagram);
    std::vector<std::vector<Point>> outlines;
    outlines.reserve(members_.size());
    for (const MemberRef& member : members_) {
        outlines.push_back(CaseDiagramOutline(
            layout_, member,
            CaseMemberValues(CaseForcesOf(drawing.forces, member), input_.quantity),
            input_.quantity, scale_));
        canvas_.Polygon(outlines.back(), Fill{kFirstTint, true}, std::nullopt);
        placer_.AddPolygon(outlines.back());
    }
    for (const std::vector<Point>& outline : outlines)
        canvas_.Polyline(outline, Pen{kFirstInk, 1.0, LineStyle::Solid});
    if (!drawing.smallest)
        return;
    // No area is filled or registered for the smallest values, so they go through Line, which
    // keeps labels off the dashed curve itself.
    for (const MemberRef& member : members_)
        Line(CaseDiagramOutline(
                 layout_, member,
                 CaseMemberValues(CaseForcesOf(*drawing.smallest, member), input_.quantity),
                 input_.quantity, scale_),
             Pen{kSecondInk, 1.0, LineStyle::Dashed});
}

// Shares scale_ with the first method's diagrams, so that the heights of the two can be compared
// directly.
void DiagramPainter::SecondDiagrams(const MethodResult& result) {
    canvas_.Layer(DrawingLayer::DiagramCompared);
    for (const MemberRef& member : members_) {
        const std::vector<Point> outline = MemberDiagramOutline(
            layout_, member, ForcesOf(result.members, member), input_.quantity, scale_);
        Line(outline, Pen{kSecondInk, 1.0, LineStyle::Dashed});
    }
}

void DiagramPainter::Frame(bool ghost) {
    canvas_.Layer(DrawingLayer::Frame);
    const Pen pen =
        ghost ? Pen{kGhostInk, 1.0, LineStyle::Dashed} : Pen{kFrameInk, 2.0, LineStyle::Solid};
    // Y has one entry more than there are storeys: with 3 storeys, Y[0] is the roof, Y[3] the
    // base, and the beams lie at 0 to 2. Each column line and each level is one stroke from end to
    // end, not one per member.
    const int n = layout_.columnLines, m = layout_.storeys;
    const double base = layout_.Y[static_cast<std::size_t>(m)];
    for (int c = 0; c < n; ++c) {
        const double x = layout_.X[static_cast<std::size_t>(c)];
        const Point column[] = {{x, layout_.Y[0]}, {x, base}};
        Line(column, pen);
    }
    for (int l = 0; l < m; ++l) {
        const double y = layout_.Y[static_cast<std::size_t>(l)];
        const Point beams[] = {{layout_.X[0], y}, {layout_.X[static_cast<std::size_t>(n - 1)], y}};
        Line(beams, pen);
    }
    // Fixed bases: a ground line with its hatching. Pinned ones stand on a
    // hinge, a small circle on a triangle, with the ground line below it.
    const Pen ground{kFrameInk, 1.5, LineStyle::Solid};
    const Pen hatch{kFrameInk, 1.0, LineStyle::Solid};
    const bool pinned = input_.bases == Bases::Pinned;
    for (int c = 0; c < n; ++c) {
        const double x = layout_.X[static_cast<std::size_t>(c)];
        if (pinned) {
            Hinge({x, base});
            // The ground line and its hatch move down under the triangle.
            const double below = base + kHingeHeight;
            const Point line[] = {{x - 12, below}, {x + 12, below}};
            canvas_.Polyline(line, ground);
            for (int k = 0; k < 5; ++k) {
                const double x0 = x - 8 + 6 * k;
                const Point stroke[] = {{x0, below}, {x0 - 5, below + 6}};
                canvas_.Polyline(stroke, hatch);
            }
            placer_.AddBox({x - 17, base - kHingeRadius, x + 12, below + 6});
            continue;
        }
        const Point line[] = {{x - 12, base}, {x + 12, base}};
        canvas_.Polyline(line, ground);
        for (int k = 0; k < 5; ++k) {
            const double x0 = x - 8 + 6 * k;
            const Point stroke[] = {{x0, base}, {x0 - 5, base + 6}};
            canvas_.Polyline(stroke, hatch);
        }
        placer_.AddBox({x - 17, base - 1, x + 12, base + 6});
    }
}

// The order counts: both shapes are filled with paper after the column is drawn, so the column's
// line does not show through the circle. The triangle's tip lies at pin.y + 3, the lowest point of
// the circle, and its foot is 14 wide at pin.y + 12.
void DiagramPainter::Hinge(Point pin) {
    const Pen pen{kFrameInk, 1.0, LineStyle::Solid};
    const Point triangle[] = {{pin.x, pin.y + kHingeRadius},
                              {pin.x - 7, pin.y + kHingeHeight},
                              {pin.x + 7, pin.y + kHingeHeight}};
    canvas_.Polygon(triangle, Fill{kPaper}, pen);
    constexpr int steps = 16;
    std::vector<Point> circle;
    // Runs to 16 inclusive, so the last of the 17 points falls on the first and closes the ring.
    // As y grows downwards the sine is subtracted: k = 4, a quarter turn, gives the top at pin.y -
    // 3.
    for (int k = 0; k <= steps; ++k) {
        const double a = 2 * std::numbers::pi * k / steps;
        circle.push_back({pin.x + kHingeRadius * std::cos(a), pin.y - kHingeRadius * std::sin(a)});
    }
    canvas_.Polygon(circle, Fill{kPaper}, pen);
}

void DiagramPainter::DeflectedShape(const Displacements& shape) {
    canvas_.Layer(DrawingLayer::Diagram);
    // Either way, a displacement times this factor is a distance on the drawing, as
    // LevelDisplacements relies on.
    const double exaggeration =
        input_.real ? DeflectionScaleFactor(layout_, input_.frame, shape) * layout_.scale
                    : DeflectionExaggeration(layout_, input_.frame, shape);
    for (const MemberRef& member : members_) {
        const std::vector<Point> curve =
            DeflectedMember(layout_, input_.frame, member, shape, exaggeration);
        Line(curve, Pen{kFirstInk, 2.0, LineStyle::Solid});
    }
    // Only real displacements have a unit to be written in, and LevelDisplacements reads
    // input_.real without testing it.
    if (input_.real)
        LevelDisplacements(shape, exaggeration);
}

void DiagramPainter::LevelDisplacements(const Displacements& shape, double exaggeration) {
    const double last = layout_.X[static_cast<std::size_t>(layout_.columnLines - 1)];
    for (int l = 0; l < layout_.storeys; ++l) {
        const double sway = shape.sway[static_cast<std::size_t>(l)];
        // The exaggeration moves the label along with the drawn joint but does not enter its text,
        // which gives the sway converted by the unit's factor.
        const double shift = exaggeration * sway;
        const double y = layout_.Y[static_cast<std::size_t>(l)];
        Label label =
            MakeLabel(DiagramValueText(sway * input_.real->factor, input_.decimalSeparator) + " " +
                          input_.real->unit,
                      LabelStyle(kFirstInk));
        const double w = label.extent.width, h = label.extent.height;
        // Beyond the last joint, else inside the last bay beside it, over or under the beam.
        const double outside = last + std::max(shift, 0.0) + 2 * kGap;
        // The max and min keep the text clear of the joint's place both before and after the sway:
        // with last at 400, a shift of 10 gives 416 and 394, a shift of -10 gives 406 and 384.
        const double inside = last + std::min(shift, 0.0) - 2 * kGap;
        label.upright = {
            Corner({outside, y - kGap}, w, h, 1, -1), Corner({outside, y + kGap}, w, h, 1, 1),
            Corner({inside, y - kGap}, w, h, -1, -1), Corner({inside, y + kGap}, w, h, -1, 1)};
        // Queued, because Draw has yet to paint the loads and the legend when this runs.
        fixedLabels_.push_back(std::move(label));
    }
}

}  // namespace diagram_parts

// A painter serves one drawing: its label lists start empty and are not cleared afterwards, so a
// second Draw on it would repeat the labels.
void DrawDiagram(VectorCanvas& canvas, const DiagramInput& input, double width, double height) {
    diagram_parts::DiagramPainter(canvas, input, width, height).Draw();
}

// Builds an input without any result. It is a local that outlives the painter, which keeps only a
// reference to it.
void DrawFrameDrawing(VectorCanvas& canvas, const FrameModel& frame, double width, double height,
                      char decimalSeparator, units::FrameUnits units, Bases bases) {
    DiagramInput input;
    input.frame = frame;
    input.bases = bases;
    input.decimalSeparator = decimalSeparator;
    input.units = units;
    diagram_parts::DiagramPainter(canvas, input, width, height).DrawFrameOnly();
}

}  // namespace kivrel
