#include "report/DocumentNames.h"

#include <filesystem>

namespace kivrel {
namespace {

constexpr const char* kProgramName = "KIVREL";

}  // namespace

std::string FrameDocumentName(const std::string& framePath) {
    const std::string name = std::filesystem::path(framePath).filename().string();
    return name.empty() ? kProgramName : name;
}

std::string SuggestedReportName(const std::string& framePath) {
    // A name that is all extension (".kivrel") keeps it.
    const std::string stem = std::filesystem::path(framePath).stem().string();
    return (stem.empty() ? std::string(kProgramName) : stem) + "-report.pdf";
}

}  // namespace kivrel
