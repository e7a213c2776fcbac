#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QStaticText>
#include <map>
#include <optional>
#include <string>

#include "preview/Canvas.h"

class QPainter;

namespace kivrel {

// The preview's canvas on a QPainter, pixel for pixel: no antialiasing, a
// solid pen one pixel wide, opaque text cells. Like the paint box's canvas it
// lives as long as its widget and keeps its settings (font colour, brush
// colour, pen colour starting black, current position) from one drawing to
// the next; only the painter changes. Each paint event brackets its drawing
// with Begin and End, or with an Attachment on the stack:
//
//     QPainter painter(this);
//     QtCanvas::Attachment attached(canvas, painter);
//     DrawPreview(canvas, ...);
//
// Coordinates are the painter's logical pixels; whatever lies further out
// than kFar is left undrawn, as no device is that large.
class QtCanvas : public Canvas {
public:
    static constexpr int kFar = 1 << 16;

    // The windows' font: an 8-point sans-serif, 13-pixel text cells at 96 dpi.
    static QFont DefaultFont();

    // Text is drawn in `font`; FontSize reports its size in points. Glyphs
    // are drawn without antialiasing, so they keep the font colour exactly.
    explicit QtCanvas(const QFont& font = DefaultFont());

    // Draws onto `painter` until End; the painter must stay active until then.
    // Begin saves the painter's state and End restores it. Drawing with no
    // painter, or beginning twice, throws std::logic_error.
    void Begin(QPainter& painter);
    void End();

    // Begin on construction, End on destruction, also when the drawing throws.
    class Attachment {
    public:
        Attachment(QtCanvas& canvas, QPainter& painter);
        ~Attachment();
        Attachment(const Attachment&) = delete;
        Attachment& operator=(const Attachment&) = delete;

    private:
        QtCanvas& canvas_;
    };

    void SetFont(const QFont& font);
    // Height of a text cell on the painter's device: 13 pixels for 8 points at 96 dpi.
    int TextCellHeight() const;

    void SetFontColor(Color color) override { fontColor_ = color; }
    int FontSize() const override;
    void SetBrushColor(Color color) override { brushColor_ = color; }
    void SetPenColor(Color color) override { penColor_ = color; }
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, const std::string& text) override;

    Color FontColor() const { return fontColor_; }
    Color BrushColor() const { return brushColor_; }
    Color PenColor() const { return penColor_; }

private:
    // A text laid out once and kept, as the same few numbers are drawn at every paint.
    struct PreparedText {
        QStaticText glyphs;
        int advance = 0;
    };

    QPainter& Painter() const;
    const QFontMetrics& Metrics();
    const PreparedText& Prepare(const std::string& text);
    // Fills x1..x2-1 by y1..y2-1, clipped to kFar.
    void Fill(long long x1, long long y1, long long x2, long long y2, Color color) const;

    QPainter* painter_ = nullptr;
    QFont font_;
    // Valid for the font on devices of dpiY_ logical dots per inch.
    std::optional<QFontMetrics> metrics_;
    std::map<std::string, PreparedText> prepared_;
    int dpiY_ = 0;
    Color fontColor_ = clBlack;
    Color brushColor_ = clWhite;
    Color penColor_ = clBlack;
    int x_ = 0;
    int y_ = 0;
};

}  // namespace kivrel
