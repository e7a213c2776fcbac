/*
 * Runs the batch command on frames passed as standard input or as files and checks its exit
 * status, standard output and error text. What is expected comes from golden files, from the
 * library's own functions called on the same parsed frame, or from literal text with numbers that
 * can be worked by hand. Failures fall into two kinds: kExitBadInput when the options or the frame
 * file are at fault, kExitFailed when a method cannot solve the frame or the output cannot be
 * written. The last tests add gravity loads, load cases and the envelope.
 */
#include "batch/BatchRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "BatchSupport.h"
#include "frame/FrameFile.h"
#include "methods/Checks.h"
#include "methods/Compare.h"
#include "methods/MemberCsv.h"
#include "methods/Methods.h"
#include "outputs/Outputs.h"
#include "results/TextExport.h"
#include "working/Working.h"

namespace kivrel {
namespace {

using namespace batch_testing;

TEST(RunBatch, StartUpFrameGivesTheWindowsFile) {
    for (char separator : {'.', ','}) {
        SCOPED_TRACE(std::string("separator ") + separator);
        const Outcome run = RunIn({"-"}, kStartUpFrameFile, separator);
        EXPECT_EQ(run.status, kExitDone);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, WindowFileOfStartUpFrame(separator));
    }
}

// A frame's text and the golden file its result must match byte for byte. The name becomes part of
// the test's name, so it must be unique and without blanks or dashes.
struct GoldenCase {
    const char* name;
    const char* frame;
    const char* golden;
};

void PrintTo(const GoldenCase& c, std::ostream* os) {
    *os << c.name;
}

const GoldenCase kGoldenCases[] = {
    {"SmallestFrame", kGolden2x1, "result_2x1.txt"},
    {"ThreeLinesTwoStoreys", kGolden3x2, "result_3x2.txt"},
};

class GoldenFrame : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenFrame, OutputIsTheGoldenFile) {
    const fs::path golden = GoldenPath(GetParam().golden);
    ASSERT_TRUE(fs::exists(golden)) << golden;
    const Outcome run = RunIn({"-"}, GetParam().frame);
    EXPECT_EQ(run.status, kExitDone);
    if (run.out != ReadFile(golden)) {
        // On a difference the output is saved in the working directory, result_2x1.txt as
        // result_2x1.txt.out, and the message gives the diff command. EXPECT_EQ would print both
        // texts instead.
        const fs::path out = fs::absolute(std::string(GetParam().golden) + ".out");
        WriteFile(out, run.out);
        ADD_FAILURE() << "differs from the golden file: diff " << golden << " " << out;
    }
}

