// The painter of the diagrams and the frame drawing: the frame, its loads
// and supports, every member's diagram with its values placed clear of each
// other, the reactions and the legend.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "diagrams/Diagram.h"
#include "diagrams/DiagramParts.h"
#include "diagrams/LabelPlacer.h"

namespace kivrel {
namespace {

using namespace diagram_parts;

// Draws one diagram in a single pass over a canvas, then writes its labels. As the fixed parts go
// down, most of them are also registered with placer_ as segments, boxes or polygons, while labels
// that may move are queued in three lists. Draw and DrawFrameOnly place those lists last, so that
// a label is tried against the finished drawing. The fixed labels go first, then the first
// result's values, then the second's, which share one limit on crowding. The lists and the
// obstacles are never reset, so an instance serves for one drawing.
class DiagramPainter {
public:
    // layout_ must be ready before scale_, which is computed from it. The order of the fields
    // below ensures this, not the order of this list. The placer's area is the drawing less 2
    // units on each side, so labels stay off the very edge.
    DiagramPainter(VectorCanvas& canvas, const DiagramInput& input, double width, double height)
        : canvas_(canvas),
          input_(input),
          layout_(ComputeDiagramLayout(input.frame, width, height)),
          placer_({2, 2, width - 2, height - 2}),
          members_(FrameMembers(input.frame.CountX, input.frame.CountY)),
          scale_(DiagramValueScale(layout_, input)) {}

    void Draw() {
        const Box everything{0, 0, layout_.width, layout_.height};
        canvas_.Layer(DrawingLayer::Background);
        Rect(everything, kPaper);
        // The highlight goes down straight after the paper, so the diagrams and the frame are
        // drawn over it.
        if (input_.selected)
            Highlight(*input_.selected);
        const bool deflection = input_.quantity == Quantity::Deflection;
        // A loaded case takes the place of the plain results: while this pointer is set, neither
        // first nor second is drawn as a diagram. Deflection ignores the case altogether.
        const CaseDrawing* loaded = !deflection && input_.loaded ? &*input_.loaded : nullptr;
        if (!deflection && !loaded && input_.first)
            FirstDiagrams(*input_.first);
        if (loaded)
            CaseDiagrams(*loaded);
        // Drawn after the filled areas so the members stay visible over the tint. For a deflection
        // the frame is only a dashed ghost behind the curve.
        Frame(deflection);
        if (deflection && input_.first && input_.first->shape)
            DeflectedShape(*input_.first->shape);
        // The compared result comes after the frame, since it is dashed lines without fill and
        // hides nothing.
        if (!deflection && !loaded && input_.second)
            SecondDiagrams(*input_.second);
        Loads();
        // An envelope gets no reactions: its values come from different combinations and do not
        // form one state of the supports.
        if (loaded && !loaded->envelope) {
            // Reactions() reads nothing but the Reactions of its table, so a table with the other
            // parts left empty is enough for a case.
            MemberTable reactions;
            reactions.Reactions = loaded->forces.Reactions;
            Reactions(reactions);
        } else if (!deflection && !loaded && input_.first) {
            Reactions(input_.first->members);
        }
        Legend();
        if (loaded) {
            // For an envelope, `forces` holds the largest values, and each label also names the
            // combination that gave it. For a single case the null pointer leaves the names out.
            CaseValueLabels(loaded->forces, loaded->envelope ? &*loaded->envelope : nullptr, true,
                            kFirstInk, labels_);
            // A drawing with `smallest` must also carry an envelope, because the combination names
            // are read from it here without a further test.
            if (loaded->smallest)
                CaseValueLabels(*loaded->smallest, &*loaded->envelope, false, kSecondInk,
                                secondLabels_);
        } else if (!deflection) {
            if (input_.first)
                ValueLabels(input_.first->members, kFirstInk, labels_);
            if (input_.second)
                ValueLabels(input_.second->members, kSecondInk, secondLabels_);
        }
        // Loads, reactions, dimensions and displacements are placed before the values and without
        // a limit, so the values have to find room around them.
        PlaceAll(fixedLabels_);
        // A crowded frame keeps its largest values and leaves the rest to the table.
        std::size_t room = ValueRoom();
        // The subtraction cannot wrap, as PlaceAll never draws more than the room it is given.
        // With room for 10 values, 7 drawn from the first list leave 3 for the second; 10 drawn
        // leave none.
        room -= PlaceAll(labels_, room);
        PlaceAll(secondLabels_, room);
    }

    // The frame alone, for a drawing of its geometry: no diagram, no legend,
    // but its column lines and levels numbered and its spans dimensioned.
    void DrawFrameOnly() {
        canvas_.Layer(DrawingLayer::Background);
        Rect({0, 0, layout_.width, layout_.height}, kPaper);
        Frame(false);
        Loads();
        Numbers();
        Dimensions();
        // By now Loads and Dimensions have queued their labels, and the frame, bubbles and
        // dimension lines are registered as obstacles.
        PlaceAll(fixedLabels_);
    }

private:
    // Column lines in bubbles above the roof, levels beyond the last column line.
    void Numbers() {
        canvas_.Layer(DrawingLayer::Labels);
        TextStyle style = LabelStyle(kFrameInk);
        style.h = HAlign::Center;
        style.v = VAlign::Middle;
        // Y grows downwards and Y[0] is the roof, so subtracting moves the bubbles above it.
        const double y = layout_.Y[0] - kBubbleRise;
        for (int c = 0; c < layout_.columnLines; ++c) {
            const double x = layout_.X[static_cast<std::size_t>(c)];
            std::vector<Point> circle;
            // Both k = 0 and k = 24 are included, so the 25th point falls back on the first and
            // closes the circle.
            for (int k = 0; k <= 24; ++k) {
                const double a = 2 * std::numbers::pi * k / 24;
                circle.push_back({x + kBubble * std::cos(a), y + kBubble * std::sin(a)});
            }
            Line(circle, Pen{kFrameInk, 1.0, LineStyle::Solid});
            DrawText({x, y}, std::to_string(c + 1), style);
        }
        // The bubbles need centred text, while the level numbers start at a fixed distance from
        // the last column line, so only the horizontal alignment changes.
        style.h = HAlign::Left;
        const double x = layout_.X[static_cast<std::size_t>(layout_.columnLines - 1)] + kGap * 2;
        // Levels count from the roof down: Y[0] gets number 1. The base line, Y[storeys], gets no
        // number.
        for (int l = 0; l < layout_.storeys; ++l)
            DrawText({x, layout_.Y[static_cast<std::size_t>(l)]}, std::to_string(l + 1), style);
    }

