/*
 * Holds one frame while a page edits it and answers in plain strings. The numbers being edited are
 * in frame_, while units, properties and the rest are in described_; Current joins the two for
 * work that needs the whole input. Edits fill the same grids the desktop uses, put the page's
 * lines into them and read them back, and a failed edit leaves the stored state alone. Larger
 * answers are parts split by form feeds, with tabs and newlines inside tables, so the order and
 * number of parts is a contract with the page.
 */
#include "web/Session.h"

#include <algorithm>

#include "diagrams/DiagramSession.h"
#include "drift/DriftChart.h"
#include "drift/DriftTable.h"
#include "editing/GridTexts.h"
#include "editing/SectionTexts.h"
#include "frame/ConvertUnits.h"
#include "frame/FrameFile.h"
#include "methods/Methods.h"
#include "model/Analysis.h"
#include "modes/Modes.h"
#include "outputs/SvgCanvas.h"
#include "preview/Preview.h"
#include "results/ResultTable.h"
#include "results/StringTable.h"
#include "results/TextExport.h"
#include "runtime/Conversions.h"
#include "runtime/Errors.h"
#include "stability/StabilityChart.h"
#include "stability/StabilityView.h"
#include "web/SessionText.h"

namespace kivrel::web {
namespace {

// Gives a letter and three numbers on a line, for example "F 255 0 0".
std::string ColorCommand(char command, Color c) {
    return std::string(1, command) + ' ' + IntToStr(c.red) + ' ' + IntToStr(c.green) + ' ' +
           IntToStr(c.blue) + '\n';
}

// Column 1 of a grid below its heading, one a line.
std::string ColumnText(const StringTable& grid) {
    // An empty cell still gives its line, so lines and rows stay in step when the text comes back
    // through SetColumn.
    std::string text;
    for (int i = 1; i < grid.RowCount(); ++i)
        text += grid.Cell(1, i) + '\n';
    return text;
}

void SetColumn(StringTable& grid, const std::string& lines) {
    const std::vector<std::string> values = Lines(lines);
    for (int i = 1; i < grid.RowCount(); ++i)
        grid.SetCell(1, i,
                     static_cast<std::size_t>(i - 1) < values.size()
                         ? values[static_cast<std::size_t>(i - 1)]
                         : std::string());
}

}  // namespace

std::string MessageOf(const std::exception& e) {
    if (const auto* file = dynamic_cast<const FrameFileError*>(&e))
        return file->Line() > 0 ? IntToStr(file->Line()) + ": " + file->Reason() : file->Reason();
    return e.what();
}

// Nothing is drawn here: a call adds one line to commands_, and the page has to replay the lines
// in order, because colours are commands of their own apart from the shapes they apply to.
void CommandCanvas::SetFontColor(Color color) {
    commands_ += ColorCommand('F', color);
}
void CommandCanvas::SetBrushColor(Color color) {
    commands_ += ColorCommand('B', color);
}
void CommandCanvas::SetPenColor(Color color) {
    commands_ += ColorCommand('P', color);
}
void CommandCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    commands_ +=
        "R " + IntToStr(x1) + ' ' + IntToStr(y1) + ' ' + IntToStr(x2) + ' ' + IntToStr(y2) + '\n';
}
void CommandCanvas::MoveTo(int x, int y) {
    commands_ += "M " + IntToStr(x) + ' ' + IntToStr(y) + '\n';
}
void CommandCanvas::LineTo(int x, int y) {
    commands_ += "L " + IntToStr(x) + ' ' + IntToStr(y) + '\n';
}
// The text comes last because it may contain blanks; everything after the second number belongs to
// it. It must hold no line break, which would end the command.
void CommandCanvas::TextOut(int x, int y, const std::string& text) {
    commands_ += "T " + IntToStr(x) + ' ' + IntToStr(y) + ' ' + text + '\n';
}
// The swap leaves commands_ empty, so the next drawing starts afresh.
std::string CommandCanvas::Take() {
    std::string out;
    out.swap(commands_);
    return out;
}

Session::Session(char decimalSeparator) : separator_(decimalSeparator) {
    // The spacings are given as text and read with the session's separator; whole numbers need
    // none.
    InitFrame(frame_, 4, 5, "4", "3", separator_);
}

FrameInput Session::Current() const {
    // The frame inside described_ can lag behind, since edits through Changed touch frame_ alone.
    // Code that needs the whole input should therefore start here and not from described_.
    FrameInput input = described_;
    input.frame = frame_;
    return input;
}

// A change made on a copy and kept only whole: the desktop's handlers store
// up to the first bad text, the page keeps the last good frame instead.
template <typename Change>
std::string Session::Changed(Change change) {
    return Reported([&] {
        FrameModel changed = frame_;
        change(changed);
        // Not reached when the change throws, which is what keeps the last good frame.
        frame_ = changed;
    });
}

