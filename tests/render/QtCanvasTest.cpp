/*
 * Draws with QtCanvas on small images and checks the result pixel by pixel. Paint attaches a
 * canvas to a painter for the length of one drawing; the canvas keeps its colours, position and
 * font from one attachment to the next, and several tests rest on that. The WorkedExample tests
 * draw the whole preview of the start-up frame, and the others take single calls: rectangles,
 * lines, text. The last ones cover drawing without a painter and a drawing that throws.
 */
#include "render/QtCanvas.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "model/FrameModel.h"
#include "preview/Preview.h"

namespace kivrel {
namespace {

// The expected cell heights below belong to this family and size; another font in its place would
// change them.
QFont PreviewFont() {
    return QFont("DejaVu Sans", 8);
}

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kYellow = qRgb(255, 255, 0);
// Grey is the colour of untouched pixels: no test draws in it, so whatever is still grey was not
// painted.
const QRgb kGrey = qRgb(128, 128, 128);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);

// A grey image at 96 dpi, so 8 points are 13-pixel text cells.
QImage GreyImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // 3780 dots a metre are 3780 x 0.0254 = 96 dpi, rounded. The font size is in points, so
    // without this the text cells would depend on the image's default resolution.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(kGrey);
    return image;
}

QRgb At(const QImage& image, int x, int y) {
    return image.pixel(x, y);
}

using Pixels = std::set<std::pair<int, int>>;

// Every pixel of the given colour.
Pixels PixelsOf(const QImage& image, QRgb colour) {
    Pixels found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (At(image, x, y) == colour)
                found.insert({x, y});
    return found;
}

// The attachment is declared after the painter and so ends before it. When Paint returns both are
// gone, and the image can be read or painted again.
template <class Draw>
void Paint(QImage& image, QtCanvas& canvas, Draw draw) {
    QPainter painter(&image);
    QtCanvas::Attachment attached(canvas, painter);
    draw();
}

Row Entries(std::initializer_list<double> values) {
    // Starts as all zeros, so entries beyond the given values stay 0. The list must not be longer
    // than a Row.
    Row row{};
    std::size_t k = 0;
    for (double v : values)
        row[k++] = v;
    return row;
}

// The start-up frame on the paint box's design size.
class WorkedExample : public ::testing::Test {
protected:
    // Each test gets a fresh fixture, and so a grey image and a canvas in its first state, drawn
    // on exactly once before the test's body runs.
    void SetUp() override {
        Paint(image, canvas, [&] { DrawPreview(canvas, 520, 457, 4, 5, bays, storeys); });
    }
    // The number cells: column numbers, level numbers, the base mark.
    std::vector<QRect> NumberCells() const {
        // The metrics are taken for the image, so its 96 dpi count and the widths match what the
        // canvas draws.
        const QFontMetrics metrics(PreviewFont(), &image);
        std::vector<QRect> cells;
        const auto cell = [&](int x, int y, const char* text) {
            cells.push_back(QRect(x, y, metrics.horizontalAdvance(text), 13));
        };
        // Bays of 4 come out 152 pixels apart, 38 to a unit, and storeys of 3 are 80 pixels high.
        // Column numbers start 4 pixels left of their line.
        const int columns[] = {42, 194, 346, 498};
        for (int i = 0; i < 4; ++i)
            cell(columns[i] - 4, 18, std::to_string(i + 1).c_str());
        for (int j = 0; j < 5; ++j)
            cell(21, 32 + 80 * j, std::to_string(j + 1).c_str());
        cell(16, 431, "B");
        return cells;
    }

    const Row bays = Entries({4, 4, 4});
    const Row storeys = Entries({3, 3, 3, 3, 3});
    QImage image = GreyImage(520, 457);
    QtCanvas canvas{PreviewFont()};
};

