/*
 * Computes the cases W, D and L of a frame, either by a hand method with ApproximateVertical
 * beside it or by the stiffness analysis. The stiffness branch solves one system three times:
 * SpanLoads turns the beam loads into joint loads before a solve, and StiffnessCase adds the
 * fixed-end moments back afterwards. In both branches D and L go through RefuseUnbalancedCase
 * before they are returned.
 */
#include <cstddef>

#include "gravity/LoadCases.h"
#include "gravity/VerticalCheck.h"
#include "methods/Balance.h"
#include "methods/Methods.h"
#include "methods/Statics.h"
#include "methods/StiffnessSystem.h"
#include "model/Sections.h"
#include "runtime/Errors.h"

namespace kivrel {
namespace detail {

// `load` must be the same row that SpanLoads was given for this solution, since the moments taken
// out there are put back here. The shears and mid-span moments copied by FromLateral are replaced,
// and every one of them must be in place before FinishCase works out the axial forces.
CaseTable StiffnessCase(const FrameModel& frame, const MemberTable& members, const Row& load,
                        const Row& lateral) {
    CaseTable table = FromLateral(members);
    const auto nx = static_cast<std::size_t>(frame.CountX);
    const auto ny = static_cast<std::size_t>(frame.CountY);
    for (std::size_t s = 0; s < ny; ++s) {
        for (std::size_t c = 0; c < nx; ++c)
            detail::CompleteColumn(table.Columns[c][s], frame.SpaceY[s]);
        // The fixed-end moments w L²/12, hogging at both ends, added back.
        for (std::size_t b = 0; b + 1 < nx; ++b) {
            // Hogging is negative in this table. A load of 12 on a span of 5 gives 12·25/12 = 25,
            // so a beam whose joints do not turn or move ends with -25 at both ends.
            const double L = frame.SpaceX[b];
            const double fixedEnd = load[s] * L * L / 12;
            LoadedForces& beam = table.Beams[b][s];
            beam.MStart -= fixedEnd;
            beam.MEnd -= fixedEnd;
            detail::CompleteBeam(beam, L, load[s]);
        }
    }
    detail::FinishCase(table, lateral, "stiffness analysis");
    return table;
}

// The span loads as joint loads: minus the beams' fixed-end forces.
JointLoads SpanLoads(const FrameModel& frame, const Row& load) {
    JointLoads loads;
    for (std::size_t s = 0; s < static_cast<std::size_t>(frame.CountY); ++s)
        for (std::size_t b = 0; b + 1 < static_cast<std::size_t>(frame.CountX); ++b) {
            const double L = frame.SpaceX[b];
            const double moment = load[s] * L * L / 12;  // counter-clockwise on the beam's start
            const double shear = load[s] * L / 2;
            // A load of 24 on a span of 5 gives a moment of 50 and a shear of 60. At a joint
            // between two such beams the moments cancel, while the vertical loads add up to -120.
            loads.Moment[b][s] -= moment;
            loads.Moment[b + 1][s] += moment;
            loads.Vertical[b][s] -= shear;
            loads.Vertical[b + 1][s] -= shear;
        }
    return loads;
}

}  // namespace detail

LoadCases RunLoadCases(Method method, const FrameStructure& input, const GravityInput& gravity) {
    LoadCases cases;
    // D and L written as combinations with factor 1 on their own load, the form in which
    // RefuseUnbalancedCase takes the loads that belong to a table.
    const Combination dead{.name = "D", .dead = 1, .live = 0, .wind = 0};
    const Combination live{.name = "L", .dead = 0, .live = 1, .wind = 0};
    if (method != Method::Stiffness) {
        cases.W = FromLateral(RunMethod(method, input));
        cases.D = ApproximateVertical(input, gravity.DeadLoad);
        cases.L = ApproximateVertical(input, gravity.LiveLoad);
        // Columns of one storey with different I/h take different shares of
        // the joints' moments, and the storey's shears no longer add up to
        // zero: that is the method, shown as it is.
        const bool sameShares = ColumnInertiaUniform(MemberSectionsOf(input.properties),
                                                     input.frame.CountX, input.frame.CountY);
        RefuseUnbalancedCase("approximate method for vertical loads", input, gravity, cases.D, dead,
                             sameShares);
        RefuseUnbalancedCase("approximate method for vertical loads", input, gravity, cases.L, live,
                             sameShares);
        return cases;
    }
    // The stiffness does not depend on the loads, so one system serves all three solves.
    const detail::StiffnessSystem system(input);
    const FrameModel& frame = input.frame;
    JointLoads lateral;
    lateral.Horizontal = frame.ForceX;
    MemberTable members = system.Solve(lateral).members;
    // W has no load on its spans, so the zero row makes the fixed-end moments zero and leaves the
    // solved end moments as they are.
    cases.W = detail::StiffnessCase(frame, members, Row{}, frame.ForceX);
    // The lateral case as --method stiffness writes it, held to its balances.
    detail::ColumnAxialForces(members);
    // These calls fill in `members` only for the check that follows; cases.W was built from it
    // beforehand and keeps its own axial forces and reactions.
    detail::BeamAxialForces(frame.ForceX, members);
    detail::SupportReactions(members);
    detail::RefuseUnbalanced("stiffness analysis", frame, units::Word(input.units.length), members);
    // The same load row goes to SpanLoads and to StiffnessCase. The level forces are a zero row,
    // as gravity loads bring no horizontal force into the joints.
    cases.D = detail::StiffnessCase(
        frame, system.Solve(detail::SpanLoads(frame, gravity.DeadLoad)).members, gravity.DeadLoad,
        Row{});
    cases.L = detail::StiffnessCase(
        frame, system.Solve(detail::SpanLoads(frame, gravity.LiveLoad)).members, gravity.LiveLoad,
        Row{});
    RefuseUnbalancedCase("stiffness analysis", input, gravity, cases.D, dead);
    RefuseUnbalancedCase("stiffness analysis", input, gravity, cases.L, live);
    return cases;
}

}  // namespace kivrel