std::string Session::SetColumnLines(int count, const std::string& spaceX) {
    return Changed([&](FrameModel& frame) { ApplyDirX(frame, count, spaceX, separator_); });
}

std::string Session::SetStoreys(int count, const std::string& spaceY) {
    return Changed([&](FrameModel& frame) { ApplyDirY(frame, count, spaceY, separator_); });
}

std::string Session::StoreSpacing(const std::string& bays, const std::string& heights) {
    return Changed([&](FrameModel& frame) {
        MemoryTable sgL, sgH;
        // The grids are filled from the frame first to get their rows and headings; the page's
        // lines then replace column 1 before it is read back.
        FillSpacingGrids(frame, sgL, sgH, separator_, described_.units);
        SetColumn(sgL, bays);
        SetColumn(sgH, heights);
        StoreSpacingGrids(frame, sgL, sgH, separator_);
    });
}

std::string Session::StoreForces(const std::string& lines) {
    return Changed([&](FrameModel& frame) {
        MemoryTable sgF;
        FillForcesGrid(frame, sgF, separator_, described_.units);
        SetColumn(sgF, lines);
        StoreForcesGrid(frame, sgF, separator_);
    });
}

std::string Session::CheckNumber(const std::string& text) const {
    // The number itself is dropped; what counts is whether reading it throws.
    return Reported([&] { StrToFloat(text, separator_); });
}

std::string Session::Bays() const {
    MemoryTable sgL, sgH;
    // The two grids are filled together, so both are needed here although one is returned.
    FillSpacingGrids(frame_, sgL, sgH, separator_, described_.units);
    return ColumnText(sgL);
}

std::string Session::Heights() const {
    MemoryTable sgL, sgH;
    FillSpacingGrids(frame_, sgL, sgH, separator_, described_.units);
    return ColumnText(sgH);
}

std::string Session::Forces() const {
    MemoryTable sgF;
    FillForcesGrid(frame_, sgF, separator_, described_.units);
    return ColumnText(sgF);
}

std::string Session::StoreSections(const std::string& columnInertia, const std::string& beamInertia,
                                   const std::string& columnAreas, const std::string& modulus,
                                   const std::string& modulusUnit, const std::string& inertiaUnit,
                                   const std::string& areaUnit, const std::string& driftLimit) {
    return Reported([&] {
        MemoryTable ci, bi, ca;
        FillSectionGrids(frame_, described_.properties, ci, bi, ca, separator_);
        SetColumn(ci, columnInertia);
        SetColumn(bi, beamInertia);
        SetColumn(ca, columnAreas);
        // The bases have their own call; empty keeps them.
        const SectionChoices choices{modulus,  modulusUnit, inertiaUnit,
                                     areaUnit, driftLimit,  std::string()};
        // Assigned once ReadSections has returned, so a text it refuses leaves the old properties
        // whole.
        described_.properties =
            ReadSections(frame_, described_.properties, ci, bi, ca, choices, separator_);
    });
}

std::string Session::Sections() const {
    MemoryTable ci, bi, ca;
    FillSectionGrids(frame_, described_.properties, ci, bi, ca, separator_);
    const SectionChoices c = SectionChoicesOf(described_.properties, described_.units, separator_);
    // Four parts: column inertias, beam inertias, column areas, then five choices one a line. The
    // page reads the choices by position, so their order must not change.
    return ColumnText(ci) + '\f' + ColumnText(bi) + '\f' + ColumnText(ca) + '\f' + c.modulus +
           '\n' + c.modulusUnit + '\n' + c.inertiaUnit + '\n' + c.areaUnit + '\n' + c.driftLimit +
           '\n';
}

std::string Session::SetUnits(const std::string& force, const std::string& length, bool convert) {
    return Reported([&] {
        const auto f = units::ForceOf(force);
        const auto l = units::LengthOf(length);
        if (!f || !l)
            throw Error("Unknown units '" + force + " " + length + "'");
        // The change is made on a joined copy, and a throw leaves both members as they were.
        // Afterwards described_ takes the whole, while frame_ takes over just the spacings and
        // forces, the numbers that carry a unit.
        FrameInput whole = Current();
        ChangeUnits(whole, {*f, *l}, convert);
        described_ = whole;
        frame_.SpaceX = whole.frame.SpaceX;
        frame_.SpaceY = whole.frame.SpaceY;
        frame_.ForceX = whole.frame.ForceX;
    });
}

std::string Session::UnitsText() const {
    // The form "kN m", a blank between the words, is also what the page's functions without a
    // session take as their units.
    return std::string(units::Word(described_.units.force)) + ' ' +
           std::string(units::Word(described_.units.length));
}

std::string Session::SpaceXText() const {
    // The first bay speaks for the rest: bays of 4, 5 and 4 give "4".
    return SpacingText(frame_.SpaceX[0], separator_);
}

