// The painter's words: every value placed clear of the drawing and of each
// other, the largest first; the legend; the frame drawing's numbers and
// dimension lines.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "diagrams/DiagramPainter.h"

namespace kivrel::diagram_parts {
namespace {

// A value label's place: the value it weighs by, the member's site, the point
// it labels, the diagram's tip there, which way is inward along the member,
// and the side it goes to when nothing is in the way.
void Place(Label& label, double value, Label::Site site, Point at, Point tip, double inward,
           Point defaultOut) {
    // The weight drops the sign so that PlaceAll ranks by size, where -120 goes before 80. The
    // signed value is kept beside it for MarkEssential, which must tell the largest from the
    // smallest.
    label.weight = std::fabs(value);
    label.value = value;
    label.site = site;
    label.at = at;
    label.tip = tip;
    label.inward = inward;
    label.defaultOut = defaultOut;
}

}  // namespace

// Everything here goes through DrawText or Line at a fixed place, not through the label lists. Y
// grows downwards and Y[0] is the top level, so the circles stand above the frame and the levels
// count from the top.
void DiagramPainter::Numbers() {
    canvas_.Layer(DrawingLayer::Labels);
    TextStyle style = LabelStyle(kFrameInk);
    style.h = HAlign::Center;
    style.v = VAlign::Middle;
    const double y = layout_.Y[0] - kBubbleRise;
    for (int c = 0; c < layout_.columnLines; ++c) {
        const double x = layout_.X[static_cast<std::size_t>(c)];
        std::vector<Point> circle;
        // Points 0 and 24 fall on the same spot, which closes the circle as a plain line of 25
        // points.
        for (int k = 0; k <= 24; ++k) {
            const double a = 2 * std::numbers::pi * k / 24;
            circle.push_back({x + kBubble * std::cos(a), y + kBubble * std::sin(a)});
        }
        Line(circle, Pen{kFrameInk, 1.0, LineStyle::Solid});
        DrawText({x, y}, std::to_string(c + 1), style);
    }
    style.h = HAlign::Left;
    // Reads the last column line, so the layout must have at least one.
    const double x = layout_.X[static_cast<std::size_t>(layout_.columnLines - 1)] + kGap * 2;
    // Stops before Y[storeys], the base line, which gets no number.
    for (int l = 0; l < layout_.storeys; ++l)
        DrawText({x, layout_.Y[static_cast<std::size_t>(l)]}, std::to_string(l + 1), style);
}

Label DiagramPainter::LengthLabel(double metres) {
    return MakeLabel(DiagramValueText(metres, input_.decimalSeparator), LabelStyle(kFrameInk));
}

// Lines and ticks are drawn at once, but the lengths are only queued in fixedLabels_ with their
// own candidate boxes, and get their place later, when what is drawn by then is known. X holds one
// entry per column line, while Y holds one more than the storeys, the last being the base.
void DiagramPainter::Dimensions() {
    canvas_.Layer(DrawingLayer::Dimensions);
    const int n = layout_.columnLines, m = layout_.storeys;
    const double base = layout_.Y[static_cast<std::size_t>(m)];
    const double right = layout_.X[static_cast<std::size_t>(n - 1)];
    const Pen thin{kFrameInk, 0.75, LineStyle::Solid};
    // Y grows downwards, so the slash rises from lower left to upper right. The same stroke serves
    // the horizontal and the vertical dimension line.
    const auto tick = [&](Point p) {
        const Point slash[] = {{p.x - 4, p.y + 4}, {p.x + 4, p.y - 4}};
        Line(slash, thin);
    };
    const double y = base + kDimensionDrop;
    const Point across[] = {{layout_.X[0], y}, {right, y}};
    Line(across, thin);
    for (int c = 0; c < n; ++c) {
        const double x = layout_.X[static_cast<std::size_t>(c)];
        // The witness line starts a little below the base, so it doesn't touch the frame, and runs
        // 4 past the dimension line.
        const Point witness[] = {{x, base + 10}, {x, y + 4}};
        Line(witness, thin);
        tick({x, y});
    }
    // With n column lines there are n - 1 bays. A single column line gives a tick and no length.
    for (int b = 0; b + 1 < n; ++b) {
        const double x0 = layout_.X[static_cast<std::size_t>(b)];
        const double x1 = layout_.X[static_cast<std::size_t>(b + 1)];
        // The text comes from the frame's own spacing, not from x1 - x0, which is a distance on
        // the canvas.
        Label label = LengthLabel(input_.frame.SpaceX[static_cast<std::size_t>(b)]);
        label.layer = DrawingLayer::Dimensions;
        const double w = label.extent.width, h = label.extent.height;
        const Point mid{(x0 + x1) / 2, y};
        label.upright = {Corner({mid.x, y - kGap}, w, h, 0, -1),
                         Corner({mid.x, y + kGap}, w, h, 0, 1)};
        // A turned text swaps its sides: one 40 wide and 12 high needs a box 12 wide and 40 high.
        // The order in the lists is the order of preference.
        label.turned = {Corner({mid.x, y + kGap}, h, w, 0, 1)};
        fixedLabels_.push_back(std::move(label));
    }
    const double x = right + kDimensionReach;
    const Point down[] = {{x, layout_.Y[0]}, {x, base}};
    Line(down, thin);
    // Runs to m inclusive, since m storeys have m + 1 levels to tick, while the lengths below
    // belong to the m spans between them.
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
        // Turned, the text may also go on the frame's side of the line, where upright text is
        // never tried.
        label.turned = {Corner({x + 2 * kGap, mid.y}, h, w, 1, 0),
                        Corner({x - kGap, mid.y}, h, w, -1, 0)};
        fixedLabels_.push_back(std::move(label));
    }
}

