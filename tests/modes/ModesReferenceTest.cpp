// The modes, periods and loads of the two reference frames against the
// results of an independent implementation: 1e-9 relative for periods and
// shapes, as their README asks.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/FrameFile.h"
#include "modes/Modes.h"
#include "outputs/Outputs.h"
#include "support/ReferenceFiles.h"

namespace kivrel {
namespace {

namespace fs = std::filesystem;
using testing_support::CsvFields;
using testing_support::ReadText;
using testing_support::TextLines;

const fs::path kFolder = fs::path(KIVREL_TEST_DATA_DEFAULT) / "reference" / "modes";

struct Output {
    const char* name;
    TextOutput output;
};

class Reference : public ::testing::TestWithParam<std::tuple<const char*, Output>> {};

TEST_P(Reference, MatchesNumerically) {
    const auto& [frame, output] = GetParam();
    const fs::path file = kFolder / (std::string(frame) + ".txt");
    const fs::path expectedFile = kFolder / (std::string(frame) + "." + output.name + ".csv");
    ASSERT_TRUE(fs::exists(file)) << file;
    ASSERT_TRUE(fs::exists(expectedFile)) << expectedFile;
    FrameInput input = ReadFrameFile(file.string(), file.filename().string());
    ResolveStructurePeriod(input);
    const std::vector<std::string> expected = TextLines(ReadText(expectedFile));
    const std::vector<std::string> actual = TextOutputLines(input, {output.output}, '.');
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

INSTANTIATE_TEST_SUITE_P(Modes, Reference,
                         ::testing::Combine(::testing::Values("office-kN", "steel-kipft"),
                                            ::testing::Values(Output{"modes", TextOutput::Modes},
                                                              Output{"periods",
                                                                     TextOutput::Periods},
                                                              Output{"loads", TextOutput::Loads})),
                         [](const auto& info) {
                             std::string name = std::string(std::get<0>(info.param)) + "_" +
                                                std::get<1>(info.param).name;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace kivrel
