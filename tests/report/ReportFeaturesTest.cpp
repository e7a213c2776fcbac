// The sections that follow the lateral analysis when the frame asks for
// them: gravity, second-order effects and the worked solution.
#include "report/Report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ReportSupport.h"
#include "diagrams/Diagram.h"
#include "diagrams/RecordingVectorCanvas.h"
#include "methods/Methods.h"
#include "model/Analysis.h"
#include "model/Sections.h"
#include "report/ReportDrift.h"
#include "runtime/Conversions.h"
#include "runtime/Errors.h"
#include "support/ErrorOf.h"
#include "support/Frames.h"
#include "working/Working.h"

namespace kivrel {
namespace {

using namespace report_testing;
using testing_support::RecordingVectorCanvas;

// The gravity sections follow the lateral ones only for a frame that has
// loads on its beams; the envelope's rows hold the exact and the hand
// methods' values with their difference.
TEST(ReportGravity, LoadsCombinationsAndTheEnvelopeAfterTheLateralSections) {
    FrameInput input{testing_support::MakeFrame({6}, {4}, {1000}), {}, {}};
    const Document plain = BuildReport(AnalyseForReport(input, true), Options());
    for (const Heading* h : Headings(plain))
        EXPECT_EQ(h->text.find("Gravity"), std::string::npos) << h->text;

    input.gravity.DeadLoad[0] = 2400;
    const Document doc = BuildReport(AnalyseForReport(input, true), Options());
    const std::vector<const Heading*> headings = Headings(doc);
    ASSERT_GE(headings.size(), 3u);
    const std::size_t n = headings.size();
    int lateral = 0;  // numbered sections
    for (const Heading* h : Headings(plain))
        lateral += h->level == 1 ? 1 : 0;
    EXPECT_EQ(headings[n - 3]->text, std::to_string(lateral + 1) + " Gravity loads");
    EXPECT_EQ(headings[n - 2]->text, std::to_string(lateral + 2) + " Load combinations");
    EXPECT_EQ(headings[n - 1]->text,
              std::to_string(lateral + 3) + " Envelope of the member forces");
    const Table* loads = After<Table>(doc, "Gravity loads");
    ASSERT_NE(loads, nullptr);
    EXPECT_EQ(loads->rows[0].cells, (std::vector<std::string>{"1", "2400.000", "0.000"}));
    const Table* envelope = After<Table>(doc, "Envelope of the member forces");
    ASSERT_NE(envelope, nullptr);
    // Two columns and a beam, six forces each. The beam's mid-span moment is
    // largest under 1.4D by either method, the wind adding nothing there; the
    // hand methods' is 1.4 · 0.08 w L² = 9676.8.
    ASSERT_EQ(envelope->rows.size(), 18u);
    const std::vector<std::string>& mid = envelope->rows[13].cells;
    EXPECT_EQ(mid[1], "M_mid");
    EXPECT_EQ(mid[3], "1.4D");
    EXPECT_EQ(mid[6], "9676.800");
}

// Second-order effects follow the drift for a frame with real sections and
// gravity loads: the storeys' table of the combination studied, whose P is
// the factored gravity, and the critical load factor; a frame without
// gravity has no such section.
TEST(ReportStability, SecondOrderEffectsFollowTheDrift) {
    FrameInput input{testing_support::MakeFrame({6}, {4}, {20}), {}, {}};
    input.units = {units::Force::kN, units::Length::m};
    input.properties.Modulus = ElasticModulus{200, units::Modulus::GPa};
    input.properties.InertiaUnit = units::Length::cm;
    input.properties.ColumnInertia.fill(8000);
    input.properties.BeamInertia.fill(16000);
    const auto numbered = [](const Document& doc) {
        std::vector<std::string> names;
        for (const Heading* h : Headings(doc))
            if (h->level == 1 && h->text.find(' ') != std::string::npos)
                names.push_back(h->text.substr(h->text.find(' ') + 1));
        return names;
    };
    const std::vector<std::string> plain =
        numbered(BuildReport(AnalyseForReport(input, false), Options()));
    EXPECT_EQ(std::find(plain.begin(), plain.end(), "Second-order effects"), plain.end());

    input.gravity.DeadLoad[0] = 30;
    input.stability.LeaningLoads[0] = 100;
    const Document doc = BuildReport(AnalyseForReport(input, false), Options());
    const std::vector<std::string> names = numbered(doc);
    const auto drift = std::find(names.begin(), names.end(), "Drift");
    ASSERT_NE(drift, names.end());
    ASSERT_NE(drift + 1, names.end());
    EXPECT_EQ(*(drift + 1), "Second-order effects");
    const Table* table = After<Table>(doc, "Second-order effects");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows.size(), 1u);
    // 1.2 x (30 kN/m x 6 m + 100 kN) under 1.2D+1.0L+1.0W.
    EXPECT_EQ(table->rows[0].cells[2], "336.0");
    const Paragraph* summary = nullptr;
    bool seen = false;
    for (const Block& block : doc.blocks) {
        if (const auto* h = std::get_if<Heading>(&block))
            seen = h->text.ends_with("Second-order effects");
        else if (const auto* p = std::get_if<Paragraph>(&block); p && seen)
            summary = p;
    }
    ASSERT_NE(summary, nullptr);
    EXPECT_TRUE(summary->text.starts_with("\u03b1_cr = ")) << summary->text;
}

// The worked solution comes after everything else, on a page of its own,
// only when asked for; each equation is a paragraph in the linear form.
TEST(ReportWorking, AppendixOnlyWhenAsked) {
    const FrameInput input{testing_support::StartUpFrame(), {}, {}};
    const ReportAnalysis a = AnalyseForReport(input, false);
    ReportOptions options = Options(',');
    const Document without = BuildReport(a, options);
    for (const Heading* h : Headings(without))
        EXPECT_EQ(h->text.find("Appendix"), std::string::npos) << h->text;

    options.working = true;
    const Document with = BuildReport(a, options);
    ASSERT_EQ(with.blocks.size() > without.blocks.size(), true);
    // What the report had stays as it was, in front.
    EXPECT_EQ(Headings(with).size() - Headings(without).size(), 1 + 7u);
    EXPECT_TRUE(std::holds_alternative<PageBreak>(with.blocks[without.blocks.size()]));
    const auto* appendix = std::get_if<Heading>(&with.blocks[without.blocks.size() + 1]);
    ASSERT_NE(appendix, nullptr);
    EXPECT_EQ(appendix->text, "Appendix: Worked solution by the portal method");
    EXPECT_EQ(appendix->level, 1);

    const Working working = BuildWorking(input, Method::Portal, ',');
    std::size_t equations = 0;
    for (const WorkingSection& s : working.sections)
        for (const WorkingGroup& g : s.groups)
            for (const WorkingStep& step : g.steps)
                equations += step.equations.size();
    const std::vector<std::string> texts = Paragraphs(with);
    const std::vector<std::string> before = Paragraphs(without);
    const std::size_t added = texts.size() - before.size();
    EXPECT_GT(added, equations);
    for (const char* text : {"Column 2, storey 3: half of bays 1 and 2 is its tributary width.",
                             "V = V_s × b / W = 3000,000 kg × 4,000 m / 12,000 m = 1000,000 kg",
                             "M = M_end = 1250,000 kg·m"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
}

}  // namespace
}  // namespace kivrel
