// The frame file of the largest frame written and read back. The window
// writes it after every change to the frame to tell whether the frame still
// matches its file, so writing must stay far below a keystroke.
#include <benchmark/benchmark.h>

#include <string>

#include "frame/FrameFile.h"

namespace {

using kivrel::FrameModel;
using kivrel::MemberProperties;

// 17 significant digits in most values, the longest texts the writer makes.
FrameModel LargestFrame() {
    FrameModel f;
    f.CountX = kivrel::MaxCount;
    f.CountY = kivrel::MaxCount;
    for (int k = 0; k < kivrel::MaxCount; ++k) {
        f.SpaceX[k] = 2.9 + k / 7.0;
        f.SpaceY[k] = 3.1 + 0.37 * k;
        f.ForceX[k] = -1000.0 / (k + 1);
    }
    return f;
}

void BM_FrameFileText(benchmark::State& state) {
    const FrameModel f = LargestFrame();
    const MemberProperties properties;
    for (auto _ : state)
        benchmark::DoNotOptimize(kivrel::FrameFileText({f, properties, {}}));
}
BENCHMARK(BM_FrameFileText);

void BM_ParseFrameFile(benchmark::State& state) {
    const std::string text = kivrel::FrameFileText({LargestFrame(), MemberProperties(), {}});
    for (auto _ : state)
        benchmark::DoNotOptimize(kivrel::ParseFrameFile(text, "frame.kivrel"));
}
BENCHMARK(BM_ParseFrameFile);

}  // namespace
