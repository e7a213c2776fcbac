// Frames as built against an independent implementation: member tables by
// the three methods, storey drifts and the dead-load case, compared as
// numbers within the tolerances of the reference README.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "frame/FrameFile.h"
#include "outputs/Outputs.h"
#include "support/ReferenceFiles.h"

namespace kivrel {
namespace {

using testing_support::CsvFields;

// One reference table to reproduce: the frame and table names pick the files, the rest goes into
// the request. The pointers are not owned and refer to string literals, which outlive the tests.
struct FrameOutput {
    const char* frame;
    const char* table;  // the file's middle: "portal", "drift", "D.stiffness"
    TextOutput output;
    Method method;
    const char* caseName;
};

// A field's number, if it is one.
bool NumberOf(const std::string& text, double& value) {
    // The whole text has to be consumed, so "1.5x" or an empty field is no number. After a partial
    // match `value` may already be written, so it counts only when the result is true.
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

class FramesAsBuiltReference : public testing::TestWithParam<FrameOutput> {};

TEST_P(FramesAsBuiltReference, AgreesAsNumbers) {
    const FrameOutput& c = GetParam();
    const auto framePath = testing_support::ReferenceFile("frames", std::string(c.frame) + ".txt");
    const auto tablePath =
        testing_support::ReferenceFile("frames", std::string(c.frame) + "." + c.table + ".csv");
    const FrameInput input =
        ParseFrameFile(testing_support::ReadText(framePath), framePath.string());
    std::vector<std::string> expected =
        testing_support::TextLines(testing_support::ReadText(tablePath));
    // Blank lines at the end are not rows and would upset the line count below.
    while (!expected.empty() && expected.back().empty())
        expected.pop_back();
    TextRequest request;
    request.output = c.output;
    request.method = c.method;
    request.caseName = c.caseName;
    // The point as decimal separator is the one from_chars can read back.
    const std::vector<std::string> actual = TextOutputLines(input, request, '.');
    ASSERT_EQ(actual.size(), expected.size());
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(actual.front(), expected.front());  // the header names the same columns

    // One scale for the whole table, taken from the numbers of the reference rows; the header is
    // skipped.
    double largest = 0;
    for (std::size_t k = 1; k < expected.size(); ++k)
        for (const std::string& field : CsvFields(expected[k]))
            if (double v = 0; NumberOf(field, v))
                largest = std::max(largest, std::fabs(v));
    // Despite its name, `exact` picks the looser factor: with a largest value of 5000, stiffness
    // and drift tables may differ by 5e-4, the other tables by 5e-6.
    const bool exact = c.method == Method::Stiffness || c.output == TextOutput::Drift;
    const double tolerance = (exact ? 1e-7 : 1e-9) * largest;
    for (std::size_t k = 1; k < expected.size(); ++k) {
        const std::vector<std::string> want = CsvFields(expected[k]);
        const std::vector<std::string> got = CsvFields(actual[k]);
        ASSERT_EQ(got.size(), want.size()) << actual[k];
        // Two numbers are compared within the tolerance, anything else as text, so a number
        // against a word fails.
        for (std::size_t f = 0; f < want.size(); ++f) {
            double a = 0, b = 0;
            if (NumberOf(want[f], b) && NumberOf(got[f], a))
                EXPECT_NEAR(a, b, tolerance) << expected[k] << " field " << f;
            else
                EXPECT_EQ(got[f], want[f]) << expected[k];
        }
    }
}

// Nine member tables under "W", then a drift table and two tables under "D" for two of the frames:
// 15 in all. Each entry needs its reference file, such as pinned-kN.drift.csv.
std::vector<FrameOutput> Outputs() {
    std::vector<FrameOutput> all;
    for (const char* frame : {"pinned-kN", "shortening-kipft", "twice-kN"}) {
        all.push_back({frame, "portal", TextOutput::Members, Method::Portal, "W"});
        all.push_back({frame, "cantilever", TextOutput::Members, Method::Cantilever, "W"});
        all.push_back({frame, "stiffness", TextOutput::Members, Method::Stiffness, "W"});
    }
    for (const char* frame : {"pinned-kN", "shortening-kipft"}) {
        all.push_back({frame, "drift", TextOutput::Drift, Method::Stiffness, "W"});
        all.push_back({frame, "D.portal", TextOutput::Members, Method::Portal, "D"});
        all.push_back({frame, "D.stiffness", TextOutput::Members, Method::Stiffness, "D"});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Frames, FramesAsBuiltReference, testing::ValuesIn(Outputs()),
                         [](const auto& info) {
                             std::string name =
                                 std::string(info.param.frame) + "_" + info.param.table;
                             // Test names may hold only letters, digits and underscores, so
                             // "pinned-kN" with "D.portal" becomes pinned_kN_D_portal. The results
                             // must also stay distinct.
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](char ch) { return ch == '-' || ch == '.'; }, '_');
                             return name;
                         });

}  // namespace
}  // namespace kivrel
