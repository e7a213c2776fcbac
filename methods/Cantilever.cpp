#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <string>

#include "methods/Balance.h"
#include "methods/Methods.h"
#include "methods/Statics.h"
#include "model/Sections.h"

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

// How one storey's cut shares the overturning moment: q, each line's share
// of the moment over the widest bay, A·d/ΣAd² (adding up to 0, and to 1
// weighted by the distances); Q, the shares added up from the left, the
// shear of each bay's beam per unit change of that moment; G, each
// column's share of the storey shear where every storey shares alike.
struct CutShares {
    Row q{};
    Row Q{};
    Row G{};
};

// The shares of a cut through columns of these areas (checked positive),
// `span` the bays in units of the widest.
CutShares SharesOf(const Row& area, const Row& span, std::size_t nx) {
    double largestArea = 0.0;
    for (std::size_t c = 0; c < nx; ++c)
        largestArea = std::fmax(largestArea, area[c]);
    // Areas in units of the largest.
    Row a{};
    double areaSum = 0.0;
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
    CutShares shares;
    for (std::size_t c = 0; c < nx; ++c)
        shares.q[c] = a[c] * d[c] / secondMoment;
    double running = 0.0;
    for (std::size_t b = 0; b + 1 < nx; ++b) {
        running += shares.q[b];
        shares.Q[b] = running;
    }
    double shareSum = 0.0;
    for (std::size_t c = 0; c < nx; ++c) {
        double g = 0.0;
        if (c + 1 < nx)
            g -= shares.Q[c] * span[c];
        if (c > 0)
            g -= shares.Q[c - 1] * span[c - 1];
        shares.G[c] = 0.5 * g;
        shareSum += shares.G[c];
    }
    // The shares add up to 1 but for rounding, which would otherwise show
    // in every storey's balance.
    for (std::size_t c = 0; c < nx; ++c)
        shares.G[c] /= shareSum;
    return shares;
}

}  // namespace

