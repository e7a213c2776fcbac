// The lateral-load tables of the largest frame. The dialog works one out at
// every keystroke, so it must stay far below one.
#include <benchmark/benchmark.h>

#include <string>

#include "frame/FrameFile.h"
#include "loads/LoadTable.h"

namespace {

using namespace kivrel;

FrameModel TallFrame() {
    FrameModel f;
    f.CountX = MaxCount;
    f.CountY = MaxCount;
    for (int k = 0; k < MaxCount; ++k) {
        f.SpaceX[k] = 2.9 + k / 7.0;
        f.SpaceY[k] = 3.1 + 0.37 * k;
    }
    return f;
}

loads::LoadGenerator Seismic() {
    loads::LoadGenerator g;
    for (int k = 0; k < MaxCount; ++k)
        g.seismic.weights[k] = 600 + 7.0 * k;
    g.seismic.coefficient = 0.085;
    g.seismic.period = 1.7;  // k between 1 and 2: a real power at every level
    g.seismic.share = 0.25;
    return g;
}

// A profile point at every 5 m up to 100 m, so that every band meets a kink.
loads::LoadGenerator Wind() {
    loads::LoadGenerator g;
    g.kind = loads::Kind::Wind;
    for (int k = 0; k <= 20; ++k)
        g.wind.profile.push_back({.height = 5.0 * k, .pressure = 0.8 + 0.03 * k});
    g.wind.tributary = 6;
    g.wind.parapet = 1;
    return g;
}

void BM_SeismicTable(benchmark::State& state) {
    const FrameModel f = TallFrame();
    const loads::LoadGenerator g = Seismic();
    for (auto _ : state)
        benchmark::DoNotOptimize(loads::GenerateLoads(g, f));
}
BENCHMARK(BM_SeismicTable);

void BM_WindProfileTable(benchmark::State& state) {
    const FrameModel f = TallFrame();
    const loads::LoadGenerator g = Wind();
    for (auto _ : state)
        benchmark::DoNotOptimize(loads::GenerateLoads(g, f));
}
BENCHMARK(BM_WindProfileTable);

// Reading a file with a generator and no forces: the keys, their checks and
// the forces generated.
void BM_ParseFrameFileWithGenerator(benchmark::State& state) {
    FrameInput input;
    input.frame = TallFrame();
    input.loads = Wind();
    std::string text = FrameFileText(input);
    text.erase(text.find("forces"), text.find('\n', text.find("forces")) - text.find("forces") + 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseFrameFile(text, "frame.kivrel"));
}
BENCHMARK(BM_ParseFrameFileWithGenerator);

}  // namespace
