#include <cstddef>

#include "methods/Balance.h"
#include "methods/Methods.h"
#include "methods/Statics.h"

namespace kivrel {

MemberTable PortalMembers(const FrameModel& analysed, Bases bases) {
    MemberTable table = detail::EmptyTable(analysed);
    const auto nx = static_cast<std::size_t>(analysed.CountX);
    const auto ny = static_cast<std::size_t>(analysed.CountY);
    // The analysis's own shears: with contraflexure at mid-length they are
    // the end moments' difference over the length, and a storey of zero
    // height, which the analysis accepts, leaves them defined.
    for (std::size_t s = 0; s < ny; ++s) {
        // On pins the ground storey's moment is its head's; its foot has none.
        const bool hinged = bases == Bases::Pinned && s + 1 == ny;
        for (std::size_t c = 0; c < nx; ++c) {
            const double m = analysed.ColumnMoment[c][s];
            table.Columns[c][s] = {0.0 - m, hinged ? 0.0 : m, analysed.ColumnShear[c][s], 0.0};
        }
        for (std::size_t b = 0; b + 1 < nx; ++b) {
            const double m = analysed.BeamMoment[b][s];
            table.Beams[b][s] = {m, 0.0 - m, 0.0 - analysed.BeamShear[b][s], 0.0};
        }
    }
    detail::ColumnAxialForces(table);
    detail::BeamAxialForces(analysed.ForceX, table);
    detail::SupportReactions(table);
    detail::Finish(table);
    // Shares by tributary width balance the storeys, but a beam shear that
    // underflows can leave the base without its digits.
    detail::RefuseUnbalanced("portal method", analysed, "", table);
    return table;
}

}  // namespace kivrel