TEST_F(WorkedExample, LinesAreWhiteOnBlack) {
    const int columns[] = {42, 194, 346, 498};
    const int levels[] = {37, 117, 197, 277, 357};
    for (int x : columns) {
        // The pixel above the top level is still black, so the column line begins exactly at y =
        // 37.
        EXPECT_EQ(At(image, x, 36), kBlack) << x;
        for (int y = 37; y <= 438; ++y)
            ASSERT_EQ(At(image, x, y), kWhite) << x << ", " << y;
    }
    for (int y : levels) {
        EXPECT_EQ(At(image, 41, y), kBlack) << y;
        // The beam is checked up to 497; 498 belongs to the last column line, and black at 499
        // shows that nothing runs past it.
        for (int x = 42; x <= 497; ++x)
            ASSERT_EQ(At(image, x, y), kWhite) << x << ", " << y;
        EXPECT_EQ(At(image, 499, y), kBlack) << y;
    }
    // Between the lines the field is black throughout.
    for (int i = 0; i + 1 < 4; ++i)
        for (int j = 0; j < 5; ++j) {
            // Below the lowest level the field ends at 439, the row where the supports are drawn.
            const int bottom = j + 1 < 5 ? levels[j + 1] : 439;
            for (int y = levels[j] + 1; y < bottom; ++y)
                for (int x = columns[i] + 1; x < columns[i + 1]; ++x)
                    ASSERT_EQ(At(image, x, y), kBlack) << x << ", " << y;
        }
}

TEST_F(WorkedExample, SupportOfTheFirstColumnLine) {
    // Twenty pixels, 10 to the left of the column line at 42 and 9 to its right: a line drawn from
    // 32 to 52 leaves out its end point.
    for (int x = 32; x <= 51; ++x)
        EXPECT_EQ(At(image, x, 439), kWhite) << x;
    EXPECT_EQ(At(image, 31, 439), kBlack);
    EXPECT_EQ(At(image, 52, 439), kBlack);
    // Hatches from (42, 439), (35, 439) and (49, 439), each 5 pixels long.
    for (int start : {42, 35, 49}) {
        // Each step goes one pixel left and one down: from 42 the hatch covers (42, 439) to (38,
        // 443), and its end point (37, 444) stays black.
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(At(image, start - k, 439 + k), kWhite) << start << " step " << k;
        EXPECT_EQ(At(image, start - 5, 444), kBlack) << start;
    }
    EXPECT_EQ(At(image, 42, 440), kBlack);
}

TEST_F(WorkedExample, OnlyTheThreeColoursAndYellowOnlyInNumberCells) {
    const std::vector<QRect> cells = NumberCells();
    for (const QRect& cell : cells) {
        int yellow = 0;
        // QRect's bottom and right are the last pixels inside, so the loops include them.
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x) {
                const QRgb c = At(image, x, y);
                // Two colours only: smoothed text would bring shades between yellow and black.
                ASSERT_TRUE(c == kYellow || c == kBlack) << x << ", " << y;
                yellow += c == kYellow;
            }
        EXPECT_GT(yellow, 4) << cell.x() << ", " << cell.y();
    }
    // The other direction: the loop above looks inside the cells, this one makes sure that no
    // yellow lies outside them.
    for (const auto& [x, y] : PixelsOf(image, kYellow)) {
        const bool inCell = std::any_of(cells.begin(), cells.end(),
                                        [&](const QRect& cell) { return cell.contains(x, y); });
        ASSERT_TRUE(inCell) << x << ", " << y;
    }
    const std::size_t all = static_cast<std::size_t>(520 * 457);
    // The three sets cannot overlap, so their sizes add up to 520 x 457 = 237640 only if no pixel
    // has another colour, neither a smoothed edge nor grey left unpainted.
    EXPECT_EQ(PixelsOf(image, kBlack).size() + PixelsOf(image, kWhite).size() +
                  PixelsOf(image, kYellow).size(),
              all);
}

