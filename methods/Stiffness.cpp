/*
 * Solves a frame for its level forces alone, then completes and checks the member table of the
 * solution.
 */
#include "methods/Balance.h"
#include "methods/Methods.h"
#include "methods/Statics.h"
#include "methods/StiffnessSystem.h"

namespace kivrel {

StiffnessSolution StiffnessAnalysis(const FrameStructure& input) {
    const detail::StiffnessSystem system(input);
    JointLoads loads;
    loads.Horizontal = input.frame.ForceX;
    StiffnessSolution solution = system.Solve(loads);
    MemberTable& table = solution.members;
    // The column axial forces must precede the reactions, which read N of the lowest storey; the
    // balance check comes last, on the finished table.
    detail::ColumnAxialForces(table);
    detail::BeamAxialForces(input.frame.ForceX, table);
    detail::SupportReactions(table);
    detail::FinishNamed("stiffness analysis", table);
    detail::RefuseUnbalanced("stiffness analysis", input.frame, units::Word(input.units.length),
                             table);
    return solution;
}

}  // namespace kivrel
