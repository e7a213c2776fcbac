#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>
#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "methods/ProfileLdlt.h"
#include "methods/Statics.h"
#include "methods/StiffnessInput.h"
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

// Unknowns level by level, from the roof: every joint from column line 1,
// its rotation (and its vertical displacement where the columns have an
// axial stiffness), then the level's sway. Fixed bases neither turn nor
// move; pinned ones add their rotations last, one a column line.
class Unknowns {
public:
    Unknowns(int columnLines, int levels, bool vertical, bool pinned)
        : perJoint_(vertical ? 2 : 1),
          perLevel_(perJoint_ * columnLines + 1),
          levels_(levels),
          bases_(pinned ? columnLines : 0) {}
    int Rotation(std::size_t line, std::size_t level) const {
        return static_cast<int>(level) * perLevel_ + perJoint_ * static_cast<int>(line);
    }
    int Vertical(std::size_t line, std::size_t level) const { return Rotation(line, level) + 1; }
    int Sway(std::size_t level) const {
        return static_cast<int>(level) * perLevel_ + perLevel_ - 1;
    }
    int BaseRotation(std::size_t line) const {
        return levels_ * perLevel_ + static_cast<int>(line);
    }
    bool Pinned() const { return bases_ > 0; }
    int Count() const { return levels_ * perLevel_ + bases_; }

private:
    int perJoint_;
    int perLevel_;
    int levels_;
    int bases_;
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
    Unknowns unknowns{0, 0, false, false};
    Matrix columnEI{};       // [column line][storey]
    Matrix beamEI{};         // [bay][level]
    Matrix columnEA{};       // [column line][storey], with absolute areas only
    SparseMatrix stiffness;  // lower triangle, unscaled
    // Storeys whose columns share one section: their sway stiffness is
    // added once for the storey, as it always was.
    std::array<bool, MaxCount> uniformStorey{};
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
    const SectionsInUse given = GivenSections(input.properties);
    CheckInput(input, given);

    const auto nx = static_cast<std::size_t>(frame.CountX);
    const auto ny = static_cast<std::size_t>(frame.CountY);
    // E times I of every member, in the frame's units when the sections are
    // absolute, otherwise the relative inertias with E = 1.
    const SectionsInUse sections = SectionsOf(input);
    for (std::size_t s = 0; s < ny; ++s) {
        for (std::size_t c = 0; c < nx; ++c)
            st.columnEI[c][s] = sections.modulus * sections.ColumnInertia[c][s];
        for (std::size_t b = 0; b + 1 < nx; ++b)
            st.beamEI[b][s] = sections.modulus * sections.BeamInertia[b][s];
        st.uniformStorey[s] = Uniform(st.columnEI, frame.CountX, static_cast<int>(s));
    }
    if (sections.absoluteInertia) {
        // E enters every stiffness: a modulus that takes E·I out of a
        // double's normal range is the cause, however the members compare.
        const ElasticModulus& e = *input.properties.Modulus;
        auto check = [&](double ei, const std::string& member) {
            if (std::isfinite(ei) && ei >= DBL_MIN)
                return;
            RefuseStiffness("the elastic modulus of " + MessageNumber(e.value) + " " +
                            std::string(units::Word(e.unit)) + " makes E\u00B7I of " + member +
                            (std::isfinite(ei) ? " too small" : " too large") + " for a double");
        };
        for (std::size_t s = 0; s < ny; ++s) {
            for (std::size_t c = 0; c < nx; ++c)
                check(st.columnEI[c][s],
                      "the column of " + Numbered("column line", c) + ", " + Numbered("storey", s));
            for (std::size_t b = 0; b + 1 < nx; ++b)
                check(st.beamEI[b][s],
                      "the beam of " + Numbered("bay", b) + ", " + Numbered("level", s));
        }
    }
    st.axial = sections.absoluteArea;
    if (st.axial) {
        CheckAreas(input, given, sections);
        for (std::size_t c = 0; c < nx; ++c)
            for (std::size_t s = 0; s < ny; ++s)
                st.columnEA[c][s] = sections.modulus * sections.ColumnArea[c][s];
    }
    const bool pinned = input.properties.bases == Bases::Pinned;
    st.unknowns = Unknowns(frame.CountX, frame.CountY, st.axial, pinned);
    const Unknowns& unknowns = st.unknowns;
    const int n = unknowns.Count();

