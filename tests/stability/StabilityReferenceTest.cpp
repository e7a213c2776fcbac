// The second-order tables and critical load factors of two frames against
// those of an independent implementation: 1e-8 relative for drifts, θ and
// α_cr, 1e-7 of the frame's largest value for member forces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "StabilityFrames.h"
#include "gravity/CaseCsv.h"
#include "stability/SecondOrder.h"
#include "stability/StabilityCsv.h"
#include "support/ReferenceFiles.h"

namespace kivrel {
namespace {

using testing_support::ExpectCsv;
using testing_support::ReadText;
using testing_support::TextLines;

std::vector<std::string> ReferenceLines(const std::string& name) {
    return TextLines(ReadText(testing_support::ReferenceFile("stability", name)));
}

testing_support::StabilityFrame Frame(const std::string& name) {
    return testing_support::ParseStabilityFrame(
        ReadText(testing_support::ReferenceFile("stability", name + ".txt")), name);
}

class StabilityReference : public ::testing::TestWithParam<const char*> {};

TEST_P(StabilityReference, StoreysMatch) {
    const auto [input, stability] = Frame(GetParam());
    ExpectCsv(StabilityCsvLines(StabilityOf(input, stability)),
              ReferenceLines(std::string(GetParam()) + ".stability.csv"), 1e-8, false);
}

TEST_P(StabilityReference, CriticalLoadFactorMatches) {
    const auto [input, stability] = Frame(GetParam());
    ExpectCsv(BucklingCsvLines(BucklingOf(input, stability)),
              ReferenceLines(std::string(GetParam()) + ".buckling.csv"), 1e-8, false);
}

// The reference frames are small enough for the dense solver; the Krylov
// one forced on them gives the same α_cr.
TEST_P(StabilityReference, KrylovSolverFindsTheSameFactor) {
    const auto [input, stability] = Frame(GetParam());
    const std::vector<std::string> lines =
        ReferenceLines(std::string(GetParam()) + ".buckling.csv");
    ASSERT_EQ(lines.size(), 2u);
    const double expected = std::stod(lines[1].substr(0, lines[1].find(',')));
    const std::optional<double> alpha =
        CriticalLoadFactor(input, StudiedLoads(input, stability), BucklingSolver::Krylov);
    ASSERT_TRUE(alpha);
    EXPECT_NEAR(*alpha, expected, 1e-8 * expected);
}

TEST_P(StabilityReference, SecondOrderMembersMatch) {
    const auto [input, stability] = Frame(GetParam());
    const SecondOrderResult second = SecondOrderAnalysis(input, StudiedLoads(input, stability));
    ExpectCsv(CaseCsvLines(second.members, input.units),
              ReferenceLines(std::string(GetParam()) + ".second-order.csv"), 1e-7, true);
}

// Every storey's columns carry the storey shear and the P-Δ shear of every
// column leaning on them or in them: Σ (M_end - M_start)/h = V + Σ N Δ / h.
TEST_P(StabilityReference, StoreyShearsCarryThePDeltaShear) {
    const auto [input, stability] = Frame(GetParam());
    const GeometricLoads loads = StudiedLoads(input, stability);
    const SecondOrderResult second = SecondOrderAnalysis(input, loads);
    const FrameModel& frame = input.frame;
    double shear = 0, leaning = 0;
    for (std::size_t s = 0; s < static_cast<std::size_t>(frame.CountY); ++s) {
        shear += loads.factors.wind * frame.ForceX[s];
        leaning += loads.factors.dead * stability.LeaningLoads[s];
        const double h = frame.SpaceY[s];
        const double drift =
            second.sway[s] -
            (s + 1 < static_cast<std::size_t>(frame.CountY) ? second.sway[s + 1] : 0);
        double moments = 0, pDelta = leaning * drift / h;
        for (std::size_t c = 0; c < static_cast<std::size_t>(frame.CountX); ++c) {
            const LoadedForces& column = second.members.Columns[c][s];
            moments += (column.MEnd - column.MStart) / h;
            pDelta += -second.first.members.Columns[c][s].N * drift / h;
        }
        EXPECT_NEAR(moments, shear + pDelta, 1e-9 * shear) << "storey " << s + 1;
        EXPECT_GT(pDelta, 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, StabilityReference,
                         ::testing::Values("leaning-kN", "shortening-kipft"));

}  // namespace
}  // namespace kivrel
