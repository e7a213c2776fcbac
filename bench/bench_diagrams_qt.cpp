// The diagram of the largest frame, 20 column lines by 20 storeys, by the
// portal method alone and compared with the stiffness method: the layout and
// label placement on a canvas that paints nothing, and the whole drawing
// through the Qt canvas onto an image of a full-HD screen.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <optional>
#include <string_view>

#include "bench/QtBenchmarkMain.h"
#include "diagrams/Diagram.h"
#include "diagrams/DiagramSession.h"
#include "model/Analysis.h"
#include "render/QtVectorCanvas.h"

namespace {

using kivrel::DiagramInput;
using kivrel::Method;
using kivrel::Quantity;

// Uneven spacings, so the sizes and the values do not all come out alike.
kivrel::FrameModel AnalysedLargestFrame() {
    kivrel::FrameModel f;
    f.CountX = kivrel::MaxCount;
    f.CountY = kivrel::MaxCount;
    for (int k = 0; k < kivrel::MaxCount; ++k) {
        f.SpaceX[static_cast<std::size_t>(k)] = 4.0 + 0.25 * (k % 5);
        f.SpaceY[static_cast<std::size_t>(k)] = 3.0 + 0.25 * (k % 5);
        f.ForceX[static_cast<std::size_t>(k)] = 1000.0;
    }
    kivrel::RunAnalysis(f);
    return f;
}

DiagramInput Input(Quantity quantity, std::optional<Method> compare) {
    kivrel::FrameInput analysed;
    analysed.frame = AnalysedLargestFrame();
    kivrel::DiagramSession session(analysed);
    session.SetQuantity(quantity);
    session.SetCompare(compare);
    return session.Input('.');
}

class NullCanvas : public kivrel::VectorCanvas {
public:
    void Polyline(std::span<const kivrel::Point> points, const kivrel::Pen&) override {
        benchmark::DoNotOptimize(points.data());
    }
    void Polygon(std::span<const kivrel::Point> points, const kivrel::Fill&,
                 const std::optional<kivrel::Pen>&) override {
        benchmark::DoNotOptimize(points.data());
    }
    void Text(kivrel::Point, std::string_view text, const kivrel::TextStyle&) override {
        benchmark::DoNotOptimize(text.data());
    }
    kivrel::TextExtent MeasureText(std::string_view text, const kivrel::TextStyle& s) override {
        return {static_cast<double>(text.size()) * s.size * 0.6, s.size * 1.2};
    }
};

void BM_Diagram_NullCanvas(benchmark::State& state) {
    const DiagramInput input = Input(Quantity::Moment, std::nullopt);
    NullCanvas canvas;
    for (auto _ : state)
        kivrel::DrawDiagram(canvas, input, 1920, 1080);
}
BENCHMARK(BM_Diagram_NullCanvas)->Unit(benchmark::kMicrosecond);

// One paint per iteration: a painter on the image, the canvas attached, the whole diagram.
void DrawThroughQt(benchmark::State& state, const DiagramInput& input) {
    QImage image(1920, 1080, QImage::Format_RGB32);
    kivrel::QtVectorCanvas canvas;
    for (auto _ : state) {
        QPainter painter(&image);
        kivrel::QtVectorCanvas::Attachment attached(canvas, painter);
        kivrel::DrawDiagram(canvas, input, 1920, 1080);
    }
    benchmark::DoNotOptimize(image.pixel(960, 540));
}

void BM_Diagram_Qt_Moment(benchmark::State& state) {
    DrawThroughQt(state, Input(Quantity::Moment, std::nullopt));
}
BENCHMARK(BM_Diagram_Qt_Moment)->Unit(benchmark::kMillisecond);

void BM_Diagram_Qt_MomentComparedWithStiffness(benchmark::State& state) {
    DrawThroughQt(state, Input(Quantity::Moment, Method::Stiffness));
}
BENCHMARK(BM_Diagram_Qt_MomentComparedWithStiffness)->Unit(benchmark::kMillisecond);

void BM_Diagram_Qt_Axial(benchmark::State& state) {
    DrawThroughQt(state, Input(Quantity::Axial, std::nullopt));
}
BENCHMARK(BM_Diagram_Qt_Axial)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunQtBenchmarks(argc, argv);
}
