#pragma once

#include <cstddef>
#include <string>

#include "methods/MemberTable.h"
#include "model/FrameModel.h"

namespace kivrel {

// The shear at a member's start and at its end: one shear for a member
// without a load along it. A table of loaded members gives its own
// overloads, found where the templates below are used.
inline double StartShear(const MemberForces& m) {
    return m.V;
}
inline double EndShear(const MemberForces& m) {
    return m.V;
}

}  // namespace kivrel

// What every method shares once its moments and shears are known: the axial
// forces and the reactions that the equilibrium of the joints leaves no
// choice about, and the last look at the table before it is handed out.
// The first three serve any table with Columns, Beams and Reactions, the
// lateral member table and the load cases' alike.
namespace kivrel::detail {

// Column axial forces from the vertical balance of each joint, top down: the
// column below a joint carries that above, less the start shear of the beam
// on its right, plus the end shear of the beam on its left.
template <class Table>
void ColumnAxialForces(Table& table) {
    const auto nx = static_cast<std::size_t>(table.CountX);
    const auto ny = static_cast<std::size_t>(table.CountY);
    for (std::size_t s = 0; s < ny; ++s)
        for (std::size_t c = 0; c < nx; ++c) {
            double n = s > 0 ? table.Columns[c][s - 1].N : 0.0;
            if (c + 1 < nx)
                n -= StartShear(table.Beams[c][s]);
            if (c > 0)
                n += EndShear(table.Beams[c - 1][s]);
            table.Columns[c][s].N = n;
        }
}

// Beam axial forces from the horizontal balance of each joint, walking every
// level from the left: the level's force enters at column line 1, the shear
// of the column above pushes the joint one way and that of the column below
// the other.
template <class Table>
void BeamAxialForces(const Row& levelForces, Table& table) {
    const auto nx = static_cast<std::size_t>(table.CountX);
    const auto ny = static_cast<std::size_t>(table.CountY);
    for (std::size_t s = 0; s < ny; ++s) {
        double n = 0.0;
        for (std::size_t b = 0; b + 1 < nx; ++b) {
            const double above = s > 0 ? StartShear(table.Columns[b][s - 1]) : 0.0;
            double push = above - StartShear(table.Columns[b][s]);
            if (b == 0)
                push += levelForces[s];
            n -= push;
            table.Beams[b][s].N = n;
        }
    }
}

// The fixed bases' reactions from the columns of the lowest storey.
template <class Table>
void SupportReactions(Table& table) {
    const auto last = static_cast<std::size_t>(table.CountY - 1);
    for (std::size_t c = 0; c < static_cast<std::size_t>(table.CountX); ++c) {
        const auto& column = table.Columns[c][last];
        table.Reactions[c] = {0.0 - EndShear(column), 0.0 - column.N, column.MEnd};
    }
}

// From finite inputs a non-finite entry can only come from an overflow on the
// way: throws FloatError "Floating point overflow" then. Negative zeros become
// zeros, so that no "-0" is ever written.
void Finish(MemberTable& table);

// The first entry of `table` that is not finite, named ("the axial force of
// the column of column line 2, storey 1"), or "" when there is none.
std::string NonFiniteEntry(const MemberTable& table);

// Finish, a non-finite entry refused as "WHO: NAMED ENTRY is beyond the
// range of a double" (MethodError).
void FinishNamed(const std::string& who, MemberTable& table);

// A number in a refusal's message, with "." whatever the regional settings;
// "NaN" or "INF" for what a frame file never gives but a caller might.
std::string MessageNumber(double value);

// The table's counts and zero entries, for the frame's counts once checked.
MemberTable EmptyTable(const FrameModel& frame);

}  // namespace kivrel::detail
