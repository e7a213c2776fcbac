// The preview of the largest frame, 20 column lines by 20 storeys: the layout
// alone, the drawing on a canvas that paints nothing, and the drawing through
// the Qt canvas onto an image of the paint box's design size and of a 4K screen.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <string>

#include "bench/QtBenchmarkMain.h"
#include "model/FrameModel.h"
#include "preview/Preview.h"
#include "render/QtCanvas.h"

namespace {

using kivrel::Row;

// Uneven spacings, so the sizes do not all round alike.
Row Spacings(double base) {
    Row row{};
    for (int k = 0; k < kivrel::MaxCount; ++k)
        row[static_cast<std::size_t>(k)] = base + 0.25 * (k % 5);
    return row;
}

const Row kBays = Spacings(4.0);
const Row kStoreys = Spacings(3.0);

class NullCanvas : public kivrel::Canvas {
public:
    void SetFontColor(kivrel::Color) override {}
    int FontSize() const override { return 8; }
    void SetBrushColor(kivrel::Color) override {}
    void SetPenColor(kivrel::Color) override {}
    void Rectangle(int x1, int y1, int x2, int y2) override { Use(x1 ^ y1 ^ x2 ^ y2); }
    void MoveTo(int x, int y) override { Use(x ^ y); }
    void LineTo(int x, int y) override { Use(x ^ y); }
    void TextOut(int x, int y, const std::string& text) override {
        Use(x ^ y ^ static_cast<int>(text.size()));
    }

private:
    void Use(int value) { benchmark::DoNotOptimize(sum_ += static_cast<unsigned>(value)); }
    unsigned sum_ = 0;
};

void BM_ComputePreviewLayout(benchmark::State& state) {
    for (auto _ : state) {
        auto layout = kivrel::ComputePreviewLayout(520, 457, 20, 20, kBays, kStoreys, 8);
        benchmark::DoNotOptimize(layout);
    }
}
BENCHMARK(BM_ComputePreviewLayout);

void BM_DrawPreview_NullCanvas(benchmark::State& state) {
    NullCanvas canvas;
    for (auto _ : state)
        kivrel::DrawPreview(canvas, 520, 457, 20, 20, kBays, kStoreys);
}
BENCHMARK(BM_DrawPreview_NullCanvas);

// One paint event per iteration: a painter on the image, the canvas attached.
void BM_DrawPreview_Qt(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    QImage image(width, height, QImage::Format_RGB32);
    kivrel::QtCanvas canvas;
    for (auto _ : state) {
        QPainter painter(&image);
        kivrel::QtCanvas::Attachment attached(canvas, painter);
        kivrel::DrawPreview(canvas, width, height, 20, 20, kBays, kStoreys);
    }
    benchmark::DoNotOptimize(image.pixel(width / 2, height / 2));
    state.SetItemsProcessed(state.iterations() * width * height);
}
BENCHMARK(BM_DrawPreview_Qt)->Args({520, 457})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunQtBenchmarks(argc, argv);
}
