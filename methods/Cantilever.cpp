#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <string>

#include "methods/Balance.h"
#include "methods/Methods.h"
#include "methods/Statics.h"

namespace kivrel {
namespace {

[[noreturn]] void Refuse(const std::string& cause) {
    throw MethodError("cantilever method: " + cause);
}

std::string Numbered(const char* what, std::size_t k) {
    return std::string(what) + " " + std::to_string(k + 1);
}

// Below this the second moment of the scaled areas has lost digits to
// gradual underflow: the areas differ by more than a double can weigh.
constexpr double kSmallestSecondMoment = DBL_MIN * 0x1p60;

}  // namespace

// The method's forces depend only on ratios of the distances and of the
// areas, so both are scaled first, the distances by the widest bay and the
// areas by the largest: no product or sum of them can then overflow, and
// every force is a closed form in the storey shears and overturning moments
// rather than a running difference that loses the digits of a low storey.
MemberTable CantileverMembers(const FrameStructure& input) {
    const FrameModel& frame = input.frame;
    MemberTable table = detail::EmptyTable(frame);
    const auto nx = static_cast<std::size_t>(frame.CountX);
    const auto ny = static_cast<std::size_t>(frame.CountY);
    const Row& L = frame.SpaceX;
    const Row& h = frame.SpaceY;
    const Row& area = input.properties.ColumnArea;
    const std::string lengthUnit(units::Word(input.units.length));

    for (std::size_t c = 0; c < nx; ++c)
        if (!(area[c] > 0) || !std::isfinite(area[c]))
            Refuse(Numbered("column line", c) + " has an area of " +
                   detail::MessageNumber(area[c]) + "; every area must be positive");
    for (std::size_t s = 0; s < ny; ++s)
        if (h[s] == 0)
            Refuse(Numbered("storey", s) + " has a height of 0 " + lengthUnit +
                   ", and a column's shear is its end moments' "
                   "difference over its height");

    double widest = 0.0;
    double largestArea = 0.0;
    for (std::size_t b = 0; b + 1 < nx; ++b)
        widest = std::fmax(widest, std::fabs(L[b]));
    for (std::size_t c = 0; c < nx; ++c)
        largestArea = std::fmax(largestArea, area[c]);
    if (widest == 0)
        Refuse("every bay has a width of 0 " + lengthUnit +
               ", so no column line stands away from the others");

    // Bays in units of the widest, areas in units of the largest.
    Row span{};
    Row a{};
    double areaSum = 0.0;
    for (std::size_t b = 0; b + 1 < nx; ++b)
        span[b] = L[b] / widest;
    for (std::size_t c = 0; c < nx; ++c) {
        a[c] = area[c] / largestArea;
        areaSum += a[c];
    }
    // Distances from the centroid, each the area-weighted mean of its
    // distances to the other lines, summed bay by bay: no difference of two
    // large positions, so a line next to the centroid keeps its digits.
    Row d{};
    double secondMoment = 0.0;
    for (std::size_t c = 0; c < nx; ++c) {
        double weighted = 0.0;
        for (std::size_t k = 0; k < nx; ++k) {
            double between = 0.0;
            for (std::size_t b = std::min(c, k); b < std::max(c, k); ++b)
                between += span[b];
            weighted += a[k] * (k < c ? between : 0.0 - between);
        }
        d[c] = weighted / areaSum;
        secondMoment += a[c] * d[c] * d[c];
    }
    if (!(secondMoment >= kSmallestSecondMoment)) {
        std::size_t small = 0;
        for (std::size_t c = 1; c < nx; ++c)
            if (area[c] < area[small])
                small = c;
        Refuse("the column areas differ too widely to be weighed in a double, from " +
               detail::MessageNumber(area[small]) + " (" + Numbered("column line", small) +
               ") to " + detail::MessageNumber(largestArea));
    }

    // q: each line's share of the overturning moment over the widest bay,
    // A·d/ΣAd² (adding up to 0, and to 1 weighted by the distances); Q: the
    // shares added up from the left, the shear of each bay's beam per unit
    // change of that moment; G: each column's share of the storey shear.
    Row q{};
    Row Q{};
    for (std::size_t c = 0; c < nx; ++c)
        q[c] = a[c] * d[c] / secondMoment;
    double running = 0.0;
    for (std::size_t b = 0; b + 1 < nx; ++b) {
        running += q[b];
        Q[b] = running;
    }
    Row G{};
    double shareSum = 0.0;
    for (std::size_t c = 0; c < nx; ++c) {
        double g = 0.0;
        if (c + 1 < nx)
            g -= Q[c] * span[c];
        if (c > 0)
            g -= Q[c - 1] * span[c - 1];
        G[c] = 0.5 * g;
        shareSum += G[c];
    }
    // The shares add up to 1 but for rounding, which would otherwise show
    // in every storey's balance.
    for (std::size_t c = 0; c < nx; ++c)
        G[c] /= shareSum;

    // Storey shears and overturning moments at mid-height of every storey,
    // from the roof down; each storey's increment is kept, for the beams.
    auto checked = [](double value, const std::string& where) {
        if (!std::isfinite(value))
            Refuse(where + " is beyond the range of a double");
        return value;
    };
    Row shear{};
    Row increment{};
    Row overturning{};
    double S = 0.0;
    double M = 0.0;
    for (std::size_t s = 0; s < ny; ++s) {
        const double shearAbove = S;
        S = checked(S + frame.ForceX[s], "the shear of " + Numbered("storey", s));
        const std::string moment = "the overturning moment at " + Numbered("storey", s);
        const double above = s > 0 ? checked(0.5 * shearAbove * h[s - 1], moment) : 0.0;
        increment[s] = checked(above + checked(0.5 * S * h[s], moment), moment);
        M = checked(M + increment[s], moment);
        shear[s] = S;
        overturning[s] = M;
    }

    for (std::size_t s = 0; s < ny; ++s) {
        // Axial forces in proportion to area times distance, tension windward.
        const double perSpan = overturning[s] / widest;
        for (std::size_t c = 0; c < nx; ++c)
            table.Columns[c][s].N = 0.0 - perSpan * q[c];
        // Column shears by share, end moments from contraflexure at mid-height.
        for (std::size_t c = 0; c < nx; ++c) {
            MemberForces& column = table.Columns[c][s];
            column.V = shear[s] * G[c];
            column.MStart = -0.5 * h[s] * column.V;
            column.MEnd = 0.0 - column.MStart;
        }
        // Beam shears from the vertical balance of the joints, from the left;
        // contraflexure at mid-span makes the end moments V·L/2 with opposite signs.
        for (std::size_t b = 0; b + 1 < nx; ++b) {
            MemberForces& beam = table.Beams[b][s];
            beam.V = increment[s] / widest * Q[b];
            beam.MEnd = 0.5 * increment[s] * Q[b] * span[b];
            beam.MStart = 0.0 - beam.MEnd;
        }
    }

    detail::BeamAxialForces(frame.ForceX, table);
    detail::SupportReactions(table);
    detail::FinishNamed("cantilever method", table);
    detail::RefuseUnbalanced("cantilever method", frame, units::Word(input.units.length), table);
    return table;
}

}  // namespace kivrel