// The method's forces depend only on ratios of the distances and of the
// areas, so both are scaled first, the distances by the widest bay and the
// areas by the largest: no product or sum of them can then overflow, and
// every force is a closed form in the storey shears and overturning moments
// rather than a running difference that loses the digits of a low storey.
// Where the storeys' areas differ, each storey's cut takes its own, and the
// columns' moments come from the joints' balance from the roof down.
MemberTable CantileverMembers(const FrameStructure& input) {
    const FrameModel& frame = input.frame;
    MemberTable table = detail::EmptyTable(frame);
    const auto nx = static_cast<std::size_t>(frame.CountX);
    const auto ny = static_cast<std::size_t>(frame.CountY);
    const Row& L = frame.SpaceX;
    const Row& h = frame.SpaceY;
    const Matrix& area = GivenSections(input.properties).ColumnArea;
    const std::string lengthUnit(units::Word(input.units.length));
    const bool pinned = input.properties.bases == Bases::Pinned;

    // One area a column line while every storey has the same.
    bool sameDown = true;
    for (std::size_t c = 0; c < nx; ++c)
        for (std::size_t s = 1; s < ny; ++s)
            sameDown = sameDown && area[c][s] == area[c][0];
    for (std::size_t c = 0; c < nx; ++c)
        for (std::size_t s = 0; s < (sameDown ? 1 : ny); ++s)
            if (!(area[c][s] > 0) || !std::isfinite(area[c][s]))
                Refuse((sameDown ? Numbered("column line", c)
                                 : "the column of " + Numbered("column line", c) + ", " +
                                       Numbered("storey", s)) +
                       " has an area of " + detail::MessageNumber(area[c][s]) +
                       "; every area must be positive");
    for (std::size_t s = 0; s < ny; ++s)
        if (h[s] == 0)
            Refuse(Numbered("storey", s) + " has a height of 0 " + lengthUnit +
                   ", and a column's shear is its end moments' "
                   "difference over its height");

    double widest = 0.0;
    for (std::size_t b = 0; b + 1 < nx; ++b)
        widest = std::fmax(widest, std::fabs(L[b]));
    if (widest == 0)
        Refuse("every bay has a width of 0 " + lengthUnit +
               ", so no column line stands away from the others");

    // Bays in units of the widest.
    Row span{};
    for (std::size_t b = 0; b + 1 < nx; ++b)
        span[b] = L[b] / widest;
    std::array<CutShares, MaxCount> cuts{};
    for (std::size_t s = 0; s < (sameDown ? 1 : ny); ++s) {
        Row storeyAreas{};
        for (std::size_t c = 0; c < nx; ++c)
            storeyAreas[c] = area[c][s];
        cuts[s] = SharesOf(storeyAreas, span, nx);
    }
    const auto cut = [&](std::size_t s) -> const CutShares& { return cuts[sameDown ? 0 : s]; };

    // Storey shears and overturning moments at mid-height of every storey,
    // from the roof down (on pins the ground storey's at the base); each
    // storey's increment is kept, for the beams.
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
        const double own =
            pinned && s + 1 == ny ? checked(S * h[s], moment) : checked(0.5 * S * h[s], moment);
        increment[s] = checked(above + own, moment);
        M = checked(M + increment[s], moment);
        shear[s] = S;
        overturning[s] = M;
    }

    for (std::size_t s = 0; s < ny; ++s) {
        const CutShares& shares = cut(s);
        const bool hinged = pinned && s + 1 == ny;
        // Axial forces in proportion to area times distance, tension windward.
        const double perSpan = overturning[s] / widest;
        for (std::size_t c = 0; c < nx; ++c)
            table.Columns[c][s].N = 0.0 - perSpan * shares.q[c];
        // Column shears by share, end moments from contraflexure at
        // mid-height, or on pins at the base.
        if (sameDown)
            for (std::size_t c = 0; c < nx; ++c) {
                MemberForces& column = table.Columns[c][s];
                column.V = shear[s] * shares.G[c];
                column.MStart = hinged ? 0.0 - h[s] * column.V : -0.5 * h[s] * column.V;
                column.MEnd = hinged ? 0.0 : 0.0 - column.MStart;
            }
        // Beam shears from the vertical balance of the joints, from the left;
        // contraflexure at mid-span makes the end moments V·L/2 with opposite
        // signs. Cuts that share alike change by the storey's increment.
        for (std::size_t b = 0; b + 1 < nx; ++b) {
            MemberForces& beam = table.Beams[b][s];
            if (sameDown) {
                beam.V = increment[s] / widest * shares.Q[b];
                beam.MEnd = 0.5 * increment[s] * shares.Q[b] * span[b];
            } else {
                const double change = overturning[s] * shares.Q[b] -
                                      (s > 0 ? overturning[s - 1] * cut(s - 1).Q[b] : 0.0);
                beam.V = change / widest;
                beam.MEnd = 0.5 * change * span[b];
            }
            beam.MStart = 0.0 - beam.MEnd;
        }
    }

    // Column moments from the moment balance of the joints, top down: the
    // head of the column below takes the beams' ends less the foot above.
    if (!sameDown)
        for (std::size_t s = 0; s < ny; ++s)
            for (std::size_t c = 0; c < nx; ++c) {
                double m = s > 0 ? table.Columns[c][s - 1].MEnd : 0.0;
                if (c + 1 < nx)
                    m -= table.Beams[c][s].MStart;
                if (c > 0)
                    m += table.Beams[c - 1][s].MEnd;
                MemberForces& column = table.Columns[c][s];
                column.MStart = m;
                column.MEnd = pinned && s + 1 == ny ? 0.0 : 0.0 - m;
                column.V = (column.MEnd - column.MStart) / h[s];
            }

    detail::BeamAxialForces(frame.ForceX, table);
    detail::SupportReactions(table);
    detail::FinishNamed("cantilever method", table);
    detail::RefuseUnbalanced("cantilever method", frame, units::Word(input.units.length), table);
    return table;
}

}  // namespace kivrel
