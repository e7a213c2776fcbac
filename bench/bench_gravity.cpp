// The gravity cases of the largest frame by the exact analysis: one factor
// for W, D and L, six combinations and their envelope.
#include <benchmark/benchmark.h>

#include "bench/LargestFrame.h"
#include "frame/FrameInput.h"
#include "gravity/Envelope.h"
#include "gravity/LoadCases.h"

namespace {

using kivrel::FrameInput;

// The methods benchmark's frame with dead and live loads on every level.
FrameInput LoadedFrame() {
    FrameInput input;
    input.frame = kivrel::bench::LargestFrame();
    for (int k = 0; k < kivrel::MaxCount; ++k) {
        input.properties.ColumnInertia[k] = 1.0 + 0.1 * k;
        input.properties.BeamInertia[k] = 2.0;
        input.gravity.DeadLoad[k] = 3000.0 + 10.0 * k;
        input.gravity.LiveLoad[k] = 1200.0;
    }
    return input;
}

void BM_GravityCasesAndEnvelope_Stiffness(benchmark::State& state) {
    const FrameInput input = LoadedFrame();
    for (auto _ : state) {
        const kivrel::LoadCases cases =
            kivrel::RunLoadCases(kivrel::Method::Stiffness, input, input.gravity);
        benchmark::DoNotOptimize(kivrel::EnvelopeOf(cases, input.gravity.Combinations));
    }
}
BENCHMARK(BM_GravityCasesAndEnvelope_Stiffness)->Unit(benchmark::kMicrosecond);

// With steel sections and column areas in kN and m: the columns shorten.
void BM_GravityCasesAndEnvelope_StiffnessAxial(benchmark::State& state) {
    FrameInput input = LoadedFrame();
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
    for (auto _ : state) {
        const kivrel::LoadCases cases =
            kivrel::RunLoadCases(kivrel::Method::Stiffness, input, input.gravity);
        benchmark::DoNotOptimize(kivrel::EnvelopeOf(cases, input.gravity.Combinations));
    }
}
BENCHMARK(BM_GravityCasesAndEnvelope_StiffnessAxial)->Unit(benchmark::kMicrosecond);

void BM_GravityCasesAndEnvelope_Portal(benchmark::State& state) {
    const FrameInput input = LoadedFrame();
    for (auto _ : state) {
        const kivrel::LoadCases cases =
            kivrel::RunLoadCases(kivrel::Method::Portal, input, input.gravity);
        benchmark::DoNotOptimize(kivrel::EnvelopeOf(cases, input.gravity.Combinations));
    }
}
BENCHMARK(BM_GravityCasesAndEnvelope_Portal)->Unit(benchmark::kMicrosecond);

}  // namespace
