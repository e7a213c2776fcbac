/*
 * Factors a sparse symmetric matrix into L and D within its profile, then solves with that factor.
 * Compute measures the profile, copies the entries in and eliminates row by row, stopping at the
 * first pivot that is not positive. Call it before solve, and solve only while Positive() holds,
 * since the rows after a stop are left unreduced.
 */
#include "methods/ProfileLdlt.h"

#include <algorithm>

namespace kivrel::detail {
namespace {

// Σ a[k] b[k] in four running sums, which the compiler keeps in vector
// registers.
double Dot(const double* a, const double* b, Eigen::Index count) {
    double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    Eigen::Index k = 0;
    for (; k + 4 <= count; k += 4) {
        s0 += a[k] * b[k];
        s1 += a[k + 1] * b[k + 1];
        s2 += a[k + 2] * b[k + 2];
        s3 += a[k + 3] * b[k + 3];
    }
    // Up to three products are left over; an empty range gives zero.
    for (; k < count; ++k)
        s0 += a[k] * b[k];
    return (s0 + s1) + (s2 + s3);
}

}  // namespace

void ProfileLdlt::Compute(const Eigen::SparseMatrix<double>& lower) {
    n_ = lower.rows();
    const auto n = static_cast<std::size_t>(n_);
    first_.assign(n, 0);
    // Starting at the diagonal gives a row without entries to its left an empty profile.
    for (std::size_t i = 0; i < n; ++i)
        first_[i] = static_cast<Eigen::Index>(i);
    for (Eigen::Index k = 0; k < lower.outerSize(); ++k)
        for (Eigen::SparseMatrix<double>::InnerIterator it(lower, k); it; ++it) {
            auto& f = first_[static_cast<std::size_t>(it.row())];
            f = std::min<Eigen::Index>(f, it.col());
        }
    // Prefix sums of the row lengths: first columns 0, 0, 1 give lengths 0, 1, 1 and starts 0, 0,
    // 1, 2.
    start_.assign(n + 1, 0);
    for (std::size_t i = 0; i < n; ++i)
        start_[i + 1] = start_[i] + (i - static_cast<std::size_t>(first_[i]));
    values_.assign(start_[n], 0.0);
    d_.assign(n, 0.0);
    for (Eigen::Index k = 0; k < lower.outerSize(); ++k)
        for (Eigen::SparseMatrix<double>::InnerIterator it(lower, k); it; ++it) {
            const auto i = static_cast<std::size_t>(it.row());
            if (it.row() == it.col())
                d_[i] += it.value();
            else
                values_[start_[i] + static_cast<std::size_t>(it.col() - first_[i])] += it.value();
        }
    // Row by row: g_ij = a_ij - Σ_k g_ik l_jk (g = L·D kept in place), then
    // l_ij = g_ij / d_j and d_i = a_ii - Σ_j g_ij l_ij.
    positive_ = true;
    for (std::size_t i = 0; i < n && positive_; ++i) {
        double* row = values_.data() + start_[i];
        const Eigen::Index fi = first_[i];
        for (Eigen::Index j = fi; j < static_cast<Eigen::Index>(i); ++j) {
            const auto ju = static_cast<std::size_t>(j);
            // Only columns stored in both rows contribute. With fi = 2, first_[j] = 4 and j = 6
            // the product runs over columns 4 and 5. Neither first column exceeds j, so the count
            // is never negative.
            const Eigen::Index from = std::max(fi, first_[ju]);
            const double* li = row + (from - fi);
            const double* lj = values_.data() + start_[ju] + (from - first_[ju]);
            // Here row i still holds g while row j already holds l, so the division by d must wait
            // for the next loop.
            row[j - fi] -= Dot(li, lj, j - from);
        }
        // For the matrix 4, 2 / 2, 5 the second row has g = 2 and l = 0.5, leaving a pivot of 5 -
        // 1 = 4.
        double diagonal = d_[i];
        for (Eigen::Index j = fi; j < static_cast<Eigen::Index>(i); ++j) {
            const double g = row[j - fi];
            const double l = g / d_[static_cast<std::size_t>(j)];
            diagonal -= g * l;
            row[j - fi] = l;
        }
        d_[i] = diagonal;
        // A NaN pivot fails this comparison too and ends the loop.
        positive_ = diagonal > 0;
    }
}

Eigen::VectorXd ProfileLdlt::solve(const Eigen::VectorXd& b) const {
    Eigen::VectorXd x = b;
    const auto n = static_cast<std::size_t>(n_);
    for (std::size_t i = 0; i < n; ++i) {
        const double* row = values_.data() + start_[i];
        const Eigen::Index fi = first_[i];
        x[static_cast<Eigen::Index>(i)] -=
            Dot(row, x.data() + fi, static_cast<Eigen::Index>(i) - fi);
    }
    for (std::size_t i = 0; i < n; ++i)
        x[static_cast<Eigen::Index>(i)] /= d_[i];
    // L is stored by rows, so its transpose is applied by columns: once x[i] is final, its share
    // is taken from the earlier unknowns. The test decrements after comparing, so the unsigned
    // index stops at zero.
    for (std::size_t i = n; i-- > 0;) {
        const double* row = values_.data() + start_[i];
        const Eigen::Index fi = first_[i];
        const double xi = x[static_cast<Eigen::Index>(i)];
        for (Eigen::Index j = fi; j < static_cast<Eigen::Index>(i); ++j)
            x[j] -= row[j - fi] * xi;
    }
    return x;
}

}  // namespace kivrel::detail
