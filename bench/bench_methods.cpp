// The three methods on the largest frame: the stiffness analysis is the one
// that assembles and factors a matrix; the hand methods only walk the frame.
#include <benchmark/benchmark.h>

#include "methods/Methods.h"
#include "model/Analysis.h"

namespace {

using kivrel::FrameInput;

FrameInput LargestFrame() {
    FrameInput input;
    kivrel::FrameModel& f = input.frame;
    f.CountX = kivrel::MaxCount;
    f.CountY = kivrel::MaxCount;
    for (int k = 0; k < kivrel::MaxCount; ++k) {
        f.SpaceX[k] = 3.0 + 0.25 * k;
        f.SpaceY[k] = 2.8 + 0.1 * k;
        f.ForceX[k] = 1000.0 + 50.0 * k;
        input.properties.ColumnInertia[k] = 1.0 + 0.1 * k;
        input.properties.BeamInertia[k] = 2.0;
    }
    return input;
}

void BM_StiffnessAnalysis(benchmark::State& state) {
    const FrameInput input = LargestFrame();
    for (auto _ : state)
        benchmark::DoNotOptimize(kivrel::StiffnessAnalysis(input));
}
BENCHMARK(BM_StiffnessAnalysis)->Unit(benchmark::kMicrosecond);

void BM_CantileverMembers(benchmark::State& state) {
    const FrameInput input = LargestFrame();
    for (auto _ : state)
        benchmark::DoNotOptimize(kivrel::CantileverMembers(input));
}
BENCHMARK(BM_CantileverMembers);

// From the analysed frame, as the window and kivrel-batch have it.
void BM_PortalMembers(benchmark::State& state) {
    kivrel::FrameModel analysed = LargestFrame().frame;
    kivrel::RunAnalysis(analysed);
    for (auto _ : state)
        benchmark::DoNotOptimize(kivrel::PortalMembers(analysed));
}
BENCHMARK(BM_PortalMembers);

}  // namespace
