// Any text read as a frame file: either refused with a FrameFileError, or
// written again by FrameFileText and read back to every value in use bit for
// bit, the second writing giving the same bytes as the first.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "frame/FrameFile.h"

namespace {

bool SameInUse(const kivrel::Row& a, const kivrel::Row& b, int count) {
    return std::memcmp(a.data(), b.data(), sizeof(double) * static_cast<std::size_t>(count)) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    kivrel::FrameInput first;
    try {
        first = kivrel::ParseFrameFile(text, "fuzz.kivrel");
    } catch (const kivrel::FrameFileError&) {
        return 0;
    }
    const std::string written = kivrel::FrameFileText(first);
    const kivrel::FrameInput again = kivrel::ParseFrameFile(written, "again.kivrel");
    const kivrel::FrameModel &a = first.frame, &b = again.frame;
    const kivrel::MemberProperties &p = first.properties, &q = again.properties;
    if (a.CountX != b.CountX || a.CountY != b.CountY ||
        !SameInUse(a.SpaceX, b.SpaceX, a.CountX - 1) || !SameInUse(a.SpaceY, b.SpaceY, a.CountY) ||
        !SameInUse(a.ForceX, b.ForceX, a.CountY) ||
        !SameInUse(p.ColumnInertia, q.ColumnInertia, a.CountY) ||
        !SameInUse(p.BeamInertia, q.BeamInertia, a.CountY) ||
        !SameInUse(p.ColumnArea, q.ColumnArea, a.CountX))
        std::abort();
    if (kivrel::FrameFileText(again) != written)
        std::abort();
    return 0;
}
