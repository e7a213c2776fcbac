// The report's section on the load generator.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "report/Report.h"
#include "support/Frames.h"

namespace kivrel {
namespace {

// Fills the input alone. The member tables keep their defaults, which is enough here because the
// tests read nothing but the section on the loads.
ReportAnalysis WithLoads(std::optional<loads::LoadGenerator> generator) {
    ReportAnalysis a;
    // Levels at 8 and 4 m; w h = 512 each, so V = 100 splits in halves.
    a.input.frame = testing_support::MakeFrame({6}, {4, 4}, {50, 50});
    a.input.loads = std::move(generator);
    return a;
}

ReportOptions Options() {
    ReportOptions o;
    o.decimalSeparator = ',';
    o.time = {"2031-04-05", "2031-04-05 06:07"};
    return o;
}

// The blocks after the heading "N Lateral loads" up to the next heading.
std::vector<const Block*> Section(const Document& doc) {
    // The pointers lead into doc.blocks, so the document has to outlive the result.
    std::vector<const Block*> found;
    bool in = false;
    for (const Block& block : doc.blocks) {
        if (const auto* h = std::get_if<Heading>(&block)) {
            in = h->level == 1 && h->text.ends_with(" Lateral loads");
            continue;
        }
        if (in)
            found.push_back(&block);
    }
    return found;
}

TEST(ReportLoads, SeismicInputsAndTable) {
    loads::LoadGenerator g;
    g.seismic.weights = {64, 128};
    g.seismic.baseShear = 100;
    g.seismic.exponent = 1;
    const Document doc = BuildReport(WithLoads(g), Options());
    const std::vector<const Block*> section = Section(doc);
    // The first block is the paragraph of inputs and the third the table; the block between them
    // is not examined.
    ASSERT_EQ(section.size(), 3u);
    const std::string& inputs = std::get<Paragraph>(*section[0]).text;
    EXPECT_NE(inputs.find("V = 100 kg as given"), std::string::npos) << inputs;
    EXPECT_NE(inputs.find("W = 192 kg"), std::string::npos) << inputs;
    EXPECT_NE(inputs.find("k = 1 as given"), std::string::npos) << inputs;
    const Table& table = std::get<Table>(*section[2]);
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.columns.size(), 8u);
    // Top level: 64 × 8 = 512, half of the 1024 in total, so a force of 50 from V = 100, a shear
    // of 50 and a moment of 50 × 4 m = 200.
    EXPECT_EQ(table.rows[0].cells, (std::vector<std::string>{"1", "8", "64", "512,000", "0,500",
                                                             "50,000", "50,000", "200,000"}));
    // The moment adds up downwards: 200 from the storey above plus the shear of 100 × 4 m gives
    // 600.
    EXPECT_EQ(table.rows[1].cells.back(), "600,000");
}

TEST(ReportLoads, WindProfileInputs) {
    loads::LoadGenerator g;
    // The kind has to be set here; the seismic test gets its section with the default.
    g.kind = loads::Kind::Wind;
    // Pressure is linear between the points: at 6 m it is 0.5 + 0.25 × 6/8 = 0.6875, the lower
    // value of the roof's band checked below.
    g.wind.profile = {{.height = 0, .pressure = 0.5}, {.height = 8, .pressure = 0.75}};
    g.wind.tributary = 3;
    const Document doc = BuildReport(WithLoads(g), Options());
    const std::vector<const Block*> section = Section(doc);
    ASSERT_EQ(section.size(), 3u);
    const std::string& inputs = std::get<Paragraph>(*section[0]).text;
    EXPECT_NE(inputs.find("(0; 0,5), (8; 0,75)"), std::string::npos) << inputs;
    EXPECT_NE(inputs.find("b = 3 m"), std::string::npos) << inputs;
    // The roof's band, 6 to 8 m: mean pressure (0.6875 + 0.75)/2, rounded.
    EXPECT_EQ(std::get<Table>(*section[2]).rows[0].cells[3], "0,719");
}

TEST(ReportLoads, NoSectionWithoutGenerator) {
    const Document doc = BuildReport(WithLoads(std::nullopt), Options());
    // Looks for the words anywhere in a heading of any level, which is wider than the match in
    // Section.
    for (const Block& block : doc.blocks) {
        if (const auto* h = std::get_if<Heading>(&block)) {
            EXPECT_EQ(h->text.find("Lateral loads"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace kivrel
