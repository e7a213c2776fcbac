// kivrel-batch's command line: what it reads and what it refuses.
#include "batch/BatchOptions.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "BatchSupport.h"
#include "batch/BatchRun.h"

namespace kivrel {
namespace {

using namespace batch_testing;

// One command line that must be refused. The name becomes part of the test's name, so it must be
// unique and made of letters, digits and underscores. The message is the reason alone; the test
// puts the program's name before it and the hint at --help after it.
struct UsageCase {
    const char* name;
    // One element for each argument, without the program's name. An empty element is an argument
    // too: OutputEmptyName passes one after -o and expects the same message as OutputWithoutName,
    // which ends at -o.
    std::vector<std::string> args;
    const char* message;
};

// GoogleTest finds this by the namespace of UsageCase, so it must stay beside the type. Without it
// a failure would show the struct as raw bytes and not as its name.
void PrintTo(const UsageCase& c, std::ostream* os) {
    *os << c.name;
}

// Options appear both as two arguments and joined by '=', since both forms must reach the same
// checks. The least width is tried from just outside: 15 where 16 is allowed. Some rows rest on
// defaults: CompareWithThePortalDefault names no method, so portal is drawn and comparing it with
// portal is refused. The test creates no a.txt, so a row passes only if the command line is
// refused before the file is opened.
const UsageCase kUsageCases[] = {
    {"NoFrameFile", {"--check"}, "no frame file given"},
    {"TwoFrameFiles", {"a.txt", "b.txt"}, "one frame file only, not also 'b.txt'"},
    {"UnknownOption", {"--chek", "a.txt"}, "unknown option '--chek'"},
    {"OutputWithoutName", {"a.txt", "-o"}, "option '-o' needs a file name"},
    {"OutputEmptyName", {"-o", "", "a.txt"}, "option '-o' needs a file name"},
    {"SeparatorMissing",
     {"a.txt", "--decimal-separator"},
     "option '--decimal-separator' needs a value"},
    {"SeparatorTwoCharacters",
     {"--decimal-separator", "..", "a.txt"},
     "--decimal-separator takes one printable ASCII character other than a digit, a sign or e, not "
     "'..'"},
    {"SeparatorDigit",
     {"--decimal-separator=5", "a.txt"},
     "--decimal-separator takes one printable ASCII character other than a digit, a sign or e, not "
     "'5'"},
    {"SeparatorBlank",
     {"--decimal-separator", " ", "a.txt"},
     "--decimal-separator takes one printable ASCII character other than a digit, a sign or e, not "
     "' '"},
    // Each would read as part of another number: -2-8421709430404E-14, -250e000.
    {"SeparatorMinus",
     {"--decimal-separator", "-", "a.txt"},
     "--decimal-separator takes one printable ASCII character other than a digit, a sign or e, "
     "not '-'"},
    {"SeparatorPlus",
     {"--decimal-separator=+", "a.txt"},
     "--decimal-separator takes one printable ASCII character other than a digit, a sign or e, "
     "not '+'"},
    {"SeparatorExponent",
     {"--decimal-separator", "e", "a.txt"},
     "--decimal-separator takes one printable ASCII character other than a digit, a sign or e, "
     "not 'e'"},
    {"SeparatorCapitalExponent",
     {"--decimal-separator", "E", "a.txt"},
     "--decimal-separator takes one printable ASCII character other than a digit, a sign or e, "
     "not 'E'"},
    {"SeparatorControl",
     {"--decimal-separator", "\t", "a.txt"},
     "--decimal-separator takes one printable ASCII character other than a digit, a sign or e, "
     "not '?'"},
    {"MethodUnknown",
     {"--method", "slope-deflection", "--members", "a.txt"},
     "--method takes portal, cantilever or stiffness, not 'slope-deflection'"},
    {"MethodEmpty",
     {"--method=", "--check", "a.txt"},
     "--method takes portal, cantilever or stiffness, not ''"},
    {"MethodMissing", {"a.txt", "--members", "--method"}, "option '--method' needs a value"},
    {"MethodAlone",
     {"--method", "cantilever", "a.txt"},
     "--method chooses the method of --members, --check or --picture; give one of them"},
    {"MethodWithCompare",
     {"--compare", "--method=stiffness", "a.txt"},
     "--compare shows every method; --method does not apply to it"},
    {"MembersAndCompare",
     {"--members", "--compare", "a.txt"},
     "--members and --compare each write a whole output; give one"},
    {"CheckWithMembers",
     {"--members", "--check", "a.txt"},
     "--check adds to the result file, not to --members or --compare"},
    {"PictureFormatUnknown",
     {"--picture", "moment.bmp", "a.txt"},
     "Cannot tell the picture format of \"moment.bmp\": the name must end in .png, .svg, .pdf or "
     ".dxf"},
    {"PictureWithOutput",
     {"--picture", "m.png", "-o", "r.txt", "a.txt"},
     "--picture writes the picture alone, not with --members, --compare, --check or -o"},
    {"PictureWithMembers",
     {"--members", "--picture=m.svg", "a.txt"},
     "--picture writes the picture alone, not with --members, --compare, --check or -o"},
    {"DiagramUnknown",
     {"--picture", "m.png", "--diagram", "torque", "a.txt"},
     "--diagram takes moment, shear, axial or deflection, not 'torque'"},
    {"DiagramWithoutPicture",
     {"--diagram", "shear", "--check", "a.txt"},
     "--diagram, --compare-with and --width shape the picture of --picture; give it"},
    {"WidthWithoutPicture",
     {"--width=800", "a.txt"},
     "--diagram, --compare-with and --width shape the picture of --picture; give it"},
    {"WidthNotANumber",
     {"--picture", "m.png", "--width", "wide", "a.txt"},
     "--width takes a whole number of pixels from 16 to 20000, not 'wide'"},
    {"WidthTooSmall",
     {"--picture", "m.png", "--width", "15", "a.txt"},
     "--width takes a whole number of pixels from 16 to 20000, not '15'"},
    {"WidthFraction",
     {"--picture", "m.png", "--width", "800.5", "a.txt"},
     "--width takes a whole number of pixels from 16 to 20000, not '800.5'"},
    {"CompareWithUnknown",
     {"--picture", "m.png", "--compare-with=exact", "a.txt"},
     "--compare-with takes portal, cantilever or stiffness, not 'exact'"},
    {"CompareWithItself",
     {"--picture", "m.png", "--method", "stiffness", "--compare-with", "stiffness", "a.txt"},
     "--compare-with needs another method than the one drawn"},
    {"CompareWithThePortalDefault",
     {"--picture", "m.png", "--compare-with", "portal", "a.txt"},
     "--compare-with needs another method than the one drawn"},
    {"DeflectionByAHandMethod",
     {"--picture", "m.png", "--diagram", "deflection", "--method", "cantilever", "a.txt"},
     "--diagram deflection is the stiffness method's alone, compared with none"},
    {"DeflectionCompared",
     {"--picture", "m.png", "--diagram", "deflection", "--compare-with", "portal", "a.txt"},
     "--diagram deflection is the stiffness method's alone, compared with none"},
    {"ReportNotPdf",
     {"--report", "report.txt", "a.txt"},
     "--report writes a PDF: the name must end in .pdf, not 'report.txt'"},
    {"ReportNameMissing", {"a.txt", "--report"}, "option '--report' needs a value"},
    {"WorkingByStiffness",
     {"--working", "stiffness", "a.txt"},
     "--working takes portal or cantilever: the stiffness method has no working by hand"},
    {"WorkingUnknown",
     {"--working=slope-deflection", "a.txt"},
     "--working takes portal or cantilever, not 'slope-deflection'"},
    {"WorkingWithMembers",
     {"--working", "--members", "a.txt"},
     "--working writes the worked solution alone, not with --members, --compare, --check, "
     "--picture, --loads, --drift or --method"},
    {"WorkingWithMethod",
     {"--working", "cantilever", "--method", "cantilever", "a.txt"},
     "--working writes the worked solution alone, not with --members, --compare, --check, "
     "--picture, --loads, --drift or --method"},
    {"WorkingWithLoads",
     {"--working", "--loads", "a.txt"},
     "--working writes the worked solution alone, not with --members, --compare, --check, "
     "--picture, --loads, --drift or --method"},
    {"WorkingWithDrift",
     {"--working", "cantilever", "--drift", "a.txt"},
     "--working writes the worked solution alone, not with --members, --compare, --check, "
     "--picture, --loads, --drift or --method"},
    {"ReportWorkingByCantilever",
     {"--report", "r.pdf", "--working=cantilever", "a.txt"},
     "the report's worked solution is the portal method's: give --working alone or --working "
     "portal"},
    {"ReportWithPicture",
     {"--report=r.pdf", "--picture", "m.png", "a.txt"},
     "--report writes the report alone, not with --members, --compare, --check, --picture, "
     "--method or -o"},
    {"ReportWithOutput",
     {"--report", "r.pdf", "-o", "r.txt", "a.txt"},
     "--report writes the report alone, not with --members, --compare, --check, --picture, "
     "--method or -o"},
    {"ReportWithMethod",
     {"--report", "r.pdf", "--method", "stiffness", "a.txt"},
     "--report writes the report alone, not with --members, --compare, --check, --picture, "
     "--method or -o"},
    {"TitleWithoutReport",
     {"--title", "Frame C", "a.txt"},
     "--title and --author name the report of --report; give it"},
    {"AuthorWithoutReport",
     {"--check", "--author=me", "a.txt"},
     "--title and --author name the report of --report; give it"},
    {"SeparatorNotAscii",
     {"--decimal-separator", "\xC2\xB7", "a.txt"},
     "--decimal-separator takes one printable ASCII character other than a digit, a sign or e, not "
     "'\xC2\xB7'"},
};

// Holds no state; it only ties the parameter to the test. With the suite prefix and the row's name
// a full name reads RunBatch/Usage.RefusesTheCommandLine/NoFrameFile.
class Usage : public testing::TestWithParam<UsageCase> {};

TEST_P(Usage, RefusesTheCommandLine) {
    // Standard input holds a frame that other tests run with success, so nothing but the arguments
    // can cause the refusal.
    const Outcome run = RunIn(GetParam().args, kStartUpFrameFile);
    EXPECT_EQ(run.status, kExitBadInput);
    EXPECT_EQ(run.err,
              "kivrel-batch: " + std::string(GetParam().message) + " (see kivrel-batch --help)\n");
    // Nothing may reach standard output, where a caller would take it for results.
    EXPECT_EQ(run.out, "");
}

// Names each test after its row; without the last argument they would be numbered, and a new row
// in the middle would shift the numbers.
INSTANTIATE_TEST_SUITE_P(RunBatch, Usage, testing::ValuesIn(kUsageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RunBatch, PictureOptions) {
    // Only the parser runs, so no picture is drawn. The arguments mix both spellings, and the
    // checks below show that each value lands in its own field.
    BatchOptions options =
        ParseBatchOptions({"--picture", "m.PDF", "--diagram=axial", "--method", "cantilever",
                           "--compare-with", "stiffness", "--width", "800", "a.txt"});
    // The ending is accepted in capitals, and the name is kept as it was typed: it stays m.PDF.
    EXPECT_EQ(options.picture, "m.PDF");
    EXPECT_EQ(options.diagram, Quantity::Axial);
    EXPECT_EQ(options.method, Method::Cantilever);
    EXPECT_EQ(options.compareWith, Method::Stiffness);
    EXPECT_EQ(options.width, 800);
    // The deflected shape by the stiffness method, named or not.
    options = ParseBatchOptions({"--picture", "s.svg", "--diagram", "deflection", "a.txt"});
    EXPECT_EQ(options.diagram, Quantity::Deflection);
    // No method is filled in for the deflected shape: the field stays empty. That is accepted,
    // while naming a hand method is refused, which DeflectionByAHandMethod covers.
    EXPECT_EQ(options.method, std::nullopt);
    // Naming stiffness outright must be accepted as well; only the fact that nothing is thrown
    // matters here.
    EXPECT_NO_THROW(ParseBatchOptions(
        {"--picture", "s.svg", "--diagram", "deflection", "--method", "stiffness", "a.txt"}));
}

TEST(RunBatch, ReportOptions) {
    // The value after '=' runs to the end of the argument, blanks and comma included. The empty
    // argument after --author is taken as its value.
    BatchOptions options = ParseBatchOptions(
        {"--report", "r.PDF", "--title=Frame C, grid 3", "--author", "", "a.txt"});
    EXPECT_EQ(options.report, "r.PDF");
    EXPECT_EQ(options.title, "Frame C, grid 3");
    // An empty author is kept apart from none: given as "" it is an empty string, left out it is
    // nullopt, as the next parse shows.
    EXPECT_EQ(options.author, "");
    options = ParseBatchOptions({"--report=r.pdf", "a.txt"});
    EXPECT_EQ(options.title, std::nullopt);
    EXPECT_EQ(options.author, std::nullopt);
}

// The method of --working is optional: the next argument is it only when it names one.
TEST(RunBatch, WorkingOptions) {
    // a.txt names no method, so --working falls back to portal and leaves the argument to be read
    // as the frame file, which the next line checks.
    EXPECT_EQ(ParseBatchOptions({"--working", "a.txt"}).working, Method::Portal);
    EXPECT_EQ(ParseBatchOptions({"--working", "a.txt"}).input, "a.txt");
    EXPECT_EQ(ParseBatchOptions({"--working", "cantilever", "a.txt"}).working, Method::Cantilever);
    EXPECT_EQ(ParseBatchOptions({"a.txt", "--working=portal"}).working, Method::Portal);
    // Without the option the field is empty, which is how a plain run differs from --working by
    // the default method.
    EXPECT_EQ(ParseBatchOptions({"a.txt"}).working, std::nullopt);
    // With a report the same fallback holds; portal is the only method a report's working accepts,
    // see ReportWorkingByCantilever.
    const BatchOptions report = ParseBatchOptions({"--report", "r.pdf", "--working", "a.txt"});
    EXPECT_EQ(report.working, Method::Portal);
    EXPECT_EQ(report.input, "a.txt");
}

TEST(RunBatch, OptionsAfterDoubleDashAreFiles) {
    // Two dashes end the options: --check before them still counts, while --help after them is a
    // file name and must not set the help flag.
    const BatchOptions options = ParseBatchOptions({"--check", "--", "--help"});
    EXPECT_TRUE(options.check);
    EXPECT_FALSE(options.help);
    EXPECT_EQ(options.input, "--help");
}

TEST(RunBatch, HelpFitsAScreen) {
    const Outcome run = RunIn({"--help"});
    EXPECT_EQ(run.status, kExitDone);
    EXPECT_EQ(run.out, BatchHelpText());
    // Lines are counted without their line ends, and the last line end adds no further line: two
    // lines, each with its end, count 2. The size is in bytes, so a character outside ASCII would
    // use up more than one of the 79.
    std::istringstream lines(run.out);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count)
        EXPECT_LE(line.size(), 79u) << line;
    // With the 79 columns this keeps the help within a terminal of 80 by 24. A new option must fit
    // into these lines, and be added to the list below to be checked.
    EXPECT_LE(count, 24);
    // Every option the parser knows is explained.
    for (const char* option :
         {"-o FILE",          "--check",        "--method M",     "--members",
          "--compare",        "--drift",        "--picture FILE", "--diagram Q",
          "--compare-with M", "--width PIXELS", "--report FILE",  "--title T",
          "--author A",       "--working [M]",  "--units F L",    "--decimal-separator C",
          "--help",           "--version",      "--case C",       "--envelope"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace kivrel
