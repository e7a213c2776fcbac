// The case tables and envelopes of three frames against those of an
// independent implementation, within the tolerances its README gives: 1e-9
// of a table's largest value for the hand methods, 1e-7 for the stiffness
// analysis.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frame/FrameFile.h"
#include "gravity/CaseCsv.h"
#include "gravity/Envelope.h"
#include "gravity/LoadCases.h"
#include "support/ReferenceFiles.h"

namespace kivrel {
namespace {

namespace fs = std::filesystem;

// Fields that hold numbers are compared within the tolerance of the
// largest number of the reference; the others (members, names) exactly,
// except combination names where the reference's values tie.
void ExpectTable(const std::vector<std::string>& actual, const std::vector<std::string>& expected,
                 double relative, bool envelope) {
    // A fatal assertion leaves only this function, so the caller goes on to its next table. It has
    // to stand before the loops, which index the rows of actual by the row count of expected.
    ASSERT_EQ(actual.size(), expected.size());
    EXPECT_EQ(actual[0], expected[0]);
    // In an envelope row fields 4 and 6 are values and fields 5 and 7 the combinations they come
    // from; in a case row every field from 3 on is a number.
    const auto numeric = [envelope](std::size_t f) { return envelope ? f == 4 || f == 6 : f >= 3; };
    // The scale comes from the reference alone, so a wildly wrong actual value cannot widen its
    // own tolerance.
    double largest = 0;
    for (std::size_t k = 1; k < expected.size(); ++k) {
        const std::vector<std::string> e = testing_support::CsvFields(expected[k]);
        for (std::size_t f = 0; f < e.size(); ++f)
            if (numeric(f))
                largest = std::max(largest, std::fabs(std::stod(e[f])));
    }
    // The floor of 1 keeps a table of zeros from asking for exact equality: with a relative 1e-9,
    // a largest value of 0 gives 1e-9 and one of 250 gives 2.5e-7.
    const double tolerance = relative * std::max(largest, 1.0);
    for (std::size_t k = 1; k < expected.size(); ++k) {
        SCOPED_TRACE(expected[k]);
        const std::vector<std::string> a = testing_support::CsvFields(actual[k]);
        const std::vector<std::string> e = testing_support::CsvFields(expected[k]);
        ASSERT_EQ(a.size(), e.size());
        // Rows are paired by position, so these three fields also check that both tables list the
        // members in the same order.
        for (std::size_t f = 0; f < 3; ++f)
            EXPECT_EQ(a[f], e[f]);
        // Field 3 of an envelope row is the name of the quantity and must match exactly; in a case
        // row it is a number and is left to the loop below.
        if (envelope) {
            EXPECT_EQ(a[3], e[3]);
        }
        // Names are checked by the caller: on a tie either is right.
        for (std::size_t f = 3; f < e.size(); ++f) {
            if (numeric(f)) {
                EXPECT_NEAR(std::stod(a[f]), std::stod(e[f]), tolerance) << "field " << f;
            }
        }
    }
}

// The frame is the stem of all its files: "portal" reads portal.txt, and the suffix
// "D.stiffness.csv" leads to portal.D.stiffness.csv.
struct Reference {
    const char* frame;
};

class GravityReference : public testing::TestWithParam<Reference> {
protected:
    FrameInput Input() const {
        const fs::path path =
            testing_support::ReferenceFile("gravity", std::string(GetParam().frame) + ".txt");
        return ReadFrameFile(path.string(), path.filename().string());
    }
    std::vector<std::string> Expected(const std::string& suffix) const {
        return testing_support::TextLines(testing_support::ReadText(testing_support::ReferenceFile(
            "gravity", std::string(GetParam().frame) + "." + suffix)));
    }
};

TEST_P(GravityReference, CasesByEveryMethod) {
    const FrameInput input = Input();
    // Portal and cantilever are both held to the one "approximate" table, so the two must agree
    // with each other under D and L.
    for (Method method : {Method::Portal, Method::Cantilever, Method::Stiffness}) {
        SCOPED_TRACE(std::string(MethodName(method)));
        const LoadCases cases = RunLoadCases(method, input, input.gravity);
        const bool exact = method == Method::Stiffness;
        const std::string kind = exact ? "stiffness" : "approximate";
        const double tolerance = exact ? 1e-7 : 1e-9;
        ExpectTable(CaseCsvLines(cases.D, input.units), Expected("D." + kind + ".csv"), tolerance,
                    false);
        ExpectTable(CaseCsvLines(cases.L, input.units), Expected("L." + kind + ".csv"), tolerance,
                    false);
    }
}

// The envelope's values within the tolerance; its names wherever the
// winning combination is clear of the runner-up.
TEST_P(GravityReference, EnvelopeOfTheDefaultCombinations) {
    const FrameInput input = Input();
    // The file name and tolerance below depend only on whether the method is the stiffness
    // analysis, so any other method added here would be compared with the portal table.
    for (Method method : {Method::Portal, Method::Stiffness}) {
        SCOPED_TRACE(std::string(MethodName(method)));
        const LoadCases cases = RunLoadCases(method, input, input.gravity);
        const bool exact = method == Method::Stiffness;
        const std::vector<std::string> actual =
            EnvelopeCsvLines(EnvelopeOf(cases, input.gravity.Combinations));
        const std::vector<std::string> expected =
            Expected(std::string("envelope.") + (exact ? "stiffness" : "portal") + ".csv");
        ExpectTable(actual, expected, exact ? 1e-7 : 1e-9, true);
        // The names: each must give the value it is named for.
        std::vector<CaseTable> tables;
        // The tables keep the order of Combinations, so an index found by name in one serves for
        // the other.
        for (const Combination& c : input.gravity.Combinations)
            tables.push_back(CombinationTable(cases, c));
        double largest = 0;
        for (std::size_t k = 1; k < expected.size(); ++k) {
            const std::vector<std::string> e = testing_support::CsvFields(expected[k]);
            // Only the two value fields are read; the scale spans all rows of the reference, as in
            // ExpectTable, but without the floor of 1.
            largest = std::max({largest, std::fabs(std::stod(e[4])), std::fabs(std::stod(e[6]))});
        }
        // Both sizes bound the loop because a size mismatch ends ExpectTable but not this test.
        for (std::size_t k = 1; k < expected.size() && k < actual.size(); ++k) {
            const std::vector<std::string> a = testing_support::CsvFields(actual[k]);
            const std::vector<std::string> e = testing_support::CsvFields(expected[k]);
            // The names stand in fields 5 and 7, each right after its value, which is why the
            // reference value is read from f - 1.
            for (std::size_t f : {5u, 7u}) {
                std::size_t named = 0;
                // A name that matches no combination leaves the index at the count, and the
                // assertion after the loop stops the test before tables is read out of range.
                while (named < input.gravity.Combinations.size() &&
                       input.gravity.Combinations[named].name != a[f])
                    ++named;
                ASSERT_LT(named, tables.size()) << a[f];
                const CaseTable& t = tables[named];
                // The file counts lines and storeys from 1, the arrays from 0: "2,1" is line index
                // 1 and storey index 0.
                const int line = std::stoi(a[1]) - 1, storey = std::stoi(a[2]) - 1;
                const LoadedForces& m =
                    a[0] == "beam" ? t.Beams[line][storey] : t.Columns[line][storey];
                // The position of the name in kQuantityNames is the index ValueOf takes, so the
                // order of that list matters here.
                const std::size_t q = static_cast<std::size_t>(
                    std::find(kQuantityNames.begin(), kQuantityNames.end(), a[3]) -
                    kQuantityNames.begin());
                // The value under our named combination is held against the reference's value, not
                // its name, so either of two tied combinations passes while a wrong one that gives
                // another value fails.
                EXPECT_NEAR(ValueOf(m, q), std::stod(e[f - 1]), 1e-7 * largest)
                    << expected[k] << " named " << a[f];
            }
        }
    }
}

const Reference kReferences[] = {{"portal"}, {"two-bays"}, {"office"}};

INSTANTIATE_TEST_SUITE_P(Gravity, GravityReference, testing::ValuesIn(kReferences),
                         [](const auto& info) {
                             std::string name = info.param.frame;
                             // GoogleTest does not accept a hyphen in a parameter name, so
                             // "two-bays" becomes "twobays". Two frames that differ only by
                             // hyphens would collide.
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             return name;
                         });

}  // namespace
}  // namespace kivrel
