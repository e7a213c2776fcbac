// From the click on "Start Analys..." to the output window being shown with
// its table filled: the analysis, the table of up to 40 by 81 cells and the
// showing of the window. The window is closed again by a timer once shown;
// closing it is not timed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <chrono>
#include <memory>

#include "forms/UAnalys.h"
#include "forms/UF.h"
#include "forms/UGrid.h"
#include "forms/UMain.h"

namespace kivrel {
namespace {

using Clock = std::chrono::steady_clock;

QApplication& App() {
    static int argc = 1;
    static char name[] = "bench_windows_qt";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// The four windows as the program creates them, kept for every run.
struct Windows {
    TfrmMain main;
    TfrmF forces;
    TfrmGrid spacing;
    TfrmAnalys output;
    Windows() {
        frmMain = &main;
        frmF = &forces;
        frmGrid = &spacing;
        frmAnalys = &output;
        main.show();
        QApplication::processEvents();
    }
};

// Notes when the output window is shown and closes it from the event loop.
class ShownClock : public QObject {
public:
    Clock::time_point shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            shown = Clock::now();
            QTimer::singleShot(0, static_cast<QDialog*>(watched), &QDialog::reject);
        }
        return false;
    }
};

void BM_StartAnalysisToOutputShown(benchmark::State& state) {
    App();
    static Windows windows;
    windows.main.seX->setValue(static_cast<int>(state.range(0)));
    windows.main.seY->setValue(static_cast<int>(state.range(1)));
    ShownClock clock;
    windows.output.installEventFilter(&clock);
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        windows.main.btnAnalys->click();
        state.SetIterationTime(std::chrono::duration<double>(clock.shown - start).count());
    }
    windows.output.removeEventFilter(&clock);
    state.counters["cells"] = static_cast<double>(2 * state.range(0) * (4 * state.range(1) + 1));
}
BENCHMARK(BM_StartAnalysisToOutputShown)
    ->Args({4, 5})
    ->Args({20, 20})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kivrel
