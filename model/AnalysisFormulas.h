#pragma once

#include <cstddef>
#include <stdexcept>

#include "model/FrameModel.h"

namespace kivrel::detail {

// The analysis, written once over an arithmetic policy (Add, Sub, Mul, Div) so
// that the checked program and the unchecked benchmark baseline run the same
// formulas in the same order and grouping.
template <class A>
void Analyse(FrameModel& f) {
    if (f.CountX < 2 || f.CountX > MaxCount || f.CountY < 1 || f.CountY > MaxCount)
        throw std::out_of_range("frame counts out of range");
    const auto nx = static_cast<std::size_t>(f.CountX);
    const auto ny = static_cast<std::size_t>(f.CountY);
    const Row& L = f.SpaceX;
    const Row& h = f.SpaceY;

    double W = 0.0;
    for (std::size_t b = 0; b + 1 < nx; ++b)
        W = A::Add(W, L[b]);

    double V = 0.0;
    for (std::size_t s = 0; s < ny; ++s) {
        V = A::Add(V, f.ForceX[s]);
        f.ColumnShear[0][s] = A::Div(A::Mul(A::Mul(0.5, L[0]), V), W);
        for (std::size_t c = 1; c + 1 < nx; ++c)
            f.ColumnShear[c][s] = A::Div(A::Mul(A::Mul(A::Add(L[c - 1], L[c]), 0.5), V), W);
        f.ColumnShear[nx - 1][s] = A::Div(A::Mul(A::Mul(0.5, L[nx - 2]), V), W);
    }

    for (std::size_t s = 0; s < ny; ++s)
        for (std::size_t c = 0; c < nx; ++c)
            f.ColumnMoment[c][s] = A::Mul(A::Mul(0.5, f.ColumnShear[c][s]), h[s]);

    // Joint equilibrium from the left: the columns below and above the joint,
    // less the beam on its left.
    for (std::size_t s = 0; s < ny; ++s)
        for (std::size_t b = 0; b + 1 < nx; ++b) {
            double M = f.ColumnMoment[b][s];
            if (s >= 1)
                M = A::Add(M, f.ColumnMoment[b][s - 1]);
            if (b >= 1)
                M = A::Sub(M, f.BeamMoment[b - 1][s]);
            f.BeamMoment[b][s] = M;
        }

    for (std::size_t s = 0; s < ny; ++s)
        for (std::size_t b = 0; b + 1 < nx; ++b)
            f.BeamShear[b][s] = A::Div(A::Mul(2.0, f.BeamMoment[b][s]), L[b]);
}

}  // namespace kivrel::detail
