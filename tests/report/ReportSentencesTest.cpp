// The report's sentences describe the model that was computed: rigid or
// shortening columns, relative or absolute sections with E, loads along the
// beams or none.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "frame/FrameFile.h"
#include "report/Report.h"

namespace kivrel {
namespace {

// Joins the text of the report's paragraphs, one to a line, with the stiffness comparison asked
// for. Headings, tables and figures are left out, so a phrase is found when it stands inside a
// single paragraph.
std::string Sentences(const std::string& frameText) {
    const FrameInput input = ParseFrameFile(frameText, "frame.kivrel");
    ReportOptions options;
    options.time = {"2031-04-05", "2031-04-05 06:07"};
    const Document doc = BuildReport(AnalyseForReport(input, true), options);
    std::string all;
    for (const Block& block : doc.blocks)
        if (const auto* p = std::get_if<Paragraph>(&block))
            all += p->text + "\n";
    return all;
}

// Three column lines take two bay widths, and two storeys two heights. The string ends in a
// newline so that a case's keys can follow as lines of their own.
constexpr const char* kFrame = "columns 3\nstoreys 2\nbays 6 6\nheights 3.5 4\n";

struct SentenceCase {
    const char* name;
    const char* keys;        // added to kFrame
    const char* says;        // a sentence the report must hold
    // Must not be empty: find returns 0 for an empty string, not npos, and the case would fail
    // whatever the report says.
    const char* doesNotSay;  // one it must not
};

// GoogleTest finds this overload through the argument's namespace and prints a case by its name
// instead of its raw bytes.
void PrintTo(const SentenceCase& c, std::ostream* os) {
    *os << c.name;
}

// The last two cases mirror each other: what one forbids is part of what the other requires, so a
// report that always wrote the same sentence would fail one of them.
const SentenceCase kCases[] = {
    {"RelativeSections", "",
     "bases whose members are axially rigid, as the hand methods assume; the relative second "
     "moments of area are those of the input, 1 where none is given.",
     "elastic modulus"},
    {"AbsoluteInertias",
     "elastic-modulus 200 GPa\ncolumn-inertia 0.0002 m4\nbeam-inertia 0.0004 m4\n",
     "bases whose members are axially rigid, as the hand methods assume; the second moments of "
     "area are those of the input, in units, with the elastic modulus E = 200 GPa.",
     "relative second moments"},
    {"ShorteningColumns",
     "elastic-modulus 200 GPa\ncolumn-inertia 0.0002 m4\nbeam-inertia 0.0004 m4\n"
     "column-areas 0.01 0.02 0.01 m2\n",
     "bases whose beams are axially rigid and whose columns shorten and lengthen under their "
     "axial forces by N h / (E A), which the hand methods leave out; the second moments of area "
     "and the column areas are those of the input, in units, with the elastic modulus E = 200 "
     "GPa.",
     "whose members are axially rigid"},
    {"NoBeamLoads", "", "as no member carries a load along it;", "load no member along it"},
    {"BeamLoads", "dead-load 10\nlive-load 5\n", "as the level forces load no member along it;",
     "no member carries a load along it"},
};

class ReportSentences : public testing::TestWithParam<SentenceCase> {};

TEST_P(ReportSentences, FollowTheFrame) {
    // kFrame becomes a std::string first, because two C strings cannot be joined with +.
    const std::string text = Sentences(std::string(kFrame) + GetParam().keys);
    EXPECT_NE(text.find(GetParam().says), std::string::npos) << text;
    EXPECT_EQ(text.find(GetParam().doesNotSay), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Report, ReportSentences, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kivrel
