// The modes of the largest frame with shortening columns: the condensation
// to the level sways (a solve a level) and the eigenproblem included; and
// its response spectrum, twenty modes and every member combined.
#include <benchmark/benchmark.h>

#include "bench/LargestFrame.h"
#include "modes/Modes.h"
#include "spectrum/Spectrum.h"

namespace {

using kivrel::FrameInput;

// Twenty bays and storeys of concrete in kN and m, seismic weights at every
// level, columns of 0.36 m² shortening.
FrameInput LargestFrame() {
    FrameInput input;
    input.frame = kivrel::bench::LargestFrame();
    input.units = {kivrel::units::Force::kN, kivrel::units::Length::m};
    input.properties.Modulus = kivrel::ElasticModulus{30, kivrel::units::Modulus::GPa};
    input.properties.InertiaUnit = kivrel::units::Length::m;
    input.properties.AreaUnit = kivrel::units::Length::m;
    kivrel::loads::LoadGenerator generator;
    generator.seismic.coefficient = 0.1;
    generator.seismic.exponent = 1.0;
    for (int k = 0; k < kivrel::MaxCount; ++k) {
        input.frame.ForceX[k] = 10.0 + 0.5 * k;
        input.properties.ColumnInertia[k] = 0.002 + 0.0002 * k;
        input.properties.BeamInertia[k] = 0.004;
        input.properties.ColumnArea[k] = 0.36;
        generator.seismic.weights[k] = 2000.0 + 20.0 * k;
    }
    input.loads = generator;
    return input;
}

void BM_ComputeModes(benchmark::State& state) {
    const FrameInput input = LargestFrame();
    for (auto _ : state)
        benchmark::DoNotOptimize(kivrel::ComputeModes(input));
}
BENCHMARK(BM_ComputeModes)->Unit(benchmark::kMicrosecond);

void BM_ComputePeriods(benchmark::State& state) {
    FrameInput input = LargestFrame();
    input.periodFormula = kivrel::PeriodFormula{0.0466, 0.9, 1.4};
    for (auto _ : state)
        benchmark::DoNotOptimize(kivrel::ComputePeriods(input));
}
BENCHMARK(BM_ComputePeriods)->Unit(benchmark::kMicrosecond);

void BM_ComputeSpectrum(benchmark::State& state) {
    FrameInput input = LargestFrame();
    input.spectrum.design = kivrel::DesignSpectrum{0.9, 0.45, 8};
    input.spectrum.reduction = 8;
    input.spectrum.importance = 1;
    input.spectrum.scaleToStatic = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(kivrel::ComputeSpectrum(input));
}
BENCHMARK(BM_ComputeSpectrum)->Unit(benchmark::kMicrosecond);

}  // namespace
