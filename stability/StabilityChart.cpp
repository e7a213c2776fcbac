/*
 * Draws the stability table as horizontal bars, one band per storey from the top, with θ in the
 * left panel and both drifts in the right one. Title and legend come first. The whole table is
 * then read once for its largest values, because the scales must be fixed before the first bar is
 * drawn. The axes go on last, over the starts of the bars.
 */
#include "stability/StabilityChart.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "diagrams/Diagram.h"
#include "preview/ChartMarks.h"
#include "runtime/FloatText.h"

namespace kivrel {
namespace {

constexpr double kTitleRoom = 54;
constexpr double kBottomRoom = 16;
constexpr double kSideMargin = 10;
// Kept free to the right of the longest bar in each panel, for its printed value.
constexpr double kValueRoom = 60;
constexpr double kTitleSize = 13;
// Share of a storey's band that its bars cover; the rest is the gap to its neighbours.
constexpr double kBandFill = 0.7;
constexpr Color kPaper{255, 255, 255};
constexpr Color kThetaInk = kLoadInk;
constexpr Color kFirstInk = kFirstMethodInk;
constexpr Color kSecondInk = kSecondMethodInk;
constexpr Color kSecondTint{247, 223, 204};

}  // namespace

void DrawStabilityChart(VectorCanvas& canvas, const StabilityTable& table, double width,
                        double height) {
    const Point page[] = {{0, 0}, {width, 0}, {width, height}, {0, height}};
    canvas.Polygon(page, Fill{kPaper, false}, std::nullopt);
    canvas.Text({kSideMargin, 8}, "Stability coefficient and drifts, " + table.combination,
                ChartTextStyle(kFrameInk, HAlign::Left, VAlign::Top, kTitleSize, true));
    double x = kSideMargin;
    const double y = 36;
    // Holds x by reference, so each call moves the legend on: 28 for the swatch and its gap, then
    // the measured name plus 18.
    const auto entry = [&](const std::string& name, Color fill, Color ink) {
        ChartBar(canvas, x, y - 5, x + 22, y + 5, fill, ink);
        x += 28;
        const TextStyle s = ChartTextStyle(kFrameInk, HAlign::Left, VAlign::Middle);
        canvas.Text({x, y}, name, s);
        x += canvas.MeasureText(name, s).width + 18;
    };
    entry("\u03b8", kThetaInk, kThetaInk);
    entry("First-order drift", kFirstInk, kFirstInk);
    entry("Second-order drift", kSecondTint, kSecondInk);

    const int storeys = static_cast<int>(table.storeys.size());
    // Stops before the division by storeys below, with the title and legend already drawn.
    if (storeys == 0)
        return;
    const TextStyle storeyStyle = ChartTextStyle(kFrameInk, HAlign::Right, VAlign::Middle);
    // The last storey's number has the most digits, so its label sets the room for the others.
    const double labelWidth =
        canvas.MeasureText("Storey " + std::to_string(storeys), storeyStyle).width;
    const double left = kSideMargin + labelWidth + 8;
    // With width 600 and left 68, the panels meet at 68 + 261 = 329. The bound of 1 keeps the two
    // axes apart on a very narrow canvas.
    const double middleX = left + std::max(1.0, (width - left - kSideMargin) / 2);
    const double top = kTitleRoom;
    const double bottom = std::max(top + 1, height - kBottomRoom);
    double theta = 0, drift = 0;
    for (const StoreyStability& s : table.storeys) {
        theta = std::max(theta, std::fabs(s.theta.value_or(0)));
        drift = std::max({drift, std::fabs(s.drift), std::fabs(s.secondOrderDrift)});
    }
    // In that example the longest θ bar gets 329 - 68 - 60 = 201. When there is nothing to show,
    // the scale is 0 instead of a division by zero.
    const double thetaScale = theta > 0 ? std::max(1.0, middleX - left - kValueRoom) / theta : 0.0;
    const double driftScale =
        drift > 0 ? std::max(1.0, width - kSideMargin - kValueRoom - middleX) / drift : 0.0;
    const double band = (bottom - top) / storeys;
    // The thickness of one drift bar. The θ bar takes twice this, centred on the band.
    const double barHeight = band * kBandFill / 2;
    const TextStyle valueStyle = ChartTextStyle(kFrameInk, HAlign::Left, VAlign::Middle);
    const std::string unit(units::Word(table.displacementUnit));
    for (int s = 0; s < storeys; ++s) {
        const StoreyStability& st = table.storeys[static_cast<std::size_t>(s)];
        const double middle = top + band * (s + 0.5);
        canvas.Text({left - 8, middle}, "Storey " + std::to_string(s + 1), storeyStyle);
        if (st.theta) {
            // The length shows the magnitude; the printed value keeps θ's sign.
            const double end = left + std::fabs(*st.theta) * thetaScale;
            ChartBar(canvas, left, middle - barHeight, end, middle + barHeight, kThetaInk,
                     kThetaInk);
            canvas.Text({end + 4, middle}, FixedChars(*st.theta, 4), valueStyle);
        }
        // Drifts are drawn and printed as magnitudes, so a storey that sways the other way still
        // extends to the right.
        const double firstEnd = middleX + std::fabs(st.drift) * driftScale;
        const double secondEnd = middleX + std::fabs(st.secondOrderDrift) * driftScale;
        ChartBar(canvas, middleX, middle - barHeight, firstEnd, middle, kFirstInk, kFirstInk);
        ChartBar(canvas, middleX, middle, secondEnd, middle + barHeight, kSecondTint, kSecondInk);
        canvas.Text({firstEnd + 4, middle - barHeight / 2},
                    FixedChars(std::fabs(st.drift), 2) + " " + unit, valueStyle);
        canvas.Text({secondEnd + 4, middle + barHeight / 2},
                    FixedChars(std::fabs(st.secondOrderDrift), 2) + " " + unit, valueStyle);
    }
    const Point axis[] = {{left, top}, {left, bottom}};
    canvas.Polyline(axis, Pen{kFrameInk, 1.0, LineStyle::Solid});
    const Point driftAxis[] = {{middleX, top}, {middleX, bottom}};
    canvas.Polyline(driftAxis, Pen{kFrameInk, 1.0, LineStyle::Solid});
}

}  // namespace kivrel
