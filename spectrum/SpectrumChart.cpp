/*
 * Draws the acceleration spectrum as a chart with grid, axes, curve and a dashed mark for each
 * mode. The ranges of both axes are settled first, from the periods, the spectrum's own extent and
 * a sampling of the curve, because every later point is mapped through them. Later strokes cover
 * earlier ones, so the order is background, grid, axes, curve, marks.
 */
#include "spectrum/SpectrumChart.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "modes/ModesView.h"
#include "spectrum/Spectrum.h"

namespace kivrel {
namespace {

constexpr Color kInk{31, 94, 170};
constexpr Color kModeInk{214, 96, 0};
constexpr Color kAxisInk{64, 64, 64};
constexpr Color kGridInk{220, 220, 220};
constexpr double kLeft = 56, kRight = 20, kTop = 20, kBottom = 40;
// Intervals along the curve, which therefore has one point more.
constexpr int kSamples = 240;

// 1, 2 or 5 times a power of ten, giving about `count` steps over `span`.
double RoundStep(double span, int count) {
    const double raw = span / count;
    const double decade = std::pow(10.0, std::floor(std::log10(raw)));
    for (double step : {1.0, 2.0, 5.0})
        if (step * decade >= raw)
            return step * decade;
    return 10 * decade;
}

}  // namespace

void DrawSpectrumChart(VectorCanvas& canvas, const SpectrumInput& spectrum,
                       const std::vector<double>& periods, double width, double height, char sep) {
    const Point corners[] = {{0, 0}, {width, 0}, {width, height}, {0, height}};
    canvas.Polygon(corners, Fill{clWhite, false}, std::nullopt);
    if (!spectrum.HasSpectrum())
        return;
    // The longest period lies at four fifths of the width at most. The axis also reaches twice the
    // end of the design plateau, or the table's last point.
    double tMax = periods.empty() ? 1.0 : 1.25 * *std::max_element(periods.begin(), periods.end());
    if (spectrum.design)
        tMax = std::max(tMax, 2.0 * spectrum.design->sd1 / spectrum.design->sds);
    else
        tMax = std::max(tMax, spectrum.table.back().period);
    double saMax = 0;
    std::vector<double> sa(kSamples + 1);
    for (int i = 0; i <= kSamples; ++i) {
        sa[static_cast<std::size_t>(i)] = SpectralAcceleration(spectrum, tMax * i / kSamples);
        saMax = std::max(saMax, sa[static_cast<std::size_t>(i)]);
    }
    // An all-zero curve still needs a height above zero, as the mapping divides by it.
    if (!(saMax > 0))
        saMax = 1;
    const double plotW = std::max(width - kLeft - kRight, 10.0);
    const double plotH = std::max(height - kTop - kBottom, 10.0);
    const double saTop = 1.1 * saMax;
    // Canvas y grows downwards, so zero acceleration lies at the bottom of the plot and saTop at
    // kTop.
    auto at = [&](double t, double a) {
        return Point{kLeft + plotW * t / tMax, kTop + plotH * (1 - a / saTop)};
    };
    const TextStyle small{kAxisInk, 10, false, HAlign::Center, VAlign::Top, 0};
    const double tStep = RoundStep(tMax, 6);
    // The small allowance keeps the last tick when repeated addition lands just past the end, as
    // 0.2 added three times does with 0.6.
    for (double t = 0; t <= tMax * (1 + 1e-9); t += tStep) {
        const Point p[] = {at(t, 0), at(t, saTop)};
        canvas.Polyline(p, Pen{kGridInk, 0.5, LineStyle::Solid});
        canvas.Text({p[0].x, p[0].y + 4}, FixedText(t, tStep < 1 ? 1 : 0, sep), small);
    }
    const double aStep = RoundStep(saTop, 5);
    TextStyle leftLabel = small;
    leftLabel.h = HAlign::Right;
    leftLabel.v = VAlign::Middle;
    for (double a = 0; a <= saTop * (1 + 1e-9); a += aStep) {
        const Point p[] = {at(0, a), at(tMax, a)};
        canvas.Polyline(p, Pen{kGridInk, 0.5, LineStyle::Solid});
        canvas.Text({p[0].x - 4, p[0].y}, FixedText(a, aStep < 0.1 ? 2 : 1, sep), leftLabel);
    }
    const Point axes[] = {at(0, saTop), at(0, 0), at(tMax, 0)};
    canvas.Polyline(axes, Pen{kAxisInk, 1, LineStyle::Solid});
    canvas.Text({kLeft + plotW / 2, height - 16}, "T (s)", small);
    canvas.Text({8, kTop}, "Sa (g)",
                TextStyle{kAxisInk, 10, false, HAlign::Left, VAlign::Bottom, 0});

    std::vector<Point> curve;
    for (int i = 0; i <= kSamples; ++i)
        curve.push_back(at(tMax * i / kSamples, sa[static_cast<std::size_t>(i)]));
    canvas.Polyline(curve, Pen{kInk, 2, LineStyle::Solid});
    for (std::size_t n = 0; n < periods.size(); ++n) {
        const double t = periods[n];
        // Evaluated at the period itself, not taken from the nearest sample.
        const double a = SpectralAcceleration(spectrum, t);
        const Point mark[] = {at(t, 0), at(t, a)};
        canvas.Polyline(mark, Pen{kModeInk, 1, LineStyle::Dashed});
        // Built in two steps: GCC 12 at -O3 takes "T" + std::to_string(...) for an
        // overlapping copy (-Wrestrict), which fails the build with warnings as errors.
        std::string label = "T";
        label += std::to_string(n + 1);
        canvas.Text({mark[1].x + 3, mark[1].y - 3}, label,
                    TextStyle{kModeInk, 10, false, HAlign::Left, VAlign::Bottom, 0});
    }
}

}  // namespace kivrel
