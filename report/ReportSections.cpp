#include "report/ReportSections.h"

#include <utility>

#include "report/ReportDrift.h"
#include "report/ReportGravity.h"
#include "report/ReportModes.h"
#include "report/ReportStability.h"
#include "report/ReportWorking.h"
#include "runtime/Conversions.h"
#include "working/Working.h"

namespace kivrel {
namespace {

// For frames with real sections only.
void WriteDriftSection(ReportSink& out) {
    out.AddSection(DriftBlocks(out.Analysis().input, out.NextHeading("Drift"), out.Separator()));
}

// For frames with real sections and gravity loads only.
void WriteStabilitySection(ReportSink& out) {
    out.AddSection(StabilityBlocks(out.Analysis().input, out.NextHeading("Second-order effects"),
                                   out.Separator()));
}

// For frames with seismic weights and real sections only.
void WriteModesSection(ReportSink& out) {
    out.AddSection(
        ModesBlocks(out.Analysis().input, out.NextHeading("Periods and modes"), out.Separator()));
}

// For frames with modes and a spectrum only.
void WriteSpectrumSection(ReportSink& out) {
    out.AddSection(SpectrumBlocks(out.Analysis().input, out.NextHeading("Response spectrum"),
                                  out.Separator()));
}

// Gravity loads, load combinations and the envelope, for frames with gravity loads.
void WriteGravitySections(ReportSink& out) {
    out.SetSections(
        AppendGravityReport(out.Doc(), out.Analysis().input, out.Sections(), out.Separator()));
}

// The portal method worked out, as an appendix when the options ask for it.
void WriteWorkingAppendix(ReportSink& out) {
    if (out.Options().working)
        AppendWorking(out.Doc(),
                      BuildWorking(out.Analysis().input, Method::Portal, out.Separator()));
}

constexpr ReportSection kSections[] = {
    {&WriteFrameSection},         // The frame
    {&WriteInputSection},         // Input
    {&WriteLateralLoadsSection},  // Lateral loads
    {&WriteMethodSection},        // Method
    {&WriteMembersSection},       // Member forces by the portal method
    {&WriteDiagramsSection},      // Diagrams of the portal method
    {&WriteChecksSection},        // Equilibrium checks
    {&WriteComparisonSection},    // Comparison with the stiffness analysis
    {&WriteDriftSection},         // Drift
    {&WriteStabilitySection},     // Second-order effects
    {&WriteModesSection},         // Periods and modes
    {&WriteSpectrumSection},      // Response spectrum
    {&WriteGravitySections},      // Gravity loads, Load combinations, Envelope of the member forces
    {&WriteWorkingAppendix},      // Appendix: the worked solution
};

}  // namespace

std::string ReportSink::NextHeading(const std::string& name) const {
    return IntToStr(sections_ + 1) + " " + name;
}

void ReportSink::Section(const std::string& name) {
    Add(Heading{NextHeading(name), 1});
    ++sections_;
}

void ReportSink::Subsection(const std::string& name) {
    Add(Heading{name, 2});
}

void ReportSink::AddSection(std::vector<Block> blocks) {
    if (blocks.empty())
        return;
    ++sections_;
    for (Block& block : blocks)
        Add(std::move(block));
}

std::span<const ReportSection> ReportSections() {
    return kSections;
}

}  // namespace kivrel
