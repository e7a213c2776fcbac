#pragma once

#include <string>

namespace kivrel {

// What a printout or an exported document calls the frame: its file's name
// ("office.kivrel"), or "KIVREL" for a frame with no file.
std::string FrameDocumentName(const std::string& framePath);

// The name proposed for the frame's report: the frame file's name without
// its extension and "-report.pdf" ("office-report.pdf"), or
// "KIVREL-report.pdf" for a frame with no file.
std::string SuggestedReportName(const std::string& framePath);

}  // namespace kivrel