std::string Session::SpaceYText() const {
    return SpacingText(frame_.SpaceY[0], separator_);
}

std::string Session::Preview(int width, int height) {
    // Take is called on both ways out; otherwise the commands of a failed drawing would stand at
    // the head of the next one.
    try {
        DrawPreview(canvas_, width, height, frame_.CountX, frame_.CountY, frame_.SpaceX,
                    frame_.SpaceY, described_.properties.bases);
        return canvas_.Take();
    } catch (const std::exception& e) {
        // What was drawn, the field, stays; the page shows the message once.
        return canvas_.Take() + "!" + ErrorReportText(e.what());
    }
}

std::string Session::Open(const std::string& text, const std::string& name) {
    return Reported([&] {
        // Reading and resolving work on a local input, so a file that cannot be read leaves the
        // open frame untouched.
        FrameInput input = ParseFrameFile(text, name);
        ResolveStructurePeriod(input);
        const std::string spaceX = SpacingText(input.frame.SpaceX[0], separator_);
        const std::string spaceY = SpacingText(input.frame.SpaceY[0], separator_);
        StoreFrameInput(frame_, described_, input, spaceX, spaceY, separator_);
    });
}

std::string Session::FrameFile() const {
    return FrameFileText(Current());
}

std::string Session::CaseChoices() const {
    try {
        // The analysis runs on a copy, so asking for the choices does not alter the session's
        // frame.
        FrameInput analysed = Current();
        RunAnalysisSayingWhere(analysed.frame, PortalOptionsOf(analysed.properties));
        std::string text;
        for (const std::string& name : DiagramSession(analysed).CaseChoices())
            text += name + '\n';
        return text;
    } catch (const std::exception&) {
        // A frame that cannot be analysed still offers "W", the case the picture and text
        // functions use when none is named.
        return "W\n";
    }
}

std::string Session::Drift(int chartWidth) const {
    try {
        const DriftView view = ViewDrift(Current(), separator_);
        // Three parts: status, table and chart. The chart part is empty when the view has no drift
        // to draw, and a failure gives the message with two form feeds, so the page can always
        // split into three.
        std::string text = view.status + '\f';
        text += TabTable(view.headings, view.rows);
        text += '\f';
        if (view.drift) {
            const int height = DriftChartHeight(static_cast<int>(view.rows.size()), chartWidth);
            SvgCanvas chart(chartWidth, height, "KIVREL storey drift", "Drawn by KIVREL");
            DrawDriftChart(chart, *view.drift, chartWidth, height);
            text += chart.Document();
        }
        return text;
    } catch (const std::exception& e) {
        return ErrorReportText(e.what()) + "\f\f";
    }
}

std::string Session::Stability(std::string combination, int chartWidth) const {
    try {
        const FrameInput input = Current();
        const StabilityView view = ViewStability(input, input.stability, combination, separator_);
        // Five parts: summary, combination names one a line, the combination shown, table and
        // chart. The failure below keeps the count with four form feeds.
        std::string text = view.summary + '\f';
        for (const std::string& name : view.combinations)
            text += name + '\n';
        text += '\f' + view.combination + '\f';
        text += TabTable(view.headings, view.rows);
        text += '\f';
        if (view.table) {
            // The height grows by 34 for each row within limits set by the width. At width 600
            // five rows give 70 + 170 = 240; two rows give 138, raised to the lower limit of 180.
            const int height = std::clamp(70 + 34 * static_cast<int>(view.rows.size()),
                                          chartWidth * 3 / 10, chartWidth * 2);
            SvgCanvas chart(chartWidth, height, "KIVREL stability", "Drawn by KIVREL");
            DrawStabilityChart(chart, *view.table, chartWidth, height);
            text += chart.Document();
        }
        return text;
    } catch (const std::exception& e) {
        return ErrorReportText(e.what()) + "\f\f\f\f";
    }
}

std::string Session::Analyse() {
    try {
        // Runs on the session's own frame, not a copy, and the table below is filled from that
        // frame, so the analysis has to come first.
        RunAnalysisSayingWhere(frame_, PortalOptionsOf(described_.properties));
        MemoryTable table;
        FillResultTable(frame_, table, separator_);
        std::string cells;
        for (int row = 0; row < table.RowCount(); ++row) {
            for (int col = 0; col < table.ColCount(); ++col)
                cells += (col > 0 ? "\t" : "") + table.Cell(col, row);
            cells += '\n';
        }
        // The cells shown and the text of the results file come from the same table and so cannot
        // disagree.
        return cells + '\f' + ResultFileText(BuildResultLines(table));
    } catch (const std::exception& e) {
        // A leading "!" tells the page that this is a message and not a table.
        return "!" + ErrorReportText(e.what());
    }
}

}  // namespace kivrel::web
