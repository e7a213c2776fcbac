/*
 * Turns one loaded member's forces into the closed outline of its diagram. CaseForcesOf picks the
 * member's entry from a case table, CaseMemberValues reduces it to three values, and
 * CaseDiagramOutline bends a parabola through them along the member's axis.
 */
#include "diagrams/Diagram.h"

namespace kivrel {

std::array<double, 3> CaseMemberValues(const LoadedForces& f, Quantity quantity) {
    switch (quantity) {
        case Quantity::Moment:
            return {f.MStart, f.MMid, f.MEnd};
        case Quantity::Shear:
            // The mean of the ends keeps the three values on a line, so the parabola drawn through
            // them comes out straight: 6 and -2 give 2 in the middle.
            return {f.VStart, (f.VStart + f.VEnd) / 2, f.VEnd};
        case Quantity::Axial:
            return {f.N, f.N, f.N};
        case Quantity::Deflection:
            break;
    }
    return {0.0, 0.0, 0.0};
}

const LoadedForces& CaseForcesOf(const CaseTable& table, MemberRef member) {
    const auto i = static_cast<std::size_t>(member.index);
    const auto j = static_cast<std::size_t>(member.level);
    return member.kind == MemberRef::Kind::Column ? table.Columns[i][j] : table.Beams[i][j];
}

std::vector<Point> CaseDiagramOutline(const DiagramLayout& layout, MemberRef member,
                                      const std::array<double, 3>& values, Quantity quantity,
                                      double valueScale, int samples) {
    // Two steps at least, so the division below is defined and the coarsest curve still passes
    // through the middle value.
    samples = std::max(samples, 2);
    const std::array<Point, 2> ends = MemberEnds(layout, member);
    const Point n = MemberNormal(layout, member);
    // Moments on the tension side, the others on the walker's left.
    const double side = quantity == Quantity::Moment ? 1.0 : -1.0;
    std::vector<Point> outline{ends[0]};
    // The samples + 1 curve points and the member's two ends.
    outline.reserve(static_cast<std::size_t>(samples) + 3);
    for (int k = 0; k <= samples; ++k) {
        const double t = static_cast<double>(k) / samples;
        // The parabola through the values at 0, 1/2 and 1 (Lagrange).
        const double v = values[0] * (2 * t - 1) * (t - 1) + values[1] * 4 * t * (1 - t) +
                         values[2] * t * (2 * t - 1);
        const double d = v * valueScale * side;
        outline.push_back({ends[0].x + (ends[1].x - ends[0].x) * t + n.x * d,
                           ends[0].y + (ends[1].y - ends[0].y) * t + n.y * d});
    }
    outline.push_back(ends[1]);
    return outline;
}

}  // namespace kivrel