    // The lower triangle of the stiffness matrix, from every member's
    // contribution; the solver reads no more of it.
    std::vector<Eigen::Triplet<double>> entries;
    entries.reserve(static_cast<std::size_t>(n) * (st.axial ? 10 : 8));
    auto add = [&](int i, int j, double value) {
        entries.emplace_back(std::max(i, j), std::min(i, j), value);
    };
    for (std::size_t s = 0; s < ny; ++s) {
        // A column: its head turns and sways with level s, its foot with the
        // level below, or at the base not at all (fixed) or only turning
        // (pinned).
        const bool onBase = s + 1 == ny;
        const int sway = unknowns.Sway(s);
        auto addStoreyShear = [&](double shear) {
            add(sway, sway, shear);
            if (!onBase) {
                add(unknowns.Sway(s + 1), unknowns.Sway(s + 1), shear);
                add(sway, unknowns.Sway(s + 1), 0.0 - shear);
            }
        };
        if (st.uniformStorey[s])
            addStoreyShear(StiffnessOf(st.columnEI[0][s], frame.SpaceY[s]).shear *
                           static_cast<double>(nx));
        for (std::size_t c = 0; c < nx; ++c) {
            const MemberStiffness k = StiffnessOf(st.columnEI[c][s], frame.SpaceY[s]);
            if (!st.uniformStorey[s])
                addStoreyShear(k.shear);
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
            } else if (pinned) {
                const int foot = unknowns.BaseRotation(c);
                add(foot, foot, k.near);
                add(head, foot, k.far);
                add(foot, sway, k.sway);
            }
            if (st.axial) {
                // Shortening along the column, independent of its bending.
                const double axial = st.columnEA[c][s] / frame.SpaceY[s];
                add(unknowns.Vertical(c, s), unknowns.Vertical(c, s), axial);
                if (!onBase) {
                    add(unknowns.Vertical(c, s + 1), unknowns.Vertical(c, s + 1), axial);
                    add(unknowns.Vertical(c, s), unknowns.Vertical(c, s + 1), 0.0 - axial);
                }
            }
        }
        for (std::size_t b = 0; b + 1 < nx; ++b) {
            const MemberStiffness beam = StiffnessOf(st.beamEI[b][s], frame.SpaceX[b]);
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
    st.stiffness = K;

    // Scaled to a unit diagonal, so that the condition number measures the
    // frame and not the units of sways against rotations.
    st.scale = K.diagonal().cwiseSqrt().cwiseInverse();
    if (!st.scale.allFinite())
        RefuseStiffness("the system is singular to working precision: " +
                        StiffnessRange(input, given));
    SparseMatrix& A = K;
    for (int k = 0; k < A.outerSize(); ++k)
        for (SparseMatrix::InnerIterator it(A, k); it; ++it)
            it.valueRef() *= st.scale[it.row()] * st.scale[it.col()];

    double inverseNorm = 0;
    if (st.axial) {
        st.profile.Compute(A);
        if (!st.profile.Positive())
            RefuseStiffness("the system is singular to working precision: " +
                            StiffnessRange(input, given));
        inverseNorm = InverseNorm1Estimate(st.profile, n);
    } else {
        st.solver.compute(A);
        if (st.solver.info() != Eigen::Success || !(st.solver.vectorD().array() > 0).all())
            RefuseStiffness("the system is singular to working precision: " +
                            StiffnessRange(input, given));
        inverseNorm = InverseNorm1Estimate(st.solver, n);
    }
    const double reciprocalCondition = 1.0 / (Norm1(A) * inverseNorm);
    if (!(reciprocalCondition >= kMinReciprocalCondition))
        RefuseStiffness("the system is ill-conditioned (estimated reciprocal condition number " +
                        Estimate(reciprocalCondition) + "): " + StiffnessRange(input, given));
}

StiffnessSystem::~StiffnessSystem() = default;

bool StiffnessSystem::Axial() const {
    return state_->axial;
}

const Eigen::SparseMatrix<double>& StiffnessSystem::Assembled() const {
    return state_->stiffness;
}

int StiffnessSystem::Freedoms() const {
    return static_cast<int>(state_->scale.size());
}

int StiffnessSystem::SwayFreedom(std::size_t level) const {
    return level < static_cast<std::size_t>(state_->frame.CountY) ? state_->unknowns.Sway(level)
                                                                  : -1;
}

int StiffnessSystem::RotationFreedom(std::size_t level, std::size_t line) const {
    const Unknowns& unknowns = state_->unknowns;
    if (level < static_cast<std::size_t>(state_->frame.CountY))
        return unknowns.Rotation(line, level);
    return unknowns.Pinned() ? unknowns.BaseRotation(line) : -1;
}

int StiffnessSystem::VerticalFreedom(std::size_t level, std::size_t line) const {
    return state_->axial && level < static_cast<std::size_t>(state_->frame.CountY)
               ? state_->unknowns.Vertical(line, level)
               : -1;
}

Eigen::VectorXd StiffnessSystem::LoadVector(const JointLoads& loads) const {
    const State& st = *state_;
    const auto nx = static_cast<std::size_t>(st.frame.CountX);
    const auto ny = static_cast<std::size_t>(st.frame.CountY);
    Vector load = Vector::Zero(st.scale.size());
    for (std::size_t s = 0; s < ny; ++s) {
        load[SwayFreedom(s)] = loads.Horizontal[s];
        for (std::size_t c = 0; c < nx; ++c) {
            load[RotationFreedom(s, c)] = loads.Moment[c][s];
            // Axially rigid columns take a vertical load straight down.
            if (const int v = VerticalFreedom(s, c); v >= 0)
                load[v] = loads.Vertical[c][s];
        }
    }
    return load;
}

StiffnessSolution StiffnessSystem::Solve(const JointLoads& loads) const {
    const State& st = *state_;
    const Vector load = LoadVector(loads).cwiseProduct(st.scale);
    const Vector q = st.scale.cwiseProduct(st.Solve(load));
    if (!q.allFinite()) {
        // Name the first displacement out of range, roof first.
        const auto nx = static_cast<std::size_t>(st.frame.CountX);
        const auto ny = static_cast<std::size_t>(st.frame.CountY);
        std::string what = "the displacements";
        for (std::size_t s = 0; s < ny && what == "the displacements"; ++s) {
            if (!std::isfinite(q[SwayFreedom(s)]))
                what = "the sway of " + Numbered("level", s);
            for (std::size_t c = 0; c < nx && what == "the displacements"; ++c) {
                const int v = VerticalFreedom(s, c);
                if (!std::isfinite(q[RotationFreedom(s, c)]) || (v >= 0 && !std::isfinite(q[v])))
                    what = "the movement of the joint at " + Numbered("column line", c) + ", " +
                           Numbered("level", s);
            }
        }
        RefuseStiffness("the forces move the frame beyond the range of a double: " + what +
                        " cannot be held in one");
    }
    return Members(q);
}

StiffnessSolution StiffnessSystem::Members(const Eigen::VectorXd& q) const {
    const State& st = *state_;
    const FrameModel& frame = st.frame;
    const Unknowns& unknowns = st.unknowns;
    const auto nx = static_cast<std::size_t>(frame.CountX);
    const auto ny = static_cast<std::size_t>(frame.CountY);
    StiffnessSolution solution;
    MemberTable& table = solution.members;
    table = EmptyTable(frame);

    for (std::size_t s = 0; s < ny; ++s) {
        solution.Sway[s] = q[unknowns.Sway(s)];
        for (std::size_t c = 0; c < nx; ++c) {
            solution.Rotation[c][s] = q[unknowns.Rotation(c, s)];
            if (st.axial)
                solution.Vertical[c][s] = q[unknowns.Vertical(c, s)];
        }
    }
    if (unknowns.Pinned())
        for (std::size_t c = 0; c < nx; ++c)
            solution.BaseRotation[c] = q[unknowns.BaseRotation(c)];
    auto sway = [&](std::size_t level) { return level < ny ? solution.Sway[level] : 0.0; };
    auto rotation = [&](std::size_t line, std::size_t level) {
        return level < ny ? solution.Rotation[line][level] : solution.BaseRotation[line];
    };

    // Moments on the member ends, counter-clockwise positive, turned into the
    // member table's convention: M_start = -M(start), M_end = +M(end).
    for (std::size_t s = 0; s < ny; ++s) {
        const double drift = sway(s) - sway(s + 1);
        for (std::size_t c = 0; c < nx; ++c) {
            const MemberStiffness k = StiffnessOf(st.columnEI[c][s], frame.SpaceY[s]);
            const double head = rotation(c, s);
            const double foot = rotation(c, s + 1);
            MemberForces& column = table.Columns[c][s];
            column.MStart = 0.0 - (k.near * head + k.far * foot + k.sway * drift);
            column.MEnd = k.far * head + k.near * foot + k.sway * drift;
            // A pin holds no moment: what the solve leaves there is rounding.
            if (s + 1 == ny && unknowns.Pinned())
                column.MEnd = 0.0;
            column.V = (column.MEnd - column.MStart) / frame.SpaceY[s];
        }
        for (std::size_t b = 0; b + 1 < nx; ++b) {
            const MemberStiffness beam = StiffnessOf(st.beamEI[b][s], frame.SpaceX[b]);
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