// Entries are laid out from left to right by the running x, which both lambdas below hold by
// reference and move on. Each swatch and text also claims its box, so labels placed afterwards
// keep off the legend.
void DiagramPainter::Legend() {
    canvas_.Layer(DrawingLayer::Labels);
    TextStyle title;
    title.size = kTitleSize;
    title.bold = true;
    title.color = kFrameInk;
    const std::string force(units::Word(input_.units.force));
    // Picked by the number behind input_.quantity, so the order here has to follow the order of
    // Quantity: moment, shear, axial force, deflection.
    const std::string titles[] = {
        "Bending moment, " + units::MomentText(input_.units) + " (drawn on the tension side)",
        "Shear force, " + force, "Axial force, " + force + " (tension positive)",
        "Deflected shape (exaggerated)"};
    std::string text = titles[static_cast<int>(input_.quantity)];
    // A true scale can be named only when real displacements and the first method's shape are both
    // there. Otherwise the title stays with the exaggerated shape.
    if (input_.quantity == Quantity::Deflection && input_.real && input_.first &&
        input_.first->shape)
        text = "Deflected shape (to scale x" +
               DiagramValueText(DeflectionScaleFactor(layout_, input_.frame, *input_.first->shape),
                                input_.decimalSeparator) +
               ", displacements in " + input_.real->unit + ")";
    DrawText({10, 8}, text, title);

    double x = 10;
    const double y = 34;
    const auto entry = [&](const MethodResult& result, Color color, LineStyle style) {
        const Point swatch[] = {{x, y}, {x + 26, y}};
        canvas_.Polyline(swatch, Pen{color, style == LineStyle::Solid ? 4.0 : 2.0, style});
        // The polyline goes straight to the canvas, so its room is claimed here by hand, 3 above
        // and 3 below the line to cover the thickest stroke.
        placer_.AddBox({x, y - 3, x + 26, y + 3});
        TextStyle s = LabelStyle(kFrameInk);
        s.v = VAlign::Middle;
        x += 32;
        const std::string name = MethodTitle(result.method);
        DrawText({x, y}, name, s);
        // Measured in the style it was drawn with. For a name 80 wide, x goes from 10 to 42 past
        // the swatch and then to 142 for the next entry.
        x += canvas_.MeasureText(name, s).width + 20;
    };
    // Does the same as entry for a free text, since a load case or an envelope has no MethodResult
    // of its own to name.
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
    // Loaded results replace the comparison of methods, except for the deflected shape, which
    // falls through to the methods' own entries.
    if (input_.loaded && input_.quantity != Quantity::Deflection) {
        const std::string method =
            input_.first ? MethodTitle(input_.first->method) : std::string("No method");
        // An envelope shows two curves of one method, so only the first entry carries the method's
        // name.
        if (input_.loaded->envelope) {
            named("Envelope, largest, " + method, kFirstInk, LineStyle::Solid);
            named("smallest", kSecondInk, LineStyle::Dashed);
        } else {
            named(method + ", " + input_.loaded->name, kFirstInk, LineStyle::Solid);
        }
        return;
    }
    if (input_.first)
        entry(*input_.first, kFirstInk, LineStyle::Solid);
    // The second method has no entry for the deflected shape, whose title speaks of the first
    // method's shape alone.
    if (input_.second && input_.quantity != Quantity::Deflection)
        entry(*input_.second, kSecondInk, LineStyle::Dashed);
}

