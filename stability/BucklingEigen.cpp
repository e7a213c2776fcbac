#include "stability/BucklingEigen.h"

#include <Spectra/MatOp/SparseCholesky.h>
#include <Spectra/MatOp/SparseSymMatProd.h>
#include <Spectra/SymGEigsSolver.h>
#include <Spectra/Util/SimpleRandom.h>
#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <limits>

namespace kivrel::detail {
namespace {

using SparseMatrix = Eigen::SparseMatrix<double>;
using Vector = Eigen::VectorXd;

// A μ within rounding of zero is none: the dense solver's rounding on a
// problem of n freedoms whose largest μ in size is `size`.
std::optional<double> FactorOf(double largest, double size, Eigen::Index n) {
    const double noise = 64.0 * std::numeric_limits<double>::epsilon() * std::max(size, 1.0) *
                         static_cast<double>(n);
    if (!(largest > noise))
        return std::nullopt;
    return 1.0 / largest;
}

[[noreturn]] void NotConverged() {
    throw StabilityError(
        "the critical load factor cannot be found: the eigenvalue solver did not converge");
}

// K_G φ = μ K φ with K positive definite, K and K_G scaled: every μ.
std::optional<double> DenseFactor(const SparseMatrix& K, const SparseMatrix& G) {
    const Eigen::MatrixXd k = Eigen::MatrixXd(K).selfadjointView<Eigen::Lower>();
    const Eigen::MatrixXd g = Eigen::MatrixXd(G).selfadjointView<Eigen::Lower>();
    // Blocks of the same size in every build, whatever caches the machine
    // reports: the same sums in the same order.
    Eigen::setCpuCacheSizes(32 * 1024, 256 * 1024, 2 * 1024 * 1024);
    const Eigen::GeneralizedSelfAdjointEigenSolver<Eigen::MatrixXd> solver(
        g, k, Eigen::EigenvaluesOnly | Eigen::Ax_lBx);
    if (solver.info() != Eigen::Success)
        NotConverged();
    const Vector& mu = solver.eigenvalues();
    return FactorOf(mu.maxCoeff(), mu.cwiseAbs().maxCoeff(), mu.size());
}

// The Krylov subspace of the Lanczos iteration: a few times the one value
// sought, and restarts stay rare.
constexpr Eigen::Index kKrylovVectors = 20;
// Residuals this small leave μ exact to the last digits printed.
constexpr double kKrylovTolerance = 1e-13;
constexpr Eigen::Index kKrylovIterations = 1000;

// The μ of A φ = μ K φ that `rule` picks first, with K's Cholesky factor
// `Kop`; a fixed start so every build takes the same steps.
double KrylovValue(const SparseMatrix& A, Spectra::SparseCholesky<double, Eigen::Lower>& Kop,
                   Spectra::SortRule rule) {
    Spectra::SparseSymMatProd<double, Eigen::Lower> op(A);
    const Eigen::Index n = A.rows();
    Spectra::SymGEigsSolver<Spectra::SparseSymMatProd<double, Eigen::Lower>,
                            Spectra::SparseCholesky<double, Eigen::Lower>,
                            Spectra::GEigsMode::Cholesky>
        solver(op, Kop, 1, std::min(kKrylovVectors, n));
    Spectra::SimpleRandom<double> start(1);
    const Vector v = start.random_vec(n);
    solver.init(v.data());
    solver.compute(rule, kKrylovIterations, kKrylovTolerance);
    if (solver.info() != Spectra::CompInfo::Successful || solver.eigenvalues().size() != 1 ||
        !std::isfinite(solver.eigenvalues()[0]))
        NotConverged();
    return solver.eigenvalues()[0];
}

// The largest μ alone by Lanczos on L⁻¹ K_G L⁻ᵀ (K = L Lᵀ). The μ largest
// in size converges first whatever its sign; when it is negative (columns
// in tension) K_G + ρK, ρ its size, has every μ + ρ ≥ 0 and its largest is
// again the largest in size.
std::optional<double> KrylovFactor(const SparseMatrix& K, const SparseMatrix& G) {
    Spectra::SparseCholesky<double, Eigen::Lower> Kop(K);
    if (Kop.info() != Spectra::CompInfo::Successful)
        NotConverged();
    const double extreme = KrylovValue(G, Kop, Spectra::SortRule::LargestMagn);
    if (extreme >= 0)
        return FactorOf(extreme, extreme, K.rows());
    const double size = 0.0 - extreme;
    const SparseMatrix shifted = SparseMatrix(G + size * K);
    const double largest = KrylovValue(shifted, Kop, Spectra::SortRule::LargestAlge) - size;
    return FactorOf(largest, size, K.rows());
}

}  // namespace

Vector Scaling(const SparseMatrix& K) {
    return K.diagonal().cwiseSqrt().cwiseInverse();
}

SparseMatrix Scaled(SparseMatrix m, const Vector& d) {
    for (int k = 0; k < m.outerSize(); ++k)
        for (SparseMatrix::InnerIterator it(m, k); it; ++it)
            it.valueRef() *= d[it.row()] * d[it.col()];
    return m;
}

// A few freedoms take the dense solver (a Krylov space needs more freedoms
// than vectors), a large frame the Krylov one.
std::optional<double> LowestFactor(const SparseMatrix& K, const SparseMatrix& G,
                                   BucklingSolver method) {
    const Vector d = Scaling(K);
    const SparseMatrix k = Scaled(K, d);
    const SparseMatrix g = Scaled(G, d);
    if (method == BucklingSolver::BySize)
        method =
            K.rows() <= kDenseBucklingFreedoms ? BucklingSolver::Dense : BucklingSolver::Krylov;
    if (method == BucklingSolver::Dense || K.rows() < 2)
        return DenseFactor(k, g);
    return KrylovFactor(k, g);
}

}  // namespace kivrel::detail
