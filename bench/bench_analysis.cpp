// RunAnalysis on the largest frame, beside the same formulas with no fault
// checks, to show what the checks cost.
#include <benchmark/benchmark.h>

#include "bench/LargestFrame.h"
#include "model/Analysis.h"
#include "model/AnalysisFormulas.h"

namespace {

using kivrel::FrameModel;
using kivrel::bench::LargestFrame;

struct PlainArithmetic {
    static double Store(double value) { return value; }
    static double Div(double a, double b) { return a / b; }
};

void BM_RunAnalysis_Checked(benchmark::State& state) {
    FrameModel f = LargestFrame();
    for (auto _ : state) {
        kivrel::RunAnalysis(f);
        benchmark::DoNotOptimize(f);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RunAnalysis_Checked);

void BM_RunAnalysis_Unchecked(benchmark::State& state) {
    FrameModel f = LargestFrame();
    for (auto _ : state) {
        kivrel::detail::Analyse<PlainArithmetic>(f);
        benchmark::DoNotOptimize(f);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RunAnalysis_Unchecked);

}  // namespace
