// The response spectrum of the two reference frames (CQC scaled to the
// static shear; SRSS on a tabulated spectrum) against an independent
// implementation: within 1e-8 of each column's largest value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/ModalReference.h"
#include "support/ReferenceFiles.h"

namespace kivrel {
namespace {

using testing_support::CsvFields;
using testing_support::ModalCaseName;
using testing_support::ModalOutput;
using testing_support::ModalReferenceLines;

// The parameter pairs the name of a reference frame with the output to compare.
class Reference : public ::testing::TestWithParam<std::tuple<const char*, ModalOutput>> {};

TEST_P(Reference, MatchesNumerically) {
    const auto& [frame, output] = GetParam();
    const auto [expected, actual] = ModalReferenceLines(frame, output);
    // Fatal, because the loops below use one index for both lists.
    ASSERT_EQ(actual.size(), expected.size());
    EXPECT_EQ(actual[0], expected[0]);
    const std::size_t columns = CsvFields(expected[0]).size();
    // The largest magnitude per column, taken over the expected rows before anything is compared.
    // It has one entry per heading field, so a row may not hold more fields than the heading.
    std::vector<double> largest(columns, 0.0);
    for (std::size_t i = 1; i < expected.size(); ++i) {
        const std::vector<std::string> want = CsvFields(expected[i]);
        // Rows for columns and beams open with three identifying fields, the others with one.
        // These are left out here and compared as text below.
        const std::size_t first = want[0] == "column" || want[0] == "beam" ? 3 : 1;
        for (std::size_t c = first; c < want.size(); ++c)
            largest[c] = std::max(largest[c], std::abs(std::stod(want[c])));
    }
    for (std::size_t i = 1; i < expected.size(); ++i) {
        const std::vector<std::string> want = CsvFields(expected[i]), got = CsvFields(actual[i]);
        ASSERT_EQ(got.size(), want.size()) << actual[i];
        // Members and their numbers, or the level, exactly.
        const std::size_t first = want[0] == "column" || want[0] == "beam" ? 3 : 1;
        for (std::size_t c = 0; c < first; ++c)
            EXPECT_EQ(got[c], want[c]);
        // Scaling by the column's largest value keeps tiny entries from failing on rounding: with
        // a largest value of 500 a difference of 5e-6 passes. A column of zeros has no tolerance
        // and must match exactly.
        for (std::size_t c = first; c < want.size(); ++c)
            EXPECT_NEAR(std::stod(got[c]), std::stod(want[c]), 1e-8 * largest[c])
                << expected[i] << ", column " << c;
    }
}

// Two frames times two outputs make four tests.
INSTANTIATE_TEST_SUITE_P(
    Spectrum, Reference,
    ::testing::Combine(::testing::Values("office-kN", "steel-kipft"),
                       ::testing::Values(ModalOutput{"spectrum", TextOutput::Spectrum},
                                         ModalOutput{"spectrum-members",
                                                     TextOutput::SpectrumMembers})),
    ModalCaseName);

}  // namespace
}  // namespace kivrel
