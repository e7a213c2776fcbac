// kivrel-batch --drift: the reference frames' storey drifts, the frames that
// cannot give one, and the options it does not combine with.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "BatchSupport.h"
#include "batch/BatchRun.h"

namespace kivrel {
namespace {

using namespace batch_testing;

Outcome RunIn(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    Outcome run;
    run.status = RunBatch(args, '.', in, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

fs::path SectionsFolder() {
    const fs::path configured = KIVREL_REFERENCE_SECTIONS;
    if (!configured.empty() && fs::is_directory(configured))
        return configured;
    return KIVREL_REFERENCE_SECTIONS_FALLBACK;
}

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos;
         start = at + separator.size())
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

// The steel portal: sway 9.9609 mm, 1/401.6 of its height.
constexpr const char* kSteelPortal =
    "units kN m\ncolumns 2\nstoreys 1\nbays 6\nheights 4\nforces 50\n"
    "elastic-modulus 200 GPa\ncolumn-inertia 8356 cm4\nbeam-inertia 23130 cm4\n";

class ReferenceDrift : public testing::TestWithParam<const char*> {};

// Every field as the reference has it: the words alike, the numbers to 1e-7
// of the largest value of their kind.
TEST_P(ReferenceDrift, MatchesTheReference) {
    const fs::path folder = SectionsFolder();
    const std::string name = GetParam();
    const std::string expected = ReadFile(folder / (name + ".drift.csv"));
    ASSERT_FALSE(expected.empty()) << folder / (name + ".drift.csv");
    const Outcome run = RunIn({"--drift", (folder / (name + ".txt")).string()});
    ASSERT_EQ(run.status, kExitDone) << run.err;
    EXPECT_EQ(run.err, "");
    ASSERT_GE(run.out.size(), 2u);
    EXPECT_EQ(run.out.substr(run.out.size() - 2), "\r\n");

    std::vector<std::string> got = Split(run.out, "\r\n");
    std::vector<std::string> want =
        Split(expected, expected.find("\r\n") != std::string::npos ? "\r\n" : "\n");
    while (!want.empty() && want.back().empty())
        want.pop_back();
    got.pop_back();  // after the last CR LF
    ASSERT_EQ(got.size(), want.size());
    EXPECT_EQ(got[0], want[0]);
    std::vector<std::vector<std::string>> a, b;
    for (std::size_t k = 1; k < got.size(); ++k) {
        a.push_back(Split(got[k], ","));
        b.push_back(Split(want[k], ","));
        ASSERT_EQ(a.back().size(), 9u) << got[k];
        ASSERT_EQ(b.back().size(), 9u) << want[k];
    }
    for (std::size_t column = 0; column < 9; ++column) {
        if (column == 6) {
            for (std::size_t r = 0; r < a.size(); ++r)
                EXPECT_EQ(a[r][6], b[r][6]) << "storey " << r + 1;
            continue;
        }
        double largest = 0;
        for (const auto& row : b)
            largest = std::max(largest, std::fabs(std::stod(row[column])));
        for (std::size_t r = 0; r < a.size(); ++r)
            EXPECT_NEAR(std::stod(a[r][column]), std::stod(b[r][column]), 1e-7 * largest)
                << "storey " << r + 1 << ", " << Split(want[0], ",")[column];
    }
}

INSTANTIATE_TEST_SUITE_P(Drift, ReferenceDrift, testing::Values("portal-kN"), [](const auto& info) {
    std::string name = info.param;
    std::erase(name, '-');
    return name;
});

TEST(Drift, OverTheLimitStillDone) {
    const Outcome run = RunIn({"--drift", "-"}, std::string(kSteelPortal) + "drift-limit 450\n");
    EXPECT_EQ(run.status, kExitDone);
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find(",0.0022222222222222222,no,"), std::string::npos) << run.out;
}

TEST(Drift, FrameWithoutSectionsFails) {
    const std::string message =
        "kivrel-batch: <stdin>: Drift needs the elastic modulus and the second moments of area "
        "in units; see Frame, Sections...\n";
    for (const char* frame : {kStartUpFrameFile,
                              "units kN m\ncolumns 2\nstoreys 1\nbays 6\nheights 4\n"
                              "elastic-modulus 200 GPa\ncolumn-inertia 2\n"}) {
        const Outcome run = RunIn({"--drift", "-"}, frame);
        EXPECT_EQ(run.status, kExitFailed);
        EXPECT_EQ(run.err, message);
        EXPECT_EQ(run.out, "");
    }
}

TEST(Drift, WritesTheFileOfDashO) {
    TempDir dir;
    const fs::path path = dir.Path() / "drift.csv";
    const Outcome run = RunIn({"--drift", "-o", path.string(), "-"}, kSteelPortal);
    EXPECT_EQ(run.status, kExitDone);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadFile(path), RunIn({"--drift", "-"}, kSteelPortal).out);
}

TEST(Drift, WritesTheDriftAlone) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--drift", "--members", "a.txt"},
                                               {"--drift", "--compare", "a.txt"},
                                               {"--check", "--drift", "a.txt"},
                                               {"--drift", "--picture", "m.png", "a.txt"},
                                               {"--drift", "--method", "stiffness", "a.txt"}}) {
        const Outcome run = RunIn(args, kStartUpFrameFile);
        EXPECT_EQ(run.status, kExitBadInput);
        EXPECT_EQ(run.err,
                  "kivrel-batch: --drift writes the storey drifts alone, not with --members, "
                  "--compare, --check, --picture, --report or --method (see kivrel-batch "
                  "--help)\n")
            << args[1];
    }
}

}  // namespace
}  // namespace kivrel
