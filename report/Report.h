#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "frame/FrameInput.h"
#include "methods/Checks.h"
#include "methods/MemberTable.h"
#include "report/Document.h"

namespace kivrel {

struct ReportTime {
    std::string date;      // "2024-05-01", for the footer
    std::string dateTime;  // "2024-05-01 14:30", for the title block
};
// `when` in the local time zone.
ReportTime LocalReportTime(std::time_t when);

struct ReportOptions {
    std::string title;     // the user's title line; empty for none
    std::string author;    // empty for none
    bool compare = true;   // the stiffness analysis beside the portal method
    bool working = false;  // the portal method's worked solution as an appendix
    char decimalSeparator = '.';
    ReportTime time;
};

// Everything the report shows, worked out before anything is laid out.
struct ReportAnalysis {
    FrameInput input;  // the frame with the results of RunAnalysis, and its properties
    MemberTable portal;
    EquilibriumChecks portalChecks;  // the balances the portal method rests on
    MemberChecks memberChecks;       // the balances any member table must hold
    // The stiffness analysis, when asked for and the method could solve the
    // frame; otherwise, when asked for, the message saying why it could not.
    std::optional<MemberTable> stiffness;
    std::string stiffnessFailure;
};

// Runs the portal method (RunAnalysis on a copy of the frame), its checks
// and, with `compare`, the stiffness analysis. Throws the analysis's or the
// checks' FloatError; a stiffness analysis that fails only leaves its message.
ReportAnalysis AnalyseForReport(const FrameInput& input, bool compare);

// The calculation report: title block, frame, input, method, member forces
// and support reactions, the checks and, when the analysis holds it, the
// comparison with the stiffness method, and the worked solution when the
// options ask for it. Results have three decimals and
// the decimal separator of the options, as in the result table; inputs are
// shown as the dialogs show them. Needs no window.
Document BuildReport(const ReportAnalysis& analysis, const ReportOptions& options);

}  // namespace kivrel
