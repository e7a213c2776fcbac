// The modes, periods and loads of the two reference frames against the
// results of an independent implementation: 1e-9 relative for periods and
// shapes, as their README asks.
#include <gtest/gtest.h>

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

class Reference : public ::testing::TestWithParam<std::tuple<const char*, ModalOutput>> {};

TEST_P(Reference, MatchesNumerically) {
    const auto& [frame, output] = GetParam();
    const auto [expected, actual] = ModalReferenceLines(frame, output);
    ASSERT_EQ(actual.size(), expected.size());
    EXPECT_EQ(actual[0], expected[0]);
    const std::vector<std::string> header = CsvFields(expected[0]);
    for (std::size_t i = 1; i < expected.size(); ++i) {
        const std::vector<std::string> want = CsvFields(expected[i]), got = CsvFields(actual[i]);
        ASSERT_EQ(got.size(), want.size()) << actual[i];
        EXPECT_EQ(got[0], want[0]);
        for (std::size_t c = 1; c < want.size(); ++c) {
            const double w = std::stod(want[c]), g = std::stod(got[c]);
            // Shapes are scaled to 1 and per cents are differences: both absolute.
            const bool absolute =
                header[c].starts_with("phi_") || header[c] == "difference_percent";
            const double tolerance = header[c] == "difference_percent" ? 1e-7
                                     : absolute                        ? 1e-9
                                                                       : 1e-9 * std::abs(w);
            EXPECT_NEAR(g, w, tolerance) << expected[i] << ", " << header[c];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Reference,
    ::testing::Combine(::testing::Values("office-kN", "steel-kipft"),
                       ::testing::Values(ModalOutput{"modes", TextOutput::Modes},
                                         ModalOutput{"periods", TextOutput::Periods},
                                         ModalOutput{"loads", TextOutput::Loads})),
    ModalCaseName);

}  // namespace
}  // namespace kivrel