INSTANTIATE_TEST_SUITE_P(RunBatch, GoldenFrame, testing::ValuesIn(kGoldenCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RunBatch, SeparatorOptionOverridesTheRegionalOne) {
    // The regional separator is the opposite of the one asked for, so a run that ignored the
    // option would fail. The second call puts the option after the frame and joins its value by
    // '='.
    EXPECT_EQ(RunIn({"--decimal-separator", ".", "-"}, kStartUpFrameFile, ',').out,
              WindowFileOfStartUpFrame('.'));
    EXPECT_EQ(RunIn({"-", "--decimal-separator=,"}, kStartUpFrameFile, '.').out,
              WindowFileOfStartUpFrame(','));
}

TEST(RunBatch, CheckAddsTheChecksAfterTheTable) {
    const Outcome run = RunIn({"--check", "-"}, kStartUpFrameFile, ',');
    ASSERT_EQ(run.status, kExitDone);
    FrameModel frame = ParseFrameFile(kStartUpFrameFile, "f").frame;
    const std::string table = ResultFileText(ResultLines(frame, ','));
    // This must stop the test on failure: with an output shorter than the table, substr below
    // would throw.
    ASSERT_TRUE(run.out.starts_with(table));
    // The checks it has always printed, then the balances of the member table.
    const std::string checks = run.out.substr(table.size());
    EXPECT_TRUE(
        checks.starts_with(ResultFileText(EquilibriumLines(CheckEquilibrium(frame), ',', {}))));
    // The equilibrium lines are only the beginning; the text as a whole is what MethodCheckLines
    // gives for the portal method, the default of --check.
    EXPECT_EQ(checks, ResultFileText(
                          MethodCheckLines(Method::Portal, frame, PortalMembers(frame), ',', {})));
}

// A frame with everything a frame file can say, for the methods' options.
constexpr const char* kPropertiesFrameFile =
    "columns 4\nstoreys 3\nbays 4 8 5\nheights 3 4 5\nforces 1000 2000 1500\n"
    "column-inertia 1 2 3\nbeam-inertia 2 2 3\ncolumn-areas 1 2 2 1\n";

TEST(RunBatch, ThePropertiesLeaveTheResultFileAlone) {
    const Outcome run = RunIn({"-"}, kPropertiesFrameFile);
    EXPECT_EQ(run.status, kExitDone);
    FrameModel frame = ParseFrameFile(kPropertiesFrameFile, "f").frame;
    // The expected text is made from the frame alone, without the inertias and areas, so reading
    // those keys must change nothing in the result file.
    EXPECT_EQ(run.out, ResultFileText(ResultLines(frame, '.')));
}

TEST(RunBatch, MethodChoosesTheChecks) {
    const FrameInput input = ParseFrameFile(kPropertiesFrameFile, "f");
    for (Method method : {Method::Cantilever, Method::Stiffness}) {
        const std::string name(MethodName(method));
        SCOPED_TRACE(name);
        const Outcome run = RunIn({"--check", "--method", name, "-"}, kPropertiesFrameFile, ',');
        ASSERT_EQ(run.status, kExitDone) << run.err;
        // ResultLines gets a copy, so that input.frame stays as parsed for the checks compared
        // below.
        FrameModel frame = input.frame;
        const std::string table = ResultFileText(ResultLines(frame, ','));
        ASSERT_TRUE(run.out.starts_with(table));
        EXPECT_EQ(run.out.substr(table.size()),
                  ResultFileText(
                      MethodCheckLines(method, input.frame, RunMethod(method, input), ',', {})));
    }
}

TEST(RunBatch, MembersWritesTheMethodsCsv) {
    TempDir dir;
    const FrameInput input = ParseFrameFile(kPropertiesFrameFile, "f");
    for (Method method : {Method::Portal, Method::Cantilever, Method::Stiffness}) {
        const std::string name(MethodName(method));
        SCOPED_TRACE(name);
        // Expected twice: from standard output under a decimal comma, and from the file of -o,
        // where the options also come in another order.
        const std::string csv = MemberCsvText(RunMethod(method, input), {});
        // A CSV file's numbers keep their "." under any regional settings.
        const Outcome run =
            RunIn({"--members", "--method=" + name, "-"}, kPropertiesFrameFile, ',');
        EXPECT_EQ(run.status, kExitDone);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, csv);
        const fs::path file = dir / (name + ".csv");
        EXPECT_EQ(
            RunIn({"-", "--method", name, "--members", "-o", file.string()}, kPropertiesFrameFile)
                .status,
            kExitDone);
        EXPECT_EQ(ReadFile(file), csv);
    }
    // Portal without --method.
    EXPECT_EQ(RunIn({"--members", "-"}, kPropertiesFrameFile).out,
              MemberCsvText(RunMethod(Method::Portal, input), {}));
}

TEST(RunBatch, UnitsConvertTheFrameBeforeEverything) {
    // 1000 kg on a 4 by 3 m portal is 9.80665 kN: the portal method's column
    // shears are half of it and their end moments half of that times 3 m.
    const Outcome run = RunIn({"--members", "--units", "kN", "m", "-"}, kGolden2x1);
    EXPECT_EQ(run.status, kExitDone);
    EXPECT_TRUE(
        run.out.starts_with("member,line_or_bay,storey_or_level,M_start_kNm,M_end_kNm,V_kN,N_kN\r\n"
                            "column,1,1,-7.3549875,7.3549875,4.903325,"))
        << run.out;
    const Outcome compare = RunIn({"--compare", "--units=kip,ft", "-"}, kGolden2x1);
    EXPECT_NE(compare.out.find("End moments by the three methods, kip ft"), std::string::npos);
    const Outcome check = RunIn({"--check", "--units", "N", "mm", "-"}, kGolden2x1);
    EXPECT_NE(check.out.find("the storey shear, N\r\n"), std::string::npos);
    // Refused in turn: a length that is not known, a force in the wrong case, since KN is not kN,
    // and a force without its length.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--units", "kN", "yd", "-"},
          std::vector<std::string>{"--units", "KN", "m", "-"},
          std::vector<std::string>{"-", "--units", "kN"}}) {
        const Outcome refused = RunIn(bad, kGolden2x1);
        EXPECT_EQ(refused.status, kExitBadInput);
        EXPECT_EQ(refused.out, "");
    }
}

