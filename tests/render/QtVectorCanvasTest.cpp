/*
 * Draws through QtVectorCanvas onto small in-memory images and judges the result by reading pixels
 * back. White makes the blank image, Paint attaches the canvas to a painter for the length of one
 * drawing callback, and Ink or single pixel reads then examine what was left. Pixels are read
 * after Paint returns, when canvas and painter have let go of the image. Text is also measured
 * with no painter attached, while drawing lines in that state must throw.
 */
#include "render/QtVectorCanvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <stdexcept>
#include <string>

#include "preview/VectorCanvas.h"

namespace kivrel {
namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const Color kRedInk{255, 0, 0};
const Color kBlueInk{0, 0, 255};

// The resolution of 3780 dots per metre is 96 per inch (3780 × 0.0254 = 96.01). Set it before
// painting, since the pixel size of text given in points follows from it.
QImage White(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(kWhite);
    return image;
}

template <class Draw>
void Paint(QImage& image, QtVectorCanvas& canvas, Draw draw) {
    QPainter painter(&image);
    // Declared after the painter, so destroyed before it: the canvas is detached while the painter
    // still exists.
    QtVectorCanvas::Attachment attached(canvas, painter);
    draw();
}

// The smallest box holding every pixel that is not white; empty when none is.
QRect Ink(const QImage& image) {
    // A default QRect is empty, and uniting it with a first pixel gives just that pixel.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kWhite)
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST(QtVectorCanvas, LinesAlongTheAxesAreCrispAndSlantedOnesSmooth) {
    QImage image = White(100, 60);
    QtVectorCanvas canvas;
    Paint(image, canvas, [&] {
        // With y = 10.5 a pen 1 wide covers y from 10 to 11, which is exactly pixel row 10; rows 9
        // and 11 must stay white.
        const Point across[] = {{10, 10.5}, {90, 10.5}};
        canvas.Polyline(across, Pen{kRedInk, 1.0, LineStyle::Solid});
        const Point slanted[] = {{10, 20}, {90, 50}};
        canvas.Polyline(slanted, Pen{kBlueInk, 1.0, LineStyle::Solid});
    });
    // Two pixels at either end are left out, so the shape of the line's ends does not matter.
    for (int x = 12; x < 88; ++x) {
        ASSERT_EQ(image.pixel(x, 10), kRed) << x;
        ASSERT_EQ(image.pixel(x, 9), kWhite) << x;
        ASSERT_EQ(image.pixel(x, 11), kWhite) << x;
    }
    // Antialiased: the slanted line leaves shades between blue and white.
    bool shaded = false;
    for (int y = 18; y < 52 && !shaded; ++y)
        for (int x = 8; x < 92 && !shaded; ++x) {
            // Blue mixed with white keeps full blue and equal red and green: half cover gives
            // about (127, 127, 255).
            const QRgb p = image.pixel(x, y);
            shaded = p != kWhite && p != kBlue && qBlue(p) == 255 && qRed(p) == qGreen(p);
        }
    EXPECT_TRUE(shaded);
}

TEST(QtVectorCanvas, DashedLinesLeaveGaps) {
    QImage image = White(200, 20);
    QtVectorCanvas canvas;
    Paint(image, canvas, [&] {
        const Point line[] = {{0, 10.5}, {200, 10.5}};
        canvas.Polyline(line, Pen{kRedInk, 2.0, LineStyle::Dashed});
    });
    int runs = 0;
    bool inked = false;
    for (int x = 0; x < 200; ++x) {
        const bool now = image.pixel(x, 10) != kWhite;
        // Counts a run where a white pixel is followed by an inked one. A solid line would give 1;
        // a period of 13 units over 200 gives about 15.
        runs += now && !inked;
        inked = now;
    }
    EXPECT_GT(runs, 8);  // dashes of about 8 units with 5 between
    EXPECT_LT(runs, 25);
}

TEST(QtVectorCanvas, PolygonsFillTheirInsideAndDrawTheirOutline) {
    QImage image = White(100, 100);
    QtVectorCanvas canvas;
    Paint(image, canvas, [&] {
        const Point triangle[] = {{10, 10}, {90, 10}, {10, 90}};
        canvas.Polygon(triangle, Fill{kBlueInk, true}, Pen{kRedInk, 1.0, LineStyle::Solid});
        const Point square[] = {{60, 60}, {80, 60}, {80, 80}, {60, 80}};
        canvas.Polygon(square, Fill{kBlueInk}, std::nullopt);
    });
    // The slanted edge is x + y = 100: (30, 30) lies inside, (70, 40) outside. (70, 70) is outside
    // the triangle too, so its blue comes from the square.
    EXPECT_EQ(image.pixel(30, 30), kBlue);
    EXPECT_EQ(image.pixel(70, 70), kBlue);
    EXPECT_EQ(image.pixel(70, 40), kWhite);     // beyond the slanted edge
    // An outline centred on y = 10 covers 9.5 to 10.5 and may share its red between rows 9 and 10,
    // so full red is not asked for.
    EXPECT_GT(qRed(image.pixel(50, 10)), 100);  // on the outline
    EXPECT_GT(qRed(image.pixel(10, 50)), 100);
    EXPECT_EQ(qRed(image.pixel(70, 70)), 0);  // the square has none
    EXPECT_TRUE(QRect(QPoint(8, 8), QPoint(91, 91)).contains(Ink(image)))
        << "nothing outside the shapes";
}

struct TextCase {
    const char* name;
    HAlign h;
    VAlign v;
    double angle;
};

class QtVectorCanvasText : public ::testing::TestWithParam<TextCase> {};

// The ink of a text lies within the box that its measure and style give.
TEST_P(QtVectorCanvasText, InkStaysWithinItsBounds) {
    QImage image = White(200, 200);
    QtVectorCanvas canvas;
    TextStyle style;
    style.size = 11;
    style.h = GetParam().h;
    style.v = GetParam().v;
    style.angle = GetParam().angle;
    const std::string text = "-1250.5";
    Box bounds;
    Paint(image, canvas, [&] {
        canvas.Text({100, 100}, text, style);
        bounds = TextBounds({100, 100}, canvas.MeasureText(text, style), style);
    });
    const QRect ink = Ink(image);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), bounds.left - 1);
    // QRect::right() is the last inked column, so 1 is added to get the edge; the other 1 is
    // tolerance for smoothed fringes.
    EXPECT_LE(ink.right() + 1, bounds.right + 1);
    EXPECT_GE(ink.top(), bounds.top - 1);
    EXPECT_LE(ink.bottom() + 1, bounds.bottom + 1);
    // And fills most of it along the text.
    const double along = GetParam().angle == 0 ? ink.width() : ink.height();
    // The text is longer than it is high, so the larger side of its bounds is its length, also
    // when turned by 90 degrees.
    EXPECT_GT(along, 0.8 * std::max(bounds.Width(), bounds.Height()));
}

