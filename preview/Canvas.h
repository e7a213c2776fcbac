#pragma once

#include <cstdint>
#include <string>

namespace kivrel {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color clBlack{0, 0, 0};
inline constexpr Color clWhite{255, 255, 255};
inline constexpr Color clYellow{255, 255, 0};

// The drawing operations the preview needs. A canvas keeps its settings
// between drawings; its pen starts black.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void SetFontColor(Color color) = 0;
    // Size of the font in points, a whole number.
    virtual int FontSize() const = 0;
    virtual void SetBrushColor(Color color) = 0;
    virtual void SetPenColor(Color color) = 0;
    // Covers x1..x2-1 by y1..y2-1: the outermost ring with the pen, the inside with the brush.
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void MoveTo(int x, int y) = 0;
    // A one-pixel line from the current position to (x, y), the end point excluded.
    virtual void LineTo(int x, int y) = 0;
    // Text in the font colour, its cell's top-left corner at (x, y), the cell filled with the
    // brush.
    virtual void TextOut(int x, int y, const std::string& text) = 0;
};

}  // namespace kivrel
