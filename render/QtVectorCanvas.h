#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QRawFont>
#include <QString>
#include <array>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "preview/VectorCanvas.h"

class QPainter;

namespace kivrel {

// The vector canvas on a QPainter of any device: an image, a widget, an SVG
// or PDF writer. Drawing units are the painter's logical coordinates; lines
// and fills are antialiased, text in a sans-serif face at the style's pixel
// size. Each drawing is bracketed by Begin and End, or an Attachment:
//
//     QPainter painter(&image);
//     QtVectorCanvas::Attachment attached(canvas, painter);
//     DrawDiagram(canvas, input, image.width(), image.height());
//
// Texts can be measured without a painter.
class QtVectorCanvas : public VectorCanvas {
public:
    explicit QtVectorCanvas(QString family = "DejaVu Sans");

    // Draws onto `painter` until End, saving its state and restoring it at
    // End. Drawing with no painter, or beginning twice, throws std::logic_error.
    void Begin(QPainter& painter);
    void End();

    class Attachment {
    public:
        Attachment(QtVectorCanvas& canvas, QPainter& painter);
        ~Attachment();
        Attachment(const Attachment&) = delete;
        Attachment& operator=(const Attachment&) = delete;

    private:
        QtVectorCanvas& canvas_;
    };

    void Polyline(std::span<const Point> points, const Pen& pen) override;
    void Polygon(std::span<const Point> points, const Fill& fill,
                 const std::optional<Pen>& outline) override;
    void Text(Point anchor, std::string_view text, const TextStyle& style) override;
    TextExtent MeasureText(std::string_view text, const TextStyle& style) override;

private:
    // A font and what it measures; the glyphs and advances of the ASCII
    // characters are kept, as a diagram measures and writes a thousand short
    // numbers.
    struct Face {
        QFont font;
        QFontMetricsF metrics;
        QRawFont raw;
        std::array<quint32, 128> glyph{};
        std::array<double, 128> advance{};
    };

    QPainter& Painter() const;
    Face& FaceFor(const TextStyle& style);

    QString family_;
    QPainter* painter_ = nullptr;
    std::map<std::pair<int, bool>, Face> faces_;
};

}  // namespace kivrel
