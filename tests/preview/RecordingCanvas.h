#pragma once

#include <string>
#include <vector>

#include "preview/Canvas.h"

namespace kivrel::testing_support {

// A canvas that writes every call as one line of text, so that a failing
// test shows the drawing as a readable list. It also keeps the lines and
// texts drawn, for tests that look for them by position. Like a real canvas
// it keeps its colours between drawings, the pen starting black.
class RecordingCanvas : public Canvas {
public:
    struct Segment {
        int x1, y1, x2, y2;
    };
    struct Text {
        int x, y;
        std::string text;
    };

    explicit RecordingCanvas(int fontSize = 8) : fontSize_(fontSize) {}

    std::vector<std::string> calls;
    std::vector<Segment> segments;
    std::vector<Text> texts;

    // The calls as one text, a line each, which gtest shows as a diff.
    std::string Transcript() const {
        std::string all;
        for (const std::string& call : calls)
            all += call + '\n';
        return all;
    }
    void Clear() {
        calls.clear();
        segments.clear();
        texts.clear();
    }

    void SetFontColor(Color color) override { calls.push_back("Font.Color " + Name(color)); }
    int FontSize() const override { return fontSize_; }
    void SetBrushColor(Color color) override {
        brush_ = color;
        calls.push_back("Brush.Color " + Name(color));
    }
    void SetPenColor(Color color) override {
        pen_ = color;
        calls.push_back("Pen.Color " + Name(color));
    }
    // The colours in effect are part of the line: the outline is the point.
    void Rectangle(int x1, int y1, int x2, int y2) override {
        calls.push_back("Rectangle(" + Pair(x1, y1) + ", " + Pair(x2, y2) + ") outline " +
                        Name(pen_) + " fill " + Name(brush_));
    }
    void MoveTo(int x, int y) override {
        x_ = x;
        y_ = y;
        calls.push_back("MoveTo(" + Pair(x, y) + ")");
    }
    void LineTo(int x, int y) override {
        segments.push_back({x_, y_, x, y});
        x_ = x;
        y_ = y;
        calls.push_back("LineTo(" + Pair(x, y) + ")");
    }
    void TextOut(int x, int y, const std::string& text) override {
        texts.push_back({x, y, text});
        calls.push_back("TextOut(" + Pair(x, y) + ", \"" + text + "\")");
    }

private:
    static std::string Pair(int x, int y) { return std::to_string(x) + ", " + std::to_string(y); }
    static std::string Name(Color c) {
        if (c == clBlack)
            return "black";
        if (c == clWhite)
            return "white";
        if (c == clYellow)
            return "yellow";
        return "rgb(" + std::to_string(c.red) + "," + std::to_string(c.green) + "," +
               std::to_string(c.blue) + ")";
    }

    int fontSize_;
    Color pen_ = clBlack;
    Color brush_ = clWhite;
    int x_ = 0;
    int y_ = 0;
};

}  // namespace kivrel::testing_support
