// kivrel-batch --stability, --buckling and --members --second-order: the
// reference frames' tables, the frames that cannot give them, and the
// options they do not combine with.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "BatchSupport.h"
#include "batch/BatchRun.h"
#include "stability/StabilityFrames.h"

namespace kivrel {
namespace {

using namespace batch_testing;
using testing_support::ReadText;
using testing_support::ReferenceFile;
using testing_support::TextLines;

// Runs the second-order options on frames given as standard input and checks their tables,
// statuses and messages. Frames that work are read from reference files, and the CSV output is
// compared with stored tables within a tolerance, after its line ends have been checked. Frames
// that must fail are built by Portal, whose numbers are chosen so that the critical load factor
// can be worked out by hand. An unstable frame gets a test of its own, because one of the options
// still answers for it.
std::string Reference(const std::string& name) {
    return ReadText(ReferenceFile("stability", name));
}

// One command line and the stored table it must reproduce.
struct Table {
    std::vector<std::string> args;
    // Added to the frame's name to give the reference file, as in "leaning-kN" with
    // ".buckling.csv".
    const char* suffix;
    double relative;
    // Handed to ExpectCsv together with the tolerance; the tables of member forces set it, the
    // other two do not.
    bool ofLargest;
};

// The parameter is the stem shared by a frame's ".txt" file and its reference tables.
class StabilityBatch : public ::testing::TestWithParam<const char*> {};

TEST_P(StabilityBatch, WritesTheReferenceTablesWithCrLf) {
    const std::string frame = Reference(std::string(GetParam()) + ".txt");
    // The last two rows expect the same file: naming the stiffness method and naming the
    // combination 1.2D+1.0L+1.0W must both lead to the table that the defaults stand for.
    const Table tables[] = {
        {{"--stability", "-"}, ".stability.csv", 1e-8, false},
        {{"--buckling", "-"}, ".buckling.csv", 1e-8, false},
        {{"--members", "--second-order", "--method", "stiffness", "-"},
         ".second-order.csv",
         1e-7,
         true},
        {{"--members", "--second-order", "--case", "1.2D+1.0L+1.0W", "-"},
         ".second-order.csv",
         1e-7,
         true},
    };
    for (const Table& t : tables) {
        SCOPED_TRACE(t.suffix);
        const Outcome run = RunIn(t.args, frame);
        ASSERT_EQ(run.status, kExitDone) << run.err;
        EXPECT_EQ(run.err, "");
        ASSERT_TRUE(run.out.ends_with("\r\n"));
        const std::vector<std::string> lines = TextLines(run.out);
        // Adds two bytes for the line end of each line. If one line ended in a bare line feed the
        // output would be a byte shorter than this sum, which the ends_with check above sees for
        // the last line alone.
        EXPECT_EQ(run.out.size(), [&] {
            std::size_t n = 0;
            for (const std::string& l : lines)
                n += l.size() + 2;
            return n;
        }());
        testing_support::ExpectCsv(lines, TextLines(Reference(GetParam() + std::string(t.suffix))),
                                   t.relative, t.ofLargest);
    }
}

// No name function is passed, so the tests are numbered; the hyphens in these stems are not
// allowed in a test name.
INSTANTIATE_TEST_SUITE_P(Frames, StabilityBatch,
                         ::testing::Values("leaning-kN", "shortening-kipft"));

// A steel portal in kN and m: one bay of 6 m, a storey of 4 m, columns of
// 8000 cm4 under a beam a thousand times stiffer; a dead load of w on the
// beam puts w·3 m on each column, whose critical load is near
// 10 EI/h² = 10 000 kN: 3340 kN/m makes α_cr about 0.83.
std::string Portal(const std::string& dead, const std::string& more = "") {
    return "units kN m\ncolumns 2\nstoreys 1\nbays 6\nheights 4\nforces 10\n"
           "elastic-modulus 200 GPa\ncolumn-inertia 8000 cm4\nbeam-inertia 8000000 cm4\n"
           "dead-load " +
           dead + "\n" + more;
}

TEST(StabilityBatchRefusals, UnstableFrameGivesOnlyItsCriticalLoadFactor) {
    const std::string frame = Portal("3340");
    // Both options need the second-order solution, which does not exist below a factor of 1, so
    // they print no table and name the factor instead.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--stability", "-"},
          std::vector<std::string>{"--members", "--second-order", "-"}}) {
        const Outcome run = RunIn(args, frame);
        EXPECT_EQ(run.status, kExitFailed);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err,
                  "kivrel-batch: <stdin>: the frame is unstable under 1.2D+1.0L+1.0W: its critical "
                  "load factor is 0.83 (below 1)\n");
    }
    // The critical load factor itself can still be found for the unstable frame, so this option
    // succeeds where the two above fail.
    const Outcome buckling = RunIn({"--buckling", "-"}, frame);
    ASSERT_EQ(buckling.status, kExitDone) << buckling.err;
    const std::vector<std::string> lines = TextLines(buckling.out);
    // A heading and the row of the one combination studied.
    ASSERT_EQ(lines.size(), 2u);
    // 10 EI/h² over the factored column load 1.2 × 3340 × 3.
    const double expected = 10 * 200e6 * 8000e-8 / 16 / (1.2 * 3340 * 3);
    // stod stops at the first comma, so this reads the row's first column. The tolerance of 0.1 %
    // is tight enough to tell the factor 10 from π², which would be 1.3 % lower.
    EXPECT_NEAR(std::stod(lines[1]), expected, 1e-3 * expected);
}

