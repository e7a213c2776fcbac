#include "preview/Preview.h"

#include <cmath>
#include <cstddef>

#include "runtime/Conversions.h"
#include "runtime/Errors.h"
#include "runtime/Extended.h"
#include "runtime/FloatMath.h"

namespace kivrel {
namespace {

// 32-bit integer arithmetic wraps, through unsigned types so nothing overflows.
std::int32_t Add32(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
std::int32_t Sub32(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// a / 25 rounded to nearest; 25 is odd, so there is never a half.
std::int32_t RoundDiv25(std::int64_t a) {
    std::int64_t q = a / 25;
    const std::int64_t r = a % 25;
    if (r > 12)
        ++q;
    else if (r < -12)
        --q;
    return static_cast<std::int32_t>(q);
}

// A hinge on the ground line at x: a triangle whose apex carries a circle of
// radius 3 (drawn as an octagon, the canvas having lines only); the column
// ends at the circle's top.
void DrawHinge(Canvas& canvas, std::int32_t x, std::int32_t yg) {
    const std::int32_t cy = Sub32(yg, 8);
    const std::int32_t ring[8][2] = {{3, 0},  {2, -2}, {0, -3}, {-2, -2},
                                     {-3, 0}, {-2, 2}, {0, 3},  {2, 2}};
    canvas.MoveTo(Add32(x, ring[0][0]), Add32(cy, ring[0][1]));
    for (int k = 1; k <= 8; ++k)
        canvas.LineTo(Add32(x, ring[k % 8][0]), Add32(cy, ring[k % 8][1]));
    canvas.MoveTo(x, Sub32(yg, 5));
    canvas.LineTo(Sub32(x, 5), yg);
    canvas.LineTo(Add32(x, 5), yg);
    canvas.LineTo(x, Sub32(yg, 5));
}

void CheckCounts(int columnLines, int storeys) {
    CheckColumnLines(columnLines);
    CheckStoreys(storeys);
}

}  // namespace

std::int32_t ScaleToPixels(std::int32_t span, double length, double sum) {
    if (sum == 0.0) {
        if (span == 0 || length == 0.0)
            ThrowInvalidOp();
        ThrowZeroDivide();
    }
    // The exponents are taken apart first, so that the product cannot
    // overflow; scaling by a power of two is exact, so this is the plain
    // product and quotient in the 80-bit format.
    int lengthExp = 0;
    int sumExp = 0;
    const Extended lengthFrac = Frexp(Extended(length), &lengthExp);
    const Extended sumFrac = Frexp(Extended(sum), &sumExp);
    const Extended product = Extended(span) * lengthFrac;
    const Extended quotient = Ldexp(product / sumFrac, lengthExp - sumExp);

    // Ties go to even, as the processor rounds.
    const Extended rounded = Nearbyint(quotient);
    const Extended limit = Ldexp(Extended(1.0), 63);
    if (!(Abs(rounded) < limit))
        ThrowInvalidOp();
    const auto wide = static_cast<std::int64_t>(rounded);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(wide));
}

PreviewLayout ComputePreviewLayout(int width, int height, int columnLines, int storeys,
                                   const Row& spaceX, const Row& spaceY, int fontSize) {
    CheckCounts(columnLines, storeys);
    const auto bays = static_cast<std::size_t>(columnLines - 1);
    const auto levels = static_cast<std::size_t>(storeys);

    PreviewLayout l;
    l.columnLines = columnLines;
    l.storeys = storeys;
    l.ML = RoundDiv25(2 * static_cast<std::int64_t>(width));
    l.MR = RoundDiv25(width);
    l.MT = RoundDiv25(2 * static_cast<std::int64_t>(height));
    l.MB = RoundDiv25(height);
    l.AW = Sub32(Sub32(width, l.ML), l.MR);
    l.AH = Sub32(Sub32(height, l.MT), l.MB);
    l.YG = Sub32(height, l.MB);
    l.s = fontSize / 2;

    for (std::size_t k = 0; k < bays; ++k)
        l.SumX = fp::Add(l.SumX, spaceX[k]);
    for (std::size_t k = 0; k < levels; ++k)
        l.SumY = fp::Add(l.SumY, spaceY[k]);

    for (std::size_t k = 0; k < bays; ++k)
        l.BW[k] = ScaleToPixels(l.AW, spaceX[k], l.SumX);
    for (std::size_t k = 0; k < levels; ++k)
        l.SH[k] = ScaleToPixels(l.AH, spaceY[k], l.SumY);

    l.X[0] = l.ML;
    for (std::size_t k = 0; k < bays; ++k)
        l.X[k + 1] = Add32(l.X[k], l.BW[k]);
    std::int32_t y = l.MT;
    for (std::size_t k = 0; k < levels; ++k) {
        l.Y[k] = y;
        y = Add32(y, l.SH[k]);
    }
    l.YB = y;
    return l;
}

void DrawPreview(Canvas& canvas, int width, int height, int columnLines, int storeys,
                 const Row& spaceX, const Row& spaceY, Bases bases) {
    CheckCounts(columnLines, storeys);

    // The field is drawn before the pen turns white, so its outline shows the
    // pen left from the drawing before: black the first time, white after.
    canvas.SetFontColor(clYellow);
    canvas.SetBrushColor(clBlack);
    canvas.Rectangle(0, 0, width, height);
    canvas.SetPenColor(clWhite);

    const PreviewLayout l = ComputePreviewLayout(width, height, columnLines, storeys, spaceX,
                                                 spaceY, canvas.FontSize());
    const std::int32_t yg = l.YG;
    for (int i = 0; i < columnLines; ++i) {
        const std::int32_t x = l.X[static_cast<std::size_t>(i)];
        const bool pinned = bases == Bases::Pinned;
        canvas.MoveTo(x, l.MT);
        canvas.LineTo(x, pinned ? Sub32(yg, 11) : yg);
        canvas.TextOut(Sub32(x, l.s), l.MT / 2, IntToStr(i + 1));
        if (pinned)
            DrawHinge(canvas, x, yg);
        canvas.MoveTo(Sub32(x, 10), yg);
        canvas.LineTo(Add32(x, 10), yg);
        // The hatch of the support: three strokes, each 5 to the left and 5 down.
        canvas.MoveTo(x, yg);
        canvas.LineTo(Sub32(x, 5), Add32(yg, 5));
        canvas.MoveTo(Sub32(x, 7), yg);
        canvas.LineTo(Sub32(x, 12), Add32(yg, 5));
        canvas.MoveTo(Add32(x, 7), yg);
        canvas.LineTo(Add32(x, 2), Add32(yg, 5));
    }
    const std::int32_t lastX = l.X[static_cast<std::size_t>(columnLines - 1)];
    for (int j = 0; j < storeys; ++j) {
        const std::int32_t y = l.Y[static_cast<std::size_t>(j)];
        canvas.MoveTo(l.ML, y);
        canvas.LineTo(lastX, y);
        canvas.TextOut(l.ML / 2, Sub32(Sub32(y, l.s), 1), IntToStr(j + 1));
    }
    canvas.TextOut(Sub32(l.ML / 2, 5), Sub32(Sub32(l.YB, l.s), 2), "B");
}

}  // namespace kivrel
