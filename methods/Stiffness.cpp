#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "methods/Methods.h"
#include "methods/Statics.h"
#include "runtime/FloatText.h"
#include "units/FrameUnits.h"

namespace kivrel {
namespace {

// Below this estimate of the reciprocal condition number of the scaled
// system, rounding could leave fewer than six significant digits.
constexpr double kMinReciprocalCondition = 1e-10;

using SparseMatrix = Eigen::SparseMatrix<double>;
using Vector = Eigen::VectorXd;
using Solver = Eigen::SimplicialLDLT<SparseMatrix, Eigen::Lower, Eigen::NaturalOrdering<int>>;

[[noreturn]] void Refuse(const std::string& cause) {
    throw MethodError("stiffness analysis: " + cause);
}

std::string Numbered(const char* what, std::size_t k) {
    return std::string(what) + " " + std::to_string(k + 1);
}

// The end moments of a prismatic member, E = 1, from its end rotations and
// the sideways movement of its start relative to its end (slope-deflection):
// near = 4I/L, far = 2I/L, sway = 6I/L², shear = 12I/L³.
struct MemberStiffness {
    double near = 0;
    double far = 0;
    double sway = 0;
    double shear = 0;
};

MemberStiffness StiffnessOf(double inertia, double length) {
    const double perLength = inertia / length;
    return {4.0 * perLength, 2.0 * perLength, 6.0 * perLength / length,
            12.0 * perLength / length / length};
}

bool Finite(const MemberStiffness& k) {
    return std::isfinite(k.near) && std::isfinite(k.sway) && std::isfinite(k.shear);
}

// Every length longer than zero, every inertia positive, every stiffness
// within the range of a double; each refusal names the member.
void CheckInput(const FrameInput& input) {
    const FrameModel& frame = input.frame;
    const auto nx = static_cast<std::size_t>(frame.CountX);
    const auto ny = static_cast<std::size_t>(frame.CountY);
    const MemberProperties& p = input.properties;
    for (std::size_t b = 0; b + 1 < nx; ++b)
        if (!(frame.SpaceX[b] > 0))
            Refuse(Numbered("bay", b) + " has a width of " +
                   detail::MessageNumber(frame.SpaceX[b]) +
                   " m; every span must be longer than zero");
    for (std::size_t s = 0; s < ny; ++s)
        if (!(frame.SpaceY[s] > 0))
            Refuse(Numbered("storey", s) + " has a height of " +
                   detail::MessageNumber(frame.SpaceY[s]) +
                   " m; every storey must be higher than zero");
    for (std::size_t s = 0; s < ny; ++s) {
        if (!(p.ColumnInertia[s] > 0) || !std::isfinite(p.ColumnInertia[s]))
            Refuse("the columns of " + Numbered("storey", s) + " have an inertia of " +
                   detail::MessageNumber(p.ColumnInertia[s]) + "; every inertia must be positive");
        if (!(p.BeamInertia[s] > 0) || !std::isfinite(p.BeamInertia[s]))
            Refuse("the beams of " + Numbered("level", s) + " have an inertia of " +
                   detail::MessageNumber(p.BeamInertia[s]) + "; every inertia must be positive");
    }
    for (std::size_t s = 0; s < ny; ++s) {
        if (!Finite(StiffnessOf(p.ColumnInertia[s], frame.SpaceY[s])))
            Refuse("the stiffness of the columns of " + Numbered("storey", s) +
                   " is beyond the range of a double (inertia " +
                   detail::MessageNumber(p.ColumnInertia[s]) + ", height " +
                   detail::MessageNumber(frame.SpaceY[s]) + " m)");
        for (std::size_t b = 0; b + 1 < nx; ++b)
            if (!Finite(StiffnessOf(p.BeamInertia[s], frame.SpaceX[b])))
                Refuse("the stiffness of the beam of " + Numbered("bay", b) + ", " +
                       Numbered("level", s) + " is beyond the range of a double (inertia " +
                       detail::MessageNumber(p.BeamInertia[s]) + ", span " +
                       detail::MessageNumber(frame.SpaceX[b]) + " m)");
    }
}

// The members' I/L from the most flexible to the stiffest: why a system
// cannot be solved to enough digits.
std::string StiffnessRange(const FrameInput& input) {
    const FrameModel& frame = input.frame;
    const auto nx = static_cast<std::size_t>(frame.CountX);
    const auto ny = static_cast<std::size_t>(frame.CountY);
    double low = 0, high = 0;
    std::string lowName, highName;
    auto consider = [&](double value, const std::string& name) {
        if (lowName.empty() || value < low) {
            low = value;
            lowName = name;
        }
        if (highName.empty() || value > high) {
            high = value;
            highName = name;
        }
    };
    for (std::size_t s = 0; s < ny; ++s) {
        consider(input.properties.ColumnInertia[s] / frame.SpaceY[s],
                 "the columns of " + Numbered("storey", s));
        for (std::size_t b = 0; b + 1 < nx; ++b)
            consider(input.properties.BeamInertia[s] / frame.SpaceX[b],
                     "the beam of " + Numbered("bay", b) + ", " + Numbered("level", s));
    }
    return "the members' stiffnesses differ too widely, I/L from " + detail::MessageNumber(low) +
           " (" + lowName + ") to " + detail::MessageNumber(high) + " (" + highName + ")";
}

// Unknowns level by level, from the roof: the rotation of every joint from
// column line 1, then the level's sway. Bases neither turn nor move.
class Unknowns {
public:
    explicit Unknowns(int columnLines) : perLevel_(columnLines + 1) {}
    int Rotation(std::size_t line, std::size_t level) const {
        return static_cast<int>(level) * perLevel_ + static_cast<int>(line);
    }
    int Sway(std::size_t level) const {
        return static_cast<int>(level) * perLevel_ + perLevel_ - 1;
    }
    int Count(int levels) const { return levels * perLevel_; }

private:
    int perLevel_;
};

// An estimate, to the two digits it is worth.
std::string Estimate(double value) {
    return ScientificChars(value, 1);
}

// The largest column sum of |A| of a symmetric matrix given by its lower
// triangle.
double Norm1(const SparseMatrix& lower) {
    Vector sums = Vector::Zero(lower.cols());
    for (int k = 0; k < lower.outerSize(); ++k)
        for (SparseMatrix::InnerIterator it(lower, k); it; ++it) {
            sums[it.col()] += std::fabs(it.value());
            if (it.row() != it.col())
                sums[it.row()] += std::fabs(it.value());
        }
    return sums.maxCoeff();
}

// A lower bound on the 1-norm of the inverse of the symmetric matrix that
// `solver` holds, by Hager's method with Higham's extra test vector (the
// estimate LAPACK's condition numbers rest on): a few solves, no inverse.
double InverseNorm1Estimate(const Solver& solver, Eigen::Index n) {
    Vector x = Vector::Constant(n, 1.0 / static_cast<double>(n));
    Vector y = solver.solve(x);
    double estimate = y.lpNorm<1>();
    Eigen::Index previous = -1;
    for (int step = 0; step < 5; ++step) {
        const Vector signs = y.unaryExpr([](double v) { return v < 0 ? -1.0 : 1.0; });
        const Vector z = solver.solve(signs);
        Eigen::Index j = 0;
        const double zMax = z.cwiseAbs().maxCoeff(&j);
        if (zMax <= z.dot(x) || j == previous)
            break;
        previous = j;
        x = Vector::Unit(n, j);
        y = solver.solve(x);
        const double next = y.lpNorm<1>();
        if (next <= estimate)
            break;
        estimate = next;
    }
    Vector alternating(n);
    for (Eigen::Index i = 0; i < n; ++i)
        alternating[i] =
            (i % 2 == 0 ? 1.0 : -1.0) *
            (1.0 + static_cast<double>(i) / static_cast<double>(std::max<Eigen::Index>(n - 1, 1)));
    const double alternate =
        2.0 * solver.solve(alternating).lpNorm<1>() / (3.0 * static_cast<double>(n));
    return std::max(estimate, alternate);
}

}  // namespace

StiffnessSolution StiffnessAnalysis(const FrameInput& input) {
    const FrameModel& frame = input.frame;
    StiffnessSolution solution;
    MemberTable& table = solution.members;
    table = detail::EmptyTable(frame);
    CheckInput(input);

    const auto nx = static_cast<std::size_t>(frame.CountX);
    const auto ny = static_cast<std::size_t>(frame.CountY);
    // E times I of every member, in the frame's units when the sections are
    // absolute, otherwise the relative inertias with E = 1.
    const SectionsInUse sections = SectionsOf(input);
    Row columnEI{}, beamEI{};
    for (std::size_t s = 0; s < ny; ++s) {
        columnEI[s] = sections.modulus * sections.ColumnInertia[s];
        beamEI[s] = sections.modulus * sections.BeamInertia[s];
    }
    const Unknowns unknowns(frame.CountX);
    const int n = unknowns.Count(frame.CountY);

    // The lower triangle of the stiffness matrix, from every member's
    // contribution; the solver reads no more of it.
    std::vector<Eigen::Triplet<double>> entries;
    entries.reserve(static_cast<std::size_t>(n) * 8);
    auto add = [&](int i, int j, double value) {
        entries.emplace_back(std::max(i, j), std::min(i, j), value);
    };
    for (std::size_t s = 0; s < ny; ++s) {
        // A column: its head turns and sways with level s, its foot with the
        // level below or not at all at the base.
        const MemberStiffness k = StiffnessOf(columnEI[s], frame.SpaceY[s]);
        const bool onBase = s + 1 == ny;
        const int sway = unknowns.Sway(s);
        const double storeyShear = k.shear * static_cast<double>(nx);
        add(sway, sway, storeyShear);
        if (!onBase) {
            add(unknowns.Sway(s + 1), unknowns.Sway(s + 1), storeyShear);
            add(sway, unknowns.Sway(s + 1), 0.0 - storeyShear);
        }
        for (std::size_t c = 0; c < nx; ++c) {
            const int head = unknowns.Rotation(c, s);
            add(head, head, k.near);
            add(head, sway, k.sway);
            if (!onBase) {
                const int foot = unknowns.Rotation(c, s + 1);
                const int swayBelow = unknowns.Sway(s + 1);
                add(foot, foot, k.near);
                add(head, foot, k.far);
                add(foot, sway, k.sway);
                add(head, swayBelow, 0.0 - k.sway);
                add(foot, swayBelow, 0.0 - k.sway);
            }
        }
        for (std::size_t b = 0; b + 1 < nx; ++b) {
            const MemberStiffness beam = StiffnessOf(beamEI[s], frame.SpaceX[b]);
            const int left = unknowns.Rotation(b, s);
            add(left, left, beam.near);
            add(left + 1, left + 1, beam.near);
            add(left, left + 1, beam.far);
        }
    }
    SparseMatrix K(n, n);
    K.setFromTriplets(entries.begin(), entries.end());

    // Scaled to a unit diagonal, so that the condition number measures the
    // frame and not the units of sways against rotations.
    const Vector scale = K.diagonal().cwiseSqrt().cwiseInverse();
    if (!scale.allFinite())
        Refuse("the system is singular to working precision: " + StiffnessRange(input));
    SparseMatrix& A = K;
    for (int k = 0; k < A.outerSize(); ++k)
        for (SparseMatrix::InnerIterator it(A, k); it; ++it)
            it.valueRef() *= scale[it.row()] * scale[it.col()];
    Vector load = Vector::Zero(n);
    for (std::size_t s = 0; s < ny; ++s)
        load[unknowns.Sway(s)] = frame.ForceX[s] * scale[unknowns.Sway(s)];

    Solver solver(A);
    if (solver.info() != Eigen::Success || !(solver.vectorD().array() > 0).all())
        Refuse("the system is singular to working precision: " + StiffnessRange(input));
    const double reciprocalCondition = 1.0 / (Norm1(A) * InverseNorm1Estimate(solver, n));
    if (!(reciprocalCondition >= kMinReciprocalCondition))
        Refuse("the system is ill-conditioned (estimated reciprocal condition number " +
               Estimate(reciprocalCondition) + "): " + StiffnessRange(input));
    const Vector q = scale.cwiseProduct(solver.solve(load));
    if (!q.allFinite())
        Refuse("the forces move the frame beyond the range of a double");

    for (std::size_t s = 0; s < ny; ++s) {
        solution.Sway[s] = q[unknowns.Sway(s)];
        for (std::size_t c = 0; c < nx; ++c)
            solution.Rotation[c][s] = q[unknowns.Rotation(c, s)];
    }
    auto sway = [&](std::size_t level) { return level < ny ? solution.Sway[level] : 0.0; };
    auto rotation = [&](std::size_t line, std::size_t level) {
        return level < ny ? solution.Rotation[line][level] : 0.0;
    };

    // Moments on the member ends, counter-clockwise positive, turned into the
    // member table's convention: M_start = -M(start), M_end = +M(end).
    for (std::size_t s = 0; s < ny; ++s) {
        const MemberStiffness k = StiffnessOf(columnEI[s], frame.SpaceY[s]);
        const double drift = sway(s) - sway(s + 1);
        for (std::size_t c = 0; c < nx; ++c) {
            const double head = rotation(c, s);
            const double foot = rotation(c, s + 1);
            MemberForces& column = table.Columns[c][s];
            column.MStart = 0.0 - (k.near * head + k.far * foot + k.sway * drift);
            column.MEnd = k.far * head + k.near * foot + k.sway * drift;
            column.V = (column.MEnd - column.MStart) / frame.SpaceY[s];
        }
        for (std::size_t b = 0; b + 1 < nx; ++b) {
            const MemberStiffness beam = StiffnessOf(beamEI[s], frame.SpaceX[b]);
            const double left = rotation(b, s);
            const double right = rotation(b + 1, s);
            MemberForces& member = table.Beams[b][s];
            member.MStart = 0.0 - (beam.near * left + beam.far * right);
            member.MEnd = beam.far * left + beam.near * right;
            member.V = (member.MEnd - member.MStart) / frame.SpaceX[b];
        }
    }
    detail::ColumnAxialForces(table);
    detail::BeamAxialForces(frame, table);
    detail::SupportReactions(table);
    try {
        detail::Finish(table);
    } catch (const FloatError&) {
        Refuse("the member forces are beyond the range of a double");
    }
    return solution;
}

}  // namespace kivrel
