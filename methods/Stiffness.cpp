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
    detail::ColumnAxialForces(table);
    detail::BeamAxialForces(input.frame.ForceX, table);
    detail::SupportReactions(table);
    try {
        detail::Finish(table);
    } catch (const FloatError&) {
        throw MethodError("stiffness analysis: the member forces are beyond the range of a double");
    }
    return solution;
}

}  // namespace kivrel
