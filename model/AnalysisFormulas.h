#pragma once

#include <cstddef>

#include "model/FrameModel.h"
#include "model/Framing.h"

namespace kivrel::detail {

// The analysis, written once over an arithmetic policy so that the checked
// program and the unchecked benchmark baseline run the same formulas in the
// same order and grouping. Div checks its divisor; Store checks each value
// before it is kept (an intermediate overflow shows there as infinite or NaN).
template <class A>
void Analyse(FrameModel& f, PortalOptions options = {}) {
    CheckColumnLines(f.CountX);
    CheckStoreys(f.CountY);
    const auto nx = static_cast<std::size_t>(f.CountX);
    const auto ny = static_cast<std::size_t>(f.CountY);
    const Row& L = f.SpaceX;
    const Row& h = f.SpaceY;

    double W = 0.0;
    for (std::size_t b = 0; b + 1 < nx; ++b)
        W = A::Store(W + L[b]);

    if (options.shear == PortalShear::InteriorTwice) {
        // Every interior column twice an exterior one: V / (2 (n - 1)) and
        // V / (n - 1), whatever the widths.
        const double interiors = static_cast<double>(nx - 1);
        double V = 0.0;
        for (std::size_t s = 0; s < ny; ++s) {
            V = A::Store(V + f.ForceX[s]);
            const double exterior = A::Store(V / (2.0 * interiors));
            f.ColumnShear[0][s] = exterior;
            for (std::size_t c = 1; c + 1 < nx; ++c)
                f.ColumnShear[c][s] = A::Store(V / interiors);
            f.ColumnShear[nx - 1][s] = exterior;
        }
    } else {
        // A zero total width fails at the very first division, so W is
        // checked there and divides plainly afterwards.
        double V = A::Store(0.0 + f.ForceX[0]);
        f.ColumnShear[0][0] = A::Store(A::Div((0.5 * L[0]) * V, W));
        for (std::size_t s = 0; s < ny; ++s) {
            if (s > 0) {
                V = A::Store(V + f.ForceX[s]);
                f.ColumnShear[0][s] = A::Store(((0.5 * L[0]) * V) / W);
            }
            for (std::size_t c = 1; c + 1 < nx; ++c)
                f.ColumnShear[c][s] = A::Store((((L[c - 1] + L[c]) * 0.5) * V) / W);
            f.ColumnShear[nx - 1][s] = A::Store(((0.5 * L[nx - 2]) * V) / W);
        }
    }

    // On pins the ground storey inflects at the base: its head carries V h.
    for (std::size_t s = 0; s < ny; ++s) {
        const bool hinged = options.bases == Bases::Pinned && s + 1 == ny;
        for (std::size_t c = 0; c < nx; ++c)
            f.ColumnMoment[c][s] = hinged ? A::Store(f.ColumnShear[c][s] * h[s])
                                          : A::Store((0.5 * f.ColumnShear[c][s]) * h[s]);
    }

    // Joint equilibrium from the left: the columns below and above the joint,
    // less the beam on its left.
    for (std::size_t s = 0; s < ny; ++s)
        for (std::size_t b = 0; b + 1 < nx; ++b) {
            double M = f.ColumnMoment[b][s];
            if (s >= 1)
                M = A::Store(M + f.ColumnMoment[b][s - 1]);
            if (b >= 1)
                M = A::Store(M - f.BeamMoment[b - 1][s]);
            f.BeamMoment[b][s] = M;
        }

    // A zero span fails at the roof level, so later levels divide plainly.
    for (std::size_t b = 0; b + 1 < nx; ++b)
        f.BeamShear[b][0] = A::Store(A::Div(2.0 * f.BeamMoment[b][0], L[b]));
    for (std::size_t s = 1; s < ny; ++s)
        for (std::size_t b = 0; b + 1 < nx; ++b)
            f.BeamShear[b][s] = A::Store((2.0 * f.BeamMoment[b][s]) / L[b]);
}

}  // namespace kivrel::detail
