// The largest frame's moment diagram as a DXF file, in memory, as Export
// Picture... and kivrel-batch --picture FILE.dxf make it before the save:
// the drawing on the DXF canvas, its labels measured in the picture's font,
// and dime writing the file.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <string_view>

#include "bench/LargestFrame.h"
#include "bench/QtBenchmarkMain.h"
#include "diagrams/DiagramSession.h"
#include "dxf/DxfDrawing.h"
#include "model/Analysis.h"
#include "render/QtVectorCanvas.h"

namespace {

kivrel::DiagramInput MomentDiagram(std::optional<kivrel::Method> compare) {
    kivrel::FrameModel frame = kivrel::bench::LargestFrame();
    kivrel::RunAnalysis(frame);
    kivrel::FrameInput analysed;
    analysed.frame = frame;
    kivrel::DiagramSession session(analysed);
    session.SetCompare(compare);
    return session.Input('.');
}

void Dxf(benchmark::State& state, std::optional<kivrel::Method> compare) {
    const kivrel::DiagramInput input = MomentDiagram(compare);
    kivrel::QtVectorCanvas fonts;
    const kivrel::TextMeasure measure = [&fonts](std::string_view text,
                                                 const kivrel::TextStyle& style) {
        return fonts.MeasureText(text, style);
    };
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string dxf = kivrel::DiagramDxf(input, measure);
        bytes = dxf.size();
        benchmark::DoNotOptimize(dxf.data());
    }
    state.counters["kB"] = static_cast<double>(bytes) / 1000;
}

void BM_Dxf_20x20_Moment(benchmark::State& state) {
    Dxf(state, std::nullopt);
}
BENCHMARK(BM_Dxf_20x20_Moment)->Unit(benchmark::kMillisecond);

void BM_Dxf_20x20_MomentComparedWithStiffness(benchmark::State& state) {
    Dxf(state, kivrel::Method::Stiffness);
}
BENCHMARK(BM_Dxf_20x20_MomentComparedWithStiffness)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunQtBenchmarks(argc, argv);
}
