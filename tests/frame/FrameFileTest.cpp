/*
 * Feeds frame texts to ParseFrameFile and checks either the model and properties it returns or the
 * FrameFileError it throws. The good texts vary key order, line ends and number forms, and let one
 * value stand for a whole list. The bad ones come from two tables: whole texts with their full
 * message, and odd words with the form in which the message shows them. Each error test marks a
 * failure right after the parse, so a text wrongly accepted cannot pass unnoticed. ReadFrameFile
 * is tried on a path that cannot be opened. The tests share constants but no changing state.
 */
#include "frame/FrameFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "FrameRows.h"
#include "model/FrameModel.h"
#include "runtime/Conversions.h"

namespace kivrel {
namespace {

using testing_support::RowOf;

// The notes after # and the runs of blanks are part of what is tested. The text must end with a
// line end, because the properties test appends further key lines to it.
constexpr const char* kSample =
    "columns 4\n"
    "storeys 5\n"
    "bays 4 4 4            # widths in m, left to right\n"
    "heights 3 3 3 3 3     # storey heights in m, top storey first\n"
    "forces 1000 1000 1000 1000 1000   # kg, roof level first\n";

Row Thousands() {
    Row row;
    row.fill(1000.0);
    return row;
}

// Compares with ==, without a tolerance, and over the full rows, so entries beyond the counts must
// match too. The moments and shears are included: a parsed frame must start with the same result
// tables as one set up by InitFrame.
void ExpectSameModel(const FrameModel& actual, const FrameModel& expected) {
    EXPECT_EQ(actual.CountX, expected.CountX);
    EXPECT_EQ(actual.CountY, expected.CountY);
    EXPECT_EQ(actual.SpaceX, expected.SpaceX);
    EXPECT_EQ(actual.SpaceY, expected.SpaceY);
    EXPECT_EQ(actual.ForceX, expected.ForceX);
    EXPECT_EQ(actual.BeamMoment, expected.BeamMoment);
    EXPECT_EQ(actual.BeamShear, expected.BeamShear);
    EXPECT_EQ(actual.ColumnMoment, expected.ColumnMoment);
    EXPECT_EQ(actual.ColumnShear, expected.ColumnShear);
}

TEST(ParseFrameFile, SampleIsTheStartUpFrame) {
    FrameModel startUp;
    InitFrame(startUp, 4, 5, "4", "3", '.');
    ExpectSameModel(ParseFrameFile(kSample, "f.txt").frame, startUp);
    // Forces left out and lists of one value give the same frame.
    ExpectSameModel(ParseFrameFile("storeys 5\nheights 3\ncolumns 4\nbays 4\n", "f.txt").frame,
                    startUp);
}

// Old Mac line ends, and all three mixed: each reads as the LF file does.
TEST(ParseFrameFile, EveryLineEndInAnyMix) {
    const FrameInput lf = ParseFrameFile("columns 2\nstoreys 1\nbays 4\nheights 3\n", "f.txt");
    // The second text has no line end after its last key. In the third, \n\r and \r\r each make
    // two line ends, so blank lines appear between the keys and must be skipped.
    for (const char* text :
         {"columns 2\rstoreys 1\rbays 4\rheights 3\r", "columns 2\r\nstoreys 1\rbays 4\nheights 3",
          "columns 2\n\rstoreys 1\r\n\rbays 4\r\rheights 3\r\n"}) {
        const FrameInput read = ParseFrameFile(text, "f.txt");
        EXPECT_EQ(read.frame.CountX, 2) << text;
        EXPECT_EQ(read.frame.CountY, 1) << text;
        EXPECT_EQ(read.frame.SpaceX[0], lf.frame.SpaceX[0]) << text;
        EXPECT_EQ(read.frame.SpaceY[0], lf.frame.SpaceY[0]) << text;
    }
}

TEST(ParseFrameFile, IrregularFrameInAnyOrderWithForeignLineEnds) {
    // The text opens with a UTF-8 byte order mark, which must not become part of the first line,
    // and it ends without a line end. The lists stand before the counts, so their lengths can be
    // checked only once columns and storeys are known. A plus sign, a leading zero, .5 and 2. are
    // all valid numbers here.
    const FrameModel f = ParseFrameFile(
                             "\xEF\xBB\xBF# a frame from another machine\r\n"
                             "\r\n"
                             "forces\t-500 +1.5e3 .5\r\n"
                             "  bays 3.7   5.3\t4.1 6.9   # left to right\r\n"
                             "heights 4.1 3.3 2.\r\n"
                             "storeys +3\r\n"
                             "columns 05",
                             "f.txt")
                             .frame;
    EXPECT_EQ(f.CountX, 5);
    EXPECT_EQ(f.CountY, 3);
    EXPECT_EQ(f.SpaceX, RowOf({3.7, 5.3, 4.1, 6.9}));
    EXPECT_EQ(f.SpaceY, RowOf({4.1, 3.3, 2.0}));
    // Three storeys take three forces; the other 17 entries keep the default of 1000.
    Row forces = Thousands();
    forces[0] = -500.0;
    forces[1] = 1500.0;
    forces[2] = 0.5;
    EXPECT_EQ(f.ForceX, forces);
}

TEST(ParseFrameFile, OneValueServesEveryEntry) {
    const FrameModel f =
        ParseFrameFile("columns 20\nstoreys 20\nbays 2.5\nheights 0\nforces 7\n", "f.txt").frame;
    // Unlike the forces, spacings beyond the frame are 0 and not a default value: 2.5 fills
    // entries 0 to 18, and entry 19 has no bay.
    Row bays;
    bays.fill(2.5);
    bays[19] = 0.0;  // 19 bays
    Row forces;
    forces.fill(7.0);
    EXPECT_EQ(f.SpaceX, bays);
    // A height of 0 is accepted, so the whole row equals a zeroed one.
    EXPECT_EQ(f.SpaceY, Row{});
    EXPECT_EQ(f.ForceX, forces);
}

TEST(ParseFrameFile, PropertiesDefaultToOneAndTakeListsOrOneForAll) {
    // The sample has no property key, so the parser must return the same properties as a default
    // MemberProperties.
    EXPECT_EQ(ParseFrameFile(kSample, "f.txt").properties, MemberProperties());
    const MemberProperties p = ParseFrameFile(std::string(kSample) +
                                                  "column-inertia 1 2 3 4 5e-3\n"
                                                  "beam-inertia 2.5\n"
                                                  "column-areas 1 2 2 1\n",
                                              "f.txt")
                                   .properties;
    // The expected rows start at 1 throughout, the default of a property, and take the listed
    // values at the front. The inertias go by storey, five here.
    Row inertia;
    inertia.fill(1.0);
    std::copy_n(RowOf({1, 2, 3, 4, 5e-3}).begin(), 5, inertia.begin());
    EXPECT_EQ(p.ColumnInertia, inertia);
    Row beams;
    beams.fill(1.0);
    std::fill_n(beams.begin(), 5, 2.5);  // the five levels in use only
    EXPECT_EQ(p.BeamInertia, beams);
    Row areas;
    areas.fill(1.0);
    // Areas go by column line, so this list has four values for four columns while the inertia
    // list above has five for five storeys.
    std::copy_n(RowOf({1, 2, 2, 1}).begin(), 4, areas.begin());
    EXPECT_EQ(p.ColumnArea, areas);
}

TEST(ParseFrameFile, ErrorCarriesFileLineAndReason) {
    try {
        ParseFrameFile("columns 4\nstoreys 2\nbays 1\n", "dir/my frame.txt");
        // FAIL leaves the test at once. Without it a parse that throws nothing would skip the
        // catch block and the test would pass.
        FAIL() << "no error";
    } catch (const FrameFileError& e) {
        EXPECT_STREQ(e.what(), "dir/my frame.txt: missing key 'heights'");
        EXPECT_EQ(e.File(), "dir/my frame.txt");
        EXPECT_EQ(e.Line(), 0);
        EXPECT_EQ(e.Reason(), "missing key 'heights'");
    }
    try {
        ParseFrameFile("columns 4\n\n# x\nbays 1 2\n", "f.txt");
        FAIL() << "no error";
    } catch (const FrameFileError& e) {
        EXPECT_EQ(e.Line(), 0);  // storeys is missing before the bays can be counted
    }
}

// One bad text and the complete message expected for it. The name becomes part of the test's name,
// so it may hold only letters and digits and must differ from the others in the table. The text is
// a C string and would end at an embedded zero byte.
struct BadCase {
    const char* name;
    const char* text;
    const char* message;
};

// Googletest finds this overload through the type of its argument and prints the name when a case
// fails, in place of the raw bytes of the struct.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

const BadCase kBadCases[] = {
    {"EmptyFile", "",
     "f.txt: no frame in the file: columns, storeys, bays and heights are required"},
    {"OnlyCommentsAndBlanks", "# nothing yet\n\n \t \r\n",
     "f.txt: no frame in the file: columns, storeys, bays and heights are required"},
    {"MissingColumns", "storeys 2\nbays 4\nheights 3\n", "f.txt: missing key 'columns'"},
    {"MissingStoreys", "columns 3\nbays 4\nheights 3\n", "f.txt: missing key 'storeys'"},
    {"MissingBays", "columns 3\nstoreys 2\nheights 3\n", "f.txt: missing key 'bays'"},
    {"UnknownKey", "columns 3\nstorey 2\n", "f.txt:2: unknown key 'storey'"},
    {"KeyIsCaseSensitive", "Columns 3\n", "f.txt:1: unknown key 'Columns'"},
    {"KeyOfABinaryFile",
     "\x7F"
     "ELF\x02\x01\x01\x1B x\n",
     "f.txt:1: unknown key '?ELF???"
     "?'"},
    {"NumberNotUtf8", "columns 3\nbays 4 \xFF\xFE\n",
     "f.txt:2: bays: '\\xFF\\xFE' is not a valid floating point value"},
    {"KeyWithEqualsSign", "columns=3\n", "f.txt:1: unknown key 'columns=3'"},
    {"DuplicateKey", "columns 3\nstoreys 2\n# again\ncolumns 3\n",
     "f.txt:4: 'columns' given again (first on line 1)"},
    {"LinesCountedAcrossCrLf", "# frame\r\n\r\ncolumns 3\r\nrows 2\r\n",
     "f.txt:4: unknown key 'rows'"},
    {"LinesCountedAcrossCr", "# frame\r\rcolumns 3\rrows 2\r", "f.txt:4: unknown key 'rows'"},
    // CR LF, CR, LF, then LF CR: two line ends, so rows is on line 6.
    {"LinesCountedAcrossAMix", "# frame\r\ncolumns 3\rstoreys 2\nbays 4\n\rrows 2\n",
     "f.txt:6: unknown key 'rows'"},
    {"ColumnsBelowRange", "columns 1\n", "f.txt:1: columns '1' is out of range 2 to 20"},
    {"ColumnsAboveRange", "columns 21\n", "f.txt:1: columns '21' is out of range 2 to 20"},
    {"ColumnsNegative", "columns -3\n", "f.txt:1: columns '-3' is out of range 2 to 20"},
    {"ColumnsBeyondAnyInteger", "columns 99999999999999999999\n",
     "f.txt:1: columns '99999999999999999999' is out of range 2 to 20"},
    {"StoreysZero", "storeys 0\n", "f.txt:1: storeys '0' is out of range 1 to 20"},
    {"StoreysAboveRange", "storeys 21\n", "f.txt:1: storeys '21' is out of range 1 to 20"},
    {"CountWithDecimals", "columns 4.0\n", "f.txt:1: columns takes a whole number, not '4.0'"},
    {"CountAsWord", "storeys five\n", "f.txt:1: storeys takes a whole number, not 'five'"},
    {"CountSignOnly", "storeys -\n", "f.txt:1: storeys takes a whole number, not '-'"},
    {"CountTwoValues", "columns 4 5\n", "f.txt:1: columns takes one whole number, got 2 values"},
    {"CountNoValue", "storeys # later\n", "f.txt:1: storeys takes one whole number, got none"},
    {"NumberWithComma", "bays 4 4,5 4\n",
     "f.txt:1: bays: '4,5' is not a valid floating point value"},
    {"NumberWithThousandsSeparator", "columns 3\nforces 1,000\n",
     "f.txt:2: forces: '1,000' is not a valid floating point value"},
    {"NumberWithUnit", "heights 3m\n",
     "f.txt:1: heights: '3m' is not a valid floating point value"},
    {"NumberBeyondDouble", "columns 3\nheights 3 1e400\n",
     "f.txt:2: heights: '1e400': Floating point overflow"},
    {"BaysTooFew", "columns 4\nstoreys 2\nbays 4 4\nheights 3\n",
     "f.txt:3: bays needs 3 values (one a bay) or one for all, got 2 values"},
    {"BaysNone", "columns 4\nstoreys 2\nbays\nheights 3\n",
     "f.txt:3: bays needs 3 values (one a bay) or one for all, got none"},
    {"BaysTwoForOneBay", "columns 2\nstoreys 2\nbays 4 4\nheights 3\n",
     "f.txt:3: bays needs 1 value, got 2 values"},
    {"HeightsTooMany", "heights 3 3 3\ncolumns 2\nstoreys 2\nbays 4\n",
     "f.txt:1: heights needs 2 values (one a storey) or one for all, got 3 values"},
    {"ForcesTooFew", "columns 3\nstoreys 5\nbays 4\nheights 3\nforces 1 2 3 4\n",
     "f.txt:5: forces needs 5 values (one a level) or one for all, got 4 values"},
    {"ForcesForOneStorey", "columns 3\nstoreys 1\nbays 4\nheights 3\nforces 1 2\n",
     "f.txt:5: forces needs 1 value, got 2 values"},
    {"ColumnInertiaTooFew", "columns 3\nstoreys 3\nbays 4\nheights 3\ncolumn-inertia 1 2\n",
     "f.txt:5: column-inertia needs 1, 3 (one a storey) or 9 (one a column) values, got 2"},
    {"BeamInertiaTooMany", "columns 3\nstoreys 2\nbays 4\nheights 3\nbeam-inertia 1 2 3\n",
     "f.txt:5: beam-inertia needs 1, 2 (one a level) or 4 (one a beam) values, got 3"},
    {"ColumnAreasTooFew", "columns 4\nstoreys 2\nbays 4\nheights 3\ncolumn-areas 1 2 3\n",
     "f.txt:5: column-areas needs 1, 4 (one a column line) or 8 (one a column) values, got 3"},
    {"ColumnAreasNone", "columns 4\nstoreys 2\nbays 4\nheights 3\ncolumn-areas\n",
     "f.txt:5: column-areas needs 1, 4 (one a column line) or 8 (one a column) values, got 0"},
    {"InertiaZero", "column-inertia 1 0 2\n", "f.txt:1: column-inertia: '0' is not positive"},
    {"InertiaNegative", "beam-inertia -2\n", "f.txt:1: beam-inertia: '-2' is not positive"},
    {"InertiaNegativeZero", "beam-inertia -0\n", "f.txt:1: beam-inertia: '-0' is not positive"},
    {"AreaNegative", "column-areas 1 -1\n", "f.txt:1: column-areas: '-1' is not positive"},
    {"AreaLetters", "column-areas 1 big\n",
     "f.txt:1: column-areas: 'big' is not a valid floating point value"},
    {"PropertyKeyGivenAgain", "beam-inertia 1\nbeam-inertia 2\n",
     "f.txt:2: 'beam-inertia' given again (first on line 1)"},
};

// Adds no state; it ties the parameter type to the suite, and each case gets a fresh object.
class BadFrameFile : public testing::TestWithParam<BadCase> {};

// A fault on a line is found as the line is read, before any key is missed,
// so most texts stop at their fault.
TEST_P(BadFrameFile, FailsWithItsMessage) {
    try {
        ParseFrameFile(GetParam().text, "f.txt");
        FAIL() << "no error for:\n" << GetParam().text;
    } catch (const FrameFileError& e) {
        // The whole message is compared, so a change to its wording, quotes or line number must be
        // made in the table too.
        EXPECT_STREQ(e.what(), GetParam().message);
    }
}

// The lambda turns the name of a case into the last part of the test name, which lets one case be
// run alone by a filter.
INSTANTIATE_TEST_SUITE_P(ParseFrameFile, BadFrameFile, testing::ValuesIn(kBadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Joins the copies without a separator; zero times gives an empty string. It builds the words on
// both sides of the limit of 40 characters.
std::string Repeat(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

// A word that cannot be a key, as the message shows it: one line of plain
// text whatever the file held.
struct ShownCase {
    // Used as the suffix of the test name, so letters and digits only.
    const char* name;
    // A std::string and not a pointer, since Repeat builds some of the words at run time. The word
    // must hold no blank, # or line end, or the parser would see a shorter key.
    std::string word;
    // Includes the quotes, and for a cut word the dots before the closing quote.
    std::string shown;
};

void PrintTo(const ShownCase& c, std::ostream* os) {
    *os << c.name;
}

const ShownCase kShownCases[] = {
    {"Utf8KeptAsItIs", "gr\u00F6\u00DFe", "'gr\u00F6\u00DFe'"},
    {"Latin1ByteAsHex", "caf\xE9", "'caf\\xE9'"},
    {"StrayContinuationBytes", "\x80x\xBF", "'\\x80x\\xBF'"},
    {"OverlongSlash", "\xC0\xAF", "'\\xC0\\xAF'"},
    {"OverlongThreeBytes", "\xE0\x80\xAF", "'\\xE0\\x80\\xAF'"},
    {"Surrogate", "\xED\xA0\x80", "'\\xED\\xA0\\x80'"},
    {"BeyondU10FFFF", "\xF4\x90\x80\x80", "'\\xF4\\x90\\x80\\x80'"},
    {"HighestCodePoint", "\xF4\x8F\xBF\xBF", "'\xF4\x8F\xBF\xBF'"},
    {"SequenceCutShortByTheWordEnd", "a\xE2\x82", "'a\\xE2\\x82'"},
    {"SequenceCutShortByAnAsciiByte", "\xE2\x82x", "'\\xE2\\x82x'"},
    {"C1ControlAsQuestionMark", "a\xC2\x9Bz", "'a?z'"},
    {"NoBreakSpaceIsNoControl", "a\xC2\xA0z", "'a\xC2\xA0z'"},
    {"FortyCharactersShownWhole", Repeat("k", 40), "'" + Repeat("k", 40) + "'"},
    {"FortyOneCutAfterForty", Repeat("k", 41), "'" + Repeat("k", 40) + "...'"},
    {"CutCountsCharactersNotBytes", Repeat("\u00E4", 45), "'" + Repeat("\u00E4", 40) + "...'"},
    {"BinaryRunCutAfterFortyBytes", Repeat("\xFF", 300), "'" + Repeat("\\xFF", 40) + "...'"},
};

class ShownWord : public testing::TestWithParam<ShownCase> {};

TEST_P(ShownWord, InTheUnknownKeyMessage) {
    try {
        // The blank ends the word, so the 3 is its value. The key is refused first, whatever the
        // value.
        ParseFrameFile(GetParam().word + " 3\n", "f.txt");
        FAIL() << "no error";
    } catch (const FrameFileError& e) {
        EXPECT_EQ(e.what(), "f.txt:1: unknown key " + GetParam().shown);
    }
}

INSTANTIATE_TEST_SUITE_P(ParseFrameFile, ShownWord, testing::ValuesIn(kShownCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadFrameFile, NamesTheFileItCannotRead) {
    try {
        // The first argument is the path to open, the second the name for messages. They differ
        // here so that the test shows which one reaches the user. The reason is the system's own
        // text for a missing file.
        ReadFrameFile("/nonexistent/frame.kivrel", "shown/frame.kivrel");
        ADD_FAILURE() << "no error";
    } catch (const FrameFileError& e) {
        EXPECT_STREQ(e.what(), "shown/frame.kivrel: No such file or directory");
        EXPECT_EQ(e.Line(), 0);
    }
}

}  // namespace
}  // namespace kivrel