    Label LengthLabel(double metres) {
        return MakeLabel(DiagramValueText(metres, input_.decimalSeparator), LabelStyle(kFrameInk));
    }

    // A chain of the bay widths below the supports and of the storey heights
    // beyond the level numbers, each span's length written beside it.
    void Dimensions() {
        canvas_.Layer(DrawingLayer::Dimensions);
        const int n = layout_.columnLines, m = layout_.storeys;
        // Y holds one entry more than there are storeys: levels 0 to m - 1 carry beams and Y[m] is
        // the line of the supports.
        const double base = layout_.Y[static_cast<std::size_t>(m)];
        const double right = layout_.X[static_cast<std::size_t>(n - 1)];
        const Pen thin{kFrameInk, 0.75, LineStyle::Solid};
        // The slash that marks the end of a span, 8 units wide and high and centred on the chain.
        const auto tick = [&](Point p) {
            const Point slash[] = {{p.x - 4, p.y + 4}, {p.x + 4, p.y - 4}};
            Line(slash, thin);
        };
        const double y = base + kDimensionDrop;
        const Point across[] = {{layout_.X[0], y}, {right, y}};
        Line(across, thin);
        for (int c = 0; c < n; ++c) {
            const double x = layout_.X[static_cast<std::size_t>(c)];
            // The witness line starts 10 below the base, under the hatching of the supports, which
            // ends at 6, and runs 4 past the chain.
            const Point witness[] = {{x, base + 10}, {x, y + 4}};
            Line(witness, thin);
            tick({x, y});
        }
        // n column lines bound n - 1 bays, so a single column line gives no bay label.
        for (int b = 0; b + 1 < n; ++b) {
            const double x0 = layout_.X[static_cast<std::size_t>(b)];
            const double x1 = layout_.X[static_cast<std::size_t>(b + 1)];
            // The text is the bay's width from the frame, while its position comes from the drawn
            // column lines.
            Label label = LengthLabel(input_.frame.SpaceX[static_cast<std::size_t>(b)]);
            label.layer = DrawingLayer::Dimensions;
            const double w = label.extent.width, h = label.extent.height;
            const Point mid{(x0 + x1) / 2, y};
            // Centred over the chain first, then under it.
            label.upright = {Corner({mid.x, y - kGap}, w, h, 0, -1),
                             Corner({mid.x, y + kGap}, w, h, 0, 1)};
            // Turned text takes up its height across and its width down, so w and h change places
            // in a turned box.
            label.turned = {Corner({mid.x, y + kGap}, h, w, 0, 1)};
            fixedLabels_.push_back(std::move(label));
        }
        const double x = right + kDimensionReach;
        const Point down[] = {{x, layout_.Y[0]}, {x, base}};
        Line(down, thin);
        // Runs to m inclusive, because m storeys have m + 1 ends. The bay loop above has n column
        // lines and so stops at n.
        for (int l = 0; l <= m; ++l) {
            const double yl = layout_.Y[static_cast<std::size_t>(l)];
            const Point witness[] = {{x - 10, yl}, {x + 4, yl}};
            Line(witness, thin);
            tick({x, yl});
        }
        for (int s = 0; s < m; ++s) {
            const double y0 = layout_.Y[static_cast<std::size_t>(s)];
            const double y1 = layout_.Y[static_cast<std::size_t>(s + 1)];
            Label label = LengthLabel(input_.frame.SpaceY[static_cast<std::size_t>(s)]);
            label.layer = DrawingLayer::Dimensions;
            const double w = label.extent.width, h = label.extent.height;
            const Point mid{x, (y0 + y1) / 2};
            // Clear of the ticks at both ends of the span.
            label.upright = {Corner({x + 2 * kGap, mid.y}, w, h, 1, 0)};
            // Where the upright text finds no room, it is turned along the chain, on the outer
            // side first and then on the side towards the frame.
            label.turned = {Corner({x + 2 * kGap, mid.y}, h, w, 1, 0),
                            Corner({x - kGap, mid.y}, h, w, -1, 0)};
            fixedLabels_.push_back(std::move(label));
        }
    }

    // Fills a box without an outline. It is not registered with the placer: the paper covers the
    // whole drawing and would block every label.
    void Rect(const Box& box, Color color) {
        const Point corners[] = {{box.left, box.top},
                                 {box.right, box.top},
                                 {box.right, box.bottom},
                                 {box.left, box.bottom}};
        canvas_.Polygon(corners, Fill{color}, std::nullopt);
    }

    // Draws a line and keeps labels off it.
    void Line(std::span<const Point> points, const Pen& pen) {
        // Fewer than two points register nothing. Strokes that labels may cross, or that are
        // registered in another way, go to canvas_.Polyline directly instead.
        canvas_.Polyline(points, pen);
        for (std::size_t k = 1; k < points.size(); ++k)
            placer_.AddSegment(points[k - 1], points[k]);
    }

    // Draws a shaft with a filled head whose point is at `to`. The shaft is registered as a
    // segment and the head as its bounding box, so labels keep clear of both.
    void Arrow(Point from, Point to, Color color) {
        const Point line[] = {from, to};
        Line(line, Pen{color, 1.5, LineStyle::Solid});
        const double length = std::hypot(to.x - from.x, to.y - from.y);
        // Without a length there is no direction, and the division below would be by zero; the
        // head is left out.
        if (length <= 0)
            return;
        // The unit vector along the arrow; turned by a right angle it gives `across`, along which
        // the head spreads half of kArrowHead to each side.
        const Point d{(to.x - from.x) / length, (to.y - from.y) / length};
        const Point across{-d.y, d.x};
        const Point back = Plus(to, d, -kArrowHead);
        const Point head[] = {to, Plus(back, across, kArrowHead / 2),
                              Plus(back, across, -kArrowHead / 2)};
        canvas_.Polygon(head, Fill{color}, std::nullopt);
        placer_.AddBox({std::min({head[0].x, head[1].x, head[2].x}),
                        std::min({head[0].y, head[1].y, head[2].y}),
                        std::max({head[0].x, head[1].x, head[2].x}),
                        std::max({head[0].y, head[1].y, head[2].y})});
    }

