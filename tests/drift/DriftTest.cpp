/*
 * Checks the storey drifts of a frame against textbook formulas worked out in the tests, and then
 * the texts, table, CSV and chart made from the result. Two inputs serve nearly all tests: a steel
 * portal small enough for a closed solution, and a three-storey frame whose data change from
 * storey to storey. ComputeDrift turns such an input into a DriftResult, and the writers and the
 * chart take that result without looking at the frame again. Storeys are listed from the roof
 * down, so index 0 is the top one, and displacements come in mm or in, not in the frame's own
 * length unit.
 */
#include "drift/Drift.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "diagrams/Diagram.h"
#include "diagrams/RecordingVectorCanvas.h"
#include "drift/DriftChart.h"
#include "drift/DriftTable.h"
#include "frame/ConvertUnits.h"
#include "support/ErrorOf.h"
#include "support/Frames.h"
#include "units/FrameUnits.h"

namespace kivrel {
namespace {

using testing_support::ErrorOf;
using testing_support::MakeFrame;

// The steel portal: one bay of 6 m, one storey of 4 m, 50 kN at the roof,
// E 200 GPa, columns of 8356 cm4 and a beam of 23130 cm4.
FrameInput SteelPortal() {
    FrameInput input;
    input.frame = MakeFrame({6}, {4}, {50});
    input.units = {units::Force::kN, units::Length::m};
    input.properties.Modulus = ElasticModulus{200, units::Modulus::GPa};
    // The inertias are in cm4 while the frame is in metres, so the calculation has to convert:
    // 8356 cm4 is 8356e-8 m4.
    input.properties.InertiaUnit = units::Length::cm;
    input.properties.ColumnInertia.fill(8356);
    input.properties.BeamInertia.fill(23130);
    return input;
}

// Two bays of 5 and 7 m, three storeys, a force to the left among those to
// the right, inertias that change from storey to storey.
FrameInput ThreeStoreys() {
    FrameInput input;
    // Forces run from the roof down, which makes the storey shears 40, 40 - 15 = 25 and 25 + 60 =
    // 85. The shear stays positive although one force points left.
    input.frame = MakeFrame({5, 7}, {3.2, 3.6, 4.5}, {40, -15, 60});
    input.units = {units::Force::kN, units::Length::m};
    input.properties.Modulus = ElasticModulus{30, units::Modulus::GPa};
    input.properties.InertiaUnit = units::Length::m;
    const double columns[] = {0.0021, 0.0036, 0.0054};
    const double beams[] = {0.0030, 0.0042, 0.0048};
    for (int k = 0; k < 3; ++k) {
        input.properties.ColumnInertia[k] = columns[k];
        input.properties.BeamInertia[k] = beams[k];
    }
    return input;
}

TEST(Drift, PortalSwayIsSlopeDeflections) {
    const FrameInput input = SteelPortal();
    // Slope-deflection with both joints turning alike, k the beam's
    // stiffness over a column's: sway = P h^2 (2 + 3k) / (12 E (Ic/h) (1 + 6k)).
    const double P = 50, h = 4, L = 6, E = 200e6;  // kN/m2
    // In numbers, ic = 2.089e-5 and k = 3.855e-5 / 2.089e-5 = 1.845, which gives a sway of
    // 0.0099609 m.
    const double ic = 8356e-8 / h, k = (23130e-8 / L) / ic;
    const double sway = P * h * h * (2 + 3 * k) / (12 * E * ic * (1 + 6 * k));  // m

    const DriftResult d = ComputeDrift(input);
    EXPECT_EQ(d.displacementUnit, units::Length::mm);
    ASSERT_EQ(d.storeys.size(), 1u);
    const StoreyDrift& s = d.storeys[0];
    EXPECT_NEAR(s.displacement, sway * 1000, 1e-9);
    // The same value as a plain number, so that a slip in the formula above can't pass unnoticed
    // together with one in the code.
    EXPECT_NEAR(s.displacement, 9.9609, 1e-4);
    // A single storey stands on the base, so its drift is the whole displacement of the roof.
    EXPECT_NEAR(s.drift, sway * 1000, 1e-9);
    EXPECT_NEAR(s.ratio, sway / h, 1e-12);
    // The 401.57 is cut down to 401, not rounded to 402. Rounded, the text would seem to meet a
    // limit of h/402 that the drift in fact exceeds.
    EXPECT_EQ(DriftRatioText(s.ratio), "1/401");  // h / sway = 401.57
    EXPECT_TRUE(s.within);
    EXPECT_NEAR(d.roofDisplacement, sway * 1000, 1e-9);
    // SteelPortal sets no drift limit, so the 400 is the default. The height of 4 m becomes 4000
    // mm because the limit is given in the unit of the displacements.
    EXPECT_DOUBLE_EQ(d.roofLimit, 4000.0 / 400);
    EXPECT_TRUE(d.roofWithin);
}

TEST(Drift, StoreyOverTheLimitReadsNo) {
    // The portal's 1/401.57: within h/400 and h/401, over h/402 and h/500.
    const struct {
        double limit;
        bool within;
    } cases[] = {{400, true}, {401, true}, {402, false}, {500, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        FrameInput input = SteelPortal();
        // The limit is the N of h/N, so a larger number is a stricter limit.
        input.properties.DriftLimit = c.limit;
        const DriftResult d = ComputeDrift(input);
        EXPECT_EQ(d.storeys[0].within, c.within);
        // With one storey the roof's check and the storey's compare the same displacement over the
        // same height, so they must agree.
        EXPECT_EQ(d.roofWithin, c.within);
        // Column 7 of the table holds the verdict, and the CSV must give the same word between its
        // commas.
        EXPECT_EQ(DriftTableRows(d, '.')[0][7], c.within ? "yes" : "no");
        EXPECT_NE(DriftCsvText(d).find(c.within ? ",yes," : ",no,"), std::string::npos);
    }
}

TEST(Drift, DriftsAddUpToTheSwaysOfTheLevels) {
    const DriftResult d = ComputeDrift(ThreeStoreys());
    ASSERT_EQ(d.storeys.size(), 3u);
    // The lowest storey rests on bases that don't move, so there is nothing to subtract. Each one
    // above takes off the displacement of the level below it, which is the next index.
    EXPECT_NEAR(d.storeys[2].drift, d.storeys[2].displacement, 1e-12);
    for (int s = 0; s < 2; ++s)
        EXPECT_NEAR(d.storeys[s].drift, d.storeys[s].displacement - d.storeys[s + 1].displacement,
                    1e-12);
    EXPECT_EQ(d.roofDisplacement, d.storeys[0].displacement);
    // The heights 3.2 + 3.6 + 4.5. The roof's limit uses this total, 11300 / 400 = 28.25 mm, and
    // not a single storey's height.
    EXPECT_NEAR(d.frameHeight, 11.3, 1e-12);
    EXPECT_NEAR(d.roofLimit, 11300.0 / 400, 1e-9);
}

TEST(Drift, EstimateIsTheRackingFormula) {
    const FrameInput input = ThreeStoreys();
    const DriftResult d = ComputeDrift(input);
    const double E = 30e6;  // kN/m2
    const double heights[] = {3.2, 3.6, 4.5};
    // Written out by hand as running sums of 40, -15 and 60, so the test also checks how the
    // shears are added up.
    const double shears[] = {40, 25, 85};
    const double columns[] = {0.0021, 0.0036, 0.0054};
    const double beams[] = {0.0030, 0.0042, 0.0048};
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        const double h = heights[s];
        // Three column lines share each storey's inertia, and the two bays of 5 and 7 share the
        // beam's.
        const double sumColumns = 3 * columns[s] / h;
        const double sumBeams = beams[s] / 5 + beams[s] / 7;
        // For the top storey the sums are 0.00196875 and 0.00102857, and 40 x 3.2 x 3.2 / (12 x
        // 30e6) times (507.9 + 972.2) is 0.001684 m, or 1.684 mm.
        const double estimate =
            shears[s] * h * h / (12 * E) * (1 / sumColumns + 1 / sumBeams) * 1000;
        const StoreyDrift& r = d.storeys[static_cast<std::size_t>(s)];
        EXPECT_NEAR(r.estimate, estimate, 1e-12 * std::fabs(estimate));
        EXPECT_NEAR(r.estimateRatio, estimate / 1000 / h, 1e-15);
        // The difference is optional, so it has to be there before the next line reads it.
        ASSERT_TRUE(r.estimateDifferencePercent.has_value());
        EXPECT_NEAR(*r.estimateDifferencePercent, (estimate - r.drift) / r.drift * 100, 1e-9);
    }
}

TEST(Drift, EstimateKeepsTheSignOfTheStoreyShear) {
    FrameInput input = SteelPortal();
    // The portal's load turned round. Displacement, estimate and ratio become negative, while the
    // text shows the size of the ratio without its sign.
    input.frame.ForceX[0] = -50;
    const DriftResult d = ComputeDrift(input);
    EXPECT_LT(d.storeys[0].drift, 0);
    EXPECT_LT(d.storeys[0].estimate, 0);
    EXPECT_LT(d.storeys[0].ratio, 0);
    EXPECT_TRUE(d.storeys[0].within);
    EXPECT_EQ(DriftRatioText(d.storeys[0].ratio), "1/401");
}

TEST(Drift, SameInKilonewtonMetresAndKipFeet) {
    const FrameInput metric = ThreeStoreys();
    FrameInput imperial = metric;
    // Converts the copy in place, so the metric input stays as it was for the first calculation.
    ConvertFrame(imperial, {units::Force::kip, units::Length::ft});
    const DriftResult a = ComputeDrift(metric);
    const DriftResult b = ComputeDrift(imperial);
    EXPECT_EQ(b.displacementUnit, units::Length::in);
    EXPECT_EQ(b.lengthUnit, units::Length::ft);
    double largest = 0;
    // The errors are measured against the largest displacement, since a drift is the difference of
    // two displacements and carries the rounding of both, however small it is itself.
    for (const StoreyDrift& s : a.storeys)
        largest = std::max(largest, std::fabs(s.displacement));
    for (std::size_t s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        EXPECT_NEAR(b.storeys[s].height * 0.3048, a.storeys[s].height, 1e-12);
        EXPECT_NEAR(b.storeys[s].displacement * 25.4, a.storeys[s].displacement, 1e-12 * largest);
        EXPECT_NEAR(b.storeys[s].drift * 25.4, a.storeys[s].drift, 1e-12 * largest);
        EXPECT_NEAR(b.storeys[s].estimate * 25.4, a.storeys[s].estimate, 1e-12 * largest);
        // A ratio has no unit, so it is compared directly; lengths are first brought back with
        // 0.3048 m to a foot and 25.4 mm to an inch.
        EXPECT_NEAR(b.storeys[s].ratio, a.storeys[s].ratio, 1e-12 * std::fabs(a.storeys[s].ratio));
        EXPECT_EQ(b.storeys[s].within, a.storeys[s].within);
    }
    EXPECT_NEAR(b.roofLimit * 25.4, a.roofLimit, 1e-9);
}

TEST(Drift, DisplacementUnits) {
    using units::Length;
    // Metric frames show displacements in mm and imperial ones in inches, since a sway in metres
    // or feet would be a string of leading zeros.
    const struct {
        Length frame, shown;
    } cases[] = {{Length::m, Length::mm},
                 {Length::cm, Length::mm},
                 {Length::mm, Length::mm},
                 {Length::ft, Length::in},
                 {Length::in, Length::in}};
    for (const auto& c : cases)
        EXPECT_EQ(DisplacementUnit(c.frame), c.shown) << units::Word(c.frame);
}

TEST(Drift, NeedsRealSections) {
    const std::string message =
        "Drift needs the elastic modulus and the second moments of area in units; see Frame, "
        "Sections...";
    FrameInput relative = SteelPortal();
    // Without a unit the inertias are only proportions between members, enough to share out
    // moments but not to give a length.
    relative.properties.InertiaUnit.reset();
    FrameInput noModulus = SteelPortal();
    noModulus.properties.Modulus.reset();
    FrameInput defaults;
    defaults.frame = MakeFrame({6}, {4}, {1000});
    // Pointers, so the three inputs are listed without being copied. Each lacks something
    // different, yet the message is the same for all three.
    for (const FrameInput* input : {&relative, &noModulus, &defaults}) {
        EXPECT_EQ(ErrorOf([&] { ComputeDrift(*input); }), message);
        EXPECT_THROW(ComputeDrift(*input), DriftError);
    }
}

TEST(Drift, RatioTexts) {
    // Zero has no 1/N and reads as a plain 0. The sign is dropped, 0.00249 gives 401.6 and is cut
    // to 401, and exact fractions such as 1/400 must not slip to the number below through
    // rounding.
    const struct {
        double ratio;
        const char* text;
    } cases[] = {{0, "0"},           {1.0 / 400, "1/400"}, {-1.0 / 400, "1/400"},
                 {0.00249, "1/401"}, {1.0 / 3, "1/3"},     {0.5, "1/2"}};
    for (const auto& c : cases)
        EXPECT_EQ(DriftRatioText(c.ratio), c.text) << c.ratio;
    EXPECT_EQ(DriftPercentText(0.0024902, ','), "0,249 %");
    EXPECT_EQ(DriftLimitText(400), "1/400");
    // A limit keeps its decimals, unlike a drift's ratio, because it is the number the user
    // entered.
    EXPECT_EQ(DriftLimitText(333.5), "1/333.5");
}

TEST(Drift, CsvOfThePortal) {
    FrameInput input = SteelPortal();
    const std::string csv = DriftCsvText(ComputeDrift(input));
    const std::string header =
        "storey,height_m,displacement_mm,drift_mm,drift_ratio,limit_ratio,within_limit,"
        "estimate_mm,estimate_difference_percent\r\n";
    ASSERT_EQ(csv.substr(0, header.size()), header);
    // Storey 1, height 4 and the first digit of 9.96; the later digits are left out so that the
    // test doesn't depend on how many are written.
    EXPECT_EQ(csv.substr(header.size(), 6), "1,4,9.");
    // The limit 1/400 as a decimal, the verdict, and the start of the racking estimate: 50 x 16 /
    // (12 x 200e6) x (23935 + 25940) = 0.016625 m.
    EXPECT_NE(csv.find(",0.0025,yes,16.625"), std::string::npos);
    EXPECT_EQ(csv.substr(csv.size() - 2), "\r\n");
    // The unit names in the header follow the frame, so the same portal in inches must change both
    // the height's heading and the displacement's.
    ConvertFrame(input, {units::Force::kip, units::Length::in});
    EXPECT_EQ(DriftCsvText(ComputeDrift(input)).substr(0, 47),
              "storey,height_in,displacement_in,drift_in,drift");
}

TEST(Drift, StatusNamesTheLargestRatio) {
    FrameInput input = SteelPortal();
    EXPECT_EQ(DriftStatus(ComputeDrift(input), '.'),
              "Largest drift 1/401 (0.249 %) in storey 1, within the limit 1/400");
    input.properties.DriftLimit = 500;
    EXPECT_EQ(DriftStatus(ComputeDrift(input), '.'),
              "Largest drift 1/401 (0.249 %) in storey 1, over the limit 1/500");
    const DriftResult three = ComputeDrift(ThreeStoreys());
    const std::optional<StoreyDrift> largest = LargestDriftRatio(three);
    ASSERT_TRUE(largest.has_value());
    // The largest is chosen by size without the sign, so a storey leaning left can be the one that
    // is named.
    for (const StoreyDrift& s : three.storeys)
        EXPECT_LE(std::fabs(s.ratio), std::fabs(largest->ratio));
}

TEST(Drift, TableNamesTheUnits) {
    const DriftResult d = ComputeDrift(SteelPortal());
    const std::vector<std::string> headings = DriftTableHeadings(d);
    ASSERT_EQ(headings.size(), 10u);
    EXPECT_EQ(headings[1], "Height (m)");
    EXPECT_EQ(headings[3], "Drift (mm)");
    const std::vector<std::string> row = DriftTableRows(d, ',')[0];
    EXPECT_EQ(row[0], "1");
    // The comma is the decimal separator passed in, so this is four metres with three decimals and
    // not four thousand.
    EXPECT_EQ(row[1], "4,000");
    EXPECT_EQ(row[3], "9,961");
    EXPECT_EQ(row[4], "1/401");
    EXPECT_EQ(row[5], "0,249");
    EXPECT_EQ(row[6], "1/400");
    EXPECT_EQ(row[8], "16,625");
    EXPECT_EQ(RoofDisplacementText(d, '.'),
              "Roof displacement 9.961 mm, limit H/400 = 10.000 mm: within the limit");
}

// The chart's bars run from one axis, as long as their ratios, the limit
// line where its ratio lies, every bar's 1/N written at its end.
TEST(DriftChart, BarsAndLimitToOneScale) {
    const DriftResult d = ComputeDrift(ThreeStoreys());
    testing_support::RecordingVectorCanvas canvas;
    DrawDriftChart(canvas, d, 600, DriftChartHeight(3, 600));
    std::vector<double> exact, estimate;
    double axis = -1;
    for (const auto& area : canvas.areas) {
        // Picks out the bars: four corners, some height, and not in the top 50 units of the chart.
        // Corners 0 and 1 are taken as the ends of a bar's length and 0 and 2 as opposite corners.
        if (area.points.size() != 4 || area.points[0].y == area.points[2].y ||
            area.points[0].y < 50)
            continue;
        const double length = area.points[1].x - area.points[0].x;
        axis = area.points[0].x;
        (area.fill.color == kFirstMethodInk ? exact : estimate).push_back(length);
    }
    ASSERT_EQ(exact.size(), 3u);
    ASSERT_EQ(estimate.size(), 3u);
    // The scale is read off the first bar, so its own check holds by construction; the other five
    // bars and the limit line are what test it.
    const double scale = exact[0] / std::fabs(d.storeys[0].ratio);
    for (std::size_t s = 0; s < 3; ++s) {
        EXPECT_NEAR(exact[s], std::fabs(d.storeys[s].ratio) * scale, 1e-9);
        EXPECT_NEAR(estimate[s], std::fabs(d.storeys[s].estimateRatio) * scale, 1e-9);
    }
    std::optional<double> limitX;
    // The limit is the upright line in the load's colour, found by its two ends having the same x.
    for (const auto& line : canvas.lines)
        if (line.pen.color == kLoadInk && line.points[0].x == line.points[1].x)
            limitX = line.points[0].x;
    ASSERT_TRUE(limitX.has_value());
    EXPECT_NEAR(*limitX - axis, d.limitRatio * scale, 1e-9);
    const std::string transcript = canvas.Transcript();
    // The quotation marks are part of the search, since without them a text such as 1/40 would
    // also be found inside 1/401.
    for (const StoreyDrift& s : d.storeys) {
        EXPECT_NE(transcript.find("\"" + DriftRatioText(s.ratio) + "\""), std::string::npos);
        EXPECT_NE(transcript.find("\"" + DriftRatioText(s.estimateRatio) + "\""),
                  std::string::npos);
    }
    EXPECT_NE(transcript.find("\"1/400\""), std::string::npos);
}

}  // namespace
}  // namespace kivrel
