#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "methods/ProfileLdlt.h"
#include "methods/Statics.h"
#include "methods/StiffnessSystem.h"
#include "model/Sections.h"
#include "runtime/FloatText.h"

namespace kivrel::detail {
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

// " m", " ft": a length in a message. Appended, not added to a literal,
// which GCC 12 mistakes for an overlapping copy.
std::string LengthSuffix(units::FrameUnits units) {
    std::string suffix(1, ' ');
    suffix.append(units::Word(units.length));
    return suffix;
}

// Every length longer than zero, every inertia positive, every stiffness
// within the range of a double; each refusal names the member.
void CheckInput(const FrameStructure& input) {
    const FrameModel& frame = input.frame;
    const std::string m = LengthSuffix(input.units);
    const auto nx = static_cast<std::size_t>(frame.CountX);
    const auto ny = static_cast<std::size_t>(frame.CountY);
    const MemberProperties& p = input.properties;
    for (std::size_t b = 0; b + 1 < nx; ++b)
        if (!(frame.SpaceX[b] > 0))
            Refuse(Numbered("bay", b) + " has a width of " + MessageNumber(frame.SpaceX[b]) + m +
                   "; every span must be longer than zero");
    for (std::size_t s = 0; s < ny; ++s)
        if (!(frame.SpaceY[s] > 0))
            Refuse(Numbered("storey", s) + " has a height of " + MessageNumber(frame.SpaceY[s]) +
                   m + "; every storey must be higher than zero");
    for (std::size_t s = 0; s < ny; ++s) {
        if (!(p.ColumnInertia[s] > 0) || !std::isfinite(p.ColumnInertia[s]))
            Refuse("the columns of " + Numbered("storey", s) + " have an inertia of " +
                   MessageNumber(p.ColumnInertia[s]) + "; every inertia must be positive");
        if (!(p.BeamInertia[s] > 0) || !std::isfinite(p.BeamInertia[s]))
            Refuse("the beams of " + Numbered("level", s) + " have an inertia of " +
                   MessageNumber(p.BeamInertia[s]) + "; every inertia must be positive");
    }
    for (std::size_t s = 0; s < ny; ++s) {
        if (!Finite(StiffnessOf(p.ColumnInertia[s], frame.SpaceY[s])))
            Refuse("the stiffness of the columns of " + Numbered("storey", s) +
                   " is beyond the range of a double (inertia " +
                   MessageNumber(p.ColumnInertia[s]) + ", height " +
                   MessageNumber(frame.SpaceY[s]) + m + ")");
        for (std::size_t b = 0; b + 1 < nx; ++b)
            if (!Finite(StiffnessOf(p.BeamInertia[s], frame.SpaceX[b])))
                Refuse("the stiffness of the beam of " + Numbered("bay", b) + ", " +
                       Numbered("level", s) + " is beyond the range of a double (inertia " +
                       MessageNumber(p.BeamInertia[s]) + ", span " +
                       MessageNumber(frame.SpaceX[b]) + m + ")");
    }
}

// With absolute areas: every area positive, every axial stiffness EA/h
// within the range of a double.
void CheckAreas(const FrameStructure& input, const SectionsInUse& sections) {
    const FrameModel& frame = input.frame;
    const std::string m = LengthSuffix(input.units);
    for (std::size_t c = 0; c < static_cast<std::size_t>(frame.CountX); ++c) {
        const double area = sections.ColumnArea[c];
        if (!(area > 0) || !std::isfinite(area))
            Refuse("the columns of " + Numbered("column line", c) + " have an area of " +
                   MessageNumber(input.properties.ColumnArea[c]) + "; every area must be positive");
        for (std::size_t s = 0; s < static_cast<std::size_t>(frame.CountY); ++s)
            if (!std::isfinite(sections.modulus * area / frame.SpaceY[s]))
                Refuse("the axial stiffness of the column of " + Numbered("column line", c) + ", " +
                       Numbered("storey", s) + " is beyond the range of a double (area " +
                       MessageNumber(input.properties.ColumnArea[c]) + ", height " +
                       MessageNumber(frame.SpaceY[s]) + m + ")");
    }
}

// The members' I/L from the most flexible to the stiffest: why a system
// cannot be solved to enough digits.
std::string StiffnessRange(const FrameStructure& input) {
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
    return "the members' stiffnesses differ too widely, I/L from " + MessageNumber(low) + " (" +
           lowName + ") to " + MessageNumber(high) + " (" + highName + ")";
}

// Unknowns level by level, from the roof: every joint from column line 1,
// its rotation (and its vertical displacement where the columns have an
// axial stiffness), then the level's sway. Bases neither turn nor move.
class Unknowns {
public:
    Unknowns(int columnLines, bool vertical)
        : perJoint_(vertical ? 2 : 1), perLevel_(perJoint_ * columnLines + 1) {}
    int Rotation(std::size_t line, std::size_t level) const {
        return static_cast<int>(level) * perLevel_ + perJoint_ * static_cast<int>(line);
    }
    int Vertical(std::size_t line, std::size_t level) const { return Rotation(line, level) + 1; }
    int Sway(std::size_t level) const {
        return static_cast<int>(level) * perLevel_ + perLevel_ - 1;
    }
    int Count(int levels) const { return levels * perLevel_; }

private:
    int perJoint_;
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
template <class Factor>
double InverseNorm1Estimate(const Factor& solver, Eigen::Index n) {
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
    const Vector back = solver.solve(alternating);
    const double alternate = 2.0 * back.lpNorm<1>() / (3.0 * static_cast<double>(n));
    return std::max(estimate, alternate);
}

}  // namespace

struct StiffnessSystem::State {
    FrameModel frame;
    bool axial = false;
    Unknowns unknowns{0, false};
    Row columnEI{};
    Row beamEI{};
    Row columnEA{};  // one a column line, with absolute areas only
    Vector scale;
    // Axially rigid columns keep the general sparse factor their numbers
    // have always come from; the twice larger system with vertical
    // displacements is factored within its profile.
    Solver solver;
    ProfileLdlt profile;
    Vector Solve(const Vector& b) const { return axial ? profile.solve(b) : solver.solve(b); }
};

StiffnessSystem::StiffnessSystem(const FrameStructure& input) : state_(std::make_unique<State>()) {
    State& st = *state_;
    const FrameModel& frame = input.frame;
    st.frame = frame;
    (void)EmptyTable(frame);
    CheckInput(input);

    const auto nx = static_cast<std::size_t>(frame.CountX);
    const auto ny = static_cast<std::size_t>(frame.CountY);
    // E times I of every member, in the frame's units when the sections are
    // absolute, otherwise the relative inertias with E = 1.
    const SectionsInUse sections = SectionsOf(input);
    for (std::size_t s = 0; s < ny; ++s) {
        st.columnEI[s] = sections.modulus * sections.ColumnInertia[s];
        st.beamEI[s] = sections.modulus * sections.BeamInertia[s];
    }
    st.axial = sections.absoluteArea;
    if (st.axial) {
        CheckAreas(input, sections);
        for (std::size_t c = 0; c < nx; ++c)
            st.columnEA[c] = sections.modulus * sections.ColumnArea[c];
    }
    st.unknowns = Unknowns(frame.CountX, st.axial);
    const Unknowns& unknowns = st.unknowns;
    const int n = unknowns.Count(frame.CountY);

    // The lower triangle of the stiffness matrix, from every member's
    // contribution; the solver reads no more of it.
    std::vector<Eigen::Triplet<double>> entries;
    entries.reserve(static_cast<std::size_t>(n) * (st.axial ? 10 : 8));
    auto add = [&](int i, int j, double value) {
        entries.emplace_back(std::max(i, j), std::min(i, j), value);
    };
    for (std::size_t s = 0; s < ny; ++s) {
        // A column: its head turns and sways with level s, its foot with the
        // level below or not at all at the base.
        const MemberStiffness k = StiffnessOf(st.columnEI[s], frame.SpaceY[s]);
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
            if (st.axial) {
                // Shortening along the column, independent of its bending.
                const double axial = st.columnEA[c] / frame.SpaceY[s];
                add(unknowns.Vertical(c, s), unknowns.Vertical(c, s), axial);
                if (!onBase) {
                    add(unknowns.Vertical(c, s + 1), unknowns.Vertical(c, s + 1), axial);
                    add(unknowns.Vertical(c, s), unknowns.Vertical(c, s + 1), 0.0 - axial);
                }
            }
        }
        for (std::size_t b = 0; b + 1 < nx; ++b) {
            const MemberStiffness beam = StiffnessOf(st.beamEI[s], frame.SpaceX[b]);
            const int left = unknowns.Rotation(b, s);
            const int right = unknowns.Rotation(b + 1, s);
            add(left, left, beam.near);
            add(right, right, beam.near);
            add(left, right, beam.far);
            if (st.axial) {
                // The ends moving apart vertically turn the beam's chord:
                // end moments sway·(vLeft - vRight), end forces
                // sway·(θLeft + θRight) + shear·(vLeft - vRight).
                const int vLeft = unknowns.Vertical(b, s);
                const int vRight = unknowns.Vertical(b + 1, s);
                add(vLeft, vLeft, beam.shear);
                add(vRight, vRight, beam.shear);
                add(vLeft, vRight, 0.0 - beam.shear);
                add(left, vLeft, beam.sway);
                add(left, vRight, 0.0 - beam.sway);
                add(right, vLeft, beam.sway);
                add(right, vRight, 0.0 - beam.sway);
            }
        }
    }
    SparseMatrix K(n, n);
    K.setFromTriplets(entries.begin(), entries.end());

