#pragma once

#include <Eigen/SparseCore>
#include <cstddef>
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

    // The assembled system itself, for analyses that add to it (the
    // geometric stiffness of second order): the lower triangle of K over
    // every freedom, in the frame's units, and where each joint's freedoms
    // sit in it. A freedom the joint does not have is -1. Levels run from
    // the roof; level CountY is the base.
    const Eigen::SparseMatrix<double>& Assembled() const;
    int Freedoms() const;
    int SwayFreedom(std::size_t level) const;
    int RotationFreedom(std::size_t level, std::size_t line) const;
    int VerticalFreedom(std::size_t level, std::size_t line) const;
    // `loads` as the right-hand side over those freedoms.
    Eigen::VectorXd LoadVector(const JointLoads& loads) const;
    // The displacements `u` over the freedoms and the members' end moments
    // and shears that k·u of each member gives, as Solve returns them.
    StiffnessSolution Members(const Eigen::VectorXd& u) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace kivrel::detail
