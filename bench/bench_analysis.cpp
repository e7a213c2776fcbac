// RunAnalysis on the largest frame, beside the same formulas with no fault
// checks, to show what the checks cost.
#include <benchmark/benchmark.h>

#include "model/Analysis.h"
#include "model/AnalysisFormulas.h"

namespace {

using kivrel::FrameModel;

FrameModel LargestFrame() {
    FrameModel f;
    f.CountX = kivrel::MaxCount;
    f.CountY = kivrel::MaxCount;
    for (int k = 0; k < kivrel::MaxCount; ++k) {
        f.SpaceX[k] = 3.0 + 0.25 * k;
        f.SpaceY[k] = 2.8 + 0.1 * k;
        f.ForceX[k] = 1000.0 + 50.0 * k;
    }
    return f;
}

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
