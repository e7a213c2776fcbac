// From process start to the first paint of the main window's preview, beside
// a bare Qt window measured the same way in the same run, and to the moment
// the program's hidden windows exist as well.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>

extern char** environ;

namespace {

// Starts the child, waits for its byte, and returns the seconds it took.
double TimeToFirstPaint(const std::string& program, const char* option) {
    int fds[2];
    if (pipe(fds) != 0)
        throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(option), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0)
        throw std::runtime_error("cannot start " + program);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    char byte = 0;
    const bool painted = read(fds[0], &byte, 1) == 1;
    const auto end = std::chrono::steady_clock::now();
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!painted)
        throw std::runtime_error(program + " ended before its first paint");
    return std::chrono::duration<double>(end - start).count();
}

// `option`, if not null, is the child's one argument.
void Run(benchmark::State& state, const char* program, const char* option) {
    for (auto _ : state)
        state.SetIterationTime(TimeToFirstPaint(program, option));
}

BENCHMARK_CAPTURE(Run, BareQtWindow, KIVREL_STARTUP_BARE, nullptr)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, Kivrel, KIVREL_STARTUP_KIVREL, nullptr)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// The main window's widgets alone, with no logic.
BENCHMARK_CAPTURE(Run, WidgetsBaseline, KIVREL_STARTUP_WIDGETS, nullptr)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The program and its widgets' baseline in turns, one start of each an
// iteration, so that both see the same load: the time is the program's,
// the counters the baseline's mean and the ratio of the two means.
void Turns(benchmark::State& state) {
    double program = 0, baseline = 0;
    for (auto _ : state) {
        baseline += TimeToFirstPaint(KIVREL_STARTUP_WIDGETS, nullptr);
        const double own = TimeToFirstPaint(KIVREL_STARTUP_KIVREL, nullptr);
        program += own;
        state.SetIterationTime(own);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["baseline_ms"] = benchmark::Counter(n > 0 ? baseline / n * 1000 : 0);
    state.counters["ratio"] = benchmark::Counter(baseline > 0 ? program / baseline : 0);
}
BENCHMARK(Turns)
    ->Name("Turns/KivrelAgainstWidgets")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// To the first paint and the hidden windows built after it: the whole start-up.
BENCHMARK_CAPTURE(Run, KivrelAllWindows, KIVREL_STARTUP_KIVREL, "--all-windows")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
