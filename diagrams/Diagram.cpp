/*
 * Turns a frame and its results into the geometry and texts of a diagram, without touching a
 * canvas. ComputeDiagramLayout comes first: its scale, coordinates and valueSpan are what the
 * member ends, outlines, deflected curves and scale factors are worked out from. DiagramValueScale
 * then turns forces into offsets for MemberDiagramOutline, and DeflectionExaggeration does the
 * same for the displacements DeflectedMember bends a member by. MemberAt repeats the layout and
 * the outlines for a clicked point, so it needs the same width and height as the drawing. The
 * functions keep no state between calls, and page y grows downwards throughout.
 */
#include "diagrams/Diagram.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "diagrams/DiagramParts.h"
#include "diagrams/LabelPlacer.h"
#include "runtime/FloatText.h"

namespace kivrel {
using namespace diagram_parts;

std::string_view QuantityName(Quantity quantity) {
    switch (quantity) {
        case Quantity::Moment:
            return "moment";
        case Quantity::Shear:
            return "shear";
        case Quantity::Axial:
            return "axial";
        case Quantity::Deflection:
            return "deflection";
    }
    // Reached only by a value cast from outside the enumerators.
    return "moment";
}

std::optional<Quantity> QuantityFromName(std::string_view name) {
    // Searching through QuantityName keeps the two directions in step: a name changed there is
    // read back here. The match is exact, so "Moment" finds nothing.
    for (Quantity q : {Quantity::Moment, Quantity::Shear, Quantity::Axial, Quantity::Deflection})
        if (QuantityName(q) == name)
            return q;
    return std::nullopt;
}

std::string MethodTitle(Method method) {
    switch (method) {
        case Method::Portal:
            return "Portal method";
        case Method::Cantilever:
            return "Cantilever method";
        case Method::Stiffness:
            return "Stiffness method";
    }
    return "Portal method";
}

std::vector<MemberRef> FrameMembers(int columnLines, int storeys) {
    // Both counts are checked before their product sizes the vector and before callers index the
    // layout's fixed arrays with the members.
    CheckColumnLines(columnLines);
    CheckStoreys(storeys);
    std::vector<MemberRef> members;
    // Slightly more than needed, as a level has one beam fewer than it has column lines: 4 lines
    // and 5 storeys give 20 columns and 15 beams in room for 40.
    members.reserve(static_cast<std::size_t>(columnLines * storeys * 2));
    for (int s = 0; s < storeys; ++s)
        for (int c = 0; c < columnLines; ++c)
            members.push_back({MemberRef::Kind::Column, c, s});
    for (int l = 0; l < storeys; ++l)
        for (int b = 0; b + 1 < columnLines; ++b)
            members.push_back({MemberRef::Kind::Beam, b, l});
    return members;
}

DiagramLayout ComputeDiagramLayout(const FrameModel& frame, double width, double height) {
    const Extents ex = FrameExtents(frame);
    DiagramLayout layout;
    layout.width = width;
    layout.height = height;
    layout.columnLines = frame.CountX;
    layout.storeys = frame.CountY;
    // Room for the largest value beside the outer columns and above the roof beam. None is added
    // below, since no beam lies at the base. With minSpan 3, sumX 12 and sumY 15, beyond is 1.05,
    // wideM 14.1 and highM 16.05.
    const double beyond = kValueSpanFraction * ex.minSpan;
    const double wideM = ex.sumX + 2 * beyond, highM = ex.sumY + beyond;
    const double roomX = width - kLeftRoom - kRightRoom, roomY = height - kTitleRoom - kBottomRoom;
    double scale = std::min(roomX / OrOne(wideM), roomY / OrOne(highM));
    // Written as a negation so that NaN is caught too. An area smaller than its margins gives
    // negative room; scale 0 then draws the frame as a point instead of mirrored.
    if (!(scale > 0) || !std::isfinite(scale))
        scale = 0;
    layout.scale = scale;
    // Whatever width the common scale leaves unused is split evenly, which centres the frame.
    // Spacings count by magnitude, so a negative one cannot make the column lines run backwards.
    layout.X[0] = kLeftRoom + beyond * scale + std::max(0.0, roomX - wideM * scale) / 2;
    for (int k = 0; k + 1 < frame.CountX; ++k)
        layout.X[static_cast<std::size_t>(k + 1)] =
            layout.X[static_cast<std::size_t>(k)] +
            std::fabs(frame.SpaceX[static_cast<std::size_t>(k)]) * scale;
    // The loop below fills CountY + 1 entries, as the base lies one storey under the last level.
    layout.Y[0] = kTitleRoom + beyond * scale + std::max(0.0, roomY - highM * scale) / 2;
    for (int k = 0; k < frame.CountY; ++k)
        layout.Y[static_cast<std::size_t>(k + 1)] =
            layout.Y[static_cast<std::size_t>(k)] +
            std::fabs(frame.SpaceY[static_cast<std::size_t>(k)]) * scale;
    layout.valueSpan = beyond * scale;
    return layout;
}

int DiagramPictureHeight(const FrameModel& frame, int width) {
    const Extents ex = FrameExtents(frame);
    if (width <= 0)
        return 0;
    const double beyond = kValueSpanFraction * ex.minSpan;
    const double wideM = ex.sumX + 2 * beyond, highM = ex.sumY + beyond;
    const double roomX = width - kLeftRoom - kRightRoom;
    // The width alone sets the scale here and the height follows from it, while
    // ComputeDiagramLayout takes the tighter of the two directions.
    const double scale = roomX > 0 && wideM > 0 ? roomX / wideM : 0;
    double height = kTitleRoom + kBottomRoom + highM * scale;
    // Clamping would let NaN through, and rounding it to an integer has no defined result, so the
    // picture becomes square.
    if (!std::isfinite(height))
        height = width;
    return static_cast<int>(std::lround(std::clamp(height, 0.4 * width, 2.0 * width)));
}

std::array<Point, 2> MemberEnds(const DiagramLayout& layout, MemberRef member) {
    // The end at j + 1 or i + 1 always exists for members from FrameMembers: the lowest column
    // ends on the base entry of Y, and the last bay on the last column line.
    const auto i = static_cast<std::size_t>(member.index);
    const auto j = static_cast<std::size_t>(member.level);
    if (member.kind == MemberRef::Kind::Column)
        return {Point{layout.X[i], layout.Y[j]}, Point{layout.X[i], layout.Y[j + 1]}};
    return {Point{layout.X[i], layout.Y[j]}, Point{layout.X[i + 1], layout.Y[j]}};
}

Point MemberNormal(const DiagramLayout&, MemberRef member) {
    // Down a column the walker's right is the left of the page; along a beam, below it.
    return member.kind == MemberRef::Kind::Column ? Point{-1, 0} : Point{0, 1};
}

std::array<double, 2> MemberValues(const MemberForces& forces, Quantity quantity) {
    switch (quantity) {
        case Quantity::Moment:
            return {forces.MStart, forces.MEnd};
        // Shear and axial force have one value along the whole member, so their outlines are
        // rectangles.
        case Quantity::Shear:
            return {forces.V, forces.V};
        case Quantity::Axial:
            return {forces.N, forces.N};
        case Quantity::Deflection:
            break;
    }
    // The deflected shape is not a member force; zeros leave its outline flat on the axis.
    return {0.0, 0.0};
}

double DiagramValueScale(const DiagramLayout& layout, const DiagramInput& input) {
    double largest = 0;
    const std::vector<MemberRef> members = FrameMembers(input.frame.CountX, input.frame.CountY);
    // A loaded case replaces both methods here, so their forces do not shrink its diagram. The
    // envelope's smallest values count as well, since a negative one may have the greatest
    // magnitude.
    if (input.loaded) {
        for (const CaseTable* table :
             {&input.loaded->forces, input.loaded->smallest ? &*input.loaded->smallest : nullptr}) {
            if (table == nullptr)
                continue;
            for (const MemberRef& member : members)
                for (double v : CaseMemberValues(CaseForcesOf(*table, member), input.quantity))
                    largest = std::max(largest, std::fabs(v));
        }
    }
    for (const std::optional<MethodResult>* result : {&input.first, &input.second}) {
        if (!*result || input.loaded)
            continue;
        for (const MemberRef& member : members)
            for (double v : MemberValues(ForcesOf((*result)->members, member), input.quantity))
                largest = std::max(largest, std::fabs(v));
    }
    // With no usable maximum the diagrams lie flat on their members. Otherwise a valueSpan of 42
    // and a largest value of 84 give 0.5 drawing units per unit.
    if (!(largest > 0) || !std::isfinite(largest))
        return 0;
    const double scale = layout.valueSpan / largest;
    // A tiny maximum can overflow the quotient, which would put infinite points in the outlines.
    return std::isfinite(scale) ? scale : 0;
}

std::vector<Point> MemberDiagramOutline(const DiagramLayout& layout, MemberRef member,
                                        const MemberForces& forces, Quantity quantity,
                                        double valueScale) {
    const std::array<Point, 2> ends = MemberEnds(layout, member);
    const Point n = MemberNormal(layout, member);
    const std::array<double, 2> values = MemberValues(forces, quantity);
    const double side = SideOf(quantity);
    // The side's sign puts moments on the normal's side and shear and axial force on the opposite
    // one.
    const double da = values[0] * valueScale * side, db = values[1] * valueScale * side;
    std::vector<Point> outline{ends[0], Plus(ends[0], n, da)};
    // Strict comparisons: a value of zero at an end already touches the axis there and needs no
    // crossing point. For da 30 and db -10, t is 0.75, three quarters of the way along.
    if ((da > 0 && db < 0) || (da < 0 && db > 0)) {
        const double t = da / (da - db);
        outline.push_back(
            {ends[0].x + (ends[1].x - ends[0].x) * t, ends[0].y + (ends[1].y - ends[0].y) * t});
    }
    outline.push_back(Plus(ends[1], n, db));
    outline.push_back(ends[1]);
    return outline;
}

std::vector<Point> DeflectedMember(const DiagramLayout& layout, const FrameModel& frame,
                                   MemberRef member, const Displacements& shape,
                                   double exaggeration, int samples) {
    // At least one step, or k / samples would divide by zero.
    samples = std::max(samples, 1);
    const auto i = static_cast<std::size_t>(member.index);
    const auto j = static_cast<std::size_t>(member.level);
    const std::array<Point, 2> ends = MemberEnds(layout, member);
    std::vector<Point> curve;
    curve.reserve(static_cast<std::size_t>(samples) + 1);
    if (member.kind == MemberRef::Kind::Column) {
        // Walking down the column, a counter-clockwise joint turns it to the right.
        const bool onBase = member.level + 1 >= frame.CountY;
        // The lowest column ends on the base, which neither sways nor settles; only a pinned base
        // turns. Level j + 1 would lie past the frame's last level there.
        const double length = std::fabs(frame.SpaceY[j]);
        const double u0 = shape.sway[j], r0 = shape.rotation[i][j];
        const double u1 = onBase ? 0.0 : shape.sway[j + 1];
        const double r1 = onBase ? shape.baseRotation[i] : shape.rotation[i][j + 1];
        // A column that shortens moves along itself, evenly.
        const double v0 = shape.vertical[i][j];
        const double v1 = onBase ? 0.0 : shape.vertical[i][j + 1];
        for (int k = 0; k <= samples; ++k) {
            const double t = static_cast<double>(k) / samples;
            // Hermite runs over t from 0 to 1, so each rotation is multiplied by the length to
            // become a slope per unit of t: 0.01 over 3 m gives 0.03.
            const double u = Hermite(t, u0, length * r0, u1, length * r1);
            // Sway moves the point sideways, and the upward displacement is subtracted because
            // page y grows downwards.
            curve.push_back(
                {ends[0].x + exaggeration * u,
                 ends[0].y + (ends[1].y - ends[0].y) * t - exaggeration * (v0 + (v1 - v0) * t)});
        }
    } else {
        // Beams are axially rigid: a beam's ends move with their level, and
        // up or down with the columns under them.
        const double length = std::fabs(frame.SpaceX[i]);
        // One sway for the whole beam keeps its horizontal length unchanged.
        const double shift = exaggeration * shape.sway[j];
        const double r0 = shape.rotation[i][j], r1 = shape.rotation[i + 1][j];
        const double v0 = shape.vertical[i][j], v1 = shape.vertical[i + 1][j];
        for (int k = 0; k <= samples; ++k) {
            const double t = static_cast<double>(k) / samples;
            const double v = Hermite(t, v0, length * r0, v1, length * r1);
            curve.push_back(
                {ends[0].x + (ends[1].x - ends[0].x) * t + shift, ends[0].y - exaggeration * v});
        }
    }
    return curve;
}

double DeflectionExaggeration(const DiagramLayout& layout, const FrameModel& frame,
                              const Displacements& shape) {
    double largest = 0;
    for (const MemberRef& member : FrameMembers(frame.CountX, frame.CountY)) {
        // Displacements enter the curve linearly, so measuring it at exaggeration 1 is enough to
        // find the factor. Points between the ends are needed because a member whose joints only
        // turn moves most somewhere along its span.
        const std::vector<Point> curve = DeflectedMember(layout, frame, member, shape, 1.0, 8);
        const std::array<Point, 2> ends = MemberEnds(layout, member);
        for (std::size_t k = 0; k < curve.size(); ++k) {
            const double t = static_cast<double>(k) / (curve.size() - 1);
            // The same fraction along the undeflected member, so the distance is that point's own
            // movement.
            const Point rest{ends[0].x + (ends[1].x - ends[0].x) * t,
                             ends[0].y + (ends[1].y - ends[0].y) * t};
            largest = std::max(largest, std::hypot(curve[k].x - rest.x, curve[k].y - rest.y));
        }
    }
    const double wide = layout.X[static_cast<std::size_t>(layout.columnLines - 1)] - layout.X[0];
    const double high = layout.Y[static_cast<std::size_t>(layout.storeys)] - layout.Y[0];
    // If one overall dimension is zero, the other sets the target; otherwise the shape would be
    // flattened to nothing.
    const double target = kDeflectionFraction *
                          (std::min(wide, high) > 0 ? std::min(wide, high) : std::max(wide, high));
    if (!(largest > 0) || !std::isfinite(largest))
        return 0;
    const double exaggeration = target / largest;
    return std::isfinite(exaggeration) ? exaggeration : 0;
}

double DeflectionScaleFactor(const DiagramLayout& layout, const FrameModel& frame,
                             const Displacements& shape) {
    if (!(layout.scale > 0))
        return 0;
    // Drawing units per displacement over drawing units per metre leaves a plain ratio. An
    // exaggeration of 7400 at scale 20 is 370 times; its decade is 100, 500 is too large, and 200
    // is returned.
    const double exact = DeflectionExaggeration(layout, frame, shape) / layout.scale;
    if (!(exact > 0) || !std::isfinite(exact))
        return 0;
    const double decade = std::pow(10.0, std::floor(std::log10(exact)));
    for (double step : {5.0, 2.0, 1.0})
        if (step * decade <= exact)
            return step * decade;
    // Reached when rounding in the logarithm or the power leaves the decade just above the exact
    // ratio.
    return decade;
}

std::string DiagramValueText(double value, char decimalSeparator) {
    if (!std::isfinite(value))
        return "?";
    const double magnitude = std::fabs(value);
    // The decimals are chosen before rounding, so 9.9996 is written with three as "10.000" and
    // trimmed to "10" below.
    const int decimals = magnitude >= 1000 ? 0 : magnitude >= 100 ? 1 : magnitude >= 10 ? 2 : 3;
    std::string text = FixedChars(value, decimals);
    // Zeros are trimmed only behind a point, or 1200 would become 12. A small negative such as
    // -0.0004 ends up as "-0" and loses its sign below.
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
        else
            text[point] = decimalSeparator;
    }
    // Erased rather than assigned: GCC 12 takes an assignment of "0" here for
    // an overlapping copy.
    if (text == "-0")
        text.erase(0, 1);
    return text;
}