    void Highlight(MemberRef member) {
        // A selection can name a member that this frame does not have, for instance after a bay is
        // removed. Without the test its ends would be looked up outside the layout.
        if (!InFrame(member))
            return;
        // A selection belongs to the window, not to the drawing.
        canvas_.Layer(DrawingLayer::Background);
        const std::array<Point, 2> ends = MemberEnds(layout_, member);
        // Goes to the canvas directly and not through Line, so a selection does not push labels
        // away and the labels stay where they are when it changes.
        canvas_.Polyline(ends, Pen{kHighlight, 8.0, LineStyle::Solid});
    }

    // Checks a member's indexes against the frame's counts. With CountX = 4, columns run from 0 to
    // 3 and beams from 0 to 2, since a beam's index is that of its bay.
    bool InFrame(MemberRef m) const {
        const int lines = input_.frame.CountX, storeys = input_.frame.CountY;
        if (m.kind == MemberRef::Kind::Column)
            return m.index >= 0 && m.index < lines && m.level >= 0 && m.level < storeys;
        // Written as index + 1 < lines, so a frame with one column line has no beams at all.
        return m.index >= 0 && m.index + 1 < lines && m.level >= 0 && m.level < storeys;
    }

    void FirstDiagrams(const MethodResult& result) {
        canvas_.Layer(DrawingLayer::Diagram);
        // Every area first, then every outline, so that no area hides another's outline.
        std::vector<std::vector<Point>> outlines;
        outlines.reserve(members_.size());
        for (const MemberRef& member : members_) {
            // The same scale_ serves all members and both results, so the heights of any two
            // curves can be compared.
            outlines.push_back(MemberDiagramOutline(
                layout_, member, ForcesOf(result.members, member), input_.quantity, scale_));
            canvas_.Polygon(outlines.back(), Fill{kFirstTint, true}, std::nullopt);
            // The area is registered once as a polygon, which is why the outlines below are drawn
            // without Line.
            placer_.AddPolygon(outlines.back());
        }
        // The run along the member is the member itself, drawn after.
        for (const std::vector<Point>& outline : outlines)
            canvas_.Polyline(outline, Pen{kFirstInk, 1.0, LineStyle::Solid});
    }

    // A case's curves, filled; the envelope's smallest values dashed over
    // its largest.
    void CaseDiagrams(const CaseDrawing& drawing) {
        // The envelope's smallest values, dashed, belong to the same diagram.
        canvas_.Layer(DrawingLayer::Diagram);
        // The outlines are kept until all areas are filled, because they are stroked in a second
        // loop.
        std::vector<std::vector<Point>> outlines;
        outlines.reserve(members_.size());
        for (const MemberRef& member : members_) {
            // CaseMemberValues reduces the forces to the values at the start, the middle and the
            // end of the member for the chosen quantity.
            outlines.push_back(CaseDiagramOutline(
                layout_, member,
                CaseMemberValues(CaseForcesOf(drawing.forces, member), input_.quantity),
                input_.quantity, scale_));
            canvas_.Polygon(outlines.back(), Fill{kFirstTint, true}, std::nullopt);
            placer_.AddPolygon(outlines.back());
        }
        for (const std::vector<Point>& outline : outlines)
            canvas_.Polyline(outline, Pen{kFirstInk, 1.0, LineStyle::Solid});
        // Set for an envelope; a single case ends here with its one filled curve.
        if (!drawing.smallest)
            return;
        // These curves have no filled area of their own to register, so Line keeps the labels off
        // them segment by segment.
        for (const MemberRef& member : members_)
            Line(CaseDiagramOutline(
                     layout_, member,
                     CaseMemberValues(CaseForcesOf(*drawing.smallest, member), input_.quantity),
                     input_.quantity, scale_),
                 Pen{kSecondInk, 1.0, LineStyle::Dashed});
    }

    // The compared result stays unfilled and dashed so that the first result's tint can still be
    // seen under it, on a layer of its own.
    void SecondDiagrams(const MethodResult& result) {
        canvas_.Layer(DrawingLayer::DiagramCompared);
        for (const MemberRef& member : members_) {
            const std::vector<Point> outline = MemberDiagramOutline(
                layout_, member, ForcesOf(result.members, member), input_.quantity, scale_);
            Line(outline, Pen{kSecondInk, 1.0, LineStyle::Dashed});
        }
    }

