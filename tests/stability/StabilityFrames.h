/*
 * Helpers shared by the stability tests: one turns frame text into the input and its stability
 * keys side by side, the other compares CSV lines with reference lines, row by row and field by
 * field. The reference decides which fields are numbers and how far the actual ones may lie from
 * them.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "frame/FrameFile.h"
#include "support/ReferenceFiles.h"

namespace kivrel::testing_support {

// A frame file and its stability keys.
struct StabilityFrame {
    FrameInput input;
    StabilityInput stability;
};

inline StabilityFrame ParseStabilityFrame(const std::string& text, const std::string& name) {
    FrameInput input = ParseFrameFile(text, name);
    // Copied before `input` is moved from below; the returned input keeps its own copy, so
    // changing one leaves the other as it was.
    const StabilityInput stability = input.stability;
    return {std::move(input), stability};
}

// Numbers within `relative` of each value (of the table's largest with
// `ofLargest`), other fields and the header exactly.
inline void ExpectCsv(const std::vector<std::string>& actual,
                      const std::vector<std::string>& expected, double relative, bool ofLargest) {
    // The row loop indexes both tables by the same k, so unequal lengths must stop here.
    ASSERT_EQ(actual.size(), expected.size());
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(actual[0], expected[0]);
    double largest = 0;
    for (std::size_t k = 1; k < expected.size(); ++k)
        for (const std::string& f : CsvFields(expected[k]))
            if (!f.empty() && (std::isdigit(static_cast<unsigned char>(f.back())) != 0))
                largest = std::max(largest, std::fabs(std::stod(f)));
    for (std::size_t k = 1; k < expected.size(); ++k) {
        SCOPED_TRACE(expected[k]);
        const std::vector<std::string> a = CsvFields(actual[k]);
        const std::vector<std::string> e = CsvFields(expected[k]);
        ASSERT_EQ(a.size(), e.size());
        for (std::size_t f = 0; f < e.size(); ++f) {
            // Any text field other than these two words would reach std::stod and throw, so a
            // table with a new word needs it added here.
            const bool number = !e[f].empty() && e[f] != "column" && e[f] != "beam";
            if (!number) {
                EXPECT_EQ(a[f], e[f]) << "field " << f;
                continue;
            }
            ASSERT_FALSE(a[f].empty()) << "field " << f;
            const double want = std::stod(e[f]);
            // With `relative` 1e-7 and a largest value of 500, every number may be off by 5e-5, so
            // values near zero aren't held to their own size. Without `ofLargest`, an expected 0
            // must be met exactly.
            const double tolerance = relative * (ofLargest ? largest : std::fabs(want));
            EXPECT_NEAR(std::stod(a[f]), want, tolerance) << "field " << f;
        }
    }
}

}  // namespace kivrel::testing_support
