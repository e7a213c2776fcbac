/*
 * Draws lines, filled shapes and text on a QPainter in fractional drawing units, leaving scale and
 * placement to the painter's transform. Begin and End bracket a drawing; colours and styles come
 * with each call, so what lasts between drawings is the cache of faces, one for each pixel size
 * and weight. Measuring and drawing text share a face, which keeps measured widths in step with
 * the drawn ones. Antialiasing is on by default and is switched off briefly where edges are
 * straight along the axes or will be covered by a stroke.
 */
#include "render/QtVectorCanvas.h"

#include <QColor>
#include <QGlyphRun>
#include <QList>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kivrel {
namespace {

QColor ToQColor(Color c) {
    return QColor(c.red, c.green, c.blue);
}

QPen ToQPen(const Pen& pen) {
    QPen q(ToQColor(pen.color), pen.width);
    q.setJoinStyle(Qt::RoundJoin);
    if (pen.style == LineStyle::Dashed) {
        // Round caps would add half a pen width to both ends of a dash, turning 4 on and 2.5 off
        // into 5 and 1.5.
        q.setCapStyle(Qt::FlatCap);
        // In pen widths: about 6 units on, 4 off at the usual widths.
        q.setDashPattern({4.0, 2.5});
    } else {
        q.setCapStyle(Qt::RoundCap);
    }
    return q;
}

// Up to 32 points stay on the stack; longer lists move to the heap.
QVarLengthArray<QPointF, 32> ToQPoints(std::span<const Point> points) {
    QVarLengthArray<QPointF, 32> q;
    q.reserve(static_cast<qsizetype>(points.size()));
    for (const Point& p : points)
        q.append(QPointF(p.x, p.y));
    return q;
}

// Lines along the axes keep crisp edges without antialiasing, and Qt's
// raster engine draws them far faster so.
bool AlongTheAxes(std::span<const Point> points) {
    // Checks the edges between neighbours but not the one from the last point back to the first,
    // which Polygon has to test itself.
    for (std::size_t k = 1; k < points.size(); ++k)
        if (points[k].x != points[k - 1].x && points[k].y != points[k - 1].y)
            return false;
    return true;
}

// Guards the 128-entry tables of a face: a text that passes can index them by its bytes.
bool IsAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 128)
            return false;
    return true;
}

}  // namespace

QtVectorCanvas::QtVectorCanvas(QString family) : family_(std::move(family)) {}

void QtVectorCanvas::Begin(QPainter& painter) {
    if (painter_ != nullptr)
        throw std::logic_error("QtVectorCanvas::Begin while already drawing");
    painter.save();
    // The drawing methods that switch this off turn it back on without looking at what it was, so
    // it has to be on from the start.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter_ = &painter;
}

void QtVectorCanvas::End() {
    if (painter_ == nullptr)
        return;
    painter_->restore();
    painter_ = nullptr;
}

QtVectorCanvas::Attachment::Attachment(QtVectorCanvas& canvas, QPainter& painter)
    : canvas_(canvas) {
    canvas_.Begin(painter);
}

// Runs on an exception too, so a drawing that throws leaves the canvas ready for another Begin.
QtVectorCanvas::Attachment::~Attachment() {
    canvas_.End();
}

QPainter& QtVectorCanvas::Painter() const {
    if (painter_ == nullptr)
        throw std::logic_error("QtVectorCanvas: drawing outside Begin and End");
    return *painter_;
}

void QtVectorCanvas::Polyline(std::span<const Point> points, const Pen& pen) {
    QPainter& painter = Painter();
    if (points.size() < 2)
        return;
    const auto q = ToQPoints(points);
    painter.setPen(ToQPen(pen));
    painter.setBrush(Qt::NoBrush);
    // Dashed lines stay smoothed even along the axes.
    const bool crisp = pen.style == LineStyle::Solid && AlongTheAxes(points);
    if (crisp)
        painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawPolyline(q.data(), static_cast<int>(q.size()));
    // Puts back what Begin set, for the calls that follow.
    if (crisp)
        painter.setRenderHint(QPainter::Antialiasing, true);
}

void QtVectorCanvas::Polygon(std::span<const Point> points, const Fill& fill,
                             const std::optional<Pen>& outline) {
    QPainter& painter = Painter();
    if (points.size() < 3)
        return;
    // The area, then its outline: Qt's raster engine fills and strokes small
    // shapes apart faster than together, and an edge stroked over needs no
    // smoothing of its own.
    if (!outline && points.size() == 4 && AlongTheAxes(points) &&
        (points[0].x == points[3].x || points[0].y == points[3].y)) {
        // The first three corners of a rectangle already span both sides: (0, 0), (4, 0) and (4,
        // 3) give 4 by 3, so the fourth adds nothing.
        const auto [left, right] = std::minmax({points[0].x, points[1].x, points[2].x});
        const auto [top, bottom] = std::minmax({points[0].y, points[1].y, points[2].y});
        painter.fillRect(QRectF(left, top, right - left, bottom - top), ToQColor(fill.color));
        return;
    }
    auto q = ToQPoints(points);
    // Without this the fill would also be stroked with whatever pen an earlier call left.
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(fill.color));
    const bool crisp = fill.edgeStroked || outline.has_value();
    if (crisp)
        painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawPolygon(q.data(), static_cast<int>(q.size()));
    if (crisp)
        painter.setRenderHint(QPainter::Antialiasing, true);
    if (!outline)
        return;
    // A polyline does not close itself, so the first point is repeated to draw the last edge.
    q.append(q.front());
    painter.setPen(ToQPen(*outline));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(q.data(), static_cast<int>(q.size()));
}