    // Scaled to a unit diagonal, so that the condition number measures the
    // frame and not the units of sways against rotations.
    st.scale = K.diagonal().cwiseSqrt().cwiseInverse();
    if (!st.scale.allFinite())
        Refuse("the system is singular to working precision: " + StiffnessRange(input));
    SparseMatrix& A = K;
    for (int k = 0; k < A.outerSize(); ++k)
        for (SparseMatrix::InnerIterator it(A, k); it; ++it)
            it.valueRef() *= st.scale[it.row()] * st.scale[it.col()];

    double inverseNorm = 0;
    if (st.axial) {
        st.profile.Compute(A);
        if (!st.profile.Positive())
            Refuse("the system is singular to working precision: " + StiffnessRange(input));
        inverseNorm = InverseNorm1Estimate(st.profile, n);
    } else {
        st.solver.compute(A);
        if (st.solver.info() != Eigen::Success || !(st.solver.vectorD().array() > 0).all())
            Refuse("the system is singular to working precision: " + StiffnessRange(input));
        inverseNorm = InverseNorm1Estimate(st.solver, n);
    }
    const double reciprocalCondition = 1.0 / (Norm1(A) * inverseNorm);
    if (!(reciprocalCondition >= kMinReciprocalCondition))
        Refuse("the system is ill-conditioned (estimated reciprocal condition number " +
               Estimate(reciprocalCondition) + "): " + StiffnessRange(input));
}

