// The drift of the largest frame with real sections: the stiffness analysis
// it rests on included, then its CSV and its chart.
#include <benchmark/benchmark.h>

#include <optional>
#include <span>
#include <string_view>

#include "bench/LargestFrame.h"
#include "drift/Drift.h"
#include "drift/DriftChart.h"
#include "drift/DriftTable.h"

namespace {

using kivrel::FrameInput;

// The methods' largest frame in kN and m, concrete, the lower columns stiffer.
FrameInput LargestFrame() {
    FrameInput input;
    input.frame = kivrel::bench::LargestFrame();
    input.units = {kivrel::units::Force::kN, kivrel::units::Length::m};
    input.properties.Modulus = kivrel::ElasticModulus{30, kivrel::units::Modulus::GPa};
    input.properties.InertiaUnit = kivrel::units::Length::m;
    for (int k = 0; k < kivrel::MaxCount; ++k) {
        input.frame.ForceX[k] = 10.0 + 0.5 * k;
        input.properties.ColumnInertia[k] = 0.002 + 0.0002 * k;
        input.properties.BeamInertia[k] = 0.004;
    }
    return input;
}

// Measures texts as a plain font would and draws nothing.
class NullCanvas : public kivrel::VectorCanvas {
public:
    void Polyline(std::span<const kivrel::Point>, const kivrel::Pen&) override {}
    void Polygon(std::span<const kivrel::Point>, const kivrel::Fill&,
                 const std::optional<kivrel::Pen>&) override {}
    void Text(kivrel::Point, std::string_view, const kivrel::TextStyle&) override {}
    kivrel::TextExtent MeasureText(std::string_view text, const kivrel::TextStyle& style) override {
        return {0.6 * style.size * static_cast<double>(text.size()), 1.2 * style.size};
    }
};

void BM_ComputeDrift(benchmark::State& state) {
    const FrameInput input = LargestFrame();
    for (auto _ : state)
        benchmark::DoNotOptimize(kivrel::ComputeDrift(input));
}
BENCHMARK(BM_ComputeDrift)->Unit(benchmark::kMicrosecond);

void BM_DriftCsvText(benchmark::State& state) {
    const kivrel::DriftResult drift = kivrel::ComputeDrift(LargestFrame());
    for (auto _ : state)
        benchmark::DoNotOptimize(kivrel::DriftCsvText(drift));
}
BENCHMARK(BM_DriftCsvText);

void BM_DrawDriftChart_NullCanvas(benchmark::State& state) {
    const kivrel::DriftResult drift = kivrel::ComputeDrift(LargestFrame());
    NullCanvas canvas;
    for (auto _ : state)
        kivrel::DrawDriftChart(canvas, drift, 640, kivrel::DriftChartHeight(20, 640));
}
BENCHMARK(BM_DrawDriftChart_NullCanvas);

}  // namespace
