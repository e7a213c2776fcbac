#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drift/Drift.h"

namespace kivrel {

// The drift table of the window and the report: storey, height, the
// displacement at its top, the drift, its ratio as 1/N and in per cent, the
// limit, whether it holds, the estimate and its difference; headings name
// the units ("Height (m)", "Drift (mm)").
std::vector<std::string> DriftTableHeadings(const DriftResult& drift);
std::vector<std::vector<std::string>> DriftTableRows(const DriftResult& drift,
                                                     char decimalSeparator);

// What a window or a report shows of a frame's drift: the table and the
// status line with the largest ratio and where; for a frame that gives no
// drift, no rows and why in the status line.
struct DriftView {
    std::optional<DriftResult> drift;
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> rows;
    std::string status;
};
DriftView ViewDrift(const FrameInput& input, char decimalSeparator);

// "Roof displacement 8.303 mm, limit H/500 = 42.000 mm: within the limit".
std::string RoofDisplacementText(const DriftResult& drift, char decimalSeparator);

// The drift as kivrel-batch writes it: a header naming the units
// (height_m, displacement_mm), one line a storey from the top, numbers in
// their shortest exact form, "yes" or "no"; the text has CR LF after every line.
std::vector<std::string> DriftCsvLines(const DriftResult& drift);
std::string DriftCsvText(const DriftResult& drift);

}  // namespace kivrel
