/*
 * Solves the frame with the columns' axial forces feeding back on its stiffness, and finds the
 * load factor at which it buckles. Both analyses build one StiffnessSystem, take the column
 * compressions from a first-order solve on it, and turn them into K_G over the same freedoms. The
 * critical factor comes from the eigenvalues of K and K_G; the second-order answer comes from one
 * factorization of K - K_G, whose pivots also decide stability. Moments and shears are then
 * corrected from the displacements, and beam axial forces and reactions rebuilt from balance in
 * the deflected shape.
 */
#include "stability/SecondOrder.h"

#include <Eigen/Dense>
#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "gravity/LoadCases.h"
#include "methods/Methods.h"
#include "methods/Statics.h"
#include "methods/StiffnessSystem.h"
#include "runtime/FloatText.h"
#include "stability/BucklingEigen.h"

namespace kivrel {
namespace {

using detail::LowestFactor;
using detail::Scaled;
using detail::Scaling;
using SparseMatrix = Eigen::SparseMatrix<double>;
using Vector = Eigen::VectorXd;

// The combination's uniform load on the beams of each level and its level
// forces.
Row BeamLoad(const FrameInput& input, const Combination& f) {
    Row w{};
    for (std::size_t s = 0; s < static_cast<std::size_t>(input.frame.CountY); ++s)
        w[s] = f.dead * input.gravity.DeadLoad[s] + f.live * input.gravity.LiveLoad[s];
    return w;
}

Row LevelForces(const FrameInput& input, const Combination& f) {
    Row forces{};
    for (std::size_t s = 0; s < static_cast<std::size_t>(input.frame.CountY); ++s)
        forces[s] = f.wind * input.frame.ForceX[s];
    return forces;
}

JointLoads CombinedLoads(const FrameInput& input, const Combination& f) {
    JointLoads loads = detail::SpanLoads(input.frame, BeamLoad(input, f));
    loads.Horizontal = LevelForces(input, f);
    return loads;
}

// The consistent geometric stiffness of a column of height h under a
// compression N, in the same pattern as its bending stiffness: the
// (N/(30h))·[36, 3h, 4h², -h²] of the element in its sway and rotation
// freedoms.
struct GeometricStiffness {
    double shear = 0;  // 6N/(5h), sway against sway
    double sway = 0;   // N/10, rotation against sway
    double near = 0;   // 2Nh/15
    double far = 0;    // -Nh/30
};

// For N = 300 and h = 4 this gives shear 90, sway 30, near 160 and far -40. Tension comes in as a
// negative N and flips the signs, so it stiffens the column. Subtracting from 0.0 keeps an
// unloaded column's far term at 0.0 instead of -0.0.
GeometricStiffness GeometricOf(double compression, double height) {
    return {6.0 * compression / (5.0 * height), compression / 10.0,
            2.0 * compression * height / 15.0, 0.0 - compression * height / 30.0};
}

// The freedoms of a column's ends; -1 where its end has none.
struct ColumnFreedoms {
    // Indices into the system's displacement vector. Code that uses them must test for -1 first,
    // as At and the add helper of GeometricMatrix do.
    int headSway, headTurn, footSway, footTurn;
};

// Storey s lies between level s at its head and level s + 1 at its foot, so the lowest storey asks
// for freedoms at level CountY, the base.
ColumnFreedoms FreedomsOf(const detail::StiffnessSystem& system, std::size_t line,
                          std::size_t storey) {
    return {system.SwayFreedom(storey), system.RotationFreedom(storey, line),
            system.SwayFreedom(storey + 1), system.RotationFreedom(storey + 1, line)};
}

// An end without a freedom is held, so it reads as zero displacement.
double At(const Vector& u, int freedom) {
    return freedom >= 0 ? u[freedom] : 0.0;
}

// K_G over every freedom, its lower triangle: the columns' consistent
// matrices and the leaning columns' N/h on the sways they join. Beams,
// axially rigid, have none.
SparseMatrix GeometricMatrix(const detail::StiffnessSystem& system, const FrameModel& frame,
                             const FirstOrder& first) {
    std::vector<Eigen::Triplet<double>> entries;
    // Each coupling is passed once and lands on or below the diagonal, where one entry stands for
    // both halves of the symmetric matrix. A pair with a missing freedom is dropped.
    auto add = [&](int i, int j, double value) {
        if (i >= 0 && j >= 0)
            entries.emplace_back(std::max(i, j), std::min(i, j), value);
    };
    for (std::size_t s = 0; s < static_cast<std::size_t>(frame.CountY); ++s) {
        const double h = frame.SpaceY[s];
        for (std::size_t c = 0; c < static_cast<std::size_t>(frame.CountX); ++c) {
            const GeometricStiffness g = GeometricOf(first.compression[c][s], h);
            const ColumnFreedoms f = FreedomsOf(system, c, s);
            // The sway terms cancel when head and foot move together: only the drift between them
            // counts. Hence the foot's couplings below carry the opposite sign to the head's.
            add(f.headSway, f.headSway, g.shear);
            add(f.footSway, f.footSway, g.shear);
            add(f.headSway, f.footSway, 0.0 - g.shear);
            add(f.headTurn, f.headTurn, g.near);
            add(f.footTurn, f.footTurn, g.near);
            add(f.headTurn, f.footTurn, g.far);
            add(f.headTurn, f.headSway, g.sway);
            add(f.footTurn, f.headSway, g.sway);
            add(f.headTurn, f.footSway, 0.0 - g.sway);
            add(f.footTurn, f.footSway, 0.0 - g.sway);
        }
        // A leaning column adds no rotation terms, just N/h on the sways. N = 360 and h = 4 put 90
        // on both diagonals and -90 between them.
        const double leaning = first.leaningCompression[s] / h;
        const int head = system.SwayFreedom(s);
        const int foot = system.SwayFreedom(s + 1);
        add(head, head, leaning);
        add(foot, foot, leaning);
        add(head, foot, 0.0 - leaning);
    }
    SparseMatrix G(system.Freedoms(), system.Freedoms());
    // The columns of a storey, and the storeys above and below a level, add entries at the same
    // position; setFromTriplets sums these duplicates.
    G.setFromTriplets(entries.begin(), entries.end());
    return G;
}

}  // namespace

// With two decimals 0.004 would read 0.00, so small positive factors go to scientific form. Zero
// and negative values stay in fixed form.
std::string FactorText(double alpha) {
    if (alpha >= 0.01 || alpha <= 0)
        return FixedChars(alpha, 2);
    return ScientificChars(alpha, 1);
}

namespace {

// Takes the system from the caller, so that K, this solve and the K_G built from its result share
// one numbering of the freedoms.
FirstOrder FirstOrderOn(const detail::StiffnessSystem& system, const FrameInput& input,
                        const GeometricLoads& loads) {
    const FrameModel& frame = input.frame;
    const StiffnessSolution solution = system.Solve(CombinedLoads(input, loads.factors));
    FirstOrder first;
    first.members = detail::StiffnessCase(frame, solution.members, BeamLoad(input, loads.factors),
                                          LevelForces(input, loads.factors));
    first.sway = solution.Sway;
    double leaning = 0;
    for (std::size_t s = 0; s < static_cast<std::size_t>(frame.CountY); ++s) {
        for (std::size_t c = 0; c < static_cast<std::size_t>(frame.CountX); ++c) {
            // Member forces count tension as positive, while the geometric stiffness wants
            // compression positive.
            first.compression[c][s] = 0.0 - first.members.Columns[c][s].N;
            first.compressed = first.compressed || first.compression[c][s] > 0;
        }
        // Runs down from the roof, since a leaning column carries its own level and those above.
        // With a dead factor of 1.2 and leaning loads of 10 and 20, the storeys get 12 and 36.
        leaning += loads.factors.dead * loads.leaning[s];
        first.leaningCompression[s] = leaning;
        first.compressed = first.compressed || leaning > 0;
    }
    return first;
}

}  // namespace

FirstOrder FirstOrderAnalysis(const FrameInput& input, const GeometricLoads& loads) {
    return FirstOrderOn(detail::StiffnessSystem(input), input, loads);
}

std::optional<double> CriticalLoadFactor(const FrameInput& input, const GeometricLoads& loads,
                                         BucklingSolver method) {
    const detail::StiffnessSystem system(input);
    const FirstOrder first = FirstOrderOn(system, input, loads);
    // Without any compression there is no positive factor to look for, so the eigenproblem is
    // skipped.
    if (!first.compressed)
        return std::nullopt;
    return LowestFactor(system.Assembled(), GeometricMatrix(system, input.frame, first), method);
}

SecondOrderResult SecondOrderAnalysis(const FrameInput& input, const GeometricLoads& loads) {
    const detail::StiffnessSystem system(input);
    const FrameModel& frame = input.frame;
    const auto nx = static_cast<std::size_t>(frame.CountX);
    const auto ny = static_cast<std::size_t>(frame.CountY);
    SecondOrderResult result;
    result.first = FirstOrderOn(system, input, loads);
    const FirstOrder& first = result.first;

    // K - K_G is positive definite exactly when the critical load factor is
    // above 1, so its factor is the test of stability.
    const SparseMatrix G = GeometricMatrix(system, frame, first);
    const SparseMatrix A = SparseMatrix(system.Assembled() - G);
    // Taken from K, whose diagonal is positive. The diagonal of K - K_G need not be once the frame
    // is unstable, and would then have no real square root.
    const Vector d = Scaling(system.Assembled());
    Eigen::SimplicialLDLT<SparseMatrix, Eigen::Lower> solver(Scaled(A, d));
    // LDLT can succeed on an indefinite matrix, so success alone does not prove stability: the
    // pivots must be positive too. The symmetric scaling does not change how many of them are
    // negative.
    if (solver.info() != Eigen::Success || !(solver.vectorD().array() > 0).all()) {
        // The eigenproblem is solved only on this failing path, to put the factor in the message.
        // If none is found, the message shows zero.
        const std::optional<double> alpha =
            LowestFactor(system.Assembled(), G, BucklingSolver::BySize);
        throw StabilityError("the frame is unstable under " + loads.factors.name +
                             ": its critical load factor is " + FactorText(alpha ? *alpha : 0.0) +
                             " (below 1)");
    }
    // Solves (d A d) y = d F, then takes u = d y, which undoes the scaling.
    const Vector u = d.cwiseProduct(
        solver.solve(d.cwiseProduct(system.LoadVector(CombinedLoads(input, loads.factors)))));
    // An overflow in the solve shows up as an infinity or a NaN, which must not reach the member
    // forces.
    if (!u.allFinite())
        throw StabilityError("the forces move the frame beyond the range of a double");

    // k u of each member, less k_G u of each column.
    StiffnessSolution solution = system.Members(u);
    // A reference, so the corrections below change solution.members in place.
    MemberTable& table = solution.members;
    for (std::size_t s = 0; s < ny; ++s) {
        const double h = frame.SpaceY[s];
        for (std::size_t c = 0; c < nx; ++c) {
            const GeometricStiffness g = GeometricOf(first.compression[c][s], h);
            const ColumnFreedoms f = FreedomsOf(system, c, s);
            const double head = At(u, f.headTurn);
            const double foot = At(u, f.footTurn);
            const double drift = At(u, f.headSway) - At(u, f.footSway);
            MemberForces& column = table.Columns[c][s];
            // MStart is held with the opposite sign to the element's end moment, so taking k_G u
            // away is an addition here and a subtraction for MEnd.
            column.MStart += g.near * head + g.far * foot + g.sway * drift;
            // A pinned foot holds no moment in either analysis.
            if (s + 1 == ny && f.footTurn >= 0)
                column.MEnd = 0.0;
            else
                column.MEnd -= g.far * head + g.near * foot + g.sway * drift;
            // Follows from both corrected end moments, so it must come after them. The formula
            // takes the column as unloaded between its ends.
            column.V = (column.MEnd - column.MStart) / h;
        }
    }
    const Row lateral = LevelForces(input, loads.factors);
    // Must follow the loop above, as it builds the case from the corrected column forces.
    result.members = detail::StiffnessCase(frame, table, BeamLoad(input, loads.factors), lateral);
    result.sway = solution.Sway;
    result.rotation = solution.Rotation;
    result.vertical = solution.Vertical;
    result.baseRotation = solution.BaseRotation;

    // The joints' horizontal balance in the deflected frame: a column gives
    // its joints its shear less N·Δ/h, a leaning column pushes its head
    // with N·Δ/h and pulls its foot back.
    CaseTable pushes = result.members;
    Row levelForces = lateral;
    auto swayAt = [&](std::size_t level) { return level < ny ? result.sway[level] : 0.0; };
    for (std::size_t s = 0; s < ny; ++s) {
        const double slope = (swayAt(s) - swayAt(s + 1)) / frame.SpaceY[s];
        for (std::size_t c = 0; c < nx; ++c) {
            LoadedForces& column = pushes.Columns[c][s];
            // Changed in the copy alone: result.members keeps the shear that matches the column's
            // end moments.
            column.VStart = column.VEnd = column.VStart - first.compression[c][s] * slope;
        }
        // With N = 360 and a slope of 0.01, the head's level gains 3.6 and the level below loses
        // 3.6. The lowest storey's foot stands on the base, which is no level of the frame, so its
        // share is left out.
        const double leaning = first.leaningCompression[s] * slope;
        levelForces[s] += leaning;
        if (s + 1 < ny)
            levelForces[s + 1] -= leaning;
    }
    detail::BeamAxialForces(levelForces, pushes);
    detail::SupportReactions(pushes);
    // Only the beams' axial forces and the reactions come back from the copy. Adding 0.0 turns a
    // -0.0 into 0.0.
    for (std::size_t s = 0; s < ny; ++s)
        for (std::size_t b = 0; b + 1 < nx; ++b)
            result.members.Beams[b][s].N = pushes.Beams[b][s].N + 0.0;
    for (std::size_t c = 0; c < nx; ++c) {
        result.members.Reactions[c] = pushes.Reactions[c];
        result.members.Reactions[c].H += 0.0;
    }
    return result;
}

}  // namespace kivrel