std::optional<MemberRef> MemberAt(const DiagramInput& input, double width, double height, Point p) {
    const DiagramLayout layout = ComputeDiagramLayout(input.frame, width, height);
    const std::vector<MemberRef> members = FrameMembers(input.frame.CountX, input.frame.CountY);
    std::optional<MemberRef> nearest;
    double best = kPickTolerance;
    for (const MemberRef& member : members) {
        const std::array<Point, 2> ends = MemberEnds(layout, member);
        const double d = DistanceToSegment(p, ends[0], ends[1]);
        // Inclusive, so among equal distances the later member wins: on a joint, where columns and
        // beams meet at distance 0, a beam is picked because beams are listed last.
        if (d <= best) {
            best = d;
            nearest = member;
        }
    }
    // An axis within tolerance wins over any diagram lying across it. The deflected shape has no
    // outlines to search.
    if (nearest || !input.first || input.quantity == Quantity::Deflection)
        return nearest;
    const double scale = DiagramValueScale(layout, input);
    // Where outlines overlap, the first in FrameMembers' order is taken, columns before beams.
    for (const MemberRef& member : members) {
        const std::vector<Point> outline = MemberDiagramOutline(
            layout, member, ForcesOf(input.first->members, member), input.quantity, scale);
        if (InsidePolygon(p, outline))
            return member;
    }
    return std::nullopt;
}

}  // namespace kivrel
