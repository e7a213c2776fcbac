/*
 * Measures text from a built-in table of glyph widths, so no font library is needed at run time.
 * Both public functions ask FaceFor for the table entry closest to the wanted size and scale its
 * 64ths of a pixel to that size. TextAdvance also walks the string through NextCodePoint, which
 * decodes one character and moves the index on, and adds up the widths found. The tables are
 * constant and nothing is kept between calls.
 */
#include "outputs/TextMetrics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace kivrel {
namespace {
// Advances in 64ths of a pixel, as Qt measures DejaVu Sans without kerning on
// the offscreen platform (tests/render checks them against Qt itself).
struct Face {
    // The size in pixels this entry was measured at, and the divisor when another size is scaled
    // from it.
    int pixels;
    bool bold;
    int height64;
    int ascent64;
    std::array<std::uint16_t, 95> ascii;  // from the space to the tilde
    std::array<std::uint16_t, 12> extra;  // the characters of kExtra
};

// Characters outside ASCII that have a measured width. The order must match `extra` in every Face,
// because a position found here indexes that array.
constexpr std::array<char32_t, 12> kExtra{0xB7, 0x394, 0xB2,   0xB3,   0xB0,   0x2212,
                                          0xD7, 0xB5,  0x2013, 0x2014, 0x2026, 0x3B4};

// Both weights must stay present: FaceFor dereferences its result without a check and relies on
// finding at least one entry of the weight asked for.
constexpr std::array<Face, 4> kFaces{{
    {11,
     false,
     819,
     653,
     {223, 282, 323, 589, 447, 668, 548, 193, 274, 274, 352, 589, 223, 254, 223, 237,
      447, 447, 447, 447, 447, 447, 447, 447, 447, 447, 237, 237, 589, 589, 589, 373,
      704, 481, 482, 491, 542, 444, 404, 545, 529, 207, 207, 461, 392, 607, 526, 554,
      424, 554, 489, 446, 430, 515, 481, 696, 482, 430, 482, 274, 237, 274, 589, 352,
      352, 431, 446, 387, 446, 433, 247, 446, 446, 195, 195, 407, 195, 685, 446, 430,
      446, 446, 289, 366, 276, 446, 416, 575, 416, 416, 369, 447, 237, 447, 589},
     {223, 481, 282, 282, 352, 589, 589, 447, 352, 704, 704, 430}},
    {11,
     true,
     819,
     653,
     {245, 321, 366, 589, 489, 705, 613, 215, 321, 321, 368, 589, 267, 292, 267, 257,
      489, 489, 489, 489, 489, 489, 489, 489, 489, 489, 281, 281, 589, 589, 589, 408,
      704, 544, 536, 516, 584, 480, 480, 577, 589, 261, 261, 545, 448, 700, 589, 598,
      515, 598, 542, 507, 480, 571, 544, 776, 542, 509, 510, 321, 257, 321, 589, 352,
      352, 475, 503, 417, 503, 477, 306, 503, 501, 241, 241, 468, 241, 733, 501, 483,
      503, 503, 347, 419, 336, 501, 458, 650, 454, 458, 409, 501, 257, 501, 589},
     {267, 544, 308, 308, 352, 589, 589, 518, 352, 704, 704, 483}},
    {13,
     false,
     968,
     772,
     {264, 333, 382, 697, 529, 790, 648, 228, 324, 324, 416, 697, 264, 300, 264, 280,
      529, 529, 529, 529, 529, 529, 529, 529, 529, 529, 280, 280, 697, 697, 697, 441,
      832, 569, 570, 580, 640, 525, 478, 644, 625, 245, 245, 545, 463, 717, 622, 654,
      501, 654, 578, 528, 508, 608, 569, 822, 569, 508, 569, 324, 280, 324, 697, 416,
      416, 509, 528, 457, 528, 511, 292, 528, 527, 231, 231, 481, 231, 810, 527, 509,
      528, 528, 342, 433, 326, 527, 492, 680, 492, 492, 436, 529, 280, 529, 697},
     {264, 569, 333, 333, 416, 697, 697, 529, 416, 832, 832, 509}},
    {13,
     true,
     968,
     772,
     {289, 379, 433, 697, 578, 833, 725, 254, 380, 380, 435, 697, 316, 345, 316, 303,
      578, 578, 578, 578, 578, 578, 578, 578, 578, 578, 332, 332, 697, 697, 697, 482,
      832, 643, 634, 610, 690, 568, 568, 682, 696, 309, 309, 644, 530, 827, 696, 707,
      609, 707, 640, 599, 567, 675, 643, 917, 641, 602, 603, 380, 303, 380, 697, 416,
      416, 561, 595, 493, 595, 564, 361, 595, 592, 285, 285, 553, 285, 866, 592, 571,
      595, 595, 410, 495, 397, 592, 542, 768, 536, 542, 484, 592, 303, 592, 697},
     {316, 643, 364, 364, 416, 697, 697, 612, 416, 832, 832, 571}},
}};

// Only faces of the same weight compete. The strict comparison lets the earlier entry win a tie,
// so 12 pixels, equally far from 11 and 13, takes the 11 entry.
const Face& FaceFor(int pixels, bool bold) {
    const Face* nearest = nullptr;
    for (const Face& face : kFaces)
        if (face.bold == bold &&
            (!nearest || std::abs(face.pixels - pixels) < std::abs(nearest->pixels - pixels)))
            nearest = &face;
    return *nearest;
}

// The next code point of UTF-8 text; a broken sequence reads as one byte.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    // Through unsigned char, since a plain char may be signed and bytes from 0x80 up would turn
    // negative.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char first = byte(i);
    // The leading bits of the first byte give the length. A stray continuation byte counts as
    // length 1, so the index always advances and the caller's loop ends.
    int length = first < 0x80         ? 1
                 : (first >> 5) == 6  ? 2
                 : (first >> 4) == 14 ? 3
                 : (first >> 3) == 30 ? 4
                                      : 1;
    // A sequence cut off by the end of the text must not be read past it.
    if (i + static_cast<std::size_t>(length) > text.size())
        length = 1;
    // The mask keeps the payload bits of the first byte. For E2 88 92 the length is 3 and the mask
    // 0x0F, leaving 2; six bits from each following byte then give 0x2212, the minus sign.
    char32_t code = length == 1 ? first : first & (0x7F >> length);
    for (int k = 1; k < length; ++k)
        code = (code << 6) | (byte(i + static_cast<std::size_t>(k)) & 0x3F);
    i += static_cast<std::size_t>(length);
    return code;
}

}  // namespace

