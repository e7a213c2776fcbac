// Second-order effects of the largest frame with steel sections, gravity
// loads, leaning loads and column areas in units (820 freedoms, the columns
// shortening): the exact second-order analysis, the critical load factor
// over every freedom, and the storeys' table with both.
#include <benchmark/benchmark.h>

#include "bench/LargestFrame.h"
#include "stability/SecondOrder.h"
#include "stability/Stability.h"

namespace {

using kivrel::FrameInput;
using kivrel::StabilityInput;

// The frame and its stability settings travel as a pair, since StudiedLoads, StabilityOf and
// BucklingOf each take both.
struct Frame {
    FrameInput input;
    StabilityInput stability;
};

Frame LargestFrame() {
    Frame f;
    FrameInput& input = f.input;
    input.frame = kivrel::bench::LargestFrame();
    input.units = {kivrel::units::Force::kN, kivrel::units::Length::m};
    input.properties.Modulus = kivrel::ElasticModulus{200, kivrel::units::Modulus::GPa};
    input.properties.InertiaUnit = kivrel::units::Length::cm;
    input.properties.AreaUnit = kivrel::units::Length::cm;
    for (int k = 0; k < kivrel::MaxCount; ++k) {
        // Replaces the shared frame's forces, 1000 and up, which would now be read as kN; these
        // run from 10 to 19.5 at k = 19.
        input.frame.ForceX[k] = 10.0 + 0.5 * k;
        // Read in cm to the fourth through InertiaUnit, although the spacings are in metres;
        // changing one without the other rescales every stiffness.
        input.properties.ColumnInertia[k] = 30000.0 + 3000.0 * k;
        input.properties.BeamInertia[k] = 50000.0;
        // The areas free the joints vertically: 20 levels of 20 joints with two freedoms each,
        // plus one sway a level, give 20 × 41 = 820.
        input.properties.ColumnArea[k] = 150.0;
        input.gravity.DeadLoad[k] = 25.0;
        input.gravity.LiveLoad[k] = 10.0;
        f.stability.LeaningLoads[k] = 200.0;
    }
    return f;
}

void BM_SecondOrderAnalysis(benchmark::State& state) {
    const Frame f = LargestFrame();
    // Worked out once before the loop, so the timing holds the analysis alone.
    const kivrel::GeometricLoads loads = kivrel::StudiedLoads(f.input, f.stability);
    for (auto _ : state)
        benchmark::DoNotOptimize(kivrel::SecondOrderAnalysis(f.input, loads));
}
BENCHMARK(BM_SecondOrderAnalysis)->Unit(benchmark::kMillisecond);

void BM_CriticalLoadFactor(benchmark::State& state) {
    const Frame f = LargestFrame();
    const kivrel::GeometricLoads loads = kivrel::StudiedLoads(f.input, f.stability);
    for (auto _ : state)
        benchmark::DoNotOptimize(kivrel::CriticalLoadFactor(f.input, loads));
}
BENCHMARK(BM_CriticalLoadFactor)->Unit(benchmark::kMillisecond);

void BM_StabilityAndBuckling(benchmark::State& state) {
    const Frame f = LargestFrame();
    // Both calls start from the settings instead of ready loads, so whatever they derive from them
    // is timed in every iteration.
    for (auto _ : state) {
        benchmark::DoNotOptimize(kivrel::StabilityOf(f.input, f.stability));
        benchmark::DoNotOptimize(kivrel::BucklingOf(f.input, f.stability));
    }
}
BENCHMARK(BM_StabilityAndBuckling)->Unit(benchmark::kMillisecond);

}  // namespace
