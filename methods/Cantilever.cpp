#include <cmath>
#include <cstddef>
#include <string>

#include "methods/Methods.h"
#include "methods/Statics.h"

namespace kivrel {
namespace {

[[noreturn]] void Refuse(const std::string& cause) {
    throw MethodError("cantilever method: " + cause);
}

}  // namespace

MemberTable CantileverMembers(const FrameStructure& input) {
    const FrameModel& frame = input.frame;
    MemberTable table = detail::EmptyTable(frame);
    const auto nx = static_cast<std::size_t>(frame.CountX);
    const auto ny = static_cast<std::size_t>(frame.CountY);
    const Row& L = frame.SpaceX;
    const Row& h = frame.SpaceY;
    const Row& area = input.properties.ColumnArea;

    for (std::size_t c = 0; c < nx; ++c)
        if (!(area[c] > 0) || !std::isfinite(area[c]))
            Refuse("column line " + std::to_string(c + 1) + " has an area of " +
                   detail::MessageNumber(area[c]) + "; every area must be positive");
    for (std::size_t s = 0; s < ny; ++s)
        if (h[s] == 0)
            Refuse("storey " + std::to_string(s + 1) + " has a height of 0 " +
                   std::string(units::Word(input.units.length)) +
                   ", and a column's shear is its end moments' "
                   "difference over its height");

    // Column lines from line 1, and the centroid of their areas.
    Row x{};
    double areaSum = area[0];
    double firstMoment = 0.0;
    for (std::size_t c = 1; c < nx; ++c) {
        x[c] = x[c - 1] + L[c - 1];
        areaSum += area[c];
        firstMoment += area[c] * x[c];
    }
    const double centroid = firstMoment / areaSum;
    Row d{};
    double secondMoment = 0.0;
    for (std::size_t c = 0; c < nx; ++c) {
        d[c] = x[c] - centroid;
        secondMoment += area[c] * d[c] * d[c];
    }
    if (secondMoment == 0)
        Refuse("every bay has a width of 0 " + std::string(units::Word(input.units.length)) +
               ", so no column line stands away from the others");

    // Axial forces at the contraflexure points: the moment of the forces above
    // the cut at mid-height of each storey is resisted by forces in
    // proportion to area times distance from the centroid, tension windward.
    double shear = 0.0;
    double overturning = 0.0;
    for (std::size_t s = 0; s < ny; ++s) {
        const double shearAbove = shear;
        shear += frame.ForceX[s];
        overturning += 0.5 * (s > 0 ? shearAbove * h[s - 1] : 0.0) + 0.5 * shear * h[s];
        const double perAreaDistance = (0.0 - overturning) / secondMoment;
        for (std::size_t c = 0; c < nx; ++c)
            table.Columns[c][s].N = perAreaDistance * area[c] * d[c];
    }

    // Beam shears from the vertical balance of the joints, from the left;
    // contraflexure at mid-span makes the end moments V·L/2 with opposite signs.
    for (std::size_t s = 0; s < ny; ++s) {
        double v = 0.0;
        for (std::size_t b = 0; b + 1 < nx; ++b) {
            const double above = s > 0 ? table.Columns[b][s - 1].N : 0.0;
            v += above - table.Columns[b][s].N;
            const double m = 0.5 * v * L[b];
            table.Beams[b][s].MStart = 0.0 - m;
            table.Beams[b][s].MEnd = m;
            table.Beams[b][s].V = v;
        }
    }

    // Column moments from the moment balance of the joints, top down; with
    // contraflexure at mid-height the foot carries the head's moment reversed.
    for (std::size_t s = 0; s < ny; ++s)
        for (std::size_t c = 0; c < nx; ++c) {
            double m = s > 0 ? table.Columns[c][s - 1].MEnd : 0.0;
            if (c + 1 < nx)
                m -= table.Beams[c][s].MStart;
            if (c > 0)
                m += table.Beams[c - 1][s].MEnd;
            MemberForces& column = table.Columns[c][s];
            column.MStart = m;
            column.MEnd = 0.0 - m;
            column.V = (column.MEnd - column.MStart) / h[s];
        }

    detail::BeamAxialForces(frame.ForceX, table);
    detail::SupportReactions(table);
    detail::Finish(table);
    return table;
}

}  // namespace kivrel
