// The calculation report of the largest frame, 20 column lines by 20
// storeys, with the comparison: the methods and the document, the layout
// alone, and the whole PDF as the export writes it, in memory.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <string>

#include "bench/QtBenchmarkMain.h"
#include "frame/FrameInput.h"
#include "model/FrameModel.h"
#include "render/ReportPdf.h"
#include "report/Report.h"

namespace {

// Uneven spacings and forces, so that no two members carry the same values.
kivrel::FrameInput Frame20x20() {
    kivrel::FrameInput input;
    kivrel::FrameModel& f = input.frame;
    f.CountX = 20;
    f.CountY = 20;
    for (int k = 0; k < kivrel::MaxCount; ++k) {
        f.SpaceX[static_cast<std::size_t>(k)] = 4.0 + 0.25 * (k % 5);
        f.SpaceY[static_cast<std::size_t>(k)] = 3.0 + 0.25 * (k % 3);
        f.ForceX[static_cast<std::size_t>(k)] = 1000.0 + 50.0 * k;
    }
    return input;
}

kivrel::ReportOptions Options() {
    kivrel::ReportOptions options;
    options.title = "Twenty bays, twenty storeys";
    options.author = "Benchmark";
    options.time = kivrel::LocalReportTime(0);
    return options;
}

void BM_BuildReport_20x20(benchmark::State& state) {
    const kivrel::FrameInput input = Frame20x20();
    for (auto _ : state) {
        kivrel::Document doc =
            kivrel::BuildReport(kivrel::AnalyseForReport(input, true), Options());
        benchmark::DoNotOptimize(doc.blocks.data());
    }
}
BENCHMARK(BM_BuildReport_20x20)->Unit(benchmark::kMillisecond);

void BM_ReportLayout_20x20(benchmark::State& state) {
    const kivrel::Document doc =
        kivrel::BuildReport(kivrel::AnalyseForReport(Frame20x20(), true), Options());
    for (auto _ : state)
        benchmark::DoNotOptimize(kivrel::ReportPageCount(doc));
}
BENCHMARK(BM_ReportLayout_20x20)->Unit(benchmark::kMillisecond);

// What Export, Report (PDF)... does but the file: analysis, document, layout, PDF.
void BM_ReportPdf_20x20(benchmark::State& state) {
    const kivrel::FrameInput input = Frame20x20();
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray pdf = kivrel::ReportPdf(
            kivrel::BuildReport(kivrel::AnalyseForReport(input, true), Options()));
        bytes = pdf.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ReportPdf_20x20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunQtBenchmarks(argc, argv);
}