TEST_F(WorkedExample, OutlineIsBlackFirstAndWhiteAfter) {
    // Four corners and a point on the top and left edges, enough to tell the outline's colour.
    const QPoint corners[] = {{0, 0}, {519, 0}, {0, 456}, {519, 456}, {260, 0}, {0, 200}};
    for (const QPoint p : corners)
        EXPECT_EQ(At(image, p.x(), p.y()), kBlack) << p.x() << ", " << p.y();
    // The same canvas draws again. The first drawing began with the black starting pen and left it
    // white, and the outline is drawn in whatever pen it finds.
    Paint(image, canvas, [&] { DrawPreview(canvas, 520, 457, 4, 5, bays, storeys); });
    for (const QPoint p : corners)
        EXPECT_EQ(At(image, p.x(), p.y()), kWhite) << p.x() << ", " << p.y();
    // One pixel further in the field is black again, so the outline is one pixel wide.
    EXPECT_EQ(At(image, 1, 1), kBlack);
    EXPECT_EQ(At(image, 518, 455), kBlack);
}

TEST(QtCanvas, RectangleCoversX1ToX2Minus1) {
    struct Box {
        const char* name;
        int x1, y1, x2, y2;
    };
    // Plain fills x 2 to 6 and y 1 to 4. TwoByTwo and OneWide are all outline, with no room for
    // the brush. PartlyOutside shows only its right and bottom edges, at x = 2 and y = 1, around a
    // blue corner.
    const Box boxes[] = {
        {"Plain", 2, 1, 7, 5},   {"CornersSwapped", 7, 5, 2, 1}, {"TwoByTwo", 3, 3, 5, 5},
        {"OneWide", 4, 1, 5, 6}, {"Empty", 4, 4, 4, 7},          {"PartlyOutside", -3, -2, 3, 2},
    };
    for (const Box& b : boxes) {
        QImage image = GreyImage(10, 8);
        QtCanvas canvas(PreviewFont());
        canvas.SetPenColor({255, 0, 0});
        canvas.SetBrushColor({0, 0, 255});
        Paint(image, canvas, [&] { canvas.Rectangle(b.x1, b.y1, b.x2, b.y2); });
        // The same rule for either order of the corners. For Empty it gives left 4 and right 3, a
        // range without pixels, so the whole image must stay grey.
        const int left = std::min(b.x1, b.x2), right = std::max(b.x1, b.x2) - 1;
        const int top = std::min(b.y1, b.y2), bottom = std::max(b.y1, b.y2) - 1;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 10; ++x) {
                QRgb expected = kGrey;
                if (x >= left && x <= right && y >= top && y <= bottom)
                    expected = (x == left || x == right || y == top || y == bottom) ? kRed : kBlue;
                ASSERT_EQ(At(image, x, y), expected) << b.name << " at " << x << ", " << y;
            }
    }
}

// One line from its start to its end on an 8 by 8 image, with the pixels it must set; parts
// outside the image are not listed.
struct LineCase {
    const char* name;
    int x0, y0, x1, y1;
    Pixels pixels;
};

// GoogleTest finds this by the argument's type and prints a case by its name, not as raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

// The end point is left out, so Left is not Right reversed: it has (5, 2) and lacks (1, 2). In
// Shallow y grows by a third a pixel and is rounded: 0.67 at x = 2 gives 1, and 1.67 at x = 5
// gives 2. The far cases span more than an int holds: from -2147483647 to 5 is 2147483652, so
// their differences need a wider type.
const LineCase kLines[] = {
    {"Right", 1, 2, 5, 2, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}},
    {"Left", 5, 2, 1, 2, {{5, 2}, {4, 2}, {3, 2}, {2, 2}}},
    {"Down", 3, 0, 3, 3, {{3, 0}, {3, 1}, {3, 2}}},
    {"Up", 3, 4, 3, 1, {{3, 4}, {3, 3}, {3, 2}}},
    {"DownLeft", 5, 0, 0, 5, {{5, 0}, {4, 1}, {3, 2}, {2, 3}, {1, 4}}},
    {"Shallow", 0, 0, 6, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}},
    {"Steep", 1, 6, 3, 0, {{1, 6}, {1, 5}, {2, 4}, {2, 3}, {2, 2}, {3, 1}}},
    {"OnePixel", 2, 2, 3, 2, {{2, 2}}},
    {"ZeroLength", 2, 2, 2, 2, {}},
    {"FromFarOutside", -2147483647, 3, 5, 3, {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}}},
    // Exactly halfway down at x = 0, so the whole image row 3.
    {"AcrossFromFarOutside",
     -2147483647,
     7,
     2147483647,
     0,
     {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}}},
};

class QtCanvasLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(QtCanvasLine, LeavesOutTheEndPoint) {
    const LineCase& c = GetParam();
    QImage image = GreyImage(8, 8);
    QtCanvas canvas(PreviewFont());
    canvas.SetPenColor({255, 0, 0});
    Paint(image, canvas, [&] {
        canvas.MoveTo(c.x0, c.y0);
        canvas.LineTo(c.x1, c.y1);
    });
    EXPECT_EQ(PixelsOf(image, kRed), c.pixels);
    // Together with the set above this rules out any third colour: each of the 64 pixels is either
    // an expected red one or still grey.
    EXPECT_EQ(PixelsOf(image, kGrey).size(), 64 - c.pixels.size());
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, QtCanvasLine, ::testing::ValuesIn(kLines),
                         [](const auto& info) { return std::string(info.param.name); });

// A line from a million pixels away keeps its course where it can be seen:
// y = 9 (x + 10^6) / 2000008 is 4.5 at x = 4, where it steps down.
TEST(QtCanvas, FarLineKeepsItsCourse) {
    QImage image = GreyImage(8, 8);
    QtCanvas canvas(PreviewFont());
    canvas.SetPenColor({255, 0, 0});
    Paint(image, canvas, [&] {
        canvas.MoveTo(-1000000, 0);
        canvas.LineTo(1000008, 9);
    });
    // At the tie, 4.5 goes to 5, towards the line's end. The line across from far outside goes up,
    // and there 3.5 goes to 3, towards its end as well.
    EXPECT_EQ(PixelsOf(image, kRed),
              (Pixels{{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 5}, {5, 5}, {6, 5}, {7, 5}}));
}

TEST(QtCanvas, LineToContinuesFromItsEndAndMoveToDrawsNothing) {
    QImage image = GreyImage(8, 8);
    QtCanvas canvas(PreviewFont());
    canvas.SetPenColor({255, 0, 0});
    Paint(image, canvas, [&] {
        canvas.MoveTo(6, 6);
        // Replaces the first position. Had the move drawn a line, red pixels would show between
        // (6, 6) and (1, 1).
        canvas.MoveTo(1, 1);
        canvas.LineTo(4, 1);
        canvas.LineTo(4, 4);
    });
    // (4, 1) is there once the second line starts from it; the first line leaves it out as its end
    // point.
    EXPECT_EQ(PixelsOf(image, kRed), (Pixels{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3}}));
}

TEST(QtCanvas, TextCellIsFilledWithTheBrush) {
    QImage image = GreyImage(30, 20);
    QtCanvas canvas(PreviewFont());
    canvas.SetFontColor({255, 255, 0});
    canvas.SetBrushColor({0, 0, 255});
    EXPECT_EQ(canvas.FontSize(), 8);
    int width = 0;
    Paint(image, canvas, [&] {
        EXPECT_EQ(canvas.TextCellHeight(), 13);
        width = QFontMetrics(PreviewFont(), &image).horizontalAdvance("12");
        canvas.TextOut(3, 2, "12");
    });
    // Makes sure the cell is wide enough for two digits, so that the checks of its inside mean
    // something.
    ASSERT_GT(width, 6);
    int yellow = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) {
            // The cell is the text's advance wide and 13 high, with (3, 2) as its top left corner:
            // rows 2 to 14. Outside it nothing may change.
            const bool inCell = x >= 3 && x < 3 + width && y >= 2 && y < 2 + 13;
            const QRgb c = At(image, x, y);
            if (inCell)
                ASSERT_TRUE(c == kBlue || c == kYellow) << x << ", " << y;
            else
                ASSERT_EQ(c, kGrey) << x << ", " << y;
            yellow += c == kYellow;
        }
    // Some ink must be there, as a cell filled with the brush alone would pass the colour checks.
    EXPECT_GT(yellow, 10);
}