// Draws text at a fixed place and claims its box with the same style, so that alignment counts in
// both. The placer knows only the boxes added so far: text that labels must avoid has to be drawn
// before they are placed.
void DiagramPainter::DrawText(Point anchor, const std::string& text, const TextStyle& style) {
    canvas_.Text(anchor, text, style);
    placer_.AddBox(TextBounds(anchor, canvas_.MeasureText(text, style), style));
}

Label DiagramPainter::MakeLabel(std::string text, const TextStyle& style) {
    Label label;
    // Measured before the text is moved into the label, because afterwards the parameter no longer
    // holds it.
    label.extent = canvas_.MeasureText(text, style);
    label.text = std::move(text);
    label.style = style;
    return label;
}

// Appends to out without clearing it and draws nothing. A moment gives two labels per member, one
// at each end; shear and axial force are taken as constant along the member here, so one label at
// the middle is enough.
void DiagramPainter::ValueLabels(const MemberTable& table, Color color, std::vector<Label>& out) {
    const double side = SideOf(input_.quantity);
    const TextStyle style = LabelStyle(color);
    const auto add = [&](double v, Label::Site site, Point at, Point tip, double inward,
                         Point defaultOut) {
        Label label = MakeLabel(DiagramValueText(v, input_.decimalSeparator), style);
        Place(label, v, site, at, tip, inward, defaultOut);
        out.push_back(std::move(label));
    };
    for (const MemberRef& member : members_) {
        const std::array<Point, 2> ends = MemberEnds(layout_, member);
        const Point n = MemberNormal(layout_, member);
        const std::array<double, 2> values = MemberValues(ForcesOf(table, member), input_.quantity);
        const bool column = member.kind == MemberRef::Kind::Column;
        // Used by Outward when the value is too small for its tip to show a side.
        const Point defaultOut{n.x * side, n.y * side};
        if (input_.quantity == Quantity::Moment) {
            // The tip lies off the axis by value times scale: 50 at a scale of 0.4 gives 20 along
            // the normal, or against it when side is negative. Inward is +1 at the first end and
            // -1 at the second, which relies on MemberEnds giving the upper or left end first.
            for (std::size_t e = 0; e < 2; ++e)
                add(values[e], column ? Label::Site::ColumnEnd : Label::Site::BeamEnd, ends[e],
                    Plus(ends[e], n, values[e] * scale_ * side), e == 0 ? 1.0 : -1.0, defaultOut);
        } else {
            const Point middle{(ends[0].x + ends[1].x) / 2, (ends[0].y + ends[1].y) / 2};
            add(values[0], column ? Label::Site::ColumnMiddle : Label::Site::BeamMiddle, middle,
                Plus(middle, n, values[0] * scale_ * side), 0, defaultOut);
        }
    }
}

