#pragma once

#include <Eigen/SparseCore>
#include <vector>

namespace kivrel::detail {

// LDLᵀ of a symmetric matrix stored by rows within its profile (from each
// row's first non-zero to the diagonal), in natural order. A frame numbered
// level by level has a profile of about one level, which a dense inner
// product walks faster than a general sparse factor.
class ProfileLdlt {
public:
    // From the lower triangle (row >= column) of the matrix.
    void Compute(const Eigen::SparseMatrix<double>& lower);
    // Whether every pivot came out positive (the matrix is positive definite
    // to working precision).
    bool Positive() const { return positive_; }
    Eigen::VectorXd solve(const Eigen::VectorXd& b) const;

private:
    Eigen::Index n_ = 0;
    std::vector<Eigen::Index> first_;  // first column of each row's profile
    std::vector<std::size_t> start_;   // where each row's profile begins in values_
    std::vector<double> values_;       // L below the diagonal, row by row
    std::vector<double> d_;
    bool positive_ = false;
};

}  // namespace kivrel::detail
