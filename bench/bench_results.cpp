#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "model/Analysis.h"
#include "model/FrameModel.h"
#include "results/ResultTable.h"
#include "results/StringTable.h"
#include "results/TextExport.h"

namespace kivrel {
namespace {

// The largest frame: 40 columns and 81 rows of results.
FrameModel AnalysedLargestFrame() {
    FrameModel frame;
    InitFrame(frame, 20, 20, "4", "3", '.');
    RunAnalysis(frame);
    return frame;
}

// The table is reused, as the output window's grid is from one analysis to the next.
void BM_FillResultTable(benchmark::State& state) {
    const FrameModel frame = AnalysedLargestFrame();
    MemoryTable table;
    for (auto _ : state) {
        FillResultTable(frame, table, '.');
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillResultTable);

void BM_BuildResultLines(benchmark::State& state) {
    const FrameModel frame = AnalysedLargestFrame();
    MemoryTable table;
    FillResultTable(frame, table, '.');
    for (auto _ : state) {
        std::vector<std::string> lines = BuildResultLines(table);
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_BuildResultLines);

// What the analysis button and Save... cost together, up to the file write.
void BM_FillAndBuild(benchmark::State& state) {
    const FrameModel frame = AnalysedLargestFrame();
    MemoryTable table;
    for (auto _ : state) {
        FillResultTable(frame, table, '.');
        std::string text = ResultFileText(BuildResultLines(table));
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_FillAndBuild);

}  // namespace
}  // namespace kivrel
