/*
 * Turns member end moments into complete case tables and adds such tables together. CompleteBeam
 * and CompleteColumn need the end moments in place and derive the shears and the mid-span moment
 * from them; FinishCase then runs the shared statics for axial forces and reactions, and checks
 * and tidies the numbers last. FromLateral and AddScaled handle whole tables and leave the check
 * for overflow to their callers.
 */
#include "gravity/CaseTable.h"

#include <cmath>
#include <cstddef>

#include "methods/Methods.h"
#include "methods/Statics.h"
#include "runtime/Errors.h"

namespace kivrel {
namespace {

std::size_t Index(int k) {
    return static_cast<std::size_t>(k);
}

// Beams[c] is the bay to the right of column line c, so the last line has a column but no beam:
// with CountX = 3 the columns 0 to 2 and the beams 0 and 1 are visited.
template <class F>
void EachMember(CaseTable& table, F f) {
    for (std::size_t c = 0; c < Index(table.CountX); ++c)
        for (std::size_t s = 0; s < Index(table.CountY); ++s) {
            f(table.Columns[c][s]);
            if (c + 1 < Index(table.CountX))
                f(table.Beams[c][s]);
        }
}

// With no load along the member the moment runs in a straight line and the shear is constant, so
// end moments of -30 and 10 give -10 at the middle.
LoadedForces Unloaded(const MemberForces& m) {
    return {.MStart = m.MStart,
            .MMid = (m.MStart + m.MEnd) / 2,
            .MEnd = m.MEnd,
            .VStart = m.V,
            .VEnd = m.V,
            .N = m.N};
}

}  // namespace

CaseTable FromLateral(const MemberTable& table) {
    CaseTable out;
    out.CountX = table.CountX;
    out.CountY = table.CountY;
    for (std::size_t c = 0; c < Index(table.CountX); ++c)
        for (std::size_t s = 0; s < Index(table.CountY); ++s) {
            out.Columns[c][s] = Unloaded(table.Columns[c][s]);
            out.Beams[c][s] = Unloaded(table.Beams[c][s]);
        }
    out.Reactions = table.Reactions;
    return out;
}

// The counts of `into` are neither set nor compared here; the caller sets them, and the loops
// follow those of `table`. Mid-span moments may be added like the rest because each is linear in
// the loads.
void AddScaled(CaseTable& into, const CaseTable& table, double factor) {
    auto add = [factor](LoadedForces& a, const LoadedForces& b) {
        a.MStart += factor * b.MStart;
        a.MMid += factor * b.MMid;
        a.MEnd += factor * b.MEnd;
        a.VStart += factor * b.VStart;
        a.VEnd += factor * b.VEnd;
        a.N += factor * b.N;
    };
    for (std::size_t c = 0; c < Index(table.CountX); ++c)
        for (std::size_t s = 0; s < Index(table.CountY); ++s) {
            add(into.Columns[c][s], table.Columns[c][s]);
            add(into.Beams[c][s], table.Beams[c][s]);
        }
    for (std::size_t c = 0; c < MaxCount; ++c) {
        into.Reactions[c].H += factor * table.Reactions[c].H;
        into.Reactions[c].V += factor * table.Reactions[c].V;
        into.Reactions[c].M += factor * table.Reactions[c].M;
    }
}

namespace detail {

// The span must not be zero. With span 6, load 10 and both end moments -30, VStart is 0 + 30 = 30,
// VEnd is 30 - 60 = -30 and MMid is -30 + 30·3 - 10·9/2 = 15.
void CompleteBeam(LoadedForces& beam, double span, double load) {
    beam.VStart = (beam.MEnd - beam.MStart) / span + load * span / 2;
    beam.VEnd = beam.VStart - load * span;
    const double half = span / 2;
    beam.MMid = beam.MStart + beam.VStart * half - load * half * half / 2;
}

void CompleteColumn(LoadedForces& column, double height) {
    column.MMid = (column.MStart + column.MEnd) / 2;
    column.VStart = (column.MEnd - column.MStart) / height;
    column.VEnd = column.VStart;
}

// Searches level by level from index 0, and within a member takes moments before shears before the
// axial force; reactions come last. Indices are printed from 1, so Beams[0][2] reads as bay 1,
// level 3.
std::string NonFiniteEntry(const CaseTable& table) {
    auto place = [](const char* what, std::size_t k, const char* along, std::size_t s) {
        return std::string(what) + std::to_string(k + 1) + ", " + along + std::to_string(s + 1);
    };
    auto first = [](const LoadedForces& m) -> const char* {
        if (!std::isfinite(m.MStart) || !std::isfinite(m.MMid) || !std::isfinite(m.MEnd))
            return "a moment of ";
        if (!std::isfinite(m.VStart) || !std::isfinite(m.VEnd))
            return "the shear of ";
        if (!std::isfinite(m.N))
            return "the axial force of ";
        return nullptr;
    };
    // A level's beams load the columns below them, so they are named first.
    for (std::size_t s = 0; s < Index(table.CountY); ++s) {
        for (std::size_t b = 0; b + 1 < Index(table.CountX); ++b)
            if (const char* what = first(table.Beams[b][s]))
                return what + place("the beam of bay ", b, "level ", s);
        for (std::size_t c = 0; c < Index(table.CountX); ++c)
            if (const char* what = first(table.Columns[c][s]))
                return what + place("the column of column line ", c, "storey ", s);
    }
    for (std::size_t c = 0; c < Index(table.CountX); ++c) {
        const SupportReaction& r = table.Reactions[c];
        if (!std::isfinite(r.H) || !std::isfinite(r.V) || !std::isfinite(r.M))
            return "the reaction of the base of column line " + std::to_string(c + 1);
    }
    return "";
}

// The shears must be complete on entry, since the joint balances work from them. The check for
// finite values comes after all the statics, so an overflow in any of those steps is caught too.
void FinishCase(CaseTable& table, const Row& lateral, const std::string& who) {
    ColumnAxialForces(table);
    BeamAxialForces(lateral, table);
    SupportReactions(table);
    if (const std::string entry = NonFiniteEntry(table); !entry.empty())
        throw MethodError(who + ": " + entry + " is beyond the range of a double");
    // Adding +0.0 turns -0.0 into +0.0 and leaves every other value as it was, so no entry prints
    // as minus zero.
    auto finish = [](double& value) { value += 0.0; };
    EachMember(table, [&](LoadedForces& m) {
        for (double* v : {&m.MStart, &m.MMid, &m.MEnd, &m.VStart, &m.VEnd, &m.N})
            finish(*v);
    });
    for (SupportReaction& r : table.Reactions)
        for (double* v : {&r.H, &r.V, &r.M})
            finish(*v);
}

}  // namespace detail
}  // namespace kivrel
