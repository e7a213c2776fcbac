// Frames at the edges of the number line through kivrel-batch's outputs: each
// run either writes a result free of NaN and infinity or exits with the one
// message that names what could not be computed, and writes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "BatchSupport.h"

namespace kivrel {
namespace {

using namespace batch_testing;

// A live load that a combination's factor takes beyond a double.
constexpr const char* kCombination =
    "columns 2\nstoreys 1\nbays 4\nheights 3\nlive-load 1000\ncombination X 0 -1e308 0\n";
// The live load of 1000 times the factor -1e308 is -1e311, while a double ends near 1.8e308. The
// text has no program name or path, as the test puts them in front.
constexpr const char* kCombinationMessage =
    "combination X: a moment of the beam of bay 1, level 1 is beyond the range of a double";
// Beyond the largest float, about 3.4e38, yet far inside a double, so a drawing that passed
// through float would show infinity.
constexpr const char* kHugeBay = "columns 2\nstoreys 1\nbays 1e39\nheights 3\n";
// Below the smallest float, about 1.4e-45, so both dimensions would turn to 0 in single precision.
constexpr const char* kTinyBay = "columns 2\nstoreys 1\nbays 1e-46\nheights 1e-46\n";
// The width itself fits a double, but its square, 1e400, does not; a method that squares distances
// must still give finite results.
constexpr const char* kBayOf1e200 = "columns 2\nstoreys 1\nbays 1e200\nheights 3\n";
// The frame file is accepted with a width of 0; it is the portal method that cannot go on, hence
// status 1 and not 2.
constexpr const char* kNoWidth = "columns 2\nstoreys 1\nbays 0\nheights 3\n";

// One run of the program and what it must give. The test replaces the placeholders in args, so a
// case needs no knowledge of the temporary folder.
struct EdgeCase {
    const char* name;
    const char* frame;
    std::vector<std::string> args;  // OUT names the output file, FRAME the frame file
    // 0 is a result written, and the message is then not looked at; 1 is a frame that was read but
    // could not be computed; 2 is refused input or options.
    int status;
    const char* message;  // after "kivrel-batch: frame.kivrel: ", or whole with status 2
};

// GoogleTest finds this by the argument's namespace, so it has to stay beside EdgeCase. Without it
// a failure would show the struct's raw bytes in place of the case's name.
void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.name;
}

// Each name becomes part of a test name, so it must be unique and hold only letters and digits.
// Messages that start with a line number depend on the order of the keys in the frame text: in
// WindParapet, parapet-height is the eighth line, hence ":8:". In UnitsOverflow the width of 1e306
// m is itself in range but becomes 1e309 in mm.
const EdgeCase kCases[] = {
    {"CombinationEnvelope", kCombination, {"--envelope", "FRAME"}, 1, kCombinationMessage},
    {"CombinationMembers",
     kCombination,
     {"--case", "X", "--members", "FRAME"},
     1,
     kCombinationMessage},
    {"CombinationCheck", kCombination, {"--check", "--case", "X", "FRAME"}, 1, kCombinationMessage},
    {"CombinationReport", kCombination, {"--report", "OUT.pdf", "FRAME"}, 1, kCombinationMessage},
    {"CombinationEnvelopeSvg",
     kCombination,
     {"--picture", "OUT.svg", "--case", "Envelope", "FRAME"},
     1,
     kCombinationMessage},
    {"CombinationSvg",
     kCombination,
     {"--picture", "OUT.svg", "--case", "X", "FRAME"},
     1,
     kCombinationMessage},
    {"CombinationDxf",
     kCombination,
     {"--picture", "OUT.dxf", "--case", "X", "FRAME"},
     1,
     kCombinationMessage},
    {"CombinationPng",
     kCombination,
     {"--picture", "OUT.png", "--case", "X", "FRAME"},
     1,
     kCombinationMessage},
    {"CombinationPdf",
     kCombination,
     {"--picture", "OUT.pdf", "--case", "X", "FRAME"},
     1,
     kCombinationMessage},
    {"HugeBayDxf", kHugeBay, {"--picture", "OUT.dxf", "FRAME"}, 0, ""},
    {"HugeBaySvg", kHugeBay, {"--picture", "OUT.svg", "FRAME"}, 0, ""},
    {"TinyBayDxf", kTinyBay, {"--picture", "OUT.dxf", "FRAME"}, 0, ""},
    {"TinyBayPdf", kTinyBay, {"--picture", "OUT.pdf", "FRAME"}, 0, ""},
    {"CantileverHugeBayMembers",
     kBayOf1e200,
     {"--members", "--method", "cantilever", "FRAME"},
     0,
     ""},
    {"CantileverHugeBayCheck", kBayOf1e200, {"--check", "--method", "cantilever", "FRAME"}, 0, ""},
    {"CantileverHugeBayWorking", kBayOf1e200, {"--working", "cantilever", "FRAME"}, 0, ""},
    {"PortalNoWidthMembers",
     kNoWidth,
     {"--members", "FRAME"},
     1,
     "portal method: the bays add up to a width of 0, which leaves no tributary width to share "
     "the storey shears by"},
    {"PortalNoWidthCompare",
     kNoWidth,
     {"--compare", "FRAME"},
     1,
     "portal method: the bays add up to a width of 0, which leaves no tributary width to share "
     "the storey shears by"},
    {"OverflowingWidthResult",
     "columns 2\nstoreys 1\nbays 1.7e308\nheights 3\n",
     {"FRAME"},
     1,
     "portal method: the shear of the column of column line 1, storey 1 leaves the range of a "
     "double"},
    {"UnitsOverflow",
     "columns 2\nstoreys 1\nbays 1e306\nheights 3\n",
     {"--units", "kg", "mm", "FRAME"},
     1,
     "in kg mm, the width of bay 1 (1E306 m) is beyond the range of a double"},
    {"ModulusTooLarge",
     "columns 2\nstoreys 1\nbays 4\nheights 3\nelastic-modulus 1.7e308 GPa\n"
     "column-inertia 0.0002 m4\nbeam-inertia 0.0004 m4\n",
     {"--members", "--method", "stiffness", "FRAME"},
     1,
     "stiffness analysis: the elastic modulus of 1.7E308 GPa makes E\u00B7I of the column of "
     "column line 1, storey 1 too large for a double"},
    {"ModulusTooSmall",
     "columns 2\nstoreys 1\nbays 4\nheights 3\nelastic-modulus 4.9e-324 MPa\n"
     "column-inertia 0.0002 m4\nbeam-inertia 0.0004 m4\n",
     {"--members", "--method", "stiffness", "FRAME"},
     1,
     "stiffness analysis: the elastic modulus of 4.94065645841247E-324 MPa makes E\u00B7I of the "
     "column of column line 1, storey 1 too small for a double"},
    {"DriftLimitTooSmall",
     "columns 2\nstoreys 1\nbays 4\nheights 3\nelastic-modulus 200 GPa\n"
     "column-inertia 0.0002 m4\nbeam-inertia 0.0004 m4\ndrift-limit 4.9e-324\n",
     {"--drift", "FRAME"},
     1,
     "The drift limit h/N needs N of at least 5.562684646268E-309, not 4.94065645841247E-324"},
    // A generator's overflow points at the key whose value caused it.
    {"SeismicExponent",
     "columns 2\nstoreys 2\nbays 4\nheights 3 3\nload-generator seismic\n"
     "seismic-weights 1000\nseismic-base-shear 500\nseismic-exponent 1000\n",
     {"--loads", "FRAME"},
     2,
     ":8: w h^k of level 1 (k = 1000) is beyond the range of a double"},
    {"SeismicHeightsTiny",
     "columns 2\nstoreys 2\nbays 4\nheights 1e-300\nload-generator seismic\n"
     "seismic-weights 1000\nseismic-base-shear 500\nseismic-exponent 2\n",
     {"--loads", "FRAME"},
     2,
     ":8: w h^k is below the smallest double at every level (k = 2), so the base shear has no "
     "distribution"},
    {"SeismicWeights",
     "columns 2\nstoreys 2\nbays 4\nheights 3\nload-generator seismic\n"
     "seismic-weights 1.7e308\nseismic-coefficient 0.1\nseismic-exponent 1\n",
     {"--loads", "FRAME"},
     2,
     ":6: the sum of the seismic weights is beyond the range of a double"},
    {"WindParapet",
     "columns 2\nstoreys 2\nbays 4\nheights 3\nload-generator wind\nwind-pressure 1\n"
     "tributary-width 5\nparapet-height 1.7e308\n",
     {"--loads", "FRAME"},
     2,
     ":8: the force of level 1 is beyond the range of a double"},
    {"SeparatorMinus",
     kBayOf1e200,
     {"--decimal-separator", "-", "--check", "FRAME"},
     2,
     "kivrel-batch: --decimal-separator takes one printable ASCII character other than a digit, "
     "a sign or e, not '-' (see kivrel-batch --help)"},
    {"SeparatorExponent",
     kBayOf1e200,
     {"--decimal-separator", "e", "FRAME"},
     2,
     "kivrel-batch: --decimal-separator takes one printable ASCII character other than a digit, "
     "a sign or e, not 'e' (see kivrel-batch --help)"},
};

// Lower-casing the copy lets one search catch "NaN", "-inf" and "Infinity" alike. The match is on
// bare letters, so a word such as "information" in an output would count as well.
bool HoldsNanOrInfinity(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // "inf" covers "infinity" too.
    return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos;
}

class Edges : public testing::TestWithParam<EdgeCase> {};

// Runs the program as a process of its own through RunProgram, so the exit status and both output
// streams are the real ones. A case either ends in the branch for status 0 or goes on to the
// checks of a refusal.
TEST_P(Edges, WrittenWithoutNanOrRefusedWithTheMessage) {
    const EdgeCase& c = GetParam();
    TempDir dir;
    const fs::path frame = dir / "frame.kivrel";
    WriteFile(frame, c.frame);
    std::vector<std::string> args;
    // Stays empty when the case has no OUT argument, which tells the checks below to look at
    // standard output instead.
    fs::path written;
    for (const std::string& a : c.args) {
        if (a == "FRAME") {
            args.push_back(frame.string());
        } else if (a.rfind("OUT", 0) == 0) {
            // Only the first three letters are replaced: "OUT.svg" becomes "out.svg" in the test's
            // folder. The extension has to survive, as the check of the output goes by it.
            written = dir / ("out" + a.substr(3));
            args.push_back(written.string());
        } else {
            args.push_back(a);
        }
    }
    const Outcome run = RunProgram(dir, args);
    // RunProgram leaves the status at -1 when the process does not exit normally, so a crash
    // cannot pass for one of the expected statuses.
    EXPECT_EQ(run.status, c.status) << run.err;
    if (c.status == 0) {
        EXPECT_EQ(run.err, "");
        const std::string output = written.empty() ? run.out : ReadFile(written);
        EXPECT_FALSE(output.empty());
        // Text outputs, SVG and DXF are read for words; PNG and PDF are binary.
        if (written.empty() || written.extension() == ".svg" || written.extension() == ".dxf") {
            EXPECT_FALSE(HoldsNanOrInfinity(output));
        }
        return;
    }
    // A message from ":LINE:" on is the frame file's, its path before it.
    const std::string message = c.message;
    // The colon is tested first because those cases have status 2 as well. ":8: the force" follows
    // the path directly, as in "frame.kivrel:8: the force"; other messages of status 2 concern the
    // options and are already whole; those of status 1 get the path and ": ". A refused case needs
    // a message that is not empty, since front() reads its first character.
    const std::string expected =
        message.front() == ':' ? "kivrel-batch: " + frame.string() + message + "\n"
        : c.status == 2        ? message + "\n"
                               : "kivrel-batch: " + frame.string() + ": " + message + "\n";
    EXPECT_EQ(run.err, expected);
    EXPECT_EQ(run.out, "");
    // A refused run must not leave even an empty or half-written output file behind.
    if (!written.empty()) {
        EXPECT_FALSE(fs::exists(written));
    }
}

INSTANTIATE_TEST_SUITE_P(Batch, Edges, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The largest frame file read, and one byte more.
TEST(EdgesFileSize, OneMebibyteIsReadAndOneByteMoreIsRefused) {
    TempDir dir;
    const std::string head = "columns 2\nstoreys 1\nbays 4\nheights 3\n";
    // 1 << 20 is 1048576 bytes.
    const std::size_t limit = std::size_t{1} << 20;
    const fs::path frame = dir / "frame.kivrel";
    // The 37 bytes of the head are filled up with 1048539 number signs. They form one long
    // comment, so the frame stays the same and only the file's size is put to the test.
    WriteFile(frame, head + std::string(limit - head.size(), '#'));
    EXPECT_EQ(RunProgram(dir, {frame.string()}).status, 0);
    // The same file is overwritten with 1048577 bytes, so the one added byte is the sole
    // difference between the two runs.
    WriteFile(frame, head + std::string(limit - head.size() + 1, '#'));
    const Outcome run = RunProgram(dir, {frame.string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "kivrel-batch: " + frame.string() +
                           ": File too large: it holds more than 1 MiB, the most read\n");
}

}  // namespace
}  // namespace kivrel
