// The worked solutions of the largest frame: every step of a hand method
// built as a document, and written as plain text and as HTML.
#include <benchmark/benchmark.h>

#include "bench/LargestFrame.h"
#include "frame/FrameInput.h"
#include "working/Working.h"

namespace {

using kivrel::FrameInput;
using kivrel::Method;

FrameInput LargestFrame() {
    FrameInput input;
    input.frame = kivrel::bench::LargestFrame();
    for (int k = 0; k < kivrel::MaxCount; ++k)
        input.properties.ColumnArea[k] = 1.0 + 0.5 * (k % 3);
    return input;
}

// The document alone: the method's member table and every step's texts.
void BM_BuildWorking(benchmark::State& state) {
    const FrameInput input = LargestFrame();
    const auto method = static_cast<Method>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(kivrel::BuildWorking(input, method, '.'));
}
BENCHMARK(BM_BuildWorking)
    ->Arg(static_cast<int>(Method::Portal))
    ->Arg(static_cast<int>(Method::Cantilever))
    ->ArgName("method")
    ->Unit(benchmark::kMillisecond);

// Built and written, as kivrel-batch --working and File, Save As... do.
void BM_WorkingText(benchmark::State& state) {
    const FrameInput input = LargestFrame();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            kivrel::WorkingText(kivrel::BuildWorking(input, Method::Portal, '.')));
}
BENCHMARK(BM_WorkingText)->Unit(benchmark::kMillisecond);

void BM_WorkingHtml(benchmark::State& state) {
    const FrameInput input = LargestFrame();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            kivrel::WorkingHtml(kivrel::BuildWorking(input, Method::Portal, '.')));
}
BENCHMARK(BM_WorkingHtml)->Unit(benchmark::kMillisecond);

}  // namespace