StiffnessSystem::~StiffnessSystem() = default;

bool StiffnessSystem::Axial() const {
    return state_->axial;
}

StiffnessSolution StiffnessSystem::Solve(const JointLoads& loads) const {
    const State& st = *state_;
    const FrameModel& frame = st.frame;
    const Unknowns& unknowns = st.unknowns;
    const auto nx = static_cast<std::size_t>(frame.CountX);
    const auto ny = static_cast<std::size_t>(frame.CountY);
    StiffnessSolution solution;
    MemberTable& table = solution.members;
    table = EmptyTable(frame);

    Vector load = Vector::Zero(st.scale.size());
    for (std::size_t s = 0; s < ny; ++s) {
        load[unknowns.Sway(s)] = loads.Horizontal[s] * st.scale[unknowns.Sway(s)];
        for (std::size_t c = 0; c < nx; ++c) {
            const int r = unknowns.Rotation(c, s);
            load[r] = loads.Moment[c][s] * st.scale[r];
            // Axially rigid columns take a vertical load straight down.
            if (st.axial) {
                const int v = unknowns.Vertical(c, s);
                load[v] = loads.Vertical[c][s] * st.scale[v];
            }
        }
    }
    const Vector q = st.scale.cwiseProduct(st.Solve(load));
    if (!q.allFinite())
        Refuse("the forces move the frame beyond the range of a double");

    for (std::size_t s = 0; s < ny; ++s) {
        solution.Sway[s] = q[unknowns.Sway(s)];
        for (std::size_t c = 0; c < nx; ++c) {
            solution.Rotation[c][s] = q[unknowns.Rotation(c, s)];
            if (st.axial)
                solution.Vertical[c][s] = q[unknowns.Vertical(c, s)];
        }
    }
    auto sway = [&](std::size_t level) { return level < ny ? solution.Sway[level] : 0.0; };
    auto rotation = [&](std::size_t line, std::size_t level) {
        return level < ny ? solution.Rotation[line][level] : 0.0;
    };

    // Moments on the member ends, counter-clockwise positive, turned into the
    // member table's convention: M_start = -M(start), M_end = +M(end).
    for (std::size_t s = 0; s < ny; ++s) {
        const MemberStiffness k = StiffnessOf(st.columnEI[s], frame.SpaceY[s]);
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
            const MemberStiffness beam = StiffnessOf(st.beamEI[s], frame.SpaceX[b]);
            const double left = rotation(b, s);
            const double right = rotation(b + 1, s);
            MemberForces& member = table.Beams[b][s];
            if (st.axial) {
                const double chord =
                    beam.sway * (solution.Vertical[b][s] - solution.Vertical[b + 1][s]);
                member.MStart = 0.0 - (beam.near * left + beam.far * right + chord);
                member.MEnd = beam.far * left + beam.near * right + chord;
            } else {
                member.MStart = 0.0 - (beam.near * left + beam.far * right);
                member.MEnd = beam.far * left + beam.near * right;
            }
            member.V = (member.MEnd - member.MStart) / frame.SpaceX[b];
        }
    }
    return solution;
}

}  // namespace kivrel::detail
