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
#include "support/ReferenceFiles.h"

namespace kivrel {
namespace {

using namespace batch_testing;

// Cuts the text at each separator and keeps empty pieces: "a,,b" at "," gives three parts, an
// empty text gives one empty part. The separator must not be empty, as the search would then never
// advance.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos;
         start = at + separator.size())
        parts.push_back(text.substr(start, at - start));
    // What follows the last separator is a part too, so a text that ends in a separator gives an
    // empty last part.
    parts.push_back(text.substr(start));
    return parts;
}

// The steel portal: sway 9.9609 mm, 1/401.6 of its height.
constexpr const char* kSteelPortal =
    "units kN m\ncolumns 2\nstoreys 1\nbays 6\nheights 4\nforces 50\n"
    "elastic-modulus 200 GPa\ncolumn-inertia 8356 cm4\nbeam-inertia 23130 cm4\n";

// The rows of a drift CSV, split into fields, the header first.
std::vector<std::vector<std::string>> CsvRows(const std::string& text) {
    // One CRLF anywhere makes CRLF the line end for the whole text; otherwise lines end at a bare
    // LF. That is why RunReference checks the CRLF on the raw output.
    std::vector<std::string> lines =
        Split(text, text.find("\r\n") != std::string::npos ? "\r\n" : "\n");
    // The final line break leaves an empty last part, which would count as a row of one field. An
    // empty text ends up with no rows.
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    std::vector<std::vector<std::string>> rows;
    // Each comma splits, with no regard to quotes, so fields must not hold commas themselves.
    for (const std::string& line : lines)
        rows.push_back(Split(line, ","));
    return rows;
}

// kivrel-batch --drift on a reference frame and the reference's own CSV.
struct DriftPair {
    // Row 0 is the header, so index r from 1 on is the same storey in both tables once their sizes
    // agree.
    std::vector<std::vector<std::string>> got, want;
};

// The checks here are EXPECT, not ASSERT, so a failed one still returns the pair; ExpectColumns
// therefore guards against uneven tables itself.
DriftPair RunReference(const std::string& name) {
    DriftPair pair;
    const fs::path csv = testing_support::ReferenceFile("sections", name + ".drift.csv");
    const std::string expected = testing_support::ReadText(csv);
    EXPECT_FALSE(expected.empty()) << csv;
    const Outcome run =
        RunIn({"--drift", testing_support::ReferenceFile("sections", name + ".txt").string()});
    EXPECT_EQ(run.status, kExitDone) << run.err;
    EXPECT_EQ(run.err, "");
    // The size is tested first because size() - 2 would wrap round on a shorter output and make
    // substr throw.
    EXPECT_TRUE(run.out.size() >= 2 && run.out.substr(run.out.size() - 2) == "\r\n");
    pair.got = CsvRows(run.out);
    pair.want = CsvRows(expected);
    EXPECT_EQ(pair.got.size(), pair.want.size());
    // Reading row 0 of an empty table would be undefined; the missing rows have already failed an
    // expectation.
    if (!pair.got.empty() && !pair.want.empty()) {
        EXPECT_EQ(pair.got[0], pair.want[0]);
    }
    for (const auto& rows : {pair.got, pair.want})
        for (const auto& row : rows)
            EXPECT_EQ(row.size(), 9u);
    return pair;
}

// The given columns alike: yes or no as words, numbers to 1e-7 of the
// largest value of their column.
void ExpectColumns(const DriftPair& p, std::initializer_list<std::size_t> columns) {
    // RunReference has already reported the different row counts, and going on would index past
    // the shorter table.
    if (p.got.size() != p.want.size())
        return;
    for (std::size_t column : columns) {
        // The tolerance scales with the reference's column: a largest value of 0.002 allows a
        // difference of 2e-10, while a column of zeros must match exactly. Column 6 holds words,
        // on which stod would throw.
        double largest = 0;
        for (std::size_t r = 1; r < p.want.size(); ++r)
            if (column != 6)
                largest = std::max(largest, std::fabs(std::stod(p.want[r][column])));
        for (std::size_t r = 1; r < p.want.size(); ++r) {
            // The wrong field count is already reported by RunReference; the row is passed over so
            // that no missing field is read.
            if (p.got[r].size() != 9 || p.want[r].size() != 9)
                continue;
            if (column == 6)
                EXPECT_EQ(p.got[r][6], p.want[r][6]) << "storey " << r;
            else
                EXPECT_NEAR(std::stod(p.got[r][column]), std::stod(p.want[r][column]),
                            1e-7 * largest)
                    << "storey " << r << ", " << p.want[0][column];
        }
    }
}

// The parameter is the base name shared by the frame file, with .txt, and its reference, with
// .drift.csv.
class ReferenceDrift : public testing::TestWithParam<const char*> {};

// Frames whose columns are axially rigid: every field as the reference has it.
TEST_P(ReferenceDrift, MatchesTheReference) {
    ExpectColumns(RunReference(GetParam()), {0, 1, 2, 3, 4, 5, 6, 7, 8});
}

INSTANTIATE_TEST_SUITE_P(Drift, ReferenceDrift,
                         testing::Values("portal-kN", "portal-kN-areas", "office-kN",
                                         "office-kipft"),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in a test
                             // name, so "office-kipft" becomes "officekipft". Names that differ
                             // only in hyphens would collide.
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

// The racking estimate rests on E and I alone, so the frames whose column
// areas count have the reference's estimates, heights and limits as well.
TEST(Drift, EstimatesOfEveryReferenceFrame) {
    for (const char* name : {"portal-kN", "portal-kN-areas", "office-kN", "office-kipft"}) {
        SCOPED_TRACE(name);
        // The remaining columns are left uncompared, since they may differ where the column areas
        // count.
        ExpectColumns(RunReference(name), {0, 1, 5, 7});
    }
}

// The portal sways 1/401.6 of its height, about 0.00249, and the limit of 1/450 is 0.00222, so the
// storey answers no. That verdict is a result, not a failure: the status stays kExitDone and
// nothing goes to standard error.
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
    // The first frame gives no sections at all; the second has a modulus, but its column inertia
    // carries no unit and the beam inertia is absent. Both must end in the same message.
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
    // The file is read in binary and compared with a second run to standard output, so the line
    // ends have to agree as well.
    EXPECT_EQ(ReadFile(path), RunIn({"--drift", "-"}, kSteelPortal).out);
}

// Each option is refused whether it stands before or after --drift. The test creates no a.txt, so
// the message has to come from the options themselves.
TEST(Drift, WritesTheDriftAlone) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--drift", "--members", "a.txt"},
                                               {"--drift", "--compare", "a.txt"},
                                               {"--check", "--drift", "a.txt"},
                                               {"--drift", "--picture", "m.png", "a.txt"},
                                               {"--drift", "--method", "stiffness", "a.txt"},
                                               {"--drift", "--loads", "a.txt"}}) {
        const Outcome run = RunIn(args, kStartUpFrameFile);
        EXPECT_EQ(run.status, kExitBadInput);
        EXPECT_EQ(run.err,
                  "kivrel-batch: --drift writes the storey drifts alone, not with --members, "
                  "--compare, --check, --picture, --report, --method or --loads (see kivrel-batch "
                  "--help)\n")
            << args[1];
    }
}

}  // namespace
}  // namespace kivrel
