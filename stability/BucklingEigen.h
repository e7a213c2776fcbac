#pragma once

#include <Eigen/SparseCore>
#include <optional>

#include "stability/SecondOrder.h"

namespace kivrel::detail {

// 1/sqrt of K's diagonal: the symmetric scaling that leaves the eigenvalues
// alone and takes the units of sways, turns and shortenings out of them.
Eigen::VectorXd Scaling(const Eigen::SparseMatrix<double>& K);
// d_i d_j m_ij.
Eigen::SparseMatrix<double> Scaled(Eigen::SparseMatrix<double> m, const Eigen::VectorXd& d);

// K_G φ = μ K φ over K's and K_G's lower triangles, K positive definite:
// 1/μ of the largest μ, none when no μ stands above rounding. Throws
// StabilityError when the solver does not converge.
std::optional<double> LowestFactor(const Eigen::SparseMatrix<double>& K,
                                   const Eigen::SparseMatrix<double>& G, BucklingSolver method);

}  // namespace kivrel::detail
