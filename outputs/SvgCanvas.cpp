/*
 * Draws lines, areas and text as SVG, in the form Qt's SVG output has. The drawing calls append
 * elements to one body string, in drawing order, and Group wraps neighbouring elements with equal
 * attributes in a shared group. Document adds the head and closes what is open. Coordinates pass
 * through SvgNumber, so the same value is written the same way wherever it occurs.
 */
#include "outputs/SvgCanvas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "outputs/TextMetrics.h"
#include "runtime/MarkupText.h"

namespace kivrel {
namespace {

std::string ColorText(Color c) {
    return fmt::format("#{:02x}{:02x}{:02x}", c.red, c.green, c.blue);
}

// Tests the steps between neighbouring points only; the closing step from the last point to the
// first is left to the caller.
bool AlongTheAxes(std::span<const Point> points) {
    for (std::size_t k = 1; k < points.size(); ++k)
        if (points[k].x != points[k - 1].x && points[k].y != points[k - 1].y)
            return false;
    return true;
}

// Rounds to whole pixels, halves upward, and never below 1: 12.5 becomes 13 and 0.3 becomes 1.
// Measuring and drawing both use it, so they agree on the size.
int PixelSize(const TextStyle& style) {
    return std::max(1, static_cast<int>(std::lround(style.size)));
}

std::string FontAttributes(const std::string& family, int pixels, bool bold) {
    return "font-family=\"" + family + "\" font-size=\"" + std::to_string(pixels) +
           "\" font-weight=\"" + (bold ? "700" : "400") + "\" font-style=\"normal\" ";
}

const std::string kPlainFont = FontAttributes("Sans Serif", 12, false);
const std::string kIdentity = "transform=\"matrix(1,0,0,1,0,0)\"";

}  // namespace

std::string SvgNumber(double value) {
    // Halves exactly between two six-digit numbers go away from zero, as Qt
    // writes them ("597.313" for 597.3125).
    const std::string exact = fmt::format("{:.25e}", value);
    const std::size_t first = exact.front() == '-' ? 1 : 0;
    const std::size_t seventh = first + 7;  // "d." then the second to the sixth digit
    // A 5 as the seventh digit with only zeros up to the exponent is an exact half. For 597.3125
    // the text starts 5.973125, and the plain format would round to the even 597.312; moving the
    // value one step away from zero makes it 597.313.
    if (exact[seventh] == '5' && exact.find_first_not_of('0', seventh + 1) == exact.find('e'))
        value = std::nextafter(value, value < 0 ? -HUGE_VAL : HUGE_VAL);
    std::string text = fmt::format("{:.6g}", value);
    // Negative zero arises for instance from negating a zero sine in Text, and is written as plain
    // 0.
    return text == "-0" ? "0" : text;
}

SvgCanvas::SvgCanvas(int width, int height, std::string title, std::string description)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      title_(std::move(title)),
      description_(std::move(description)) {}

// Keeps at most one group open, with its attributes in group_; an empty group_ means none has been
// opened. A change of attributes closes the old group first, and Document closes the last one.
void SvgCanvas::Group(const std::string& attributes) {
    if (attributes == group_)
        return;
    if (!group_.empty())
        body_ += "</g>\n";
    body_ += "\n<g " + attributes + "\n>\n";
    group_ = attributes;
}

void SvgCanvas::Stroke(std::span<const Point> points, const Pen& pen, bool close) {
    std::string attributes =
        "fill=\"none\" stroke=\"" + ColorText(pen.color) + "\" stroke-opacity=\"1\" ";
    // Dash and gap scale with the pen: a width of 2 gives 8,5. Dashed lines have butt caps because
    // round ones would add half a width at both ends of a dash and shorten the gaps.
    if (pen.style == LineStyle::Dashed)
        attributes += "stroke-dasharray=\"" + SvgNumber(4.0 * pen.width) + "," +
                      SvgNumber(2.5 * pen.width) + "\" stroke-dashoffset=\"0\" ";
    attributes += "stroke-width=\"" + SvgNumber(pen.width) + "\" stroke-linecap=\"" +
                  (pen.style == LineStyle::Dashed ? "butt" : "round") +
                  "\" stroke-linejoin=\"round\" " + kIdentity + "\n" + kPlainFont;
    Group(attributes);
    body_ += "<polyline fill=\"none\" vector-effect=\"none\" points=\"";
    for (const Point& p : points)
        body_ += SvgNumber(p.x) + "," + SvgNumber(p.y) + " ";
    // A polyline does not close itself, so the first point is written again. This needs at least
    // one point, which Polygon ensures.
    if (close)
        body_ += SvgNumber(points.front().x) + "," + SvgNumber(points.front().y) + " ";
    body_ += "\" />\n";
}

void SvgCanvas::Polyline(std::span<const Point> points, const Pen& pen) {
    if (points.size() < 2)
        return;
    Stroke(points, pen, false);
}

void SvgCanvas::Polygon(std::span<const Point> points, const Fill& fill,
                        const std::optional<Pen>& outline) {
    if (points.size() < 3)
        return;
    Group("fill=\"" + ColorText(fill.color) + "\" fill-opacity=\"1\" stroke=\"none\" " + kIdentity +
          "\n" + kPlainFont);
    // An area along the axes with no outline is a rectangle, as the Qt canvas fills it.
    if (!outline && points.size() == 4 && AlongTheAxes(points) &&
        (points[0].x == points[3].x || points[0].y == points[3].y)) {
        // Three corners in a row already hold both x and both y values: (0,0), (2,0), (2,3) give a
        // width of 2 and a height of 3.
        const auto [left, right] = std::minmax({points[0].x, points[1].x, points[2].x});
        const auto [top, bottom] = std::minmax({points[0].y, points[1].y, points[2].y});
        body_ += "<rect x=\"" + SvgNumber(left) + "\" y=\"" + SvgNumber(top) + "\" width=\"" +
                 SvgNumber(right - left) + "\" height=\"" + SvgNumber(bottom - top) + "\"/>\n";
        return;
    }
    body_ += "<path vector-effect=\"none\" fill-rule=\"evenodd\" d=\"";
    // A vertex that repeats the one before adds nothing to an area; the Qt
    // canvas's SVG leaves it out too.
    std::string last;
    // Runs one step past the end, where the modulo returns to the first point and closes the path.
    // Vertices are compared as written text, so points that differ only beyond six digits count as
    // repeats.
    for (std::size_t k = 0; k <= points.size(); ++k) {
        const Point& p = points[k % points.size()];
        const std::string vertex = SvgNumber(p.x) + "," + SvgNumber(p.y);
        if (k > 0 && vertex == last)
            continue;
        body_ += (k == 0 ? "M" : " L") + vertex;
        last = vertex;
    }
    body_ += "\"/>\n";
    // Drawn after the fill so that the outline lies on top of it; Stroke switches to a group of
    // its own.
    if (outline)
        Stroke(points, *outline, true);
}

TextExtent SvgCanvas::MeasureText(std::string_view text, const TextStyle& style) {
    const int pixels = PixelSize(style);
    return {TextAdvance(text, pixels, style.bold), FaceMetricsOf(pixels, style.bold).height};
}

void SvgCanvas::Text(Point anchor, std::string_view text, const TextStyle& style) {
    const int pixels = PixelSize(style);
    const TextExtent extent = MeasureText(text, style);
    const Point origin = TextOrigin(extent, style);
    const double ascent = FaceMetricsOf(pixels, style.bold).ascent;
    std::string transform = kIdentity;
    // SVG places text by its baseline, while the origin refers to the top of the text, so the
    // ascent is added.
    Point at{anchor.x + origin.x, anchor.y + origin.y + ascent};
    if (style.angle != 0) {
        // The page's y points down: a turn counter-clockwise on the page.
        const double degrees = -style.angle;
        const double radians = degrees * std::numbers::pi / 180.0;
        double c = std::cos(radians), s = std::sin(radians);
        // Quarter turns exactly, as Qt turns them.
        if (degrees == 90 || degrees == -270) {
            c = 0;
            s = 1;
        } else if (degrees == 270 || degrees == -90) {
            c = 0;
            s = -1;
        } else if (degrees == 180 || degrees == -180) {
            c = -1;
            s = 0;
        }
        // The matrix turns about the anchor and carries its position, so the text's own
        // coordinates from here on are relative to the anchor. A style angle of 90 gives
        // matrix(0,-1,1,0,x,y), which runs the text up the page.
        transform = "transform=\"matrix(" + SvgNumber(c) + "," + SvgNumber(s) + "," +
                    SvgNumber(-s) + "," + SvgNumber(c) + "," + SvgNumber(anchor.x) + "," +
                    SvgNumber(anchor.y) + ")\"";
        at = {origin.x, origin.y + ascent};
    }
    // Qt's text layout keeps the start of a line in 64ths of a pixel.
    at.x = std::floor(at.x * 64) / 64;
    const std::string color = ColorText(style.color);
    const std::string font = FontAttributes("DejaVu Sans", pixels, style.bold);
    Group("fill=\"none\" stroke=\"" + color +
          "\" stroke-opacity=\"1\" stroke-width=\"1\" stroke-linecap=\"square\" "
          "stroke-linejoin=\"bevel\" " +
          transform + "\n" + font);
    body_ += "<text fill=\"" + color +
             "\" fill-opacity=\"1\" stroke=\"none\" xml:space=\"preserve\" x=\"" + SvgNumber(at.x) +
             "\" y=\"" + SvgNumber(at.y) + "\" " + font + "\n >" + EscapedMarkup(text) +
             "</text>\n";
}

// The page size is given in millimetres at 96 pixels to the inch, so 1200 pixels become 317.5 mm,
// while the viewBox keeps pixels as the drawing's unit.
std::string SvgCanvas::Document() const {
    std::string head =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<svg width=\"" +
        SvgNumber(width_ / 96.0 * 25.4) + "mm\" height=\"" + SvgNumber(height_ / 96.0 * 25.4) +
        "mm\"\n viewBox=\"0 0 " + std::to_string(width_) + " " + std::to_string(height_) +
        "\"\n xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"  "
        "version=\"1.2\" baseProfile=\"tiny\">\n<title>" +
        EscapedMarkup(title_) + "</title>\n<desc>" + EscapedMarkup(description_) +
        "</desc>\n<defs>\n</defs>\n<g fill=\"none\" stroke=\"black\" stroke-width=\"1\" "
        "fill-rule=\"evenodd\" stroke-linecap=\"square\" stroke-linejoin=\"bevel\" >\n";
    // The closing tag goes into the returned text and not into body_, so drawing can continue
    // after a call and a later call still gives a well-formed document.
    return head + body_ + (group_.empty() ? "" : "</g>\n") + "\n</g>\n</svg>\n";
}

}  // namespace kivrel
