// The report's periods and modes and its response spectrum, for the
// reference office frame: where they stand, their tables and figures.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "frame/FrameFile.h"
#include "modes/Modes.h"
#include "report/Report.h"

namespace kivrel {
namespace {

namespace fs = std::filesystem;

FrameInput Office() {
    const fs::path file =
        fs::path(KIVREL_TEST_DATA_DEFAULT) / "reference" / "modes" / "office-kN.txt";
    EXPECT_TRUE(fs::exists(file)) << file;
    FrameInput input = ReadFrameFile(file.string(), "office-kN.txt");
    ResolveStructurePeriod(input);
    return input;
}

ReportOptions Options() {
    ReportOptions o;
    o.decimalSeparator = '.';
    o.time = {"2031-04-05", "2031-04-05 06:07"};
    return o;
}

// The blocks between the heading that ends with `name` and the next one of
// its level.
std::vector<Block> SectionOf(const Document& doc, const std::string& name) {
    std::vector<Block> found;
    bool in = false;
    for (const Block& block : doc.blocks) {
        if (const auto* h = std::get_if<Heading>(&block); h && h->level == 1) {
            in = h->text.ends_with(" " + name);
            continue;
        }
        if (in)
            found.push_back(block);
    }
    return found;
}

template <class T>
std::vector<const T*> All(const std::vector<Block>& blocks) {
    std::vector<const T*> found;
    for (const Block& block : blocks)
        if (const auto* b = std::get_if<T>(&block))
            found.push_back(b);
    return found;
}

TEST(ReportModes, PeriodsAndSpectrumFollowTheDrift) {
    const Document doc = BuildReport(AnalyseForReport(Office(), false), Options());
    std::vector<std::string> names;
    for (const Block& block : doc.blocks)
        if (const auto* h = std::get_if<Heading>(&block);
            h && h->level == 1 && h->text.find(' ') != std::string::npos)
            names.push_back(h->text.substr(h->text.find(' ') + 1));
    const auto drift = std::find(names.begin(), names.end(), "Drift");
    ASSERT_NE(drift, names.end());
    const auto modes = std::find(drift, names.end(), "Periods and modes");
    ASSERT_NE(modes, names.end());
    ASSERT_NE(modes + 1, names.end());
    EXPECT_EQ(*(modes + 1), "Response spectrum");

    const std::vector<Block> modesSection = SectionOf(doc, "Periods and modes");
    const std::vector<const Table*> tables = All<Table>(modesSection);
    ASSERT_EQ(tables.size(), 1u);
    ASSERT_EQ(tables[0]->rows.size(), 8u);
    // T1 of the reference results, 1.8806 s.
    EXPECT_EQ(tables[0]->rows[0].cells[1], "1.881");
    EXPECT_EQ(All<Figure>(modesSection).size(), 3u);
    bool compared = false;
    for (const Paragraph* p : All<Paragraph>(modesSection))
        compared = compared || p->text.find(
                                   "T1 = 1.881 s; Rayleigh 1.878 s (\u22120.2%); formula 0.914 s "
                                   "(\u221251.4%); cap 1.280 s") != std::string::npos;
    EXPECT_TRUE(compared);

    const std::vector<Block> spectrum = SectionOf(doc, "Response spectrum");
    const std::vector<const Table*> storeys = All<Table>(spectrum);
    ASSERT_EQ(storeys.size(), 1u);
    ASSERT_EQ(storeys[0]->rows.size(), 8u);
    // Scaled to the static base shear of 1435 kN at the bottom storey.
    EXPECT_EQ(storeys[0]->rows[7].cells[5], "1435.000");
    EXPECT_EQ(storeys[0]->rows[7].cells[7], "1435.000");
    EXPECT_EQ(All<Figure>(spectrum).size(), 1u);
    EXPECT_NE(All<Paragraph>(spectrum).back()->text.find("static: scaled by "), std::string::npos);
}

TEST(ReportModes, NoSectionsWithoutWeights) {
    FrameInput input = Office();
    input.loads.reset();
    input.frame.ForceX.fill(100);
    const Document doc = BuildReport(AnalyseForReport(input, false), Options());
    EXPECT_TRUE(SectionOf(doc, "Periods and modes").empty());
    EXPECT_TRUE(SectionOf(doc, "Response spectrum").empty());
}

}  // namespace
}  // namespace kivrel
