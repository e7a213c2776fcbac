#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gravity/CaseTable.h"
#include "gravity/GravityInput.h"
#include "methods/MemberTable.h"
#include "methods/Methods.h"
#include "model/FrameStructure.h"

namespace kivrel {

// The approximate method for vertical loads: every beam has its points of
// contraflexure at a tenth of its span from each end; the beams' unbalanced
// end moments go to the columns of the joint by their I/h; a fixed base
// takes half the moment at its column's head; no carry-over between
// storeys. `load` is the uniform load of each level, downward positive.
// Throws MethodError for a zero span or height, FloatError on an overflow.
CaseTable ApproximateVertical(const FrameStructure& input, const Row& load);

// The three cases of a frame by one method: W the lateral forces (the
// portal or cantilever method, or the stiffness analysis), D and L the
// dead and live loads (the approximate method beside a hand method, the
// stiffness analysis with span loads beside the stiffness analysis, one
// factor for all three).
struct LoadCases {
    CaseTable W;
    CaseTable D;
    CaseTable L;
};
LoadCases RunLoadCases(Method method, const FrameStructure& input, const GravityInput& gravity);

// A combination's table: the factored sum of the cases.
CaseTable CombinationTable(const LoadCases& cases, const Combination& combination);

// The table of the case or combination `name` (W, D, L or a combination of
// the frame's list); throws MethodError naming the choices for any other.
CaseTable CaseByName(const LoadCases& cases, const GravityInput& gravity, const std::string& name);

// The factors of D, L and W that make the case or combination `name`: W, D
// and L as themselves, a combination its own; none for another name.
std::optional<Combination> FactorsOf(const GravityInput& gravity, const std::string& name);

// The names `CaseByName` takes, in order: W, D, L, then the combinations.
std::vector<std::string> CaseNames(const GravityInput& gravity);

namespace detail {

// Uniform loads on the beams, one a level, as joint loads: minus the beams'
// fixed-end forces.
JointLoads SpanLoads(const FrameModel& frame, const Row& load);

// A case's table from the end moments that the stiffness analysis gives
// under SpanLoads(frame, load) and the level forces `lateral`: the
// fixed-end moments added back, then shears, axial forces and reactions.
CaseTable StiffnessCase(const FrameModel& frame, const MemberTable& members, const Row& load,
                        const Row& lateral);

}  // namespace detail

}  // namespace kivrel
