#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "report/Document.h"
#include "report/Report.h"

namespace kivrel {

// What every section of the report writes into: the document so far, the
// analysis and options it is built from, and the numbering of its sections.
class ReportSink {
public:
    ReportSink(const ReportAnalysis& analysis, const ReportOptions& options, Document& document)
        : analysis_(std::make_shared<const ReportAnalysis>(analysis)),
          options_(options),
          document_(document) {}

    const ReportAnalysis& Analysis() const { return *analysis_; }
    // The same, for figures that are drawn only once the document is laid out.
    const std::shared_ptr<const ReportAnalysis>& SharedAnalysis() const { return analysis_; }
    const ReportOptions& Options() const { return options_; }
    char Separator() const { return options_.decimalSeparator; }
    Document& Doc() { return document_; }

    // "N name", N the number the next section takes.
    std::string NextHeading(const std::string& name) const;
    // Heads the next section, numbered.
    void Section(const std::string& name);
    void Subsection(const std::string& name);
    void Add(Block block) { document_.blocks.push_back(std::move(block)); }
    // A section made elsewhere, its numbered heading first; nothing when empty.
    void AddSection(std::vector<Block> blocks);
    // How many sections are numbered so far; `count` after a writer that
    // numbered its own.
    int Sections() const { return sections_; }
    void SetSections(int count) { sections_ = count; }

private:
    std::shared_ptr<const ReportAnalysis> analysis_;
    const ReportOptions& options_;
    Document& document_;
    int sections_ = 0;
};

// One section of the report, or a few that belong together: it writes
// nothing for a frame it has nothing to say about.
struct ReportSection {
    void (*write)(ReportSink&);
};

// The report's sections after its title block, in their order: a new section
// joins by one entry in report/ReportSections.cpp.
std::span<const ReportSection> ReportSections();

// The sections the lateral analysis writes (report/Report.cpp).
void WriteFrameSection(ReportSink& out);
void WriteInputSection(ReportSink& out);
void WriteLateralLoadsSection(ReportSink& out);
void WriteMethodSection(ReportSink& out);
void WriteMembersSection(ReportSink& out);
void WriteDiagramsSection(ReportSink& out);
void WriteChecksSection(ReportSink& out);
void WriteComparisonSection(ReportSink& out);

}  // namespace kivrel