// The counterpart of ValueLabels for load cases and envelopes, where a value may change along the
// member. With an envelope each text also names the combination that gave it, the largest or the
// smallest side as the caller asks.
void DiagramPainter::CaseValueLabels(const CaseTable& table, const Envelope* envelope, bool largest,
                                     Color color, std::vector<Label>& out) {
    const double side = SideOf(input_.quantity);
    const TextStyle style = LabelStyle(color);
    // The position in the envelope's list per member: 0 to 2 are the moments at the start, middle
    // and end, 3 and 4 the shears at both ends, 5 the axial force.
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
        // Gives an empty text for a single load case, so the label then shows the value alone.
        // With an envelope, quantity must be the position that belongs to the value being written,
        // or the label names the wrong combination.
        const auto name = [&](std::size_t quantity) {
            if (!envelope)
                return std::string();
            const auto i = static_cast<std::size_t>(member.index);
            const auto j = static_cast<std::size_t>(member.level);
            const Extreme& e = (column ? envelope->Columns[i][j] : envelope->Beams[i][j])[quantity];
            return " " + envelope->names[largest ? e.maxCombination : e.minCombination];
        };
        const auto add = [&](double value, std::size_t quantity, Label::Site site, Point at,
                             Point tip, double inward) {
            Label label =
                MakeLabel(DiagramValueText(value, input_.decimalSeparator) + name(quantity), style);
            Place(label, value, site, at, tip, inward, defaultOut);
            out.push_back(std::move(label));
        };
        const Point middle{(ends[0].x + ends[1].x) / 2, (ends[0].y + ends[1].y) / 2};
        const auto atMiddle = [&](double value, std::size_t quantity) {
            add(value, quantity, column ? Label::Site::ColumnMiddle : Label::Site::BeamMiddle,
                middle, Plus(middle, n, value * scale_ * side), 0);
        };
        // The flag is set on out.back(), so add must have pushed this very label just before.
        const auto atEnd = [&](std::size_t e, double value, std::size_t quantity) {
            add(value, quantity, column ? Label::Site::ColumnEnd : Label::Site::BeamEnd, ends[e],
                Plus(ends[e], n, value * scale_ * side), e == 0 ? 1.0 : -1.0);
            // A case's value, long with its combination's name, stays by its joint.
            out.back().atJoint = true;
        };
        if (input_.quantity == Quantity::Moment) {
            atEnd(0, v[0], 0);
            atEnd(1, v[2], 2);
            // A middle value halfway between the ends lies on the straight line and tells nothing
            // new: ends of -40 and 20 with -10 between them get no third label, but with 5 between
            // them they do.
            if (v[1] != (v[0] + v[2]) / 2)
                atMiddle(v[1], 1);
        } else if (input_.quantity == Quantity::Shear && v[0] != v[2]) {
            atEnd(0, v[0], 3);
            atEnd(1, v[2], 4);
        } else {
            // Axial force, and shear that is equal at both ends, need one value only.
            atMiddle(v[0], first);
        }
    }
}

// Gives the side of the axis on which the tip lies. Within half a unit the diagram is too flat to
// tell and the fallback decides: with the axis at 100, a tip at 101 gives 1, while 100.3 with a
// fallback of -1 gives -1. A fallback of zero counts as 1.
double DiagramPainter::Outward(double tip, double axis, double fallback) {
    return tip > axis + 0.5 ? 1.0 : tip < axis - 0.5 ? -1.0 : (fallback < 0 ? -1.0 : 1.0);
}

