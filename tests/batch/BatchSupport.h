#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "batch/BatchRun.h"
#include "model/Analysis.h"
#include "model/FrameModel.h"
#include "results/ResultTable.h"
#include "results/StringTable.h"
#include "results/TextExport.h"

namespace kivrel::batch_testing {

namespace fs = std::filesystem;

// What a run of the batch program gave.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// kivrel-batch's run called directly, `input` as its standard input and
// `systemSeparator` as the regional settings' decimal separator.
inline Outcome RunIn(const std::vector<std::string>& args, const std::string& input = "",
                     char systemSeparator = '.') {
    std::istringstream in(input);
    std::ostringstream out, err;
    Outcome run;
    run.status = RunBatch(args, systemSeparator, in, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// The frame file of the start-up frame.
inline constexpr const char* kStartUpFrameFile =
    "columns 4\n"
    "storeys 5\n"
    "bays 4 4 4            # widths in m, left to right\n"
    "heights 3 3 3 3 3     # storey heights in m, top storey first\n"
    "forces 1000 1000 1000 1000 1000   # kg, roof level first\n";

// The frames of the golden files tests/data/result_<columns>x<storeys>.txt.
inline constexpr const char* kGolden2x1 = "columns 2\nstoreys 1\nbays 4\nheights 3\nforces 1000\n";
inline constexpr const char* kGolden3x2 = "columns 3\nstoreys 2\nbays 4 4\nheights 3 3\n";

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

inline fs::path GoldenPath(const std::string& name) {
    const char* data = std::getenv("KIVREL_TEST_DATA");
    return fs::path(data != nullptr ? data : KIVREL_TEST_DATA_DEFAULT) / name;
}

// The bytes File, Save... writes for the start-up frame, made as the window makes them.
inline std::string WindowFileOfStartUpFrame(char decimalSeparator) {
    FrameModel frame;
    InitFrame(frame, 4, 5, "4", "3", decimalSeparator);
    RunAnalysis(frame);
    MemoryTable table;
    FillResultTable(frame, table, decimalSeparator);
    return ResultFileText(BuildResultLines(table));
}

// A fresh folder, removed with everything in it at the end of the test.
class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "kivrel-batch-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& Path() const { return path_; }
    fs::path operator/(const std::string& name) const { return path_ / name; }

private:
    fs::path path_;
};

// Runs the program with `args`, `input` on standard input and `locale` as
// LC_ALL; standard output goes to `stdoutPath` when given. The variables in
// `unset` are taken out of its environment.
inline Outcome RunProgram(const TempDir& dir, const std::vector<std::string>& args,
                          const std::string& input = "", const std::string& locale = "C",
                          const std::string& stdoutPath = "",
                          const std::vector<std::string>& unset = {}) {
    const fs::path in = dir / ".stdin", out = dir / ".stdout", err = dir / ".stderr";
    WriteFile(in, input);
    const std::string outPath = stdoutPath.empty() ? out.string() : stdoutPath;
    std::vector<std::string> argStrings{KIVREL_BATCH_PROGRAM};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argStrings)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid == 0) {
        const int fdIn = open(in.c_str(), O_RDONLY);
        const int fdOut = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int fdErr = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fdIn < 0 || fdOut < 0 || fdErr < 0 || dup2(fdIn, 0) < 0 || dup2(fdOut, 1) < 0 ||
            dup2(fdErr, 2) < 0)
            _exit(127);
        setenv("LC_ALL", locale.c_str(), 1);
        for (const std::string& name : unset)
            unsetenv(name.c_str());
        execv(argv[0], argv.data());
        _exit(127);
    }
    Outcome run;
    int wstatus = 0;
    if (pid > 0 && waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus))
        run.status = WEXITSTATUS(wstatus);
    if (stdoutPath.empty())
        run.out = ReadFile(out);
    run.err = ReadFile(err);
    return run;
}

}  // namespace kivrel::batch_testing
