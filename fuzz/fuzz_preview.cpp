// The preview at any size with any finite spacings: no crash, no undefined
// behaviour (signed overflow included), and every failure one of the three
// floating-point faults, with nothing drawn after the background.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/FuzzInput.h"
#include "preview/Preview.h"
#include "runtime/Errors.h"

namespace {

class CountingCanvas : public kivrel::Canvas {
public:
    int calls = 0;
    void SetFontColor(kivrel::Color) override { ++calls; }
    int FontSize() const override { return 8; }
    void SetBrushColor(kivrel::Color) override { ++calls; }
    void SetPenColor(kivrel::Color) override { ++calls; }
    void Rectangle(int, int, int, int) override { ++calls; }
    void MoveTo(int, int) override { ++calls; }
    void LineTo(int, int) override { ++calls; }
    void TextOut(int, int, const std::string&) override { ++calls; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in{data, size};
    // Widget sizes are never negative.
    const int width = static_cast<int>(in.Word() & 0x7fffffff);
    const int height = static_cast<int>(in.Word() & 0x7fffffff);
    const int n = 2 + in.Byte() % 19;
    const int m = 1 + in.Byte() % 20;
    kivrel::Row spaceX{}, spaceY{};
    for (int k = 0; k < kivrel::MaxCount; ++k) {
        spaceX[k] = in.Double();
        spaceY[k] = in.Double();
    }
    CountingCanvas canvas;
    try {
        kivrel::DrawPreview(canvas, width, height, n, m, spaceX, spaceY);
    } catch (const kivrel::FloatError& e) {
        const std::string msg = e.what();
        if (msg != kivrel::kZeroDivideMessage && msg != kivrel::kInvalidOpMessage &&
            msg != kivrel::kOverflowMessage)
            std::abort();
        if (canvas.calls != 4)  // font, brush, rectangle, pen: the background only
            std::abort();
    }
    return 0;
}
