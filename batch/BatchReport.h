#pragma once

#include <string>

#include "frame/FrameInput.h"

namespace kivrel {

// What --report writes.
struct ReportRequest {
    std::string path;
    std::string title;     // --title; empty for none
    std::string author;    // --author; empty for none
    bool working = false;  // --working: the portal method's worked solution as an appendix
};

// Analyses the frame and writes its calculation report, with the comparison
// with the stiffness analysis, as Export, Report (PDF)... does, with no
// display (a GuiSession). Throws the analysis's FloatError or the save's
// FileError; nothing is written then. A stiffness analysis that cannot
// solve the frame is named in the report instead of its comparison.
void WriteBatchReport(const FrameInput& input, const ReportRequest& request, char decimalSeparator);

}  // namespace kivrel
