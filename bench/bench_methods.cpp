// The three methods on the largest frame: the stiffness analysis is the one
// that assembles and factors a matrix; the hand methods only walk the frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>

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

// Frames as built: every member its own section (interior columns heavier,
// each storey's beams stiffer towards the middle) on pinned bases, whose
// rotations are unknowns too.
void BM_StiffnessAnalysis_MembersPinned(benchmark::State& state) {
    FrameStructure input = LargestFrame();
    kivrel::MemberSections members;
    for (std::size_t k = 0; k < kivrel::MaxCount; ++k)
        for (std::size_t s = 0; s < kivrel::MaxCount; ++s) {
            const bool exterior = k == 0 || k + 1 == kivrel::MaxCount;
            members.ColumnInertia[k][s] = (exterior ? 1.0 : 1.6) * (1.0 + 0.1 * s);
            members.BeamInertia[k][s] =
                2.0 + 0.05 * std::min(static_cast<int>(k), 18 - static_cast<int>(k));
            members.ColumnArea[k][s] = exterior ? 1.0 : 1.5;
        }
    input.properties.ByMember = members;
    input.properties.bases = kivrel::Bases::Pinned;
    for (auto _ : state)
        benchmark::DoNotOptimize(kivrel::StiffnessAnalysis(input));
}
BENCHMARK(BM_StiffnessAnalysis_MembersPinned)->Unit(benchmark::kMicrosecond);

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
