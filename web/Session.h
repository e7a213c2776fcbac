#pragma once

#include <string>
#include <vector>

#include "model/FrameInput.h"
#include "preview/Canvas.h"

// The page's frame and what its controls do with it, as the main window's
// handlers do with theirs: the same model functions, the same messages.
namespace kivrel::web {

// The preview's drawing as commands for the page's canvas, one a line:
// "F r g b" font colour, "B r g b" brush, "P r g b" pen, "R x1 y1 x2 y2",
// "M x y", "L x y", "T x y text".
class CommandCanvas : public Canvas {
public:
    void SetFontColor(Color color) override;
    int FontSize() const override { return 8; }  // the desktop's 8-point design font
    void SetBrushColor(Color color) override;
    void SetPenColor(Color color) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, const std::string& text) override;

    std::string Take();

private:
    std::string commands_;
};

class Session {
public:
    explicit Session(char decimalSeparator);

    // Each returns "" or the text of the desktop's error box.
    std::string SetColumnLines(int count, const std::string& spaceX);
    std::string SetStoreys(int count, const std::string& spaceY);
    // The values of the spacing and forces dialogs, one a line.
    std::string StoreBays(const std::string& lines);
    std::string StoreHeights(const std::string& lines);
    std::string StoreForces(const std::string& lines);
    // The sections dialog: three lists one a line, then the modulus, its
    // unit, the inertia unit, the area unit and the drift limit.
    std::string StoreSections(const std::string& columnInertia, const std::string& beamInertia,
                              const std::string& columnAreas, const std::string& modulus,
                              const std::string& modulusUnit, const std::string& inertiaUnit,
                              const std::string& areaUnit, const std::string& driftLimit);
    std::string SetUnits(const std::string& force, const std::string& length, bool convert);

    // The texts the dialogs show, one a line.
    std::string Bays() const;
    std::string Heights() const;
    std::string Forces() const;
    std::string Sections() const;   // the three lists, then the choices, a block each, "\f" apart
    std::string UnitsText() const;  // "kg m"
    int ColumnLines() const { return frame_.CountX; }
    int Storeys() const { return frame_.CountY; }
    std::string SpaceXText() const;
    std::string SpaceYText() const;

    std::string Preview(int width, int height);  // commands, or "!message"

    // A frame file opened: "" or the error box's message.
    std::string Open(const std::string& text, const std::string& name);
    std::string FrameFile() const;

    // The frame analysed: "!message", or the result table's cells, a row a
    // line, cells "\t" apart, then "\f" and the result file's bytes.
    std::string Analyse();

    // The drift window's view: its status line, "\f", the table (headings,
    // then a row a line, cells "\t" apart), "\f", the chart as SVG (empty
    // when the frame gives no drift).
    std::string Drift(int chartWidth) const;

    // The load cases and combinations the diagrams offer, one a line: W
    // first, then D, L, the combinations and Envelope where the frame has them.
    std::string CaseChoices() const;

private:
    FrameInput Current() const;

    char separator_;
    FrameModel frame_{};
    FrameInput described_{};
    CommandCanvas canvas_;
};

// What a failure says without the program's and the file's name.
std::string MessageOf(const std::exception& e);

}  // namespace kivrel::web
