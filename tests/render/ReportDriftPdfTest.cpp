// The report's drift section as a reader of the PDF finds it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "render/ReportPdf.h"
#include "report/Report.h"
#include "support/Frames.h"
#include "support/PdfText.h"

namespace kivrel {
namespace {

using testing_support::ReadPdf;
using testing_support::Words;

ReportOptions Options() {
    ReportOptions o;
    o.time = {"2031-04-05", "2031-04-05 06:07"};
    return o;
}

// The steel portal: one bay of 6 m, one storey of 4 m, 50 kN, E 200 GPa,
// columns of 8356 cm4 and a beam of 23130 cm4.
FrameInput SteelPortal() {
    FrameInput input;
    input.frame = testing_support::MakeFrame({6}, {4}, {50});
    input.units = {units::Force::kN, units::Length::m};
    input.properties.Modulus = ElasticModulus{200, units::Modulus::GPa};
    input.properties.InertiaUnit = units::Length::cm;
    input.properties.ColumnInertia.fill(8356);
    input.properties.BeamInertia.fill(23130);
    return input;
}

std::vector<std::vector<std::string>> AllLines(const testing_support::PdfReading& pdf) {
    std::vector<std::vector<std::string>> lines;
    for (const std::string& page : pdf.pages)
        for (auto& line : Words(page))
            lines.push_back(std::move(line));
    return lines;
}

std::string Fixed3(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", v);
    return text;
}

TEST(ReportDrift, SectionWithTheTableAndTheRoof) {
    // Slope-deflection: sway = P h^2 (2 + 3k) / (12 E (Ic/h) (1 + 6k)), in mm.
    const double h = 4, ic = 8356e-8 / h, k = (23130e-8 / 6) / ic, E = 200e6;
    const double sway = 50 * h * h * (2 + 3 * k) / (12 * E * ic * (1 + 6 * k)) * 1000;
    // The racking estimate: V h^2 / (12 E) (1 / (2 Ic / h) + 1 / (Ib / L)).
    const double estimate = 50 * h * h / (12 * E) * (1 / (2 * ic) + 1 / (23130e-8 / 6)) * 1000;
    const std::string difference = Fixed3((estimate - sway) / sway * 100);

    const auto pdf =
        ReadPdf(ReportPdf(BuildReport(AnalyseForReport(SteelPortal(), true), Options())));
    ASSERT_GT(pdf.pageCount, 0);
    const auto lines = AllLines(pdf);
    std::size_t heading = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].size() == 2 && lines[i][1] == "Drift")
            heading = i;
    ASSERT_LT(heading, lines.size()) << "no Drift heading";
    const std::vector<std::string> row = {
        "1",     "4.000", Fixed3(sway), Fixed3(sway),     "1/401",
        "0.249", "1/400", "yes",        Fixed3(estimate), difference};
    bool rowFound = false;
    std::string text;  // the section's words, lines joined, as a paragraph wraps
    for (std::size_t i = heading; i < lines.size(); ++i) {
        rowFound = rowFound || lines[i] == row;
        for (const std::string& w : lines[i])
            text += w + " ";
    }
    const bool roofFound =
        text.find("Roof displacement " + Fixed3(sway) +
                  " mm, limit H/400 = 10.000 mm: within the limit.") != std::string::npos;
    EXPECT_TRUE(rowFound) << "row " << Fixed3(sway) << " ... " << difference;
    EXPECT_TRUE(roofFound) << text;
}

TEST(ReportDrift, NoSectionWithoutRealSections) {
    FrameInput input = SteelPortal();
    input.properties.InertiaUnit.reset();
    const auto pdf = ReadPdf(ReportPdf(BuildReport(AnalyseForReport(input, true), Options())));
    ASSERT_GT(pdf.pageCount, 0);
    for (const auto& line : AllLines(pdf))
        EXPECT_FALSE(line.size() == 2 && line[1] == "Drift");
}

}  // namespace
}  // namespace kivrel
