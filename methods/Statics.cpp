#include "methods/Statics.h"

#include <cmath>
#include <cstddef>

#include "runtime/Conversions.h"
#include "runtime/Errors.h"

namespace kivrel::detail {
namespace {

std::size_t Index(int k) {
    return static_cast<std::size_t>(k);
}

}  // namespace

void ColumnAxialForces(MemberTable& table) {
    const std::size_t nx = Index(table.CountX);
    const std::size_t ny = Index(table.CountY);
    for (std::size_t s = 0; s < ny; ++s)
        for (std::size_t c = 0; c < nx; ++c) {
            double n = s > 0 ? table.Columns[c][s - 1].N : 0.0;
            if (c + 1 < nx)
                n -= table.Beams[c][s].V;
            if (c > 0)
                n += table.Beams[c - 1][s].V;
            table.Columns[c][s].N = n;
        }
}

void BeamAxialForces(const FrameModel& frame, MemberTable& table) {
    const std::size_t nx = Index(table.CountX);
    const std::size_t ny = Index(table.CountY);
    for (std::size_t s = 0; s < ny; ++s) {
        double n = 0.0;
        for (std::size_t b = 0; b + 1 < nx; ++b) {
            const double above = s > 0 ? table.Columns[b][s - 1].V : 0.0;
            double push = above - table.Columns[b][s].V;
            if (b == 0)
                push += frame.ForceX[s];
            n -= push;
            table.Beams[b][s].N = n;
        }
    }
}

void SupportReactions(MemberTable& table) {
    const std::size_t last = Index(table.CountY - 1);
    for (std::size_t c = 0; c < Index(table.CountX); ++c) {
        const MemberForces& column = table.Columns[c][last];
        table.Reactions[c] = {0.0 - column.V, 0.0 - column.N, column.MEnd};
    }
}

void Finish(MemberTable& table) {
    auto finish = [](double& value) {
        if (!std::isfinite(value))
            ThrowOverflow();
        value += 0.0;
    };
    for (std::size_t c = 0; c < Index(table.CountX); ++c)
        for (std::size_t s = 0; s < Index(table.CountY); ++s) {
            MemberForces& column = table.Columns[c][s];
            for (double* v : {&column.MStart, &column.MEnd, &column.V, &column.N})
                finish(*v);
            if (c + 1 < Index(table.CountX)) {
                MemberForces& beam = table.Beams[c][s];
                for (double* v : {&beam.MStart, &beam.MEnd, &beam.V, &beam.N})
                    finish(*v);
            }
        }
    for (SupportReaction& r : table.Reactions)
        for (double* v : {&r.H, &r.V, &r.M})
            finish(*v);
}

std::string MessageNumber(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    return FloatToStr(value, '.');
}

MemberTable EmptyTable(const FrameModel& frame) {
    CheckColumnLines(frame.CountX);
    CheckStoreys(frame.CountY);
    MemberTable table;
    table.CountX = frame.CountX;
    table.CountY = frame.CountY;
    return table;
}

}  // namespace kivrel::detail
