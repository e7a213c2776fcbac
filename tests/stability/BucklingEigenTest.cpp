// The critical load factor's eigenproblem on matrices whose spectrum is
// known: K of 2×2 blocks [[2, 1], [1, 2]] (eigenvalues 1 and 3) and K_G of
// blocks a·I, so each block gives μ = a and a/3 and α = 1/max μ. Every case
// through both solvers and the choice by size.
#include <gtest/gtest.h>

#include <Eigen/SparseCore>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "stability/BucklingEigen.h"

namespace kivrel {
namespace {

struct SpectrumCase {
    const char* name;
    int blocks;
    std::vector<double> a;  // the first blocks' a, the rest `rest`
    double rest;
    std::optional<double> alpha;
};

// Lower triangles, as the frame's matrices are kept.
std::pair<Eigen::SparseMatrix<double>, Eigen::SparseMatrix<double>> Matrices(
    const SpectrumCase& c) {
    const int n = 2 * c.blocks;
    std::vector<Eigen::Triplet<double>> k, g;
    for (int b = 0; b < c.blocks; ++b) {
        const double a =
            b < static_cast<int>(c.a.size()) ? c.a[static_cast<std::size_t>(b)] : c.rest;
        k.emplace_back(2 * b, 2 * b, 2.0);
        k.emplace_back(2 * b + 1, 2 * b + 1, 2.0);
        k.emplace_back(2 * b + 1, 2 * b, 1.0);
        g.emplace_back(2 * b, 2 * b, a);
        g.emplace_back(2 * b + 1, 2 * b + 1, a);
    }
    Eigen::SparseMatrix<double> K(n, n), G(n, n);
    K.setFromTriplets(k.begin(), k.end());
    G.setFromTriplets(g.begin(), g.end());
    return {K, G};
}

class KnownSpectrum : public ::testing::TestWithParam<std::tuple<SpectrumCase, BucklingSolver>> {};

TEST_P(KnownSpectrum, GivesOneOverTheLargestMu) {
    const auto [c, solver] = GetParam();
    const auto [K, G] = Matrices(c);
    const std::optional<double> alpha = detail::LowestFactor(K, G, solver);
    ASSERT_EQ(alpha.has_value(), c.alpha.has_value());
    if (c.alpha) {
        EXPECT_NEAR(*alpha, *c.alpha, 1e-12 * *c.alpha);
    }
}

const SpectrumCase kSpectra[] = {
    // A few freedoms, below the size that takes the Krylov solver.
    {"small", 2, {0.8, 0.1}, 0, 1 / 0.8},
    {"compressed", 40, {2.0, 1.9, 0.5}, 0.25, 0.5},
    // μ = -50 is the largest in size: the shifted problem finds μ = 2.
    {"tension", 40, {-50, 2.0, -10}, 0.1, 0.5},
    {"all in tension", 40, {-5}, -1, std::nullopt},
    // A compression of rounding beside real tension buckles nothing.
    {"rounding", 40, {-50, 1e-15}, 0, std::nullopt},
};

std::string CaseName(
    const ::testing::TestParamInfo<std::tuple<SpectrumCase, BucklingSolver>>& info) {
    std::string name = std::get<0>(info.param).name;
    for (char& ch : name)
        if (ch == ' ')
            ch = '_';
    const char* solvers[] = {"BySize", "Dense", "Krylov"};
    return name + "_" + solvers[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Cases, KnownSpectrum,
                         ::testing::Combine(::testing::ValuesIn(kSpectra),
                                            ::testing::Values(BucklingSolver::BySize,
                                                              BucklingSolver::Dense,
                                                              BucklingSolver::Krylov)),
                         CaseName);

}  // namespace
}  // namespace kivrel
