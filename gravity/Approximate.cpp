#include <cfloat>
#include <cmath>
#include <cstddef>

#include "gravity/LoadCases.h"
#include "methods/Methods.h"
#include "methods/Statics.h"
#include "model/Sections.h"
#include "runtime/Errors.h"

namespace kivrel {
namespace {

// The span of the beam's middle between its points of contraflexure, and
// the moments the rule gives.
constexpr double kMidSpanMoment = 0.08;  // w (0.8 L)² / 8
constexpr double kEndMoment = -0.045;    // hogging: w L²/2 · 0.1 · 0.9
constexpr double kSmallestMoment = DBL_MIN * 0x1p53;

[[noreturn]] void Refuse(const std::string& cause) {
    throw MethodError("approximate method for vertical loads: " + cause);
}

}  // namespace

CaseTable ApproximateVertical(const FrameStructure& input, const Row& load) {
    const FrameModel& frame = input.frame;
    (void)detail::EmptyTable(frame);
    CaseTable table;
    table.CountX = frame.CountX;
    table.CountY = frame.CountY;
    const auto nx = static_cast<std::size_t>(frame.CountX);
    const auto ny = static_cast<std::size_t>(frame.CountY);
    for (std::size_t b = 0; b + 1 < nx; ++b)
        if (!(frame.SpaceX[b] > 0))
            Refuse("bay " + std::to_string(b + 1) + " has a width of " +
                   detail::MessageNumber(frame.SpaceX[b]) +
                   "; every span must be longer than zero");
    for (std::size_t s = 0; s < ny; ++s)
        if (!(frame.SpaceY[s] > 0))
            Refuse("storey " + std::to_string(s + 1) + " has a height of " +
                   detail::MessageNumber(frame.SpaceY[s]) +
                   "; every storey must be higher than zero");

    for (std::size_t s = 0; s < ny; ++s)
        for (std::size_t b = 0; b + 1 < nx; ++b) {
            const double L = frame.SpaceX[b];
            const double w = load[s];
            LoadedForces& beam = table.Beams[b][s];
            beam.MStart = kEndMoment * w * L * L;
            beam.MEnd = beam.MStart;
            beam.MMid = kMidSpanMoment * w * L * L;
            beam.VStart = w * L / 2;
            beam.VEnd = 0.0 - beam.VStart;
            // Below the normal doubles a moment keeps too few digits to balance its joints.
            if (w != 0 && std::fabs(beam.MStart) < kSmallestMoment)
                Refuse("the moments of the beam of bay " + std::to_string(b + 1) + ", level " +
                       std::to_string(s + 1) + " (w L\u00B2 = " + detail::MessageNumber(w * L * L) +
                       ") are too small for a double to hold their digits");
        }
    // The ratios I/h of the joint's own columns decide the shares, so
    // relative and absolute sections give the same.
    const SectionsInUse sections = SectionsOf(input);
    for (std::size_t s = 0; s < ny; ++s)
        for (std::size_t c = 0; c < nx; ++c) {
            const double fromLeft = c > 0 ? table.Beams[c - 1][s].MEnd : 0.0;
            const double fromRight = c + 1 < nx ? table.Beams[c][s].MStart : 0.0;
            const double unbalanced = fromLeft - fromRight;
            const double below = sections.ColumnInertia[c][s] / frame.SpaceY[s];
            const double above =
                s > 0 ? sections.ColumnInertia[c][s - 1] / frame.SpaceY[s - 1] : 0.0;
            // The shares first where the product alone would overflow.
            auto share = [&](double stiffness) {
                const double m = unbalanced * stiffness / (above + below);
                return std::isfinite(m) ? m : unbalanced * (stiffness / (above + below));
            };
            table.Columns[c][s].MStart = share(below);
            if (s > 0)
                table.Columns[c][s - 1].MEnd = 0.0 - share(above);
        }
    // A fixed base takes half the head's moment carried over; a pin none.
    const bool pinned = input.properties.bases == Bases::Pinned;
    for (std::size_t c = 0; c < nx; ++c) {
        LoadedForces& base = table.Columns[c][ny - 1];
        base.MEnd = pinned ? 0.0 : 0.0 - base.MStart / 2;
    }
    for (std::size_t s = 0; s < ny; ++s)
        for (std::size_t c = 0; c < nx; ++c)
            detail::CompleteColumn(table.Columns[c][s], frame.SpaceY[s]);
    detail::FinishCase(table, Row{}, "approximate method for vertical loads");
    return table;
}

}  // namespace kivrel