struct Refusal {
    const char* name;
    std::string text;
    // The complete command line, including the "-" for standard input.
    std::vector<std::string> args;
    int status;
    std::string message;
};

class StabilityRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(StabilityRefusals, ExitWithTheMessageAndWriteNothing) {
    const Refusal& r = GetParam();
    const Outcome run = RunIn(r.args, r.text);
    EXPECT_EQ(run.status, r.status);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "kivrel-batch: " + r.message + "\n");
}

// Ends the messages about the command line itself; those about the frame start with "<stdin>" and
// go without it.
const std::string kUsage = " (see kivrel-batch --help)";

// NothingCompressed names its combination through stability-combination, since Lift has no lateral
// factor and would otherwise stop at the message of the case before it; the negative dead load
// then pulls on the columns. UnknownCase has no line number because the wrong name comes from the
// command line, not from the file. The lists of names in the messages hold the frame's
// combinations in order, so a change to the default ones has to be carried over here.
INSTANTIATE_TEST_SUITE_P(
    Cases, StabilityRefusals,
    ::testing::Values(
        Refusal{"RelativeSections",
                "columns 2\nstoreys 1\nbays 6\nheights 4\ndead-load 10\n",
                {"--stability", "-"},
                kExitFailed,
                "<stdin>: Second-order effects need the elastic modulus and the second moments of "
                "area in units (Frame, Sections...)"},
        Refusal{"NoGravity",
                Portal("0"),
                {"--buckling", "-"},
                kExitFailed,
                "<stdin>: Second-order effects need the gravity loads (Frame, Gravity Loads...)"},
        Refusal{"NoLateralCombination",
                Portal("10", "combination 1.4D 1.4 0 0\n"),
                {"--stability", "-"},
                kExitFailed,
                "<stdin>: none of the frame's combinations has a lateral factor: name the one to "
                "study with stability-combination"},
        Refusal{"NothingCompressed",
                Portal("-10", "combination Lift 1 0 0\nstability-combination Lift\n"),
                {"--buckling", "-"},
                kExitFailed,
                "<stdin>: the combination Lift compresses no column: it has no critical load "
                "factor"},
        Refusal{"UnknownCombination",
                Portal("10", "stability-combination 1.5D\n"),
                {"--stability", "-"},
                kExitBadInput,
                "<stdin>:11: stability-combination: '1.5D' is none of the frame's combinations "
                "(1.4D, 1.2D+1.6L, 1.2D+1.0L+1.0W, 1.2D+1.0L-1.0W, 0.9D+1.0W, 0.9D-1.0W)"},
        Refusal{"LeaningCount",
                Portal("10", "leaning-loads 1 2\n"),
                {"--buckling", "-"},
                kExitBadInput,
                "<stdin>:11: leaning-loads needs 1 value, got 2 values"},
        Refusal{"UnknownCase",
                Portal("10"),
                {"--members", "--second-order", "--case", "X", "-"},
                kExitBadInput,
                "<stdin>: --case: no load case or combination 'X'; the frame has W, D, L, 1.4D, "
                "1.2D+1.6L, 1.2D+1.0L+1.0W, 1.2D+1.0L-1.0W, 0.9D+1.0W, 0.9D-1.0W"},
        Refusal{"SecondOrderAlone",
                Portal("10"),
                {"--second-order", "-"},
                kExitBadInput,
                "--second-order gives the member forces of --members; give it" + kUsage},
        Refusal{"SecondOrderByHand",
                Portal("10"),
                {"--members", "--second-order", "--method", "portal", "-"},
                kExitBadInput,
                "--second-order takes --method stiffness only" + kUsage},
        Refusal{"StabilityWithCase",
                Portal("10"),
                {"--stability", "--case", "D", "-"},
                kExitBadInput,
                "--stability writes its table alone, for the combination the frame file studies: "
                "not with --stability or --buckling together, --members, --second-order, --case, "
                "--compare, --check, --picture, --report, --method, --loads, --drift, --modes, "
                "--periods, --spectrum, --envelope or --working" +
                    kUsage}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kivrel