QtVectorCanvas::Face& QtVectorCanvas::FaceFor(const TextStyle& style) {
    // Sizes that round to the same pixel count share a face: 11.6 and 12.4 both use 12. The
    // minimum of 1 is there because Qt refuses a pixel size of zero.
    const int pixels = std::max(1, static_cast<int>(std::lround(style.size)));
    const std::pair<int, bool> key{pixels, style.bold};
    auto found = faces_.find(key);
    if (found != faces_.end())
        return found->second;
    QFont font(family_);
    font.setPixelSize(pixels);
    font.setBold(style.bold);
    // Kerning would make a number's width depend on its neighbours; digits are tabular anyway.
    font.setKerning(false);
    Face face{font, QFontMetricsF(font), QRawFont::fromFont(font), {}, {}};
    // Looking up glyph and advance once for each ASCII character lets later texts be measured and
    // placed by table alone.
    for (std::size_t c = 0; c < 128; ++c) {
        const QChar ch(static_cast<char16_t>(c));
        int count = 1;
        if (face.raw.isValid() && face.raw.glyphIndexesForChars(&ch, 1, &face.glyph[c], &count)) {
            QPointF advance;
            face.raw.advancesForGlyphIndexes(&face.glyph[c], &advance, 1);
            face.advance[c] = advance.x();
        } else {
            // Without a valid raw font Text goes through drawText, but MeasureText still reads
            // this table.
            face.advance[c] = face.metrics.horizontalAdvance(ch);
        }
    }
    return faces_.emplace(key, std::move(face)).first->second;
}

// Needs no painter, so texts can be measured outside Begin and End. The height is the font's and
// does not depend on the text; an empty text has width 0.
TextExtent QtVectorCanvas::MeasureText(std::string_view text, const TextStyle& style) {
    Face& face = FaceFor(style);
    double width = 0;
    if (IsAscii(text)) {
        for (char c : text)
            width += face.advance[static_cast<unsigned char>(c)];
    } else {
        width = face.metrics.horizontalAdvance(
            QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    return {width, face.metrics.height()};
}

void QtVectorCanvas::Text(Point anchor, std::string_view text, const TextStyle& style) {
    QPainter& painter = Painter();
    const TextExtent extent = MeasureText(text, style);
    Face& face = FaceFor(style);
    const Point origin = TextOrigin(extent, style);
    painter.setPen(ToQColor(style.color));
    const bool turned = style.angle != 0;
    // Moving the origin to the anchor first makes the text turn about the anchor; the baseline is
    // then given relative to it.
    if (turned) {
        painter.save();
        painter.translate(anchor.x, anchor.y);
        // The page's y points down, so Qt turns clockwise for a positive angle.
        painter.rotate(-style.angle);
    }
    // The origin is the top left of the text, while Qt places text by its baseline, an ascent
    // lower.
    const QPointF baseline =
        turned ? QPointF(origin.x, origin.y + face.metrics.ascent())
               : QPointF(anchor.x + origin.x, anchor.y + origin.y + face.metrics.ascent());
    // On pixels the kept glyphs are placed directly, skipping the text
    // layout; SVG and PDF keep text as text.
    const QPaintEngine* engine = painter.paintEngine();
    // The tables cover ASCII alone, so other texts take the drawText path even on pixels.
    if (engine && engine->type() == QPaintEngine::Raster && face.raw.isValid() && IsAscii(text)) {
        QList<quint32> glyphs;
        QList<QPointF> positions;
        glyphs.reserve(static_cast<qsizetype>(text.size()));
        positions.reserve(static_cast<qsizetype>(text.size()));
        double x = 0;
        for (char c : text) {
            const auto k = static_cast<unsigned char>(c);
            glyphs.append(face.glyph[k]);
            positions.append(QPointF(x, 0));
            // These are the advances MeasureText adds up, so the glyphs end where the measured
            // width says. Advances of 7, 7 and 4 put three glyphs at 0, 7 and 14, with a width of
            // 18.
            x += face.advance[k];
        }
        QGlyphRun run;
        run.setRawFont(face.raw);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        painter.drawGlyphRun(baseline, run);
    } else {
        painter.setFont(face.font);
        painter.drawText(baseline,
                         QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    // Undoes the shift and turn, which would otherwise carry over into the next call.
    if (turned)
        painter.restore();
}

}  // namespace kivrel
