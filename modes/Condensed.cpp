/*
 * Reduces a frame to its level sways. The constructor solves one StiffnessSystem for a unit force
 * at each level in turn and stores the sways as a flexibility matrix; Sways then only multiplies
 * by it, while Solve goes back to the system for member forces too.
 */
#include "modes/Condensed.h"

#include <cstddef>

#include "methods/Statics.h"
#include "methods/StiffnessSystem.h"

namespace kivrel::detail {

CondensedFrame::CondensedFrame(const FrameInput& input)
    : system_(std::make_unique<StiffnessSystem>(input)), levels_(input.frame.CountY) {
    const auto n = static_cast<std::size_t>(levels_);
    flexibility_.assign(n * n, 0.0);
    JointLoads unit;
    for (std::size_t at = 0; at < n; ++at) {
        unit.Horizontal.fill(0.0);
        unit.Horizontal[at] = 1.0;
        const StiffnessSolution solution = system_->Solve(unit);
        // Each solution fills one column: the sways of all levels under the force at this one.
        for (std::size_t level = 0; level < n; ++level)
            flexibility_[level * n + at] = solution.Sway[level];
    }
    // Maxwell's reciprocity holds exactly; rounding alone breaks it.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            const double mean = 0.5 * (flexibility_[i * n + j] + flexibility_[j * n + i]);
            flexibility_[i * n + j] = mean;
            flexibility_[j * n + i] = mean;
        }
}

// Defined here because std::unique_ptr needs the complete StiffnessSystem to delete it, and the
// header only declares it.
CondensedFrame::~CondensedFrame() = default;

std::vector<double> CondensedFrame::Sways(const std::vector<double>& forces) const {
    std::vector<double> sways(static_cast<std::size_t>(levels_), 0.0);
    for (int i = 0; i < levels_; ++i)
        for (int j = 0; j < levels_; ++j)
            sways[static_cast<std::size_t>(i)] +=
                Flexibility(i, j) * forces[static_cast<std::size_t>(j)];
    return sways;
}

StiffnessSolution CondensedFrame::Solve(const std::vector<double>& forces) const {
    JointLoads loads;
    // Expects at most one force a level, from the roof down.
    for (std::size_t s = 0; s < forces.size(); ++s)
        loads.Horizontal[s] = forces[s];
    StiffnessSolution solution = system_->Solve(loads);
    MemberTable& table = solution.members;
    ColumnAxialForces(table);
    BeamAxialForces(loads.Horizontal, table);
    SupportReactions(table);
    try {
        Finish(table);
    } catch (const FloatError&) {
        // Callers thus see the same exception type as for other failures of the analysis.
        throw MethodError("stiffness analysis: the member forces are beyond the range of a double");
    }
    return solution;
}

}  // namespace kivrel::detail
