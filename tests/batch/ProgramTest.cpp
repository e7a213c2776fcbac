// Runs the real kivrel-batch: exit statuses, standard error, the regional
// settings as the program reads them, and output files left untouched.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "BatchSupport.h"
#include "diagrams/Diagram.h"
#include "frame/FrameFile.h"
#include "runtime/FileBytes.h"
#include "support/PdfText.h"

namespace kivrel {
namespace {

using namespace batch_testing;

// Starts the built program through RunProgram with a temporary directory, arguments, standard
// input, a locale, a path for standard output and environment variables to remove, and checks what
// it leaves behind: status, both streams and files. Plain results are compared byte for byte with
// a golden file or with the text the window's own functions make. Failing runs are checked for one
// exact error line and for output files that stay as they were. Pictures and reports are produced
// without a display and then examined by header, size or extracted text. Each test owns its
// TempDir, so runs share no files.
TEST(Program, GoldenFrameToStandardOutputAndToAFile) {
    TempDir dir;
    WriteFile(dir / "frame.txt", kGolden3x2);
    const std::string golden = ReadFile(GoldenPath("result_3x2.txt"));
    // An empty golden text would agree with a run that printed nothing, so the test stops here in
    // that case.
    ASSERT_FALSE(golden.empty());

    Outcome run = RunProgram(dir, {(dir / "frame.txt").string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, golden);

    const fs::path result = dir / "Kivrel-Output.TXT";
    // The same frame through the other two routes: read from standard input by "-" and written by
    // -o. Standard output must then stay empty, and the file must hold the same bytes as the first
    // run printed.
    run = RunProgram(dir, {"-o", result.string(), "-"}, kGolden3x2);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadFile(result), golden);
}

TEST(Program, DecimalSeparatorOfTheRegionalSettings) {
    TempDir dir;
    EXPECT_EQ(RunProgram(dir, {"-"}, kStartUpFrameFile, "de_DE.UTF-8").out,
              WindowFileOfStartUpFrame(','));
    EXPECT_EQ(RunProgram(dir, {"-"}, kStartUpFrameFile, "en_GB.UTF-8").out,
              WindowFileOfStartUpFrame('.'));
    // The frame file's numbers keep their "." under any settings.
    const Outcome run =
        RunProgram(dir, {"-"}, "columns 2\nstoreys 1\nbays 4,5\nheights 3\n", "de_DE.UTF-8");
    // The comma is refused even though the German settings write one in the results: reading the
    // frame file and writing the result follow different rules. The whole word '4,5' is quoted,
    // not just the part after the 4.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "kivrel-batch: <stdin>:3: bays: '4,5' is not a valid floating point value\n");
    // The option wins over the locale, so the German run gives the same bytes as the British one
    // above.
    EXPECT_EQ(
        RunProgram(dir, {"--decimal-separator", ".", "-"}, kStartUpFrameFile, "de_DE.UTF-8").out,
        WindowFileOfStartUpFrame('.'));
}

// One run that must fail without touching its output file. The placeholders are needed because the
// temporary directory's path is known only while the test runs.
struct RefusedCase {
    const char* name;
    std::vector<std::string> args;  // "FRAME" is the frame file, "OUT" the output file
    const char* frame;
    // 2 when the frame file or the command line is wrong, 1 when the input reads well but the
    // analysis fails.
    int status;
    const char* message;  // after "kivrel-batch: "; FRAME stands for the frame file's path
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the struct's namespace.
// Without it a failing case would be shown as a dump of the struct's bytes.
void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

// The counts in the inertia messages follow from the frame: 3 columns by 2 storeys make 6 columns,
// and the 2 bays between 3 columns by 3 levels make 6 beams. In BinaryFile the literals are split
// after \x7F and \xE9 because a hex escape swallows every hex digit that follows, and E and A to F
// are such digits. UsageError has an empty frame file, yet the message is about the option: the
// command line is judged before the frame is read.
const RefusedCase kRefusedCases[] = {
    {"BadFrameFile",
     {"-o", "OUT", "FRAME"},
     "columns 4\nstoreys 2\nbays 4\nheights 3\nload 1\n",
     2,
     "FRAME:5: unknown key 'load'"},
    {"EmptyFrameFile",
     {"FRAME", "-o", "OUT"},
     "",
     2,
     "FRAME: no frame in the file: columns, storeys, bays and heights are required"},
    // A binary file given by mistake: one short line that any terminal shows.
    {"BinaryFile",
     {"-o", "OUT", "FRAME"},
     "\x7F"
     "ELF\x02\x01\x01\xC3\xA4\xE9"
     "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijkl x\n",
     2,
     "FRAME:1: unknown key '?ELF???\xC3\xA4\\xE9"
     "ABCDEFGHIJKLMNOPQRSTUVWXYZabcde...'"},
    {"CountOutOfRange",
     {"--check", "-o", "OUT", "FRAME"},
     "storeys 25\n",
     2,
     "FRAME:1: storeys '25' is out of range 1 to 20"},
    {"AnalysisFails",
     {"-o", "OUT", "FRAME"},
     "columns 3\nstoreys 2\nbays 0 0\nheights 3\n",
     1,
     "FRAME: portal method: the bays add up to a width of 0, which leaves no tributary width to "
     "share the storey shears by"},
    {"ColumnInertiaTooMany",
     {"--members", "--method", "stiffness", "-o", "OUT", "FRAME"},
     "columns 3\nstoreys 2\nbays 4\nheights 3\ncolumn-inertia 1 2 3\n",
     2,
     "FRAME:5: column-inertia needs 1, 2 (one a storey) or 6 (one a column) values, got 3"},
    {"BeamInertiaTooFew",
     {"--compare", "-o", "OUT", "FRAME"},
     "columns 3\nstoreys 3\nbays 4\nheights 3\nbeam-inertia 1 2\n",
     2,
     "FRAME:5: beam-inertia needs 1, 3 (one a level) or 6 (one a beam) values, got 2"},
    {"ColumnAreasZero",
     {"--members", "--method", "cantilever", "-o", "OUT", "FRAME"},
     "columns 3\nstoreys 1\nbays 4\nheights 3\ncolumn-areas 1 0 1\n",
     2,
     "FRAME:5: column-areas: '0' is not positive"},
    {"BeamInertiaNegative",
     {"-o", "OUT", "FRAME"},
     "columns 3\nstoreys 1\nbays 4\nheights 3\nbeam-inertia -1\n",
     2,
     "FRAME:5: beam-inertia: '-1' is not positive"},
    {"ColumnInertiaLetters",
     {"--check", "-o", "OUT", "FRAME"},
     "columns 3\nstoreys 2\nbays 4\nheights 3\ncolumn-inertia 1 I\n",
     2,
     "FRAME:5: column-inertia: 'I' is not a valid floating point value"},
    {"StiffnessCannotSolve",
     {"--members", "--method", "stiffness", "-o", "OUT", "FRAME"},
     "columns 3\nstoreys 2\nbays 4\nheights 0 3\n",
     1,
     "FRAME: stiffness analysis: storey 1 has a height of 0 m; every storey must be higher than "
     "zero"},
    {"UsageError",
     {"-o", "OUT", "FRAME", "--verbose"},
     "",
     2,
     "unknown option '--verbose' (see kivrel-batch --help)"},
};

// Resumes the search behind the inserted text, so a replacement that contains the searched word is
// not replaced again: "a" to "aa" in "a" stops after one step. The searched word must not be
// empty, since an empty one is found at every position and the loop would not end.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

class Refused : public testing::TestWithParam<RefusedCase> {};

// Runs each case twice, once onto a file that exists and once onto a new name, since a failed run
// must neither alter the first nor create the second.
TEST_P(Refused, OneLineAndTheOutputFileUntouched) {
    TempDir dir;
    const std::string frame = (dir / "frame.txt").string();
    WriteFile(frame, GetParam().frame);
    const fs::path existing = dir / "existing.txt";
    WriteFile(existing, "an earlier result\r\n");
    // A mode unlike the 0644 that the usual umask gives, so a file that was deleted and made
    // afresh would show by its permissions.
    chmod(existing.c_str(), 0640);
    // The word struct is required: stat is also the name of the function called on the next line,
    // and the function hides the type.
    struct stat before {};
    ASSERT_EQ(stat(existing.c_str(), &before), 0);

    for (const fs::path& out : {existing, dir / "new.txt"}) {
        SCOPED_TRACE(out.string());
        std::vector<std::string> args;
        // An argument is swapped only if it equals the placeholder as a whole; all others pass
        // through unchanged.
        for (const std::string& a : GetParam().args)
            args.push_back(a == "FRAME" ? frame : a == "OUT" ? out.string() : a);
        const Outcome run = RunProgram(dir, args);
        EXPECT_EQ(run.status, GetParam().status);
        // The path is put into the message here, so that the expected line names the same file as
        // the argument did.
        EXPECT_EQ(run.err, "kivrel-batch: " + Replaced(GetParam().message, "FRAME", frame) + "\n");
        EXPECT_EQ(run.out, "");
    }
    // Taken after both runs, so damage done by either of them shows.
    struct stat after {};
    ASSERT_EQ(stat(existing.c_str(), &after), 0);
    EXPECT_EQ(ReadFile(existing), "an earlier result\r\n");
    // Equal contents alone would not prove the file untouched. A save that writes a temporary file
    // and renames it over the old one changes the inode number, and rewriting the same bytes in
    // place changes the modification time, which is why the nanoseconds are compared as well.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_FALSE(fs::exists(dir / "new.txt"));
    // No temporary file of a save is left behind either.
    for (const auto& entry : fs::directory_iterator(dir.Path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".kivrel-")) << entry.path();
}

// ValuesIn makes one test for each row, so a new row in the table needs no other change as long as
// its name is unique.
INSTANTIATE_TEST_SUITE_P(Program, Refused, testing::ValuesIn(kRefusedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Program, FullStandardOutput) {
    TempDir dir;
    // /dev/full is a Linux device on which every write fails for lack of space. Output may sit in
    // a buffer until the end of the run, so the program has to flush and check the stream before
    // it chooses its exit status.
    const Outcome run = RunProgram(dir, {"-"}, kStartUpFrameFile, "C", "/dev/full");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "kivrel-batch: Cannot write to standard output. No space left on device\n");
}

// The width and height a PNG's header gives.
std::pair<int, int> PngSize(const std::string& bytes) {
    // A PNG opens with an 8-byte signature, then the first chunk's 4-byte length and 4-byte type,
    // so the width starts at byte 16 and the height at byte 20 and 24 bytes are needed. Anything
    // else gives -1 by -1, which matches no expected size.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0)
        return {-1, -1};
    // Reads four bytes, highest first: 00 00 04 B0 gives 4 × 256 + 176 = 1200. The cast matters
    // where char is signed, as B0 would otherwise count as -80.
    const auto word = [&](std::size_t at) {
        int value = 0;
        for (std::size_t k = 0; k < 4; ++k)
            value = value * 256 + static_cast<unsigned char>(bytes[at + k]);
        return value;
    };
    return {word(16), word(20)};
}

// With no display at all, and Qt's platform left to the program.
const std::vector<std::string> kNoDisplay = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};

TEST(Program, PicturesInEveryFormatWithoutADisplay) {
    TempDir dir;
    const fs::path frame = dir / "frame.txt";
    WriteFile(frame, kStartUpFrameFile);
    // Parsed here as well because the expected picture height is computed from the frame and the
    // width.
    FrameModel startUp = ParseFrameFile(kStartUpFrameFile, "f").frame;

    const fs::path png = dir / "moment.png";
    Outcome run =
        RunProgram(dir, {"--picture", png.string(), frame.string()}, "", "C", "", kNoDisplay);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(PngSize(ReadFile(png)), std::make_pair(1200, DiagramPictureHeight(startUp, 1200)));

    // The capital extension must select PNG just as the small one does, and this frame comes from
    // standard input.
    const fs::path small = dir / "shear.PNG";
    run = RunProgram(dir,
                     {"--picture", small.string(), "--diagram", "shear", "--width", "640",
                      "--compare-with", "stiffness", "-"},
                     kStartUpFrameFile, "C", "", kNoDisplay);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(PngSize(ReadFile(small)), std::make_pair(640, DiagramPictureHeight(startUp, 640)));

    const fs::path svg = dir / "shape.svg";
    run = RunProgram(dir, {"--picture", svg.string(), "--diagram", "deflection", frame.string()},
                     "", "C", "", kNoDisplay);
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string svgText = ReadFile(svg);
    EXPECT_TRUE(svgText.starts_with("<?xml")) << svgText.substr(0, 40);
    EXPECT_NE(svgText.find("<svg"), std::string::npos);
    // No --method is given, yet the deflected shape must be labelled with the stiffness method.
    // The label is found because the SVG holds it as text.
    EXPECT_NE(svgText.find("Stiffness method"), std::string::npos);

    const fs::path pdf = dir / "axial.pdf";
    run = RunProgram(
        dir,
        {"--picture", pdf.string(), "--diagram", "axial", "--method", "cantilever", frame.string()},
        "", "C", "", kNoDisplay);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(ReadFile(pdf).starts_with("%PDF-"));

    // DXF to the frame's scale, in metres: the layers of the drawing, the
    // compared method on its own.
    const fs::path dxf = dir / "moment.DXF";
    run =
        RunProgram(dir, {"--picture", dxf.string(), "--compare-with", "stiffness", frame.string()},
                   "", "C", "", kNoDisplay);
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string dxfText = ReadFile(dxf);
    // DXF is made of pairs of lines, a group code and its value. Under $INSUNITS the value 6
    // stands for metres.
    EXPECT_TRUE(dxfText.starts_with("  0\nSECTION\n  2\nHEADER\n  9\n$INSUNITS\n 70\n     6\n"))
        << dxfText.substr(0, 80);
    // Group code 8 carries an entity's layer. The line end after the name is part of the search,
    // as "DIAGRAM" would otherwise be satisfied by "DIAGRAM-COMPARED".
    for (const char* layer :
         {"FRAME", "LOADS", "REACTIONS", "DIAGRAM", "DIAGRAM-COMPARED", "LABELS"})
        EXPECT_NE(dxfText.find(std::string("  8\n") + layer + "\n"), std::string::npos) << layer;
}

// The storey of no height defeats just the compared stiffness method. A picture then fails as a
// whole, while ReportOutcomes shows a report on the same frame being written with a note in place
// of the comparison.
TEST(Program, PictureOfAMethodThatCannotSolveIsNotWritten) {
    TempDir dir;
    const fs::path picture = dir / "m.png";
    const Outcome run =
        RunProgram(dir, {"--picture", picture.string(), "--compare-with", "stiffness", "-"},
                   "columns 3\nstoreys 2\nbays 4\nheights 0 3\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "kivrel-batch: <stdin>: stiffness analysis: storey 1 has a height of 0 m; every "
              "storey must be higher than zero\n");
    EXPECT_FALSE(fs::exists(picture));
}

TEST(Program, PictureThatCannotBeWritten) {
    TempDir dir;
    // The parent directory does not exist, and the program must report that and not create it.
    const fs::path picture = dir / "missing" / "m.svg";
    const Outcome run = RunProgram(dir, {"--picture", picture.string(), "-"}, kStartUpFrameFile);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "kivrel-batch: Cannot create file \"" + picture.string() +
                           "\". No such file or directory\n");
}

TEST(Program, ReportWithoutADisplay) {
    TempDir dir;
    const fs::path frame = dir / "frame.txt";
    WriteFile(frame, kStartUpFrameFile);
    const fs::path pdf = dir / "report.pdf";
    const Outcome run =
        RunProgram(dir,
                   {"--report", pdf.string(), "--title", "Grid line C", "--author=R. Hooke",
                    "--decimal-separator", ",", frame.string()},
                   "", "C", "", kNoDisplay);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "");
    const std::string bytes = ReadFile(pdf);
    const testing_support::PdfReading read =
        testing_support::ReadPdf(QByteArray::fromStdString(bytes));
    // Stops here with the reader's own message if the file could not be read as a PDF of several
    // pages.
    ASSERT_GT(read.pageCount, 3) << read.info;
    // The pages are joined so that the checks do not depend on where the page breaks fall.
    std::string text;
    for (const std::string& page : read.pages)
        text += page;
    // "-250,000" has a comma under the C locale, which shows that --decimal-separator reaches the
    // report's numbers.
    for (const char* part :
         {"Grid line C", "Author: R. Hooke", "Member forces by the portal method",
          "Comparison with the stiffness analysis", "-250,000"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
}

// --working adds the portal method's worked solution after the report's sections.
TEST(Program, ReportWithTheWorkedSolution) {
    TempDir dir;
    const fs::path pdf = dir / "report.pdf";
    const Outcome run = RunProgram(dir, {"--report", pdf.string(), "--working", "-"},
                                   kStartUpFrameFile, "C", "", kNoDisplay);
    EXPECT_EQ(run.status, 0) << run.err;
    const testing_support::PdfReading read =
        testing_support::ReadPdf(QByteArray::fromStdString(ReadFile(pdf)));
    std::string text;
    for (const std::string& page : read.pages)
        text += page;
    // The comparison is looked for too, so the appendix must come in addition to the ordinary
    // sections and not in their place.
    for (const char* part : {"Comparison with the stiffness analysis",
                             "Appendix: Worked solution by the portal method",
                             "Column 2, storey 3: half of bays 1 and 2", "= 1000.000 kg"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
}

TEST(Program, ReportOutcomes) {
    TempDir dir;
    const fs::path pdf = dir / "report.pdf";
    // The stiffness analysis cannot solve a storey of no height; the report says so.
    Outcome run = RunProgram(dir, {"--report", pdf.string(), "-"},
                             "columns 3\nstoreys 2\nbays 4\nheights 0 3\n");
    // Status 0, because the report's main method could solve the frame; the failed comparison is
    // part of the report's text.
    EXPECT_EQ(run.status, 0) << run.err;
    std::string text;
    for (const std::string& page :
         testing_support::ReadPdf(QByteArray::fromStdString(ReadFile(pdf))).pages)
        text += page;
    EXPECT_NE(text.find("No comparison: stiffness analysis: storey 1 has a height of 0 m"),
              std::string::npos)
        << text;

    // The portal method cannot share a storey's shear among columns of no width.
    const fs::path none = dir / "none.pdf";
    run = RunProgram(dir, {"--report", none.string(), "-"},
                     "columns 3\nstoreys 1\nbays 0\nheights 3\n");
    // Here the portal method itself fails, so there is nothing to report and no file may be left.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "kivrel-batch: <stdin>: portal method: the bays add up to a width of 0, which leaves "
              "no tributary width to share the storey shears by\n");
    EXPECT_FALSE(fs::exists(none));

    const fs::path missing = dir / "missing" / "report.pdf";
    run = RunProgram(dir, {"--report", missing.string(), "-"}, kStartUpFrameFile);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "kivrel-batch: Cannot create file \"" + missing.string() +
                           "\". No such file or directory\n");
}

TEST(Program, HelpAndVersion) {
    TempDir dir;
    Outcome run = RunProgram(dir, {"--help"});
    EXPECT_EQ(run.status, 0);
    // Just the beginnings are compared, so the list of options and the version number can change
    // without touching the test.
    EXPECT_TRUE(run.out.starts_with("Usage: kivrel-batch [OPTION]... FRAMEFILE\n")) << run.out;
    run = RunProgram(dir, {"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("kivrel-batch ")) << run.out;
}

// The result file File, Save... writes for `frame`, made as the window makes it.
std::string WindowResultFile(FrameModel frame) {
    // The order is fixed: the analysis fills in the frame, the table is filled from the frame, and
    // the lines are built from the table. The frame is taken by value, so the caller's copy stays
    // without results. The '.' has to match the separator the program run uses.
    RunAnalysis(frame);
    MemoryTable table;
    FillResultTable(frame, table, '.');
    return ResultFileText(BuildResultLines(table));
}

// A frame to be saved and run, with the name its test gets.
struct SavedFrame {
    const char* name;
    FrameModel frame;
};

void PrintTo(const SavedFrame& c, std::ostream* os) {
    *os << c.name;
}

FrameModel IrregularFrame(int columnLines, int storeys) {
    FrameModel frame;
    frame.CountX = columnLines;
    frame.CountY = storeys;
    // Fills every slot up to MaxCount whatever the two counts are, so frames of different size
    // share their leading values.
    for (int k = 0; k < MaxCount; ++k) {
        frame.SpaceX[k] = 2.9 + k / 7.0;  // 17 digits to read back
        frame.SpaceY[k] = 3.1 + 0.37 * k;
        // Each third force from the second on points the other way: k = 0 gives 1000.000000001 and
        // k = 1 gives -500.000000001. The tiny addend is there to be lost if the saved text has
        // too few digits.
        frame.ForceX[k] = (k % 3 == 1 ? -1.0 : 1.0) * (1000.0 / (k + 1) + 1e-9);
    }
    return frame;
}

// The first frame is built by a lambda called on the spot, because InitFrame fills an existing
// object. The last has 20 storeys, the most the frame file accepts.
const SavedFrame kSavedFrames[] = {
    {"StartUp",
     [] {
         FrameModel frame;
         InitFrame(frame, 4, 5, "4", "3", '.');
         return frame;
     }()},
    {"Irregular5x3", IrregularFrame(5, 3)},
    {"Irregular20x20", IrregularFrame(20, 20)},
};

class SavedFrameFile : public testing::TestWithParam<SavedFrame> {};

// A frame saved by the window and run by the batch program gives the file
// File, Save... gives for it in the window.
TEST_P(SavedFrameFile, GivesTheWindowsResultFileByteForByte) {
    TempDir dir;
    const FrameModel& frame = GetParam().frame;
    const fs::path saved = dir / "frame.kivrel";
    // Only the frame is given; the members' properties and the remaining parts keep their
    // defaults.
    SaveFileBytes(saved.string(), FrameFileText({frame, MemberProperties(), {}, {}}));
    const fs::path result = dir / "Kivrel-Output.TXT";
    const Outcome run = RunProgram(dir, {"-o", result.string(), saved.string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // The expected text comes from the frame in memory and never passes through the saved file, so
    // a number altered in writing or reading can show up here as a differing byte.
    EXPECT_EQ(ReadFile(result), WindowResultFile(frame));
}

INSTANTIATE_TEST_SUITE_P(Program, SavedFrameFile, testing::ValuesIn(kSavedFrames),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kivrel
