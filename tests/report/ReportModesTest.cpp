// The report's periods and modes and its response spectrum, for the
// reference office frame: where they stand, their tables and figures.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "diagrams/RecordingVectorCanvas.h"
#include "frame/FrameFile.h"
#include "modes/Modes.h"
#include "report/Report.h"

namespace kivrel {
namespace {

namespace fs = std::filesystem;

fs::path Reference(const std::string& name) {
    return fs::path(KIVREL_TEST_DATA_DEFAULT) / "reference" / "modes" / name;
}

FrameInput ReferenceFrame(const std::string& name) {
    const fs::path file = Reference(name + ".txt");
    EXPECT_TRUE(fs::exists(file)) << file;
    FrameInput input = ReadFrameFile(file.string(), name + ".txt");
    ResolveStructurePeriod(input);
    return input;
}

FrameInput Office() {
    return ReferenceFrame("office-kN");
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

// The section's table, a storey from the roof, against the reference
// results: height, displacement, drift, storey shear, overturning and the
// static storey shear, in the frame's units (one scaled to the static base
// shear in kN and m, one unscaled in kip and ft with a massless roof).
class ReportSpectrumReference : public testing::TestWithParam<const char*> {};

TEST_P(ReportSpectrumReference, TableCarriesTheStoreyValues) {
    const std::string name = GetParam();
    const Document doc = BuildReport(AnalyseForReport(ReferenceFrame(name), false), Options());
    const std::vector<Block> section = SectionOf(doc, "Response spectrum");
    const std::vector<const Table*> tables = All<Table>(section);
    ASSERT_EQ(tables.size(), 1u);
    const fs::path csv = Reference(name + ".spectrum.csv");
    std::ifstream in(csv);
    ASSERT_TRUE(in) << csv;
    std::string line;
    std::getline(in, line);  // headings
    std::size_t row = 0;
    // Reference column -> the table's column.
    const std::pair<int, int> columns[] = {{1, 1}, {2, 2}, {3, 3}, {4, 5}, {5, 6}, {6, 7}};
    for (; std::getline(in, line); ++row) {
        ASSERT_LT(row, tables[0]->rows.size()) << name;
        std::vector<double> reference;
        std::stringstream fields(line);
        for (std::string field; std::getline(fields, field, ',');)
            reference.push_back(std::stod(field));
        const std::vector<std::string>& cells = tables[0]->rows[row].cells;
        EXPECT_EQ(cells[0], std::to_string(row + 1));
        for (const auto& [from, to] : columns) {
            const double expected = reference.at(static_cast<std::size_t>(from));
            EXPECT_NEAR(std::stod(cells.at(static_cast<std::size_t>(to))), expected,
                        5.1e-4 + 1e-9 * std::fabs(expected))
                << name << ", level " << row + 1 << ", column " << to;
        }
    }
    EXPECT_EQ(row, tables[0]->rows.size()) << name;
}

INSTANTIATE_TEST_SUITE_P(Frames, ReportSpectrumReference,
                         testing::Values("office-kN", "steel-kipft"));

// Modes without a spectrum: the periods stand, the spectrum's section does not.
TEST(ReportModes, NoSpectrumSectionWithoutASpectrum) {
    FrameInput input = Office();
    input.spectrum = {};
    const Document doc = BuildReport(AnalyseForReport(input, false), Options());
    EXPECT_FALSE(SectionOf(doc, "Periods and modes").empty());
    EXPECT_TRUE(SectionOf(doc, "Response spectrum").empty());
}

// The section's figure marks every mode of the reference results at its
// period: as many labels as modes, spaced on the period axis as the periods.
TEST(ReportModes, SpectrumFigureMarksTheReferencePeriods) {
    const fs::path csv = Reference("office-kN.modes.csv");
    std::ifstream in(csv);
    ASSERT_TRUE(in) << csv;
    std::vector<double> periods;
    std::string line;
    std::getline(in, line);  // headings
    while (std::getline(in, line))
        periods.push_back(std::stod(line.substr(line.find(',') + 1)));
    ASSERT_GE(periods.size(), 3u);

    const Document doc = BuildReport(AnalyseForReport(Office(), false), Options());
    const std::vector<Block> section = SectionOf(doc, "Response spectrum");
    const std::vector<const Figure*> figures = All<Figure>(section);
    ASSERT_EQ(figures.size(), 1u);
    testing_support::RecordingVectorCanvas canvas;
    figures[0]->draw(canvas, 800, 400);
    std::vector<double> x(periods.size(), -1);
    for (const auto& writing : canvas.texts)
        for (std::size_t n = 0; n < periods.size(); ++n) {
            // Appended, not added to a literal: GCC 12 mistakes that for an
            // overlapping copy.
            std::string mark(1, 'T');
            mark.append(std::to_string(n + 1));
            if (writing.text == mark)
                x[n] = writing.anchor.x;
        }
    for (std::size_t n = 0; n < periods.size(); ++n)
        ASSERT_GE(x[n], 0) << "no mark T" << n + 1 << "\n" << canvas.Transcript();
    const std::size_t last = periods.size() - 1;
    for (std::size_t n = 1; n < last; ++n)
        EXPECT_NEAR((x[n] - x[last]) / (x[0] - x[last]),
                    (periods[n] - periods[last]) / (periods[0] - periods[last]), 1e-6)
            << "T" << n + 1;
}

}  // namespace
}  // namespace kivrel