INSTANTIATE_TEST_SUITE_P(Anchors, QtVectorCanvasText,
                         ::testing::Values(TextCase{"TopLeft", HAlign::Left, VAlign::Top, 0},
                                           TextCase{"Centred", HAlign::Center, VAlign::Middle, 0},
                                           TextCase{"BottomRight", HAlign::Right, VAlign::Bottom,
                                                    0},
                                           TextCase{"TurnedUp", HAlign::Left, VAlign::Top, 90}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QtVectorCanvas, MeasuresWithoutAPainterAsItDraws) {
    QtVectorCanvas canvas;
    TextStyle style;
    // No Begin comes before this: measuring must work on a canvas that has never had a painter.
    const TextExtent digits = canvas.MeasureText("1000", style);
    EXPECT_GT(digits.width, 20);
    EXPECT_LT(digits.width, 35);
    EXPECT_GT(digits.height, 11);
    EXPECT_LT(digits.height, 16);
    // The same text measured through the full layout (a non-ASCII text) agrees closely.
    const TextExtent unit = canvas.MeasureText("1000\u00B7", style);
    EXPECT_GT(unit.width, digits.width);
    EXPECT_LT(unit.width, digits.width + 6);
    style.bold = true;
    EXPECT_GT(canvas.MeasureText("1000", style).width, digits.width);
}

TEST(QtVectorCanvas, RefusesToDrawWithoutAPainter) {
    QtVectorCanvas canvas;
    const Point line[] = {{0, 0}, {1, 1}};
    EXPECT_THROW(canvas.Polyline(line, Pen{}), std::logic_error);
    QImage image = White(10, 10);
    QPainter painter(&image);
    canvas.Begin(painter);
    // The refused second Begin must leave the first in force, which End then closes before the
    // painter is destroyed.
    EXPECT_THROW(canvas.Begin(painter), std::logic_error);
    canvas.End();
}

}  // namespace
}  // namespace kivrel
