#pragma once

#include <memory>

#include "methods/Methods.h"
#include "model/FrameStructure.h"

namespace kivrel::detail {

// The frame's stiffness matrix, checked, scaled and factored once, so that
// any number of load cases are solved with one factor.
class StiffnessSystem {
public:
    // Refuses a frame the analysis cannot solve to enough digits
    // (MethodError naming the member or the cause).
    explicit StiffnessSystem(const FrameStructure& input);
    ~StiffnessSystem();
    StiffnessSystem(const StiffnessSystem&) = delete;
    StiffnessSystem& operator=(const StiffnessSystem&) = delete;

    // Whether each joint has a vertical displacement (columns with their
    // axial stiffness) or none (columns axially rigid).
    bool Axial() const;

    // The displacements under `loads` and the members' end moments and
    // shears V = (MEnd - MStart) / length that they alone cause; axial
    // forces and reactions are left zero for the caller's statics.
    StiffnessSolution Solve(const JointLoads& loads) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace kivrel::detail
