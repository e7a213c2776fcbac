// The member tables of three frames against those of an independent
// implementation, for every method, within the tolerances its README gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frame/FrameFile.h"
#include "methods/MemberCsv.h"
#include "methods/Methods.h"
#include "support/ReferenceFiles.h"

namespace kivrel {
namespace {

namespace fs = std::filesystem;

// One row of a member CSV: its member, numbers and four values.
struct CsvRow {
    std::string key;  // "column,2,1"
    double values[4] = {};
};

std::vector<CsvRow> ParseRows(const std::vector<std::string>& lines) {
    std::vector<CsvRow> rows;
    // Starts after the header, so a text with no more than a header gives no rows.
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const std::vector<std::string> f = testing_support::CsvFields(lines[k]);
        // A malformed row is reported and left out. The ASSERT macros cannot be used here, since
        // they leave the function with a plain return and this one returns a value.
        if (f.size() != 7) {
            ADD_FAILURE() << "not 7 fields: " << lines[k];
            continue;
        }
        CsvRow row;
        // The first three fields identify the member; fields 3 to 6 are its values, in the order
        // M_start, M_end, V, N.
        row.key = f[0] + "," + f[1] + "," + f[2];
        for (std::size_t v = 0; v < 4; ++v) {
            const std::string& text = f[3 + v];
            const auto result =
                std::from_chars(text.data(), text.data() + text.size(), row.values[v]);
            // Both conditions are needed: from_chars accepts the leading number of "12abc", and
            // only the end pointer shows that text was left over.
            EXPECT_TRUE(result.ec == std::errc() && result.ptr == text.data() + text.size())
                << "not a number: " << text;
        }
        rows.push_back(row);
    }
    return rows;
}

// Brings a file's text into the form of MemberCsvLines, whose strings carry no line endings.
// getline cuts at the line feed and leaves the carriage return, which must come off before the
// test for an empty line, or a blank CRLF line would count as a row.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

struct ReferenceCase {
    const char* frame;
    Method method;
    // Selects the folder but is not part of the test's name, so one frame name cannot be used in
    // both folders with the same method.
    bool sections = false;
};

std::string CaseName(const testing::TestParamInfo<ReferenceCase>& info) {
    std::string name = info.param.frame;
    // GoogleTest takes only letters, digits and underscores in a name, so "portal-kN-areas"
    // becomes "portalkNareas". std::remove merely moves the kept characters forward; erase cuts
    // off the tail.
    name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
    return name + "_" + std::string(MethodName(info.param.method));
}

class Reference : public testing::TestWithParam<ReferenceCase> {};

TEST_P(Reference, MemberTableAgrees) {
    // Plain frames, or frames with units and real sections.
    const char* folder = GetParam().sections ? "sections" : "members";
    const std::string frame = GetParam().frame;
    const std::string method(MethodName(GetParam().method));
    const fs::path framePath = testing_support::ReferenceFile(folder, frame + ".txt");
    // The methods share a frame's input file, and each has its own result file: "startup" needs
    // one .txt and three .csv files.
    const fs::path csvPath = testing_support::ReferenceFile(folder, frame + "." + method + ".csv");

    const FrameInput input =
        ParseFrameFile(testing_support::ReadText(framePath), framePath.string());
    const std::vector<std::string> referenceLines = Lines(testing_support::ReadText(csvPath));
    // Stops the test before front() is called on an empty vector.
    ASSERT_FALSE(referenceLines.empty());
    EXPECT_EQ(referenceLines.front(), MemberCsvHeader(input.units));
    const std::vector<CsvRow> expected = ParseRows(referenceLines);
    // The computed table goes through the CSV text and the same parser as the reference, so the
    // writer's row order is checked along with the method's numbers.
    const std::vector<CsvRow> actual =
        ParseRows(MemberCsvLines(RunMethod(GetParam().method, input), input.units));

    double largest = 0;
    for (const CsvRow& row : expected)
        for (double v : row.values)
            largest = std::max(largest, std::fabs(v));
    // One absolute tolerance serves the whole table: if the largest reference value is 2000, it is
    // 2e-6 for the hand methods and 2e-4 for stiffness, which solves a system of equations and
    // gathers more rounding. Scaling by each value instead would leave no room at entries that
    // should be zero.
    const double tolerance = (GetParam().method == Method::Stiffness ? 1e-7 : 1e-9) * largest;

    // The loop below indexes both tables by the reference's rows, so the counts must agree first.
    // Rows are paired by position, and the key check shows when the order differs.
    ASSERT_EQ(actual.size(), expected.size());
    const char* names[4] = {"M_start", "M_end", "V", "N"};
    for (std::size_t r = 0; r < expected.size(); ++r) {
        SCOPED_TRACE(expected[r].key);
        EXPECT_EQ(actual[r].key, expected[r].key);
        for (std::size_t v = 0; v < 4; ++v)
            EXPECT_NEAR(actual[r].values[v], expected[r].values[v], tolerance) << names[v];
    }
}

// A third value of true sends the case to the "sections" folder. A new case needs its frame file
// there or in "members", with a result file for the method beside it.
INSTANTIATE_TEST_SUITE_P(Methods, Reference,
                         testing::Values(ReferenceCase{"portal-frame", Method::Portal},
                                         ReferenceCase{"portal-frame", Method::Cantilever},
                                         ReferenceCase{"portal-frame", Method::Stiffness},
                                         ReferenceCase{"startup", Method::Portal},
                                         ReferenceCase{"startup", Method::Cantilever},
                                         ReferenceCase{"startup", Method::Stiffness},
                                         ReferenceCase{"irregular", Method::Portal},
                                         ReferenceCase{"irregular", Method::Cantilever},
                                         ReferenceCase{"irregular", Method::Stiffness},
                                         // In units, with real sections: the hand methods
                                         // need only ratios.
                                         ReferenceCase{"portal-kN", Method::Portal, true},
                                         ReferenceCase{"portal-kN", Method::Cantilever, true},
                                         ReferenceCase{"portal-kN", Method::Stiffness, true},
                                         ReferenceCase{"portal-kN-areas", Method::Portal, true},
                                         ReferenceCase{"portal-kN-areas", Method::Cantilever, true},
                                         ReferenceCase{"portal-kN-areas", Method::Stiffness, true},
                                         ReferenceCase{"office-kN", Method::Stiffness, true},
                                         ReferenceCase{"office-kipft", Method::Stiffness, true},
                                         ReferenceCase{"office-kN", Method::Portal, true},
                                         ReferenceCase{"office-kN", Method::Cantilever, true},
                                         ReferenceCase{"office-kipft", Method::Portal, true},
                                         ReferenceCase{"office-kipft", Method::Cantilever, true}),
                         CaseName);

}  // namespace
}  // namespace kivrel