// Fills the boxes to try for one label, the preferred first. Both lists are cleared, as the
// callers reuse them from label to label. Beams get no turned boxes. In the calls to Corner the
// last two arguments say to which side of the point the box extends, and 0 centres it.
void DiagramPainter::MakeCandidates(const Label& label, bool lastResorts, std::vector<Box>& up,
                                    std::vector<Box>& turned) {
    up.clear();
    turned.clear();
    const double w = label.extent.width, h = label.extent.height;
    const Point at = label.at, tip = label.tip;
    const double inward = label.inward;
    switch (label.site) {
        // Labels that brought their own boxes return here, so they never get the ring of last
        // resorts.
        case Label::Site::Given:
            up = label.upright;
            turned = label.turned;
            return;
        case Label::Site::ColumnEnd: {
            const double out = Outward(tip.x, at.x, label.defaultOut.x);
            const double x = tip.x + out * kGap;
            // Joint labels first try the side of the column away from the diagram, moving into the
            // span one text height at a time: with h = 12 the offsets are kGap, kGap + 12 and kGap
            // + 24.
            if (label.atJoint)
                for (int k = 0; k <= 2; ++k)
                    up.push_back(Corner({at.x - out * kGap, at.y + inward * (kGap + k * h)}, w, h,
                                        -out, inward));
            up.push_back(Corner({x, at.y + inward * kGap}, w, h, out, inward));
            up.push_back(Corner({x, at.y}, w, h, out, 0));
            for (int k = 1; k <= 3; ++k)
                up.push_back(Corner({x, at.y + inward * (kGap + k * h)}, w, h, out, inward));
            // When the outer side is full, the box goes back from the tip towards the axis, and
            // then to the far side of the column.
            up.push_back(Corner({tip.x - out * kGap, at.y + inward * kGap}, w, h, -out, inward));
            up.push_back(Corner({at.x - out * kGap, at.y + inward * kGap}, w, h, -out, inward));
            turned.push_back(Corner({x, at.y + inward * kGap}, h, w, out, inward));
            turned.push_back(Corner({at.x - out * kGap, at.y + inward * kGap}, h, w, -out, inward));
            break;
        }
        case Label::Site::BeamEnd: {
            const double out = Outward(tip.y, at.y, label.defaultOut.y);
            const double y = tip.y + out * kGap;
            if (label.atJoint)
                for (int k = 0; k <= 2; ++k)
                    up.push_back(Corner({at.x + inward * (kGap + k * w / 2), at.y - out * kGap}, w,
                                        h, inward, -out));
            // Texts are wider than high, so along a beam the steps are half widths: a text 60 wide
            // moves by 0, 30, 60 and 90.
            for (int k = 0; k <= 3; ++k)
                up.push_back(Corner({at.x + inward * (kGap + k * w / 2), y}, w, h, inward, out));
            up.push_back(Corner({at.x + inward * kGap, tip.y - out * kGap}, w, h, inward, -out));
            up.push_back(Corner({at.x + inward * kGap, at.y - out * kGap}, w, h, inward, -out));
            break;
        }
        case Label::Site::ColumnMiddle: {
            const double out = Outward(tip.x, at.x, label.defaultOut.x);
            const double x = tip.x + out * kGap;
            up.push_back(Corner({x, at.y}, w, h, out, 0));
            // Slides up and down in turn, so the label stays as near the middle as it can.
            for (int k = 1; k <= 3; ++k) {
                up.push_back(Corner({x, at.y - k * h}, w, h, out, 0));
                up.push_back(Corner({x, at.y + k * h}, w, h, out, 0));
            }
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
            // The same to the left and right, by half a width and then a whole one.
            for (int k = 1; k <= 2; ++k) {
                up.push_back(Corner({at.x - k * w / 2, y}, w, h, 0, out));
                up.push_back(Corner({at.x + k * w / 2, y}, w, h, 0, out));
            }
            up.push_back(Corner({at.x, tip.y - out * kGap}, w, h, 0, -out));
            up.push_back(Corner({at.x, at.y - out * kGap}, w, h, 0, -out));
            break;
        }
    }
    // Added after all other boxes, so they count only when those are taken. A joint label circles
    // its joint, not the tip, to stay with the member's end.
    if (lastResorts)
        Ring(label, label.atJoint ? at : tip, up);
}

