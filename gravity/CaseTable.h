#pragma once

#include <array>
#include <string>

#include "methods/MemberTable.h"
#include "model/FrameModel.h"

namespace kivrel {

// The forces of a member that may carry a uniform load w along it, in the
// member table's sign convention: walking from start to end,
// M(x) = MStart + VStart x - w x²/2, so VEnd = VStart - w L and MMid is
// M(L/2). Without a load along it MMid = (MStart + MEnd)/2, VStart = VEnd.
struct LoadedForces {
    double MStart = 0;
    double MMid = 0;
    double MEnd = 0;
    double VStart = 0;
    double VEnd = 0;
    double N = 0;
    friend bool operator==(const LoadedForces&, const LoadedForces&) = default;
};

using LoadedRow = std::array<LoadedForces, MaxCount>;

// The shears at the ends of a loaded member, for the equilibrium that every
// method shares (methods/Statics.h).
inline double StartShear(const LoadedForces& m) {
    return m.VStart;
}
inline double EndShear(const LoadedForces& m) {
    return m.VEnd;
}

// The member table of a load case or a combination, indexed as MemberTable.
struct CaseTable {
    int CountX = 0;
    int CountY = 0;
    std::array<LoadedRow, MaxCount> Columns{};
    std::array<LoadedRow, MaxCount> Beams{};
    std::array<SupportReaction, MaxCount> Reactions{};
};

// A lateral member table as a case table: no member carries a load along it.
CaseTable FromLateral(const MemberTable& table);

// `into` += factor · `table`, entry by entry (the analysis is linear).
void AddScaled(CaseTable& into, const CaseTable& table, double factor);

namespace detail {

// A beam of span L under w with end moments given: its shears and its
// mid-span moment.
void CompleteBeam(LoadedForces& beam, double span, double load);
// A column from its end moments.
void CompleteColumn(LoadedForces& column, double height);
// Column axial forces from the vertical balance of every joint, roof down
// (the column below carries that above, less the start shear of the beam on
// the right, plus the end shear of the beam on the left); beam axial forces
// from the horizontal balance walking each level from the left, the level
// force `lateral` entering at column line 1; the reactions; and the finite,
// zero-signed numbers of a finished table (FloatError otherwise).
// A non-finite entry, from an overflow on the way, is refused as MethodError
// "WHO: the ... of the column of column line C, storey S is beyond the range
// of a double".
void FinishCase(CaseTable& table, const Row& lateral, const std::string& who);

// The first entry of `table` that is not finite, named, or "" when none is.
std::string NonFiniteEntry(const CaseTable& table);

}  // namespace detail
}  // namespace kivrel
