// The worked solution window's view filled with the largest frame's working,
// as choosing a method does: the working built, written as HTML and laid out
// as rich text.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/LargestFrame.h"
#include "forms/UWorking.h"
#include "working/Working.h"

namespace {

void BM_WorkingView(benchmark::State& state) {
    kivrel::FrameInput input;
    input.frame = kivrel::bench::LargestFrame();
    kivrel::TWorkingView view(nullptr);
    view.resize(800, 600);
    for (auto _ : state) {
        view.setHtml(QString::fromStdString(
            kivrel::WorkingHtml(kivrel::BuildWorking(input, kivrel::Method::Portal, '.'))));
        // The layout the view needs to show its first screen and its scroll bar.
        benchmark::DoNotOptimize(view.document()->size());
    }
}
BENCHMARK(BM_WorkingView)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int appArgc = 1;
    QApplication app(appArgc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
