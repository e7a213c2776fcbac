/*
 * Starts member tables and gives them their last look once a method has filled them. EmptyTable
 * sets the counts that the later loops rely on. Finish stops at a non-finite entry with a plain
 * overflow error, while FinishNamed first has NonFiniteEntry find the place, so that its error can
 * name it, and then runs Finish for the zeros.
 */
#include "methods/Statics.h"

#include <cmath>
#include <cstddef>

#include "methods/Methods.h"
#include "runtime/Conversions.h"
#include "runtime/Errors.h"

namespace kivrel::detail {
namespace {

std::size_t Index(int k) {
    return static_cast<std::size_t>(k);
}

}  // namespace

void Finish(MemberTable& table) {
    auto finish = [](double& value) {
        if (!std::isfinite(value))
            ThrowOverflow();
        // Adding +0.0 turns -0.0 into +0.0 and leaves every other finite value as it was, so the
        // line is not a no-op.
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
    // Goes over the whole array, beyond CountX too; the unused entries are zero and pass
    // unchanged.
    for (SupportReaction& r : table.Reactions)
        for (double* v : {&r.H, &r.V, &r.M})
            finish(*v);
}

std::string NonFiniteEntry(const MemberTable& table) {
    auto place = [](const char* what, std::size_t k, const char* along, std::size_t s) {
        return std::string(what) + std::to_string(k + 1) + ", " + along + std::to_string(s + 1);
    };
    // Moments are tested before the shear and the shear before the axial force, so a member with
    // several bad entries is reported by the first of these.
    auto first = [](const MemberForces& m) -> const char* {
        if (!std::isfinite(m.MStart) || !std::isfinite(m.MEnd))
            return "an end moment of ";
        if (!std::isfinite(m.V))
            return "the shear of ";
        if (!std::isfinite(m.N))
            return "the axial force of ";
        return nullptr;
    };
    for (std::size_t s = 0; s < Index(table.CountY); ++s)
        for (std::size_t c = 0; c < Index(table.CountX); ++c) {
            if (const char* what = first(table.Columns[c][s]))
                return what + place("the column of column line ", c, "storey ", s);
            if (c + 1 < Index(table.CountX))
                if (const char* what = first(table.Beams[c][s]))
                    return what + place("the beam of bay ", c, "level ", s);
        }
    for (std::size_t c = 0; c < Index(table.CountX); ++c) {
        const SupportReaction& r = table.Reactions[c];
        if (!std::isfinite(r.H) || !std::isfinite(r.V) || !std::isfinite(r.M))
            return "the reaction of the base of column line " + std::to_string(c + 1);
    }
    return "";
}

void FinishNamed(const std::string& who, MemberTable& table) {
    const std::string entry = NonFiniteEntry(table);
    if (!entry.empty())
        throw MethodError(who + ": " + entry + " is beyond the range of a double");
    Finish(table);
}

std::string MessageNumber(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    return FloatToStr(value, '.');
}

MemberTable EmptyTable(const FrameModel& frame) {
    // Both counts are checked before they are stored, because they later bound the indices into
    // arrays of fixed size.
    CheckColumnLines(frame.CountX);
    CheckStoreys(frame.CountY);
    MemberTable table;
    table.CountX = frame.CountX;
    table.CountY = frame.CountY;
    return table;
}

}  // namespace kivrel::detail