// Texts are laid out once and kept; a new font lays them out afresh.
TEST(QtCanvas, TextCellFollowsANewFont) {
    QImage image = GreyImage(60, 40);
    QtCanvas canvas(PreviewFont());
    canvas.SetBrushColor({0, 0, 255});
    // Counts the rows of column 0 that show the brush, which is the cell's height as long as no
    // ink reaches that column.
    const auto cellRows = [&] {
        int rows = 0;
        for (int y = 0; y < 40; ++y)
            rows += At(image, 0, y) == kBlue;
        return rows;
    };
    Paint(image, canvas, [&] { canvas.TextOut(0, 0, "12"); });
    EXPECT_EQ(cellRows(), 13);
    QFont large = PreviewFont();
    large.setPointSize(16);
    canvas.SetFont(large);
    // The same string at the same place, so a layout kept from the old font would show as 13 rows
    // again. The taller cell covers the first one, and the image needs no clearing.
    Paint(image, canvas, [&] { canvas.TextOut(0, 0, "12"); });
    const int expected = QFontMetrics(large, &image).height();
    EXPECT_GT(expected, 20);
    EXPECT_EQ(cellRows(), expected);
    EXPECT_EQ(canvas.FontSize(), 16);
}

TEST(QtCanvas, KeepsItsSettingsBetweenAttachments) {
    QtCanvas canvas(PreviewFont());
    EXPECT_EQ(canvas.PenColor(), clBlack);
    QImage image = GreyImage(8, 8);
    // Set before any painter is attached: the colours belong to the canvas and reach the painter
    // later.
    canvas.SetBrushColor({0, 0, 255});
    Paint(image, canvas, [&] {
        canvas.SetPenColor({255, 0, 0});
        canvas.MoveTo(1, 5);
    });
    Paint(image, canvas, [&] {
        // Starts at (1, 5), the position left by the first attachment, and uses the pen colour set
        // there.
        canvas.LineTo(4, 5);
        canvas.Rectangle(5, 0, 8, 3);
    });
    EXPECT_EQ(At(image, 1, 5), kRed);
    EXPECT_EQ(At(image, 3, 5), kRed);
    EXPECT_EQ(At(image, 5, 0), kRed);
    // The rectangle covers x 5 to 7 and y 0 to 2, so (6, 1) is its only inner pixel and shows the
    // brush.
    EXPECT_EQ(At(image, 6, 1), kBlue);
}

TEST(QtCanvas, RefusesToDrawWithoutAPainter) {
    QtCanvas canvas(PreviewFont());
    EXPECT_THROW(canvas.LineTo(1, 1), std::logic_error);
    EXPECT_THROW(canvas.Rectangle(0, 0, 2, 2), std::logic_error);
    EXPECT_THROW(canvas.TextOut(0, 0, "1"), std::logic_error);
    QImage image = GreyImage(4, 4);
    QPainter painter(&image);
    QtCanvas::Attachment attached(canvas, painter);
    // A canvas serves one painter at a time: while it is attached, a second Begin throws, even for
    // the same painter.
    EXPECT_THROW(canvas.Begin(painter), std::logic_error);
}

// A failing drawing ends its painting cleanly: the painter is handed back.
TEST(QtCanvas, AttachmentEndsWhenTheDrawingThrows) {
    QImage image = GreyImage(50, 40);
    QtCanvas canvas(PreviewFont());
    QPainter painter(&image);
    // With all sizes zero DrawPreview throws a runtime_error, after it has already painted the
    // field.
    const Row zero{};
    EXPECT_THROW(
        {
            QtCanvas::Attachment attached(canvas, painter);
            DrawPreview(canvas, 50, 40, 3, 1, zero, zero);
        },
        std::runtime_error);
    // The painter outlives the failed block and can be attached again. Begin would throw if the
    // unwinding had not ended the first attachment.
    canvas.Begin(painter);
    canvas.End();
    painter.end();
    // All 2000 pixels are black: the field was filled before the failure, and its outline had the
    // canvas's starting pen, black too.
    EXPECT_EQ(PixelsOf(image, kBlack).size(), 50u * 40u);
}

}  // namespace
}  // namespace kivrel
