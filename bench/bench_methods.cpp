// The three methods on the largest frame: the stiffness analysis is the one
// that assembles and factors a matrix; the hand methods only walk the frame.
#include <benchmark/benchmark.h>

#include "bench/LargestFrame.h"
#include "methods/Methods.h"
#include "model/Analysis.h"

namespace {

using kivrel::FrameStructure;

// The analysis's largest frame, with stiffer lower columns and stiffer beams.
FrameStructure LargestFrame() {
    FrameStructure input;
    input.frame = kivrel::bench::LargestFrame();
    for (int k = 0; k < kivrel::MaxCount; ++k) {
        input.properties.ColumnInertia[k] = 1.0 + 0.1 * k;
        input.properties.BeamInertia[k] = 2.0;
    }
    return input;
}

void BM_StiffnessAnalysis(benchmark::State& state) {
    const FrameStructure input = LargestFrame();
    for (auto _ : state)
        benchmark::DoNotOptimize(kivrel::StiffnessAnalysis(input));
}
BENCHMARK(BM_StiffnessAnalysis)->Unit(benchmark::kMicrosecond);

// The same frame in kN and m with steel sections and column areas in
// units: every joint also moves vertically, twice the unknowns.
void BM_StiffnessAnalysis_Axial(benchmark::State& state) {
    FrameStructure input = LargestFrame();
    input.units = {kivrel::units::Force::kN, kivrel::units::Length::m};
    input.properties.Modulus =
        kivrel::ElasticModulus{.value = 200, .unit = kivrel::units::Modulus::GPa};
    input.properties.InertiaUnit = kivrel::units::Length::cm;
    input.properties.AreaUnit = kivrel::units::Length::cm;
    for (int k = 0; k < kivrel::MaxCount; ++k) {
        input.properties.ColumnInertia[k] *= 20000;
        input.properties.BeamInertia[k] *= 20000;
        input.properties.ColumnArea[k] = 150;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(kivrel::StiffnessAnalysis(input));
}
BENCHMARK(BM_StiffnessAnalysis_Axial)->Unit(benchmark::kMicrosecond);

void BM_CantileverMembers(benchmark::State& state) {
    const FrameStructure input = LargestFrame();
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
