#pragma once

#include <string>
#include <vector>

#include "frame/FrameInput.h"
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

    // Each returns "" or the text of the desktop's error box; a change
    // that fails leaves the frame as it was.
    std::string SetColumnLines(int count, const std::string& spaceX);
    std::string SetStoreys(int count, const std::string& spaceY);
    // The values of the spacing and forces dialogs, one a line.
    std::string StoreSpacing(const std::string& bays, const std::string& heights);
    std::string StoreForces(const std::string& lines);
    // "" when a cell's text reads as a number, else the desktop's message.
    std::string CheckNumber(const std::string& text) const;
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
    // The stability window's contents for `combination` (empty: the one
    // the frame studies): its line, the frame's combinations one a line,
    // the one shown, the table (tab-separated, headings first) and the
    // picture's SVG, split by form feeds.
    std::string Stability(std::string combination, int chartWidth) const;
    // The modes window's contents: the periods line, the modes' table
    // (tab-separated, headings first), mode `mode`'s shape as SVG (empty
    // without modes), then the spectrum page's status line, rule, table and
    // chart as SVG, split by form feeds.
    std::string Modes(int mode, int width) const;

    // The load cases and combinations the diagrams offer, one a line: W
    // first, then D, L, the combinations and Envelope where the frame has them.
    std::string CaseChoices() const;

    // The lateral-loads dialog. Its texts: "seismic" or "wind", then the
    // values a line each (by base shear 1/0, V, C_s, by exponent 1/0, k, T,
    // roof force 1/0, share, uniform 1/0, p, b, parapet), "\f", the weights
    // a level a line, "\f", the profile a point a line ("height\tpressure"),
    // "\f", the words of the force, length and pressure units a line each.
    std::string LoadsTexts() const;
    // The generator's table for such texts: "!message", or the headings and
    // a row a level, cells "\t" apart, a row a line.
    std::string LoadsTable(const std::string& kind, const std::string& values,
                           const std::string& weights, const std::string& profile) const;
    // OK: every level's force from the generator, which the frame keeps.
    std::string StoreLoads(const std::string& kind, const std::string& values,
                           const std::string& weights, const std::string& profile);

    // The gravity loads dialog: the dead load's grid, "\f", the live load's,
    // each its heading then a level a line.
    std::string Gravity() const;
    std::string StoreGravity(const std::string& dead, const std::string& live);
    // The combinations dialog: a combination a line, "name\tD\tL\tW".
    std::string Combinations() const;
    std::string DefaultCombinationsText() const;
    std::string StoreCombinations(const std::string& rows);

    // Frames as built (SessionBuilt.cpp). The bases, "1" when the sections
    // are member by member else "0", and the portal rule's item in the
    // Methods dialog, a line each.
    std::string Framing() const;
    // The sections' grids a column a member: a row a line, its cells "\t"
    // apart, the three grids "\f" apart.
    std::string MemberGrids() const;
    // The sections dialog's OK with its bases and its Member by member box;
    // member by member the lists are as MemberGrids gives them.
    std::string StoreBuiltSections(const std::string& columnInertia, const std::string& beamInertia,
                                   const std::string& columnAreas, const std::string& modulus,
                                   const std::string& modulusUnit, const std::string& inertiaUnit,
                                   const std::string& areaUnit, const std::string& driftLimit,
                                   const std::string& bases, bool memberByMember);
    // Member by member checked: one a storey, level and line become grids
    // as MemberGrids; unchecked, the other way. "!message" when refused.
    std::string WidenGrids(const std::string& columnInertia, const std::string& beamInertia,
                           const std::string& columnAreas) const;
    std::string NarrowGrids(const std::string& columnInertia, const std::string& beamInertia,
                            const std::string& columnAreas) const;
    // The Methods dialog's OK: item 0 by tributary width, 1 interior twice.
    std::string SetPortalShear(int item);

private:
    FrameInput Current() const;
    template <typename Change>
    std::string Changed(Change change);

    char separator_;
    FrameModel frame_{};
    FrameInput described_{};
    CommandCanvas canvas_;
};

// What a failure says without the program's and the file's name.
std::string MessageOf(const std::exception& e);

}  // namespace kivrel::web