    void Frame(bool ghost) {
        canvas_.Layer(DrawingLayer::Frame);
        // The pale dashed pen is for deflections, where the undeformed frame is just a reference
        // for the curve.
        const Pen pen =
            ghost ? Pen{kGhostInk, 1.0, LineStyle::Dashed} : Pen{kFrameInk, 2.0, LineStyle::Solid};
        const int n = layout_.columnLines, m = layout_.storeys;
        const double base = layout_.Y[static_cast<std::size_t>(m)];
        // A column line is one stroke from the roof to the base, not one for each storey, and a
        // level's beams are likewise one stroke across all bays.
        for (int c = 0; c < n; ++c) {
            const double x = layout_.X[static_cast<std::size_t>(c)];
            const Point column[] = {{x, layout_.Y[0]}, {x, base}};
            Line(column, pen);
        }
        // Stops before m: the base line carries supports, not beams.
        for (int l = 0; l < m; ++l) {
            const double y = layout_.Y[static_cast<std::size_t>(l)];
            const Point beams[] = {{layout_.X[0], y},
                                   {layout_.X[static_cast<std::size_t>(n - 1)], y}};
            Line(beams, pen);
        }
        // Fixed bases: a ground line with its hatching.
        const Pen ground{kFrameInk, 1.5, LineStyle::Solid};
        const Pen hatch{kFrameInk, 1.0, LineStyle::Solid};
        for (int c = 0; c < n; ++c) {
            const double x = layout_.X[static_cast<std::size_t>(c)];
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

    void DeflectedShape(const Displacements& shape) {
        canvas_.Layer(DrawingLayer::Diagram);
        // With `real` set, the factor is the same one that the legend prints after "x", here
        // multiplied by layout_.scale to get drawing units. Changing one place without the other
        // would make the title disagree with the curve.
        const double exaggeration =
            input_.real ? DeflectionScaleFactor(layout_, input_.frame, shape) * layout_.scale
                        : DeflectionExaggeration(layout_, input_.frame, shape);
        for (const MemberRef& member : members_) {
            const std::vector<Point> curve =
                DeflectedMember(layout_, input_.frame, member, shape, exaggeration);
            Line(curve, Pen{kFirstInk, 2.0, LineStyle::Solid});
        }
        // Displacement values are written only when `real` supplies their factor and unit.
        if (input_.real)
            LevelDisplacements(shape, exaggeration);
    }

    // Each level's displacement beside its displaced last joint.
    void LevelDisplacements(const Displacements& shape, double exaggeration) {
        const double last = layout_.X[static_cast<std::size_t>(layout_.columnLines - 1)];
        for (int l = 0; l < layout_.storeys; ++l) {
            const double sway = shape.sway[static_cast<std::size_t>(l)];
            // The distance the joint has moved on the drawing. The label below prints the plain
            // sway times the unit factor, without the exaggeration.
            const double shift = exaggeration * sway;
            const double y = layout_.Y[static_cast<std::size_t>(l)];
            Label label =
                MakeLabel(DiagramValueText(sway * input_.real->factor, input_.decimalSeparator) +
                              " " + input_.real->unit,
                          LabelStyle(kFirstInk));
            const double w = label.extent.width, h = label.extent.height;
            // Beyond the last joint, else inside the last bay beside it, over or under the beam.
            const double outside = last + std::max(shift, 0.0) + 2 * kGap;
            // The two positions stay clear of both the undeformed and the displaced joint. A shift
            // of 10 gives last + 10 + 2 * kGap outside and last - 2 * kGap inside; a shift of -10
            // gives last + 2 * kGap and last - 10 - 2 * kGap.
            const double inside = last + std::min(shift, 0.0) - 2 * kGap;
            label.upright = {
                Corner({outside, y - kGap}, w, h, 1, -1), Corner({outside, y + kGap}, w, h, 1, 1),
                Corner({inside, y - kGap}, w, h, -1, -1), Corner({inside, y + kGap}, w, h, -1, 1)};
            fixedLabels_.push_back(std::move(label));
        }
    }

    void Loads() {
        canvas_.Layer(DrawingLayer::Loads);
        const double x0 = layout_.X[0];
        // The arrows have the same length at each level, whatever the force; its size is told by
        // the label alone.
        const double tail = x0 - layout_.valueSpan - kLoadArrow;
        for (int l = 0; l < layout_.storeys; ++l) {
            const double force = input_.frame.ForceX[static_cast<std::size_t>(l)];
            // A level without a load gets neither arrow nor label.
            if (force == 0)
                continue;
            const double y = layout_.Y[static_cast<std::size_t>(l)];
            // A negative force pulls the joint to the left.
            const Point joint{x0, y}, far{tail, y};
            // The tail and the joint swap roles with the sign, so the arrow keeps its place on the
            // left of the frame and only its head changes ends.
            if (force > 0)
                Arrow(far, joint, kLoadInk);
            else
                Arrow(joint, far, kLoadInk);
            Label label = MakeLabel(DiagramValueText(force, input_.decimalSeparator) + " " +
                                        std::string(units::Word(input_.units.force)),
                                    LabelStyle(kLoadInk));
            label.layer = DrawingLayer::Loads;
            const double w = label.extent.width, h = label.extent.height;
            // Above the outer end of the arrow, then to the left of it, then below.
            label.upright = {Corner({tail, y - kGap}, w, h, 1, -1),
                             Corner({tail - kGap, y}, w, h, -1, 0),
                             Corner({tail, y + kGap}, w, h, 1, 1)};
            fixedLabels_.push_back(std::move(label));
        }
    }

    void Reactions(const MemberTable& table) {
        canvas_.Layer(DrawingLayer::Reactions);
        const double base = layout_.Y[static_cast<std::size_t>(layout_.storeys)];
        const char sep = input_.decimalSeparator;
        for (int c = 0; c < layout_.columnLines; ++c) {
            // The table must hold a reaction for each column line, in the order of layout_.X.
            const SupportReaction& r = table.Reactions[static_cast<std::size_t>(c)];
            const double x = layout_.X[static_cast<std::size_t>(c)];
            // Arrows point the way the base pushes the frame; the values are magnitudes.
            const double yH = base + 16;
            // A positive H runs from x - 18 to x + 18 and so points right, a negative one left. A
            // zero has no direction and gets no arrow, though its value is still written below.
            if (r.H != 0)
                Arrow({x - 18 * Sign(r.H), yH}, {x + 18 * Sign(r.H), yH}, kReactionInk);
            const double yV = base + 38;
            // Y grows downwards, so a positive V starts at yV + 12 and ends at yV - 12, pointing
            // up.
            if (r.V != 0)
                Arrow({x, yV + 12 * Sign(r.V)}, {x, yV - 12 * Sign(r.V)}, kReactionInk);
            // The arc shares its centre with the vertical arrow, which passes through it.
            if (r.M != 0)
                MomentArrow({x, yV}, r.M > 0);
            // The sign is dropped because the arrow already shows the direction.
            const auto text = [&](const char* name, double v) {
                return std::string(name) + " " + DiagramValueText(std::fabs(v), sep);
            };
            Label h = MakeLabel(text("H", r.H), LabelStyle(kReactionInk));
            // The offset of 18 is the half length of the horizontal arrow, so the text starts a
            // gap beyond either end.
            h.upright = {Corner({x + 18 + kGap, yH}, h.extent.width, h.extent.height, 1, 0),
                         Corner({x - 18 - kGap, yH}, h.extent.width, h.extent.height, -1, 0)};
            Label v = MakeLabel(text("V", r.V), LabelStyle(kReactionInk));
            // Under the vertical arrow first, then to the right and left of its lower end.
            v.upright = {Corner({x, yV + 12 + kGap}, v.extent.width, v.extent.height, 0, 1),
                         Corner({x + 12 + kGap, yV + 12}, v.extent.width, v.extent.height, 1, 0),
                         Corner({x - 12 - kGap, yV + 12}, v.extent.width, v.extent.height, -1, 0)};
            Label m = MakeLabel(text("M", r.M), LabelStyle(kReactionInk));
            m.upright = {Corner({x + 11 + kGap, yV - 4}, m.extent.width, m.extent.height, 1, 0),
                         Corner({x - 11 - kGap, yV - 4}, m.extent.width, m.extent.height, -1, 0)};
            // A label is drawn on its own layer when it is placed, not on the one current now, so
            // the layer has to be stored in it.
            for (Label* label : {&h, &v, &m})
                label->layer = DrawingLayer::Reactions;
            fixedLabels_.push_back(std::move(h));
            fixedLabels_.push_back(std::move(v));
            fixedLabels_.push_back(std::move(m));
        }
    }

    // Three quarters of a circle about the centre, the head at its
    // counter-clockwise end for a positive moment.
    void MomentArrow(Point centre, bool counterClockwise) {
        constexpr double radius = 9;
        constexpr int steps = 18;
        std::vector<Point> arc;
        for (int k = 0; k <= steps; ++k) {
            // Nineteen points 15 degrees apart, from 45 to 315 degrees, which leaves the open
            // quarter on the right.
            const double degrees = 45 + 270.0 * k / steps;
            const double a = degrees * std::numbers::pi / 180.0;
            // The sine is subtracted because y grows downwards; this makes growing angles run
            // counter-clockwise on the drawing.
            arc.push_back({centre.x + radius * std::cos(a), centre.y - radius * std::sin(a)});
        }
        // Reversing the points moves the head to the other end, as it is always put on the last
        // one.
        if (!counterClockwise)
            std::reverse(arc.begin(), arc.end());
        Line(arc, Pen{kReactionInk, 1.5, LineStyle::Solid});
        // The head follows the last step of the arc.
        Arrow(arc[arc.size() - 2], arc.back(), kReactionInk);
    }

    void Legend() {
        canvas_.Layer(DrawingLayer::Labels);
        TextStyle title;
        title.size = kTitleSize;
        title.bold = true;
        title.color = kFrameInk;
        const std::string force(units::Word(input_.units.force));
        // The title is picked by the numeric value of the quantity, so this list must keep the
        // order of the Quantity enumeration, and a new quantity needs its title at the matching
        // place.
        const std::string titles[] = {
            "Bending moment, " + units::MomentText(input_.units) + " (drawn on the tension side)",
            "Shear force, " + force, "Axial force, " + force + " (tension positive)",
            "Deflected shape (exaggerated)"};
        std::string text = titles[static_cast<int>(input_.quantity)];
        // The scale can be stated only if there is a shape to work it out from; otherwise the
        // general title stays.
        if (input_.quantity == Quantity::Deflection && input_.real && input_.first &&
            input_.first->shape)
            text =
                "Deflected shape (to scale x" +
                DiagramValueText(DeflectionScaleFactor(layout_, input_.frame, *input_.first->shape),
                                 input_.decimalSeparator) +
                ", displacements in " + input_.real->unit + ")";
        DrawText({10, 8}, text, title);

        // Shared by both helpers below, which move it on past each entry. An entry at x = 10 has
        // its swatch from 10 to 36 and its text at 42; a text 60 wide puts the next entry at 122.
        double x = 10;
        const double y = 34;
        const auto entry = [&](const MethodResult& result, Color color, LineStyle style) {
            const Point swatch[] = {{x, y}, {x + 26, y}};
            canvas_.Polyline(swatch, Pen{color, style == LineStyle::Solid ? 4.0 : 2.0, style});
            // The swatch is drawn without Line, so its box is registered here, 3 units to each
            // side to allow for the thick stroke.
            placer_.AddBox({x, y - 3, x + 26, y + 3});
            TextStyle s = LabelStyle(kFrameInk);
            s.v = VAlign::Middle;
            x += 32;
            const std::string name = MethodTitle(result.method);
            DrawText({x, y}, name, s);
            x += canvas_.MeasureText(name, s).width + 20;
        };
        // The same layout as `entry`, for a text that is not simply a method's title.
        const auto named = [&](const std::string& name, Color color, LineStyle style) {
            const Point swatch[] = {{x, y}, {x + 26, y}};
            canvas_.Polyline(swatch, Pen{color, style == LineStyle::Solid ? 4.0 : 2.0, style});
            placer_.AddBox({x, y - 3, x + 26, y + 3});
            TextStyle s = LabelStyle(kFrameInk);
            s.v = VAlign::Middle;
            x += 32;
            DrawText({x, y}, name, s);
            x += canvas_.MeasureText(name, s).width + 20;
        };
        // The same condition under which Draw shows the case instead of the results, so the legend
        // names what is drawn.
        if (input_.loaded && input_.quantity != Quantity::Deflection) {
            const std::string method =
                input_.first ? MethodTitle(input_.first->method) : std::string("No method");
            if (input_.loaded->envelope) {
                named("Envelope, largest, " + method, kFirstInk, LineStyle::Solid);
                named("smallest", kSecondInk, LineStyle::Dashed);
            } else {
                named(method + ", " + input_.loaded->name, kFirstInk, LineStyle::Solid);
            }
            // The compared method is not drawn beside a case, so it must not be listed either.
            return;
        }
        if (input_.first)
            entry(*input_.first, kFirstInk, LineStyle::Solid);
        // A deflection shows the first result's shape alone, so the second is left out of its
        // legend.
        if (input_.second && input_.quantity != Quantity::Deflection)
            entry(*input_.second, kSecondInk, LineStyle::Dashed);
    }

    // Writes text at a fixed place and registers its bounds. Unlike a Label it never moves, so it
    // has to be drawn before the labels are placed if they are to avoid it.
    void DrawText(Point anchor, const std::string& text, const TextStyle& style) {
        canvas_.Text(anchor, text, style);
        placer_.AddBox(TextBounds(anchor, canvas_.MeasureText(text, style), style));
    }

    Label MakeLabel(std::string text, const TextStyle& style) {
        Label label;
        // Measured before the text is moved into the label, since `text` no longer holds it after
        // that. The extent is that of upright text.
        label.extent = canvas_.MeasureText(text, style);
        label.text = std::move(text);
        label.style = style;
        return label;
    }

    // Every member's values: a moment at both ends, a shear or an axial
    // force once, at the middle.
    void ValueLabels(const MemberTable& table, Color color, std::vector<Label>& out) {
        // SideOf gives the sign that puts a positive value on the proper side of the member; it
        // enters both the tip and defaultOut.
        const double side = SideOf(input_.quantity);
        const TextStyle style = LabelStyle(color);
        // `at` is the point on the member, `tip` the end of the diagram's ordinate there, and
        // `inward` the direction along the member away from its joint. The boxes themselves are
        // worked out from these later, in MakeCandidates.
        const auto add = [&](double v, Label::Site site, Point at, Point tip, double inward,
                             Point defaultOut) {
            Label label = MakeLabel(DiagramValueText(v, input_.decimalSeparator), style);
            // The magnitude decides who is placed first, so a large negative value ranks with a
            // large positive one.
            label.weight = std::fabs(v);
            label.site = site;
            label.at = at;
            label.tip = tip;
            label.inward = inward;
            label.defaultOut = defaultOut;
            out.push_back(std::move(label));
        };
        for (const MemberRef& member : members_) {
            const std::array<Point, 2> ends = MemberEnds(layout_, member);
            const Point n = MemberNormal(layout_, member);
            const std::array<double, 2> values =
                MemberValues(ForcesOf(table, member), input_.quantity);
            const bool column = member.kind == MemberRef::Kind::Column;
            // Tells on which side to write when the value is so small that its tip lies on the
            // member.
            const Point defaultOut{n.x * side, n.y * side};
            if (input_.quantity == Quantity::Moment) {
                // The first end gets inward 1 and the second -1, which relies on MemberEnds giving
                // the upper end of a column and the left end of a beam first. In the other order
                // the labels would run past the joints.
                for (std::size_t e = 0; e < 2; ++e)
                    add(values[e], column ? Label::Site::ColumnEnd : Label::Site::BeamEnd, ends[e],
                        Plus(ends[e], n, values[e] * scale_ * side), e == 0 ? 1.0 : -1.0,
                        defaultOut);
            } else {
                const Point middle{(ends[0].x + ends[1].x) / 2, (ends[0].y + ends[1].y) / 2};
                // With a value of -20, a scale of 0.5 and a side of 1, the tip lies 10 units from
                // the middle, against the normal.
                add(values[0], column ? Label::Site::ColumnMiddle : Label::Site::BeamMiddle, middle,
                    Plus(middle, n, values[0] * scale_ * side), 0, defaultOut);
            }
        }
    }

    // A loaded member's values: a moment at both ends and, where the member
    // carries a load, at its middle; a shear at both ends where it changes,
    // else once; an axial force once. The envelope's name the combination.
    void CaseValueLabels(const CaseTable& table, const Envelope* envelope, bool largest,
                         Color color, std::vector<Label>& out) {
        const double side = SideOf(input_.quantity);
        const TextStyle style = LabelStyle(color);
        // An envelope's extremes are stored per member as moments at the start, middle and end (0
        // to 2), shears at the start and end (3 and 4) and the axial force (5). This is the index
        // for a quantity that is written once.
        const std::size_t first = input_.quantity == Quantity::Moment  ? 0
                                  : input_.quantity == Quantity::Shear ? 3
                                                                       : 5;
        for (const MemberRef& member : members_) {
            const std::array<Point, 2> ends = MemberEnds(layout_, member);
            const Point n = MemberNormal(layout_, member);
            const LoadedForces& f = CaseForcesOf(table, member);
            const std::array<double, 3> v = CaseMemberValues(f, input_.quantity);
            const bool column = member.kind == MemberRef::Kind::Column;
            const Point defaultOut{n.x * side, n.y * side};
            // The suffix that names the governing combination. It must get the index of the very
            // value being written, or the label would name a combination that belongs to another
            // one.
            const auto name = [&](std::size_t quantity) {
                if (!envelope)
                    return std::string();
                const auto i = static_cast<std::size_t>(member.index);
                const auto j = static_cast<std::size_t>(member.level);
                const Extreme& e =
                    (column ? envelope->Columns[i][j] : envelope->Beams[i][j])[quantity];
                // Each extreme keeps a combination for its maximum and one for its minimum;
                // `largest` tells which of the two curves is being labelled.
                return " " + envelope->names[largest ? e.maxCombination : e.minCombination];
            };
            const auto add = [&](double value, std::size_t quantity, Label::Site site, Point at,
                                 Point tip, double inward) {
                // The name is part of the measured text, so envelope labels take more room and
                // lower the number that ValueRoom allows.
                Label label = MakeLabel(
                    DiagramValueText(value, input_.decimalSeparator) + name(quantity), style);
                label.weight = std::fabs(value);
                label.site = site;
                label.at = at;
                label.tip = tip;
                label.inward = inward;
                label.defaultOut = defaultOut;
                out.push_back(std::move(label));
            };
            const Point middle{(ends[0].x + ends[1].x) / 2, (ends[0].y + ends[1].y) / 2};
            const auto atMiddle = [&](double value, std::size_t quantity) {
                add(value, quantity, column ? Label::Site::ColumnMiddle : Label::Site::BeamMiddle,
                    middle, Plus(middle, n, value * scale_ * side), 0);
            };
            const auto atEnd = [&](std::size_t e, double value, std::size_t quantity) {
                add(value, quantity, column ? Label::Site::ColumnEnd : Label::Site::BeamEnd,
                    ends[e], Plus(ends[e], n, value * scale_ * side), e == 0 ? 1.0 : -1.0);
            };
            if (input_.quantity == Quantity::Moment) {
                atEnd(0, v[0], 0);
                atEnd(1, v[2], 2);
                // Without a load on the member the moment is a straight line and its middle is the
                // mean of the ends. For 10, 4 and -2 the mean is 4 and no label is added; for 10,
                // 9 and -2 the 9 is written.
                if (v[1] != (v[0] + v[2]) / 2)
                    atMiddle(v[1], 1);
            } else if (input_.quantity == Quantity::Shear && v[0] != v[2]) {
                // The values run start, middle, end, so the far end is v[2], while its extreme has
                // index 4.
                atEnd(0, v[0], 3);
                atEnd(1, v[2], 4);
            } else {
                // Reached for an axial force and for a shear that is equal at both ends, where one
                // value speaks for the whole member.
                atMiddle(v[0], first);
            }
        }
    }

    // Gives the side of the axis on which the tip lies, as 1 or -1. Within half a unit the tip
    // counts as on the axis and the fallback's sign decides: a tip at 100.3 on an axis at 100 with
    // a fallback of -1 gives -1. A fallback of 0 gives 1.
    static double Outward(double tip, double axis, double fallback) {
        return tip > axis + 0.5 ? 1.0 : tip < axis - 0.5 ? -1.0 : (fallback < 0 ? -1.0 : 1.0);
    }

    // The boxes a member's value may take, best first: beside the tip of
    // its diagram and clear of it, then further along the member, then
    // inside the diagram or across the member, then turned along a column.
    static void MakeCandidates(const Label& label, bool lastResorts, std::vector<Box>& up,
                               std::vector<Box>& turned) {
        // The caller passes the same two vectors for each label, so the last label's boxes must go
        // first.
        up.clear();
        turned.clear();
        const double w = label.extent.width, h = label.extent.height;
        const Point at = label.at, tip = label.tip;
        const double inward = label.inward;
        switch (label.site) {
            // The boxes were set when the label was made. Returning here also skips the ring of
            // last resorts, which needs a tip.
            case Label::Site::Given:
                up = label.upright;
                turned = label.turned;
                return;
            case Label::Site::ColumnEnd: {
                const double out = Outward(tip.x, at.x, label.defaultOut.x);
                const double x = tip.x + out * kGap;
                // The preferred place: a gap beyond the tip and a gap in from the joint, so the
                // text clears the beam there.
                up.push_back(Corner({x, at.y + inward * kGap}, w, h, out, inward));
                up.push_back(Corner({x, at.y}, w, h, out, 0));
                // Slides along the column by whole label heights, to get past a neighbour's text
                // of the same size.
                for (int k = 1; k <= 3; ++k)
                    up.push_back(Corner({x, at.y + inward * (kGap + k * h)}, w, h, out, inward));
                // Back from the tip into the diagram, and after that on the far side of the
                // column.
                up.push_back(
                    Corner({tip.x - out * kGap, at.y + inward * kGap}, w, h, -out, inward));
                up.push_back(Corner({at.x - out * kGap, at.y + inward * kGap}, w, h, -out, inward));
                // Turned boxes are tried after the upright ones have failed, and take the width of
                // the text along the column.
                turned.push_back(Corner({x, at.y + inward * kGap}, h, w, out, inward));
                turned.push_back(
                    Corner({at.x - out * kGap, at.y + inward * kGap}, h, w, -out, inward));
                break;
            }
            case Label::Site::BeamEnd: {
                const double out = Outward(tip.y, at.y, label.defaultOut.y);
                const double y = tip.y + out * kGap;
                // Slides along the beam by half a label width at a time; k = 0 is the place next
                // to the joint.
                for (int k = 0; k <= 3; ++k)
                    up.push_back(
                        Corner({at.x + inward * (kGap + k * w / 2), y}, w, h, inward, out));
                // A beam has no turned boxes, since turning text would not make it fit better
                // along a horizontal member; `turned` stays empty.
                up.push_back(
                    Corner({at.x + inward * kGap, tip.y - out * kGap}, w, h, inward, -out));
                up.push_back(Corner({at.x + inward * kGap, at.y - out * kGap}, w, h, inward, -out));
                break;
            }
            case Label::Site::ColumnMiddle: {
                const double out = Outward(tip.x, at.x, label.defaultOut.x);
                const double x = tip.x + out * kGap;
                up.push_back(Corner({x, at.y}, w, h, out, 0));
                // Tries above and below in turn, so the value stays as near to the middle as it
                // can.
                for (int k = 1; k <= 3; ++k) {
                    up.push_back(Corner({x, at.y - k * h}, w, h, out, 0));
                    up.push_back(Corner({x, at.y + k * h}, w, h, out, 0));
                }
                // Inside the diagram first, then across the column from it.
                up.push_back(Corner({tip.x - out * kGap, at.y}, w, h, -out, 0));
                up.push_back(Corner({at.x - out * kGap, at.y}, w, h, -out, 0));
                turned.push_back(Corner({x, at.y}, h, w, out, 0));
                turned.push_back(Corner({at.x - out * kGap, at.y}, h, w, -out, 0));
                break;
            }
            case Label::Site::BeamMiddle: {
                const double out = Outward(tip.y, at.y, label.defaultOut.y);
                const double y = tip.y + out * kGap;
                up.push_back(Corner({at.x, y}, w, h, 0, out));
                // Two steps of half a width to each side, nearer places first.
                for (int k = 1; k <= 2; ++k) {
                    up.push_back(Corner({at.x - k * w / 2, y}, w, h, 0, out));
                    up.push_back(Corner({at.x + k * w / 2, y}, w, h, 0, out));
                }
                up.push_back(Corner({at.x, tip.y - out * kGap}, w, h, 0, -out));
                up.push_back(Corner({at.x, at.y - out * kGap}, w, h, 0, -out));
                break;
            }
        }
        if (lastResorts)
            Ring(label, tip, up);
    }

    // Last resorts: boxes all round the tip, a little further out each ring.
    static void Ring(const Label& label, Point tip, std::vector<Box>& up) {
        const double w = label.extent.width, h = label.extent.height;
        static constexpr double kDirections[][2] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                                    {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
        // Eight directions in two rings give 16 boxes. The first ring is a gap from the tip, the
        // second one label height further out.
        for (int ring = 0; ring < 2; ++ring) {
            const double r = kGap + ring * h;
            for (const auto& d : kDirections)
                up.push_back(Corner({tip.x + d[0] * r, tip.y + d[1] * r}, w, h, d[0], d[1]));
        }
    }

    // How many values the frame has room for. With a few label areas of the
    // frame's drawing for each value, all; below that the share falls with
    // the square of the room, since crowded values are soon hard to tell apart.
    std::size_t ValueRoom() const {
        double area = 0;
        std::size_t count = 0;
        // Both lists count together, as the two sets of values compete for the same drawing. They
        // must be filled before this is called.
        for (const std::vector<Label>* labels : {&labels_, &secondLabels_})
            for (const Label& label : *labels) {
                area += label.extent.width * label.extent.height;
                ++count;
            }
        // Nothing to place, or labels without any area, which would make the division below one by
        // zero.
        if (count == 0 || !(area > 0))
            return count;
        // The diagrams reach past the outer column lines, so valueSpan is added on both sides; the
        // height below gets it once.
        const double wide = layout_.X[static_cast<std::size_t>(layout_.columnLines - 1)] -
                            layout_.X[0] + 2 * layout_.valueSpan;
        const double high =
            layout_.Y[static_cast<std::size_t>(layout_.storeys)] - layout_.Y[0] + layout_.valueSpan;
        // The drawing's area divided by the area the labels ask for; 1 or more means there is room
        // for all.
        const double share = wide * high / (kAreasPerValue * area);
        if (!(share < 1))
            return count;
        // With 80 labels and a share of 0.5, the room is 80 * 0.25 = 20. The fraction is cut off,
        // so a very crowded frame can end with no values at all.
        return static_cast<std::size_t>(static_cast<double>(count) * share * share);
    }

    // Places labels in order until `room` of them are drawn; returns how many were.
    std::size_t PlaceAll(const std::vector<Label>& labels,
                         std::size_t room = static_cast<std::size_t>(-1)) {
        // The largest values first; the labels stay where they are, only their order is sorted.
        std::vector<const Label*> order;
        // The pointers lead into `labels`, which must not change while they are in use.
        order.reserve(labels.size());
        for (const Label& label : labels)
            order.push_back(&label);
        // Stable, so labels of equal weight keep the order in which they were queued and the same
        // input gives the same drawing.
        std::stable_sort(order.begin(), order.end(),
                         [](const Label* a, const Label* b) { return a->weight > b->weight; });
        // A crowded frame writes a value only close by its member.
        const bool lastResorts = room >= labels.size();
        std::size_t drawn = 0;
        std::vector<Box> up, turned;
        for (const Label* next : order) {
            const Label& label = *next;
            // What is left has no greater weight than what is drawn, so it can be dropped as a
            // whole.
            if (drawn >= room)
                break;
            MakeCandidates(label, lastResorts, up, turned);
            // Each label carries its own layer, so the layer is set again for each one.
            canvas_.Layer(label.layer);
            // Place gives the index of the box it took in the list it was passed, or nothing if
            // none would do. A label that fits neither upright nor turned is left out without
            // counting as drawn, which leaves its room to a smaller value.
            if (const auto k = placer_.Place(up, kLabelMargin)) {
                const Box& box = up[*k];
                canvas_.Text({box.left, box.top}, label.text, label.style);
                ++drawn;
            } else if (const auto t = placer_.Place(turned, kLabelMargin)) {
                const Box& box = turned[*t];
                // A copy, because the label itself is const and keeps its upright style.
                TextStyle style = label.style;
                style.angle = 90;
                // Text turned by 90 degrees runs upwards, so it is anchored at the bottom left
                // corner of its box instead of the top left.
                canvas_.Text({box.left, box.bottom}, label.text, style);
                ++drawn;
            }
        }
        return drawn;
    }

    VectorCanvas& canvas_;
    // Held by reference, so the input must outlive the painter.
    const DiagramInput& input_;
    DiagramLayout layout_;
    // Collects obstacles through the whole drawing, so whatever labels should avoid has to be
    // registered before they are placed.
    LabelPlacer placer_;
    // The members in one fixed order, used by the diagrams and the value labels alike.
    std::vector<MemberRef> members_;
    double scale_;
    // Labels with boxes prepared by the method that queued them, such as loads, reactions and
    // dimensions.
    std::vector<Label> fixedLabels_;
    // Values of the first result or, for a loaded case, of its forces.
    std::vector<Label> labels_;
    // Values of the compared result or, for an envelope, its smallest ones.
    std::vector<Label> secondLabels_;
};

}  // namespace

// The painter lives for this one call, so the input and the canvas are not held after it returns.
void DrawDiagram(VectorCanvas& canvas, const DiagramInput& input, double width, double height) {
    DiagramPainter(canvas, input, width, height).Draw();
}

void DrawFrameDrawing(VectorCanvas& canvas, const FrameModel& frame, double width, double height,
                      char decimalSeparator, units::FrameUnits units) {
    // No result, case or selection is set: a frame drawing needs just the geometry, the loads, the
    // separator and the units. The input is a local that outlasts the temporary painter, which
    // refers to it.
    DiagramInput input;
    input.frame = frame;
    input.decimalSeparator = decimalSeparator;
    input.units = units;
    DiagramPainter(canvas, input, width, height).DrawFrameOnly();
}

}  // namespace kivrel
