/*
 * Draws a frame's drift ratios as a bar chart, from a DriftResult that is already computed.
 * DriftChartHeight proposes a height from the storey count and the width; DrawDriftChart fits the
 * bars into whatever size it is given. It paints the page, title and legend first, then the
 * storeys' bars, and last the axis and the limit, so that these lie over the bars. One scale turns
 * both kinds of ratio and the limit into lengths.
 */
#include "drift/DriftChart.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "preview/ChartMarks.h"
#include "preview/Inks.h"
#include "runtime/Conversions.h"

namespace kivrel {
namespace {

constexpr double kTitleRoom = 54;
constexpr double kBottomRoom = 30;
constexpr double kSideMargin = 10;
constexpr double kValueRoom = 64;  // right of the longest bar, for its 1/N
constexpr double kTitleSize = 13;
constexpr double kBandFill = 0.7;  // share of a storey's band the two bars take
constexpr double kRowHeight = 34;  // a storey's band when the height is free
constexpr Color kPaper{255, 255, 255};
constexpr Color kExactInk = kFirstMethodInk;
constexpr Color kEstimateInk = kSecondMethodInk;
constexpr Color kEstimateTint{247, 223, 204};  // a fifth of the estimate's ink on white
constexpr Color kLimitInk = kLoadInk;

}  // namespace

int DriftChartHeight(int storeys, int width) {
    // A frame of no storeys still gets the room of one row. Three storeys want 54 + 30 + 3 x 34 =
    // 186: at width 500 that stands, at width 800 the lower bound 0.3 x 800 = 240 wins.
    const double wanted = kTitleRoom + kBottomRoom + kRowHeight * std::max(1, storeys);
    return static_cast<int>(std::clamp(wanted, 0.3 * width, 2.0 * width));
}

void DrawDriftChart(VectorCanvas& canvas, const DriftResult& drift, double width, double height) {
    const Point page[] = {{0, 0}, {width, 0}, {width, height}, {0, height}};
    canvas.Polygon(page, Fill{kPaper, false}, std::nullopt);

    canvas.Text({kSideMargin, 8}, "Storey drift ratio, limit h/" + ShortestText(drift.limit),
                ChartTextStyle(kFrameInk, HAlign::Left, VAlign::Top, kTitleSize, true));
    // The legend: the analysis, the estimate, the limit.
    double x = kSideMargin;
    const double y = 36;
    // Moves the shared x on past its own swatch and name, so the order of the calls is the
    // legend's order from left to right.
    const auto entry = [&](const std::string& name, Color fill, Color ink, bool line) {
        if (line) {
            const Point dash[] = {{x, y}, {x + 22, y}};
            canvas.Polyline(dash, Pen{ink, 1.5, LineStyle::Dashed});
        } else {
            ChartBar(canvas, x, y - 5, x + 22, y + 5, fill, ink);
        }
        x += 28;
        const TextStyle s = ChartTextStyle(kFrameInk, HAlign::Left, VAlign::Middle);
        canvas.Text({x, y}, name, s);
        x += canvas.MeasureText(name, s).width + 18;
    };
    entry("Stiffness analysis", kExactInk, kExactInk, false);
    entry("Estimate", kEstimateTint, kEstimateInk, false);
    entry("Limit", kLimitInk, kLimitInk, true);

    const int storeys = static_cast<int>(drift.storeys.size());
    // Returning here also keeps the band below from being divided by zero.
    if (storeys == 0)
        return;
    const TextStyle storeyStyle = ChartTextStyle(kFrameInk, HAlign::Right, VAlign::Middle);
    double labelWidth = 0;
    for (const StoreyDrift& d : drift.storeys)
        labelWidth = std::max(
            labelWidth,
            canvas.MeasureText("Storey " + std::to_string(d.storey + 1), storeyStyle).width);
    const double left = kSideMargin + labelWidth + 8;
    // On a narrow canvas the bars keep at least one unit of room, so the scale stays positive.
    const double right = std::max(left + 1, width - kSideMargin - kValueRoom);
    const double top = kTitleRoom;
    const double bottom = std::max(top + 1, height - kBottomRoom);
    // Starting from the limit keeps its line inside the plot and, for a positive limit, the
    // divisor above zero even when no storey drifts. With a limit of 0.0025 and a largest ratio of
    // 0.005, the line falls half way along.
    double largest = drift.limitRatio;
    for (const StoreyDrift& d : drift.storeys)
        largest = std::max({largest, std::fabs(d.ratio), std::fabs(d.estimateRatio)});
    const double scale = (right - left) / largest;  // drawing units per unit of ratio
    const double band = (bottom - top) / storeys;
    // In a band of 34 each bar is 11.9 high; the two meet at the middle, and 10.2 stays clear
    // between storeys.
    const double barHeight = band * kBandFill / 2;

    const TextStyle valueStyle = ChartTextStyle(kFrameInk, HAlign::Left, VAlign::Middle);
    for (int s = 0; s < storeys; ++s) {
        const StoreyDrift& d = drift.storeys[static_cast<std::size_t>(s)];
        const double middle = top + band * (s + 0.5);
        canvas.Text({left - 8, middle}, "Storey " + std::to_string(d.storey + 1), storeyStyle);
        // A sway to the left has a negative ratio; its size is drawn, or the bar would run back
        // over the storey's label.
        const double exactEnd = left + std::fabs(d.ratio) * scale;
        const double estimateEnd = left + std::fabs(d.estimateRatio) * scale;
        ChartBar(canvas, left, middle - barHeight, exactEnd, middle, kExactInk, kExactInk);
        ChartBar(canvas, left, middle, estimateEnd, middle + barHeight, kEstimateTint,
                 kEstimateInk);
        canvas.Text({exactEnd + 4, middle - barHeight / 2}, DriftRatioText(d.ratio), valueStyle);
        canvas.Text({estimateEnd + 4, middle + barHeight / 2}, DriftRatioText(d.estimateRatio),
                    valueStyle);
    }

    // The axis at zero and the limit across every storey.
    const Point axis[] = {{left, top}, {left, bottom}};
    canvas.Polyline(axis, Pen{kFrameInk, 1.0, LineStyle::Solid});
    const double limitX = left + drift.limitRatio * scale;
    const Point limit[] = {{limitX, top - 4}, {limitX, bottom + 4}};
    canvas.Polyline(limit, Pen{kLimitInk, 1.5, LineStyle::Dashed});
    canvas.Text({limitX, bottom + 6}, DriftLimitText(drift.limit),
                ChartTextStyle(kLimitInk, HAlign::Center, VAlign::Top));
    canvas.Text({left, bottom + 6}, "0", ChartTextStyle(kFrameInk, HAlign::Center, VAlign::Top));
}

}  // namespace kivrel
