// The tables of three frames against the reference tables computed
// independently, to 1e-12 relative, as their README asks.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frame/FrameFile.h"
#include "loads/LoadTable.h"
#include "support/ReferenceFiles.h"

namespace kivrel::loads {
namespace {

namespace fs = std::filesystem;

// The parameter is the common stem of a frame file and its table: "wind-profile" stands for
// wind-profile.txt and wind-profile.loads.csv.
class Reference : public ::testing::TestWithParam<const char*> {};

TEST_P(Reference, TableMatches) {
    const fs::path file = testing_support::ReferenceFile("loads", std::string(GetParam()) + ".txt");
    const FrameInput input = ReadFrameFile(file.string(), file.filename().string());
    ASSERT_TRUE(input.loads.has_value());
    const std::vector<std::string> expected = testing_support::TextLines(testing_support::ReadText(
        testing_support::ReferenceFile("loads", std::string(GetParam()) + ".loads.csv")));
    const std::vector<std::string> actual = LoadsCsvLines(*input.loads, input.frame, input.units);
    // Both sizes are settled before any row of actual is indexed by the count of expected.
    ASSERT_EQ(actual.size(), expected.size());
    EXPECT_EQ(actual[0], expected[0]);
    for (std::size_t i = 1; i < expected.size(); ++i) {
        const std::vector<std::string> want = testing_support::CsvFields(expected[i]),
                                       got = testing_support::CsvFields(actual[i]);
        ASSERT_EQ(got.size(), want.size()) << actual[i];
        // The first field is compared as text; the fields after it are numbers.
        EXPECT_EQ(got[0], want[0]);
        for (std::size_t c = 1; c < want.size(); ++c) {
            const double w = std::stod(want[c]), g = std::stod(got[c]);
            // The tolerance follows each value by itself, not the largest of the table, so where
            // the reference has 0 the result must be exactly 0.
            EXPECT_NEAR(g, w, 1e-12 * std::abs(w)) << "level " << i << ", " << expected[0];
        }
    }
    // The frame's forces are the table's, as the file has no forces of its own.
    const LoadTable table = GenerateLoads(*input.loads, input.frame);
    // No tolerance here: reading the file and calling GenerateLoads must lead to identical forces,
    // so a rounding step added to only one of the two paths would fail.
    for (std::size_t i = 0; i < table.forces.size(); ++i)
        EXPECT_EQ(input.frame.ForceX[i], table.forces[i]);
}

INSTANTIATE_TEST_SUITE_P(Loads, Reference,
                         ::testing::Values("seismic-period", "seismic-roof-force", "wind-profile"),
                         [](const auto& info) {
                             std::string name = info.param;
                             // GoogleTest refuses hyphens in parameter names, so "seismic-period"
                             // runs as "seismicperiod".
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace kivrel::loads
