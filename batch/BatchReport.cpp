/*
 * Analyses the frame, builds the report document in memory, and only then opens a GuiSession to
 * save it as a PDF.
 */
#include "batch/BatchReport.h"

#include <ctime>

#include "batch/GuiSession.h"
#include "render/ReportPdf.h"
#include "report/Report.h"

namespace kivrel {

void WriteBatchReport(const FrameInput& input, const ReportRequest& request,
                      char decimalSeparator) {
    const ReportOptions options{.title = request.title,
                                .author = request.author,
                                .compare = true,
                                .working = request.working,
                                .decimalSeparator = decimalSeparator,
                                .time = LocalReportTime(std::time(nullptr))};
    // The same compare flag steers the analysis and the document, so the report finds the
    // comparison it is told to show.
    const Document document = BuildReport(AnalyseForReport(input, options.compare), options);
    GuiSession gui;
    SaveReportPdf(document, request.path);
}

}  // namespace kivrel
