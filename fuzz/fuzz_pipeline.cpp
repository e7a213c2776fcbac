// An arbitrary frame (counts in range, any finite doubles) through the
// analysis, the result table and the text lines: no crash, no undefined
// behaviour, nothing non-finite stored, and every failure one of the three
// floating-point faults.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/FuzzInput.h"
#include "model/Analysis.h"
#include "results/ResultTable.h"
#include "results/TextExport.h"
#include "runtime/Errors.h"

namespace {

bool AllFinite(const kivrel::Matrix& m) {
    for (const auto& row : m)
        for (double v : row)
            if (!std::isfinite(v))
                return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in{data, size};
    kivrel::FrameModel f;
    f.CountX = 2 + in.Byte() % 19;
    f.CountY = 1 + in.Byte() % 20;
    const char sep = (in.Byte() & 1) ? ',' : '.';
    for (int k = 0; k < kivrel::MaxCount; ++k) {
        f.SpaceX[k] = in.Double();
        f.SpaceY[k] = in.Double();
        f.ForceX[k] = in.Double();
    }
    bool failed = false;
    try {
        kivrel::RunAnalysis(f);
    } catch (const kivrel::FloatError& e) {
        const std::string m = e.what();
        if (m != kivrel::kZeroDivideMessage && m != kivrel::kInvalidOpMessage &&
            m != kivrel::kOverflowMessage)
            std::abort();
        failed = true;
    }
    if (!AllFinite(f.BeamMoment) || !AllFinite(f.BeamShear) || !AllFinite(f.ColumnMoment) ||
        !AllFinite(f.ColumnShear))
        std::abort();
    if (failed)
        return 0;
    kivrel::MemoryTable table;
    kivrel::FillResultTable(f, table, sep);
    const auto lines = kivrel::BuildResultLines(table);
    if (static_cast<int>(lines.size()) != 4 * f.CountY + 1)
        std::abort();
    for (const std::string& line : lines)
        if (line.size() < static_cast<std::size_t>(24 * f.CountX))
            std::abort();
    return 0;
}