FaceMetrics FaceMetricsOf(int pixels, bool bold) {
    const Face& face = FaceFor(pixels, bold);
    // At 12 pixels regular the 11 entry is used, so the height is 819 * 12 / 11 / 64, about 13.96.
    const double scale = static_cast<double>(pixels) / face.pixels / 64.0;
    return {face.height64 * scale, face.ascent64 * scale};
}

// "Hi" at 11 pixels regular adds 529 and 195 to 724 64ths, which is 11.3125 pixels. Empty text
// gives 0.
double TextAdvance(std::string_view text, int pixels, bool bold) {
    const Face& face = FaceFor(pixels, bold);
    int sum64 = 0;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t code = NextCodePoint(text, i);
        if (code >= 32 && code < 127) {
            sum64 += face.ascii[code - 32];
            continue;
        }
        // Anything in neither table, control characters included, takes the width of a question
        // mark.
        const auto* found = std::find(kExtra.begin(), kExtra.end(), code);
        sum64 += found != kExtra.end()
                     ? face.extra[static_cast<std::size_t>(found - kExtra.begin())]
                     : face.ascii['?' - 32];
    }
    // Exact for the sizes of the table: 64ths add up without rounding.
    return sum64 / 64.0 * (static_cast<double>(pixels) / face.pixels);
}

}  // namespace kivrel