void DiagramPainter::Ring(const Label& label, Point tip, std::vector<Box>& up) {
    const double w = label.extent.width, h = label.extent.height;
    static constexpr double kDirections[][2] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                                {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    // Adds sixteen boxes: eight directions at kGap from the point, then the same eight one text
    // height further out.
    for (int ring = 0; ring < 2; ++ring) {
        const double r = kGap + ring * h;
        for (const auto& d : kDirections)
            up.push_back(Corner({tip.x + d[0] * r, tip.y + d[1] * r}, w, h, d[0], d[1]));
    }
}

// Gives the number of values that PlaceAll may draw, by weighing the area of all value texts
// against the area of the frame with its diagrams. Fixed labels such as dimensions are not
// counted.
std::size_t DiagramPainter::ValueRoom() const {
    double area = 0;
    std::size_t count = 0;
    for (const std::vector<Label>* labels : {&labels_, &secondLabels_})
        for (const Label& label : *labels) {
            area += label.extent.width * label.extent.height;
            ++count;
        }
    // Without labels or without any text area there is nothing to divide by, and nothing to hold
    // back.
    if (count == 0 || !(area > 0))
        return count;
    const double wide = layout_.X[static_cast<std::size_t>(layout_.columnLines - 1)] -
                        layout_.X[0] + 2 * layout_.valueSpan;
    const double high =
        layout_.Y[static_cast<std::size_t>(layout_.storeys)] - layout_.Y[0] + layout_.valueSpan;
    const double share = wide * high / (kAreasPerValue * area);
    // Written as a negation so that a share that is not a number also keeps all values.
    if (!(share < 1))
        return count;
    // The square thins a crowded frame faster than the area alone would: 200 labels with a share
    // of 0.5 leave 50, not 100. The fraction is cut off, so the result can be 0.
    return static_cast<std::size_t>(static_cast<double>(count) * share * share);
}

// Draws at most room labels and returns how many it drew. Essential ones are left out, both from
// the drawing and from the count.
std::size_t DiagramPainter::PlaceAll(const std::vector<Label>& labels, std::size_t room) {
    // The largest values first; the labels stay where they are, only their order is sorted.
    std::vector<const Label*> order;
    order.reserve(labels.size());
    for (const Label& label : labels)
        if (!label.essential)  // placed before, by PlaceEssential
            order.push_back(&label);
    // Stable, so equal weights keep the order of the list and the same input gives the same
    // drawing.
    std::stable_sort(order.begin(), order.end(),
                     [](const Label* a, const Label* b) { return a->weight > b->weight; });
    // A crowded frame writes a value only close by its member.
    const bool lastResorts = room >= order.size();
    std::size_t drawn = 0;
    std::vector<Box> up, turned;
    for (const Label* next : order) {
        const Label& label = *next;
        // Only drawn labels use up room. One that fits nowhere is dropped, and the next smaller
        // one gets its chance.
        if (drawn >= room)
            break;
        MakeCandidates(label, lastResorts, up, turned);
        // Set anew for each label, as one list may hold labels for different layers.
        canvas_.Layer(label.layer);
        if (const auto k = placer_.Place(up, kLabelMargin)) {
            const Box& box = up[*k];
            canvas_.Text({box.left, box.top}, label.text, label.style);
            ++drawn;
        } else if (const auto t = placer_.Place(turned, kLabelMargin)) {
            const Box& box = turned[*t];
            // The angle goes on a copy, since the label is const here. The box already has its
            // sides swapped, and text turned by 90 degrees starts at its bottom and runs upwards.
            TextStyle style = label.style;
            style.angle = 90;
            canvas_.Text({box.left, box.bottom}, label.text, style);
            ++drawn;
        }
    }
    return drawn;
}

// Places the labels chosen by MarkEssential, with no limit from room and always with the last
// resorts. It must run before PlaceAll, which skips these labels, so that the named values get the
// free places first.
std::size_t DiagramPainter::PlaceEssential(const std::vector<Label>& labels) {
    std::size_t drawn = 0;
    std::vector<Box> up, turned;
    for (const Label& label : labels) {
        if (!label.essential)
            continue;
        MakeCandidates(label, true, up, turned);
        canvas_.Layer(label.layer);
        if (const auto k = placer_.Place(up, kLabelMargin)) {
            canvas_.Text({up[*k].left, up[*k].top}, label.text, label.style);
        } else if (const auto t = placer_.Place(turned, kLabelMargin)) {
            TextStyle style = label.style;
            style.angle = 90;
            canvas_.Text({turned[*t].left, turned[*t].bottom}, label.text, style);
        } else if (!up.empty()) {
            // Nowhere free: its first place, over what is there.
            placer_.AddBox(up.front());
            canvas_.Text({up.front().left, up.front().top}, label.text, label.style);
        } else {
            // Reached only by a label that brought no upright boxes and found no turned place; it
            // is not counted.
            continue;
        }
        ++drawn;
    }
    return drawn;
}

// Marks one label of the list, or none if it is empty. For values of -20, 5 and 12, magnitude
// picks -20, largest picks 12 and the remaining choice picks -20. Earlier marks stay, so two calls
// can mark two labels.
void DiagramPainter::MarkEssential(std::vector<Label>& labels, Named extreme) {
    Label* chosen = nullptr;
    for (Label& label : labels) {
        // The comparisons are strict, so among equals the first in the list wins.
        const bool better = !chosen || (extreme == Named::Magnitude ? label.weight > chosen->weight
                                        : extreme == Named::Largest ? label.value > chosen->value
                                                                    : label.value < chosen->value);
        if (better)
            chosen = &label;
    }
    if (chosen)
        chosen->essential = true;
}

}  // namespace kivrel::diagram_parts
