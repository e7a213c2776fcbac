/*
 * Draws on a QPainter in whole pixels: rectangles and lines are broken into solid blocks that pass
 * through one clipping fill, rather than being stroked by Qt. Text goes over an opaque cell, using
 * metrics and laid-out strings that are cached until the font or the device's resolution changes.
 * Begin lends the painter and End hands it back with its state restored, while colours, position
 * and caches last from one drawing to the next.
 */
#include "render/QtCanvas.h"

#include "render/DesignFont.h"

#include <QColor>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace kivrel {
namespace {

QColor ToQColor(Color c) {
    return QColor(c.red, c.green, c.blue);
}

// Adds the flag to the strategy the font already has, so its other preferences survive.
QFont WithoutAntialiasing(QFont font) {
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoAntialias));
    return font;
}

// round(k * a / b) with halves going up, exactly: k < b and a <= b, both
// below 2^32, so k * a fits in 64 bits.
long long StepOffset(long long k, long long a, long long b) {
    const std::uint64_t product = static_cast<std::uint64_t>(k) * static_cast<std::uint64_t>(a);
    const auto divisor = static_cast<std::uint64_t>(b);
    const std::uint64_t q = product / divisor;
    const std::uint64_t r = product % divisor;
    // Comparing twice the remainder avoids fractions: for k = 1, a = 3, b = 6 the product 3 gives
    // q = 0 and r = 3, and 2 * 3 reaches 6, so the half goes up to 1.
    return static_cast<long long>(q + (2 * r >= divisor ? 1 : 0));
}

}  // namespace

QFont QtCanvas::DefaultFont() {
    return DesignFont();
}

QtCanvas::QtCanvas(const QFont& font) : font_(WithoutAntialiasing(font)) {}

void QtCanvas::Begin(QPainter& painter) {
    if (painter_ != nullptr)
        throw std::logic_error("QtCanvas::Begin while already drawing");
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter_ = &painter;
    // Cached widths and layouts hold for one resolution. dpiY_ is not updated here but in Metrics,
    // when the metrics are made again.
    if (painter.device()->logicalDpiY() != dpiY_) {
        metrics_.reset();
        prepared_.clear();
    }
}

void QtCanvas::End() {
    if (painter_ == nullptr)
        return;
    painter_->restore();
    painter_ = nullptr;
}

// If Begin throws because a drawing is under way, this object never comes to exist and its
// destructor does not run, so the outer drawing keeps its painter.
QtCanvas::Attachment::Attachment(QtCanvas& canvas, QPainter& painter) : canvas_(canvas) {
    canvas_.Begin(painter);
}

QtCanvas::Attachment::~Attachment() {
    canvas_.End();
}

void QtCanvas::SetFont(const QFont& font) {
    font_ = WithoutAntialiasing(font);
    metrics_.reset();
    prepared_.clear();
}

// Makes its own metrics instead of using the cache, so it also answers between drawings, when
// there is no painter to ask for a device.
int QtCanvas::TextCellHeight() const {
    if (painter_ != nullptr)
        return QFontMetrics(font_, painter_->device()).height();
    return QFontMetrics(font_).height();
}

int QtCanvas::FontSize() const {
    // Qt reports -1 points for a font set in pixels. The conversion below rounds to nearest: 13
    // pixels give (936 + 48) / 96 = 10 points.
    if (font_.pointSize() > 0)
        return font_.pointSize();
    // A font given in pixels: its points at 96 pixels per inch.
    return (font_.pixelSize() * 72 + 48) / 96;
}

const QFontMetrics& QtCanvas::Metrics() {
    // Metrics and dpiY_ are set together, as Begin compares the one to decide whether the other
    // still holds. A painter is needed only when the cache is empty.
    if (!metrics_) {
        QPaintDevice* device = Painter().device();
        metrics_.emplace(font_, device);
        dpiY_ = device->logicalDpiY();
    }
    return *metrics_;
}

// The returned reference points into the cache, so it must not be kept across another Prepare or a
// SetFont, either of which may empty it.
const QtCanvas::PreparedText& QtCanvas::Prepare(const std::string& text) {
    const QFontMetrics& metrics = Metrics();
    auto found = prepared_.find(text);
    if (found != prepared_.end())
        return found->second;
    // The preview draws a few dozen texts; anything more is not kept for long.
    if (prepared_.size() >= 256)
        prepared_.clear();
    PreparedText& entry = prepared_[text];
    entry.glyphs.setText(QString::fromStdString(text));
    // Without this Qt may take a text containing tags for rich text.
    entry.glyphs.setTextFormat(Qt::PlainText);
    entry.glyphs.setPerformanceHint(QStaticText::AggressiveCaching);
    entry.glyphs.prepare(QTransform(), font_);
    entry.advance = metrics.horizontalAdvance(entry.glyphs.text());
    return entry;
}

QPainter& QtCanvas::Painter() const {
    if (painter_ == nullptr)
        throw std::logic_error("QtCanvas: drawing outside Begin and End");
    return *painter_;
}

// The bounds are long long because callers add 1 to int coordinates. Clipping comes before the
// casts, so positions and sizes fit an int; an empty or reversed range draws nothing.
void QtCanvas::Fill(long long x1, long long y1, long long x2, long long y2, Color color) const {
    x1 = std::max<long long>(x1, -kFar);
    y1 = std::max<long long>(y1, -kFar);
    x2 = std::min<long long>(x2, kFar + 1);
    y2 = std::min<long long>(y2, kFar + 1);
    if (x1 >= x2 || y1 >= y2)
        return;
    Painter().fillRect(QRect(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2 - x1),
                             static_cast<int>(y2 - y1)),
                       ToQColor(color));
}

void QtCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    // Called for its check alone: Fill returns early on an empty area, which would hide a call
    // made outside Begin and End.
    Painter();
    // Corners in either order mean the same rectangle.
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    const long long left = x1, top = y1, right = x2, bottom = y2;
    // At a width or height of two or less the border covers everything and there is no inside; the
    // separate strips below would overlap at a width of one.
    if (right - left <= 2 || bottom - top <= 2) {
        Fill(left, top, right, bottom, penColor_);
        return;
    }
    // The ring and the inside apart, so no pixel is filled twice.
    Fill(left, top, right, top + 1, penColor_);
    Fill(left, bottom - 1, right, bottom, penColor_);
    Fill(left, top + 1, left + 1, bottom - 1, penColor_);
    Fill(right - 1, top + 1, right, bottom - 1, penColor_);
    Fill(left + 1, top + 1, right - 1, bottom - 1, brushColor_);
}

void QtCanvas::MoveTo(int x, int y) {
    x_ = x;
    y_ = y;
}

void QtCanvas::LineTo(int x, int y) {
    Painter();
    // Widened first, since the difference of two int coordinates can overflow an int.
    const long long x0 = x_, y0 = y_;
    // The position moves before any early return, so the next line starts from here even if
    // nothing is drawn.
    x_ = x;
    y_ = y;
    const long long dx = x - x0, dy = y - y0;
    if (dx == 0 && dy == 0)
        return;
    if (dy == 0) {
        // The start pixel is drawn and the end pixel is not, in either direction: from 10 to 4
        // fills 5 to 10.
        if (dx > 0)
            Fill(x0, y0, x, y0 + 1, penColor_);
        else
            Fill(x + 1, y0, x0 + 1, y0 + 1, penColor_);
        return;
    }
    if (dx == 0) {
        if (dy > 0)
            Fill(x0, y0, x0 + 1, y, penColor_);
        else
            Fill(x0, y + 1, x0 + 1, y0 + 1, penColor_);
        return;
    }

    // One pixel per step along the longer axis, the end point's step left out;
    // the other coordinate is the nearest to the true line, halves toward the end.
    const bool alongX = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    // From (0, 0) to (4, 2) there are 4 steps with a rise of 2. The offsets 0, 1, 1, 2 make three
    // runs: x 0 at y 0, x 1 to 2 at y 1, and x 3 at y 2.
    const long long major0 = alongX ? x0 : y0;
    const long long minor0 = alongX ? y0 : x0;
    const long long majorDelta = alongX ? dx : dy;
    const long long minorDelta = alongX ? dy : dx;
    const long long steps = majorDelta < 0 ? -majorDelta : majorDelta;
    const long long rise = minorDelta < 0 ? -minorDelta : minorDelta;
    const long long majorStep = majorDelta < 0 ? -1 : 1;
    const long long minorStep = minorDelta < 0 ? -1 : 1;

    // Only the steps whose pixels can be seen are walked.
    long long first = 0;
    long long last = steps - 1;
    // Solves major0 + majorStep * k for the range -kFar to kFar, so even a huge line walks at most
    // 2 * kFar + 1 steps.
    if (majorStep > 0) {
        first = std::max(first, -kFar - major0);
        last = std::min(last, kFar - major0);
    } else {
        first = std::max(first, major0 - kFar);
        last = std::min(last, major0 + kFar);
    }

    // Steps with the same minor coordinate make one run, filled at once.
    const auto fillRun = [&](long long from, long long to, long long offset) {
        const long long a = major0 + majorStep * from;
        const long long b = major0 + majorStep * to;
        const long long lo = std::min(a, b), hi = std::max(a, b);
        const long long minor = minor0 + minorStep * offset;
        if (alongX)
            Fill(lo, minor, hi + 1, minor + 1, penColor_);
        else
            Fill(minor, lo, minor + 1, hi + 1, penColor_);
    };
    if (first > last)
        return;
    long long runStart = first;
    // Offsets are worked out from k rather than added up, so a line cut at kFar keeps the pixels
    // it would have had uncut.
    long long runOffset = StepOffset(first, rise, steps);
    for (long long k = first + 1; k <= last; ++k) {
        const long long offset = StepOffset(k, rise, steps);
        if (offset != runOffset) {
            fillRun(runStart, k - 1, runOffset);
            runStart = k;
            runOffset = offset;
        }
    }
    // A run is filled when the offset changes, and no change follows the last one.
    fillRun(runStart, last, runOffset);
}

void QtCanvas::TextOut(int x, int y, const std::string& text) {
    QPainter& painter = Painter();
    const PreparedText& prepared = Prepare(text);
    const long long left = x, top = y;
    const long long right = left + prepared.advance;
    const long long bottom = top + Metrics().height();
    Fill(left, top, right, bottom, brushColor_);
    if (right < -kFar || left > kFar || bottom < -kFar || top > kFar)
        return;
    // This must be the font Prepare laid the text out with; with another, Qt would lay it out
    // again and the stored advance would not match.
    painter.setFont(font_);
    painter.setPen(ToQColor(fontColor_));
    // The layout's top-left corner is the cell's: the baseline lies an ascent below.
    painter.drawStaticText(QPoint(x, y), prepared.glyphs);
}

}  // namespace kivrel
