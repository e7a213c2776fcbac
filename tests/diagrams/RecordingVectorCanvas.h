#pragma once

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "preview/VectorCanvas.h"

namespace kivrel::testing_support {

// A vector canvas that keeps every call, for tests that look at what a
// drawing draws, and writes each as a line of text for a readable failure.
// Texts measure as a plain font would: 0.6 of the size a character (0.65
// bold), 1.2 of it a line.
class RecordingVectorCanvas : public VectorCanvas {
public:
    struct Line {
        std::vector<Point> points;
        Pen pen;
    };
    struct Area {
        std::vector<Point> points;
        Fill fill;
        std::optional<Pen> outline;
    };
    struct Writing {
        Point anchor;
        std::string text;
        TextStyle style;
        Box box;  // where it lies on the drawing
    };

    std::vector<Line> lines;
    std::vector<Area> areas;
    std::vector<Writing> texts;
    std::vector<std::string> calls;

    std::string Transcript() const {
        std::string all;
        for (const std::string& call : calls)
            all += call + '\n';
        return all;
    }

    void Polyline(std::span<const Point> points, const Pen& pen) override {
        lines.push_back({{points.begin(), points.end()}, pen});
        calls.push_back("Polyline " + Points(points) + " " + Name(pen.color) +
                        (pen.style == LineStyle::Dashed ? " dashed" : ""));
    }
    void Polygon(std::span<const Point> points, const Fill& fill,
                 const std::optional<Pen>& outline) override {
        areas.push_back({{points.begin(), points.end()}, fill, outline});
        calls.push_back("Polygon " + Points(points) + " fill " + Name(fill.color));
    }
    void Text(Point anchor, std::string_view text, const TextStyle& style) override {
        const Box box = TextBounds(anchor, MeasureText(text, style), style);
        texts.push_back({anchor, std::string(text), style, box});
        calls.push_back("Text " + Points(std::span<const Point>(&anchor, 1)) + " \"" +
                        std::string(text) + "\"");
    }
    TextExtent MeasureText(std::string_view text, const TextStyle& style) override {
        std::size_t characters = 0;
        for (char c : text)
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        return {static_cast<double>(characters) * style.size * (style.bold ? 0.65 : 0.6),
                style.size * 1.2};
    }

    // The texts of one colour, in the order drawn.
    std::vector<Writing> TextsIn(Color color) const {
        std::vector<Writing> found;
        for (const Writing& t : texts)
            if (t.style.color == color)
                found.push_back(t);
        return found;
    }

private:
    static std::string Points(std::span<const Point> points) {
        std::string s;
        for (const Point& p : points) {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f)", p.x, p.y);
            s += buffer;
        }
        return s;
    }
    static std::string Name(Color c) {
        return "rgb(" + std::to_string(c.red) + "," + std::to_string(c.green) + "," +
               std::to_string(c.blue) + ")";
    }
};

}  // namespace kivrel::testing_support
