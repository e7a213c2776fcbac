// The response spectrum's frame-file keys: refused on their line, written
// back as read, kept without a spectrum.
#include <gtest/gtest.h>

#include <string>

#include "frame/FrameFile.h"
#include "support/ErrorOf.h"

namespace kivrel {
namespace {

using testing_support::ErrorOf;

// Lines 1 to 4; the keys under test from line 5.
constexpr const char* kFrame = "columns 2\nstoreys 2\nbays 6\nheights 3 3\n";

FrameInput Parse(const std::string& more) {
    return ParseFrameFile(std::string(kFrame) + more, "s.kivrel");
}

// The lines to add to the frame and the full message they must be refused with.
struct BadCase {
    const char* name;
    const char* lines;
    const char* message;
};

const BadCase kBad[] = {
    {"NoKind", "spectrum 0.9 0.45 8\n",
     "s.kivrel:5: spectrum takes design S_DS S_D1 T_L or table T1 Sa1 T2 Sa2 ..., not '0.9'"},
    {"DesignTwoValues", "spectrum design 0.9 0.45\n",
     "s.kivrel:5: spectrum design takes S_DS, S_D1 and T_L, got 2 values"},
    {"DesignZero", "spectrum design 0.9 0 8\n",
     "s.kivrel:5: spectrum design: S_DS, S_D1 and T_L must be above 0, not 0"},
    {"LongPeriodBelowTs", "spectrum design 0.5 1 1.5\n",
     "s.kivrel:5: spectrum design: T_L (1.5) must be at least Ts = S_D1/S_DS (2)"},
    {"TableOdd", "spectrum table 0 0.4 1\n",
     "s.kivrel:5: spectrum table takes pairs of period and Sa, got 3 values"},
    {"TableEmpty", "spectrum table\n",
     "s.kivrel:5: spectrum table takes pairs of period and Sa, got none"},
    {"TableNegativePeriod", "spectrum table -1 0.4\n",
     "s.kivrel:5: spectrum table: the periods start from 0, not -1"},
    {"TableNotIncreasing", "spectrum table 0 0.4 1 0.6 1 0.5\n",
     "s.kivrel:5: spectrum table: the periods must increase strictly, 1 follows 1"},
    {"TableNegativeSa", "spectrum table 0 -0.1\n",
     "s.kivrel:5: spectrum table: Sa must not be negative, not -0.1"},
    {"ReductionOneValue", "spectrum-reduction 8\n",
     "s.kivrel:5: spectrum-reduction takes R and Ie, got 1 value"},
    {"ReductionZero", "spectrum-reduction 8 0\n",
     "s.kivrel:5: spectrum-reduction: R and Ie must be above 0, not 0"},
    {"Combination", "modal-combination abs\n",
     "s.kivrel:5: modal-combination takes cqc or srss, not 'abs'"},
    {"DampingOne", "damping 1\n", "s.kivrel:5: damping must be above 0 and below 1, not 1"},
    {"Scale", "spectrum-scale static\n", "s.kivrel:5: spectrum-scale takes elf, not 'static'"},
    {"Twice", "damping 0.05\ndamping 0.02\n",
     "s.kivrel:6: 'damping' given again (first on line 5)"},
};

class BadSpectrumKeys : public ::testing::TestWithParam<BadCase> {};

// The whole message is compared, so the file name, the line number and the wording are all fixed
// by the table.
TEST_P(BadSpectrumKeys, AreRefusedOnTheirLine) {
    EXPECT_EQ(ErrorOf([] { Parse(GetParam().lines); }), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Spectrum, BadSpectrumKeys, ::testing::ValuesIn(kBad),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SpectrumKeys, WrittenBackAsRead) {
    // These texts already have the order and the number format of the writer, as they must be
    // found in its output as one unbroken block.
    for (const char* keys :
         {"spectrum design 0.9 0.45 8\nspectrum-reduction 8 1.25\nmodal-combination cqc\n"
          "damping 0.03\nspectrum-scale elf\n",
          "spectrum table 0 0.4 0.1 1 2 0.3\nmodal-combination srss\n",
          // Without a spectrum the other keys are kept, and unused.
          "spectrum-reduction 5 1\ndamping 0.02\n"}) {
        const FrameInput input = Parse(keys);
        // Two checks complement each other: the search shows that the text is kept, and parsing
        // the whole output again shows that it is valid and gives an equal spectrum.
        const std::string text = FrameFileText(input);
        EXPECT_NE(text.find(keys), std::string::npos) << text;
        EXPECT_EQ(ParseFrameFile(text, "again").spectrum, input.spectrum);
    }
    // A damping value alone is stored but does not count as a spectrum; that takes a design or a
    // table line.
    EXPECT_FALSE(Parse("damping 0.02\n").spectrum.HasSpectrum());
}

}  // namespace
}  // namespace kivrel
