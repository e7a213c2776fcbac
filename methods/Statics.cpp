/*
 * Opens and closes the work on a member table: EmptyTable sets it up before a method fills it, and
 * Finish checks and tidies the values afterwards. MessageNumber serves the error texts.
 */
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

void Finish(MemberTable& table) {
    auto finish = [](double& value) {
        if (!std::isfinite(value))
            ThrowOverflow();
        // In IEEE arithmetic -0.0 + 0.0 gives +0.0, and other values stay unchanged.
        value += 0.0;
    };
    for (std::size_t c = 0; c < Index(table.CountX); ++c)
        for (std::size_t s = 0; s < Index(table.CountY); ++s) {
            MemberForces& column = table.Columns[c][s];
            for (double* v : {&column.MStart, &column.MEnd, &column.V, &column.N})
                finish(*v);
            // There is one beam fewer than column lines, so the last line has none on its right.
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
    // NaN and infinities are dealt with first, so FloatToStr receives finite values only.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    return FloatToStr(value, '.');
}

MemberTable EmptyTable(const FrameModel& frame) {
    // The checks come before the counts serve as unsigned loop limits over fixed-size arrays.
    CheckColumnLines(frame.CountX);
    CheckStoreys(frame.CountY);
    MemberTable table;
    table.CountX = frame.CountX;
    table.CountY = frame.CountY;
    return table;
}

}  // namespace kivrel::detail
