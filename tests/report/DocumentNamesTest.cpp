/*
 * Checks how a frame file's path is turned into the names of its printout and its report, and that
 * BuildReport passes the author on to the document.
 */
#include "report/DocumentNames.h"

#include <gtest/gtest.h>

#include <string>

#include "report/Report.h"

namespace kivrel {
namespace {

TEST(DocumentNames, TheFramesFileNamesItsPrintoutAndItsReport) {
    struct Case {
        std::string path, name, report;
    };
    for (const Case& c : {
             // The directories go, and of the extensions only the last: frame.v2.kivrel keeps its
             // .v2. A leading dot belongs to the name, and an empty path gives KIVREL.
             Case{"/home/a/office.kivrel", "office.kivrel", "office-report.pdf"},
             Case{"office.kivrel", "office.kivrel", "office-report.pdf"},
             Case{"/p/frame.v2.kivrel", "frame.v2.kivrel", "frame.v2-report.pdf"},
             Case{"/p/frame", "frame", "frame-report.pdf"},
             Case{"/p/.kivrel", ".kivrel", ".kivrel-report.pdf"},
             Case{"", "KIVREL", "KIVREL-report.pdf"},
         }) {
        EXPECT_EQ(FrameDocumentName(c.path), c.name) << c.path;
        EXPECT_EQ(SuggestedReportName(c.path), c.report) << c.path;
    }
}

TEST(DocumentNames, TheReportCarriesItsAuthorForTheFile) {
    ReportOptions options;
    options.author = "A. Student";
    FrameInput input;
    InitFrame(input.frame, 3, 1, "4", "3", '.');
    EXPECT_EQ(BuildReport(AnalyseForReport(input, false), options).author, "A. Student");
    // An empty author stays empty; no default takes its place.
    options.author.clear();
    EXPECT_EQ(BuildReport(AnalyseForReport(input, false), options).author, "");
}

}  // namespace
}  // namespace kivrel