TEST(RunBatch, CompareWritesTheThreeMethods) {
    const FrameInput input = ParseFrameFile(kPropertiesFrameFile, "f");
    const Outcome run = RunIn({"--compare", "-"}, kPropertiesFrameFile, ',');
    EXPECT_EQ(run.status, kExitDone);
    // Unlike the CSV of --members, this output follows the decimal separator, whether regional or
    // from the option.
    EXPECT_EQ(run.out, ResultFileText(CompareMethods(input, ',')));
    EXPECT_EQ(RunIn({"--decimal-separator", ".", "--compare", "-"}, kPropertiesFrameFile, ',').out,
              ResultFileText(CompareMethods(input, '.')));
}

// A frame that reads without fault but that the portal method cannot solve. The message is the
// whole error text, with its line end.
struct FailureCase {
    const char* name;
    const char* frame;
    const char* message;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

// A single value in a list stands for every bay or level. Widths 4 and -4 add up to 0 and fail
// like widths of 0, while 0 and 4 add up to 4, pass that test and fail on the beam of bay 1.
// Forces of 1e308 on two levels make 2e308 at storey 2, above the largest double of about 1.8e308.
// One force of 1.7e308 still fits as a storey shear, so there the message must name a column.
const FailureCase kAnalysisFailures[] = {
    {"EveryBayZero", "columns 3\nstoreys 2\nbays 0\nheights 3\n",
     "kivrel-batch: <stdin>: portal method: the bays add up to a width of 0, which leaves no "
     "tributary width to share the storey shears by\n"},
    {"WidthsCancel", "columns 3\nstoreys 1\nbays 4 -4\nheights 3\n",
     "kivrel-batch: <stdin>: portal method: the bays add up to a width of 0, which leaves no "
     "tributary width to share the storey shears by\n"},
    {"OneBayZero", "columns 3\nstoreys 1\nbays 0 4\nheights 3\n",
     "kivrel-batch: <stdin>: portal method: bay 1 has a width of 0, and a beam's shear is its "
     "end moments over half its span\n"},
    {"StoreyShearOverflows", "columns 2\nstoreys 2\nbays 1\nheights 3\nforces 1e308\n",
     "kivrel-batch: <stdin>: portal method: the shear of storey 2 leaves the range of a "
     "double\n"},
    {"ColumnShearOverflows", "columns 2\nstoreys 1\nbays 4\nheights 3\nforces 1.7e308\n",
     "kivrel-batch: <stdin>: portal method: the shear of the column of column line 1, storey 1 "
     "leaves the range of a double\n"},
};

// What the methods of --members and --compare cannot solve.
struct MethodFailureCase {
    const char* name;
    std::vector<std::string> args;
    const char* frame;
    const char* message;
};

void PrintTo(const MethodFailureCase& c, std::ostream* os) {
    *os << c.name;
}

// Each message names the method that gave up. CompareZeroHeight shows that one failing method
// fails the whole comparison. In StiffnessIllConditioned an inertia of 1e12 over a height of 3
// gives the 333333333333.333 of the message, and a beam's default inertia of 1 over a span of 4
// gives its 0.25. The condition number is compared as printed text, so a change in the order of
// the arithmetic may alter its digits and fail the row.
const MethodFailureCase kMethodFailures[] = {
    {"WorkingZeroHeight",
     {"--working", "cantilever", "-"},
     "columns 3\nstoreys 2\nbays 4\nheights 3 0\n",
     "kivrel-batch: <stdin>: cantilever method: storey 2 has a height of 0 m, and a column's "
     "shear is its end moments' difference over its height\n"},
    {"StiffnessZeroSpan",
     {"--members", "--method", "stiffness", "-"},
     "columns 3\nstoreys 2\nbays 4 0\nheights 3\n",
     "kivrel-batch: <stdin>: stiffness analysis: bay 2 has a width of 0 m; every span must be "
     "longer than zero\n"},
    {"StiffnessIllConditioned",
     {"--check", "--method", "stiffness", "-"},
     "columns 3\nstoreys 2\nbays 4\nheights 3\ncolumn-inertia 1e12 1\n",
     "kivrel-batch: <stdin>: stiffness analysis: the system is ill-conditioned (estimated "
     "reciprocal condition number 2.7e-14): the members' stiffnesses differ too widely, I/L from "
     "0.25 (the beam of bay 1, level 1) to 333333333333.333 (the columns of storey 1)\n"},
    {"CompareZeroHeight",
     {"--compare", "-"},
     "columns 3\nstoreys 2\nbays 4\nheights 3 0\n",
     "kivrel-batch: <stdin>: cantilever method: storey 2 has a height of 0 m, and a column's "
     "shear is its end moments' difference over its height\n"},
    {"PortalMembersZeroWidth",
     {"--members", "-"},
     "columns 3\nstoreys 2\nbays 0\nheights 3\n",
     "kivrel-batch: <stdin>: portal method: the bays add up to a width of 0, which leaves no "
     "tributary width to share the storey shears by\n"},
};

class MethodFailure : public testing::TestWithParam<MethodFailureCase> {};

TEST_P(MethodFailure, ReportsTheCause) {
    const Outcome run = RunIn(GetParam().args, GetParam().frame);
    // The frame file itself reads without fault, hence kExitFailed and not kExitBadInput.
    EXPECT_EQ(run.status, kExitFailed);
    EXPECT_EQ(run.err, GetParam().message);
    // No part of the output may be written before the failure, even where --compare has several
    // methods to run.
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(RunBatch, MethodFailure, testing::ValuesIn(kMethodFailures),
                         [](const auto& info) { return std::string(info.param.name); });

class AnalysisFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(AnalysisFailure, ReportsTheAnalysisMessage) {
    const Outcome run = RunIn({"--check", "-"}, GetParam().frame);
    EXPECT_EQ(run.status, kExitFailed);
    EXPECT_EQ(run.err, GetParam().message);
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(RunBatch, AnalysisFailure, testing::ValuesIn(kAnalysisFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// The working as the core writes it, in UTF-8 with LF line ends, to standard
// output or, replacing it whole, to -o's file.
TEST(RunBatch, WorkingIsTheCoresText) {
    const FrameInput input = ParseFrameFile(kStartUpFrameFile, "frame");
    for (const Method method : {Method::Portal, Method::Cantilever}) {
        const std::string expected = WorkingText(BuildWorking(input, method, ','));
        const Outcome run =
            RunIn({"--working", std::string(MethodName(method)), "-"}, kStartUpFrameFile, ',');
        EXPECT_EQ(run.status, kExitDone) << run.err;
        EXPECT_EQ(run.out, expected);
        // The result file ends its lines with CR LF; the working must not, so not even one CR may
        // appear.
        EXPECT_EQ(run.out.find('\r'), std::string::npos);
    }
    const fs::path file = fs::temp_directory_path() / "kivrel-working-test.txt";
    // With an old text in place, a run that appended would leave it in front and fail the
    // comparison below.
    WriteFile(file, "old");
    // The argument after --working is -o and no method, so portal is used. --decimal-separator
    // overrides the comma passed as regional.
    const Outcome run = RunIn({"--working", "-o", file.string(), "--decimal-separator", ".", "-"},
                              kStartUpFrameFile, ',');
    EXPECT_EQ(run.status, kExitDone) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadFile(file), WorkingText(BuildWorking(input, Method::Portal, '.')));
    fs::remove(file);
}

TEST(RunBatch, BadFrameFileNamesFileAndLine) {
    const Outcome run = RunIn({"-"}, "columns 4\nstoreys 2\nbays 4\nheights 3 x\n");
    EXPECT_EQ(run.status, kExitBadInput);
    EXPECT_EQ(run.err,
              "kivrel-batch: <stdin>:4: heights: 'x' is not a valid floating point value\n");
    EXPECT_EQ(run.out, "");
}

TEST(RunBatch, UnreadableFrameFile) {
    TempDir dir;
    // A name in the test's own folder that nothing creates; further down the folder itself is
    // given as the frame file. Both count as bad input, with reasons worded as on POSIX systems.
    const std::string missing = (dir / "no-such.txt").string();
    Outcome run = RunIn({missing});
    EXPECT_EQ(run.status, kExitBadInput);
    EXPECT_EQ(run.err, "kivrel-batch: " + missing + ": No such file or directory\n");
    run = RunIn({dir.Path().string()});
    EXPECT_EQ(run.status, kExitBadInput);
    EXPECT_EQ(run.err, "kivrel-batch: " + dir.Path().string() + ": Is a directory\n");
}

// A stream whose every write fails, as on a full disk.
class FullBuffer : public std::streambuf {
protected:
    // The buffer has no room of its own, so each character written comes here; returning eof makes
    // the stream set its error state.
    int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(RunBatch, FailedWriteToStandardOutput) {
    std::istringstream in(kStartUpFrameFile);
    FullBuffer full;
    std::ostream out(&full);
    std::ostringstream err;
    // RunBatch is called directly so that the failing stream can be handed in. The error stream
    // still works and must carry the message.
    EXPECT_EQ(RunBatch({"-"}, '.', in, out, err), kExitFailed);
    EXPECT_EQ(err.str(), "kivrel-batch: Cannot write to standard output\n");
}

TEST(RunBatch, OutputFileOnlyOnSuccess) {
    TempDir dir;
    const fs::path frame = dir / "frame.txt";
    const fs::path result = dir / "result.txt";
    WriteFile(frame, kStartUpFrameFile);
    Outcome run = RunIn({"-o", result.string(), frame.string()});
    EXPECT_EQ(run.status, kExitDone);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadFile(result), WindowFileOfStartUpFrame('.'));

    // A width of 0 makes the analysis fail, as in EveryBayZero. The earlier result must still be
    // in the file afterwards, so the run must not touch it before the analysis has succeeded.
    WriteFile(frame, "columns 4\nstoreys 5\nbays 0\nheights 3\n");
    run = RunIn({"-o", result.string(), frame.string()});
    EXPECT_EQ(run.status, kExitFailed);
    EXPECT_EQ(ReadFile(result), WindowFileOfStartUpFrame('.'));
    // "-o -" is standard output.
    WriteFile(frame, kStartUpFrameFile);
    EXPECT_EQ(RunIn({"-o", "-", frame.string()}).out, WindowFileOfStartUpFrame('.'));
}

TEST(RunBatch, OutputFileThatCannotBeCreated) {
    TempDir dir;
    const std::string target = (dir / "no-folder" / "result.txt").string();
    // The frame is good and only the folder of the target is missing, so this is kExitFailed,
    // where an unreadable frame file is kExitBadInput.
    const Outcome run = RunIn({"-", "-o", target}, kStartUpFrameFile);
    EXPECT_EQ(run.status, kExitFailed);
    EXPECT_EQ(run.err,
              "kivrel-batch: Cannot create file \"" + target + "\". No such file or directory\n");
}

}  // namespace
}  // namespace kivrel

namespace kivrel {
namespace {

// Two bays of 6 and 4 m, and loads listed from the roof down: the roof beams carry 2000 dead and
// 500 live, the beams below 3000 and 1200. The text has seven lines; a test below adds an eighth
// and expects its number, so a line added here must change that number too.
constexpr const char* kLoadedFrame =
    "columns 3\nstoreys 2\nbays 6 4\nheights 3.5 4\nforces 1500 2500\n"
    "dead-load 2000 3000\nlive-load 500 1200\n";

// The lateral CSV stays byte for byte with loads in the file and --case W.
TEST(RunBatchGravity, CasesEnvelopeAndTheLateralCsvUnchanged) {
    const Outcome lateral = RunIn({"--members", "-"}, kLoadedFrame);
    ASSERT_EQ(lateral.status, kExitDone) << lateral.err;
    EXPECT_EQ(RunIn({"--case", "W", "--members", "-"}, kLoadedFrame).out, lateral.out);
    EXPECT_TRUE(
        lateral.out.starts_with("member,line_or_bay,storey_or_level,M_start_kgm,"
                                "M_end_kgm,V_kg,N_kg\r\n"));

    const Outcome dead = RunIn({"--case", "D", "--members", "-"}, kLoadedFrame);
    ASSERT_EQ(dead.status, kExitDone) << dead.err;
    // The roof beam of bay 2: 0.045 w L² = 1440 at each end, w L / 2 = 4000.
    EXPECT_TRUE(
        dead.out.starts_with("member,line_or_bay,storey_or_level,M_start_kgm,M_mid_kgm,"
                             "M_end_kgm,V_start_kg,V_end_kg,N_kg\r\n"));
    // The middle moment follows from the ends: 2000 * 4² / 8 = 4000 less 1440 leaves 2560. The
    // text sought begins with a line end so that it matches only at a line's start.
    EXPECT_NE(dead.out.find("\r\nbeam,2,1,-1440,2560,-1440,4000,-4000,"), std::string::npos);

    const Outcome envelope = RunIn({"--envelope", "--method", "stiffness", "-"}, kLoadedFrame);
    ASSERT_EQ(envelope.status, kExitDone) << envelope.err;
    EXPECT_TRUE(envelope.out.starts_with(
        "member,line_or_bay,storey_or_level,quantity,max,max_combination,min,min_combination\r\n"
        "column,1,1,M_start,"));
    // Six columns and four beams, six quantities each, a header.
    EXPECT_EQ(std::count(envelope.out.begin(), envelope.out.end(), '\n'), 10 * 6 + 1);

    const Outcome check = RunIn({"--check", "--case", "1.2D+1.6L", "-"}, kLoadedFrame);
    ASSERT_EQ(check.status, kExitDone) << check.err;
    EXPECT_NE(check.out.find("Equilibrium checks of 1.2D+1.6L"), std::string::npos);
    EXPECT_NE(check.out.find("Vertical balance"), std::string::npos);
}

// The envelope's picture: its legend and a value with its combination.
TEST(RunBatchGravity, PictureOfTheEnvelope) {
    const TempDir dir;
    const std::string path = (dir / "envelope.svg").string();
    const Outcome run = RunIn({"--picture", path, "--case", "Envelope", "-"}, kLoadedFrame);
    ASSERT_EQ(run.status, kExitDone) << run.err;
    const std::string svg = ReadFile(path);
    EXPECT_NE(svg.find("Envelope, largest, Portal method"), std::string::npos);
    // The blank before and the < after mean that the combination's name closes a text of the
    // picture, as it does behind a value.
    EXPECT_NE(svg.find(" 1.2D+1.6L<"), std::string::npos);
}

TEST(RunBatchGravity, BadNamesAndOptions) {
    const Outcome unknown = RunIn({"--case", "2D", "--members", "-"}, kLoadedFrame);
    EXPECT_EQ(unknown.status, kExitBadInput);
    EXPECT_EQ(unknown.err,
              "kivrel-batch: <stdin>: --case: no load case or combination '2D'; the frame has W, "
              "D, L, 1.4D, 1.2D+1.6L, 1.2D+1.0L+1.0W, 1.2D+1.0L-1.0W, 0.9D+1.0W, 0.9D-1.0W\n");
    const Outcome badKey =
        RunIn({"--envelope", "-"}, std::string(kLoadedFrame) + "combination D 1 0 0\n");
    EXPECT_EQ(badKey.status, kExitBadInput);
    EXPECT_EQ(badKey.err,
              "kivrel-batch: <stdin>:8: combination: 'D' names a load case or the envelope, not a "
              "combination\n");
    // For a picture the list of names ends with Envelope, which the list for --members above does
    // not offer.
    const Outcome picture = RunIn({"--picture", "never.svg", "--case", "2D", "-"}, kLoadedFrame);
    EXPECT_EQ(picture.status, kExitBadInput);
    EXPECT_NE(picture.err.find("--case: no load case or combination '2D'"), std::string::npos);
    EXPECT_NE(picture.err.find("0.9D-1.0W, Envelope\n"), std::string::npos) << picture.err;
    // Four pairs that do not go together: a gravity case with the plain result file, the envelope
    // with --members, and for a picture of a gravity case the deflected shape or a second method.
    // Only the status is checked, not the message.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--case", "D", "-"},
          std::vector<std::string>{"--envelope", "--members", "-"},
          std::vector<std::string>{"--picture", "d.png", "--case", "D", "--diagram", "deflection",
                                   "-"},
          std::vector<std::string>{"--picture", "d.png", "--case", "L", "--compare-with",
                                   "stiffness", "-"}}) {
        EXPECT_EQ(RunIn(args, kLoadedFrame).status, kExitBadInput);
    }
}

}  // namespace
}  // namespace kivrel
