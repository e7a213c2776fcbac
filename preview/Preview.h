#pragma once

#include <array>
#include <cstdint>

#include "model/FrameModel.h"
#include "model/Framing.h"
#include "preview/Canvas.h"

namespace kivrel {

// Where everything of the preview goes, in pixels of the drawing area (origin
// top-left, y downward). Sizes and positions are 32-bit and wrap modulo 2^32,
// as the drawing's integer arithmetic does.
struct PreviewLayout {
    std::int32_t columnLines = 0;             // n
    std::int32_t storeys = 0;                 // m
    std::int32_t ML = 0, MR = 0;              // left and right margin
    std::int32_t MT = 0, MB = 0;              // top and bottom margin
    std::int32_t AW = 0;                      // width shared among the bays
    std::int32_t AH = 0;                      // height shared among the storeys
    double SumX = 0.0;                        // sum of the bay widths, m
    double SumY = 0.0;                        // sum of the storey heights, m
    std::array<std::int32_t, MaxCount> BW{};  // BW[k]: width of bay k + 1
    std::array<std::int32_t, MaxCount> SH{};  // SH[k]: height of storey k + 1
    std::array<std::int32_t, MaxCount> X{};   // X[i]: x of column line i + 1
    std::array<std::int32_t, MaxCount> Y{};   // Y[j]: y of level j + 1
    std::int32_t YB = 0;                      // y of the base: MT plus every storey
    std::int32_t YG = 0;                      // y of the ground line: H - MB
    std::int32_t s = 0;                       // offset of the numbers: half the font size
};

// The layout of a frame of `columnLines` lines (2 to MaxCount) and `storeys`
// storeys (1 to MaxCount) in a width by height area, spaceX[0..n-2] and
// spaceY[0..m-1] being read. Counts out of range throw std::out_of_range.
// Throws FloatError "Floating point overflow" when a sum exceeds the range of
// a double, and from ScaleToPixels for the first bay, then storey, that fails.
PreviewLayout ComputePreviewLayout(int width, int height, int columnLines, int storeys,
                                   const Row& spaceX, const Row& spaceY, int fontSize);

// round(span * length / sum): product, then quotient, in extended precision,
// rounded once to nearest with ties to even; keeps the low 32 bits of the
// 64-bit integer, read as signed. A zero sum throws "Invalid floating point
// operation" when the product is 0, else "Floating point division by zero";
// a rounded magnitude of 2^63 or more throws "Invalid floating point operation".
std::int32_t ScaleToPixels(std::int32_t span, double length, double sum);

// Draws the whole preview on the canvas: the black field, then the column
// lines with their numbers and supports, the levels with their numbers and the
// base mark. The font size comes from the canvas. A floating-point fault
// leaves the field alone on the canvas and propagates; counts out of range
// throw std::out_of_range before anything is drawn. Pinned bases stand on a
// hinge, a small circle on a triangle above the ground line.
void DrawPreview(Canvas& canvas, int width, int height, int columnLines, int storeys,
                 const Row& spaceX, const Row& spaceY, Bases bases = Bases::Fixed);

}  // namespace kivrel
