/*
 * Moves bay widths, storey heights and level forces between a frame and the text of its grids.
 * There are two ways back: the Store functions collect column 1 as text and hand it to StoreTexts,
 * which works on the caller's own frame, while the Read functions convert into a copy and return
 * it. A failure on the second way is a GridCellError, so a dialog can find the cell as well as
 * show the message.
 */
#include "editing/GridTexts.h"

#include <string>
#include <vector>

#include "runtime/Conversions.h"

namespace kivrel {
namespace {

// A span runs from one line to the next: 1 gives "1 to 2".
std::string SpanLabel(int i) {
    return IntToStr(i) + " to " + IntToStr(i + 1);
}

std::vector<std::string> ValueTexts(const StringTable& grid, int rows) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(rows));
    for (int i = 1; i <= rows; ++i)
        texts.push_back(grid.Cell(1, i));
    return texts;
}

// Every value of column 1 into `entries`, in order; the row of a text that
// does not read is named.
void ReadCells(Row& entries, const StringTable& grid, int rows, int gridIndex, char sep) {
    // Entries before a failing row have already been overwritten, so callers pass the rows of a
    // copy.
    for (int i = 1; i <= rows; ++i) {
        try {
            entries[static_cast<std::size_t>(i - 1)] = StrToFloat(grid.Cell(1, i), sep);
        } catch (const std::exception& e) {
            // Keeps the grid row i, which counts from 1, not the array index i - 1.
            throw GridCellError(e, gridIndex, i);
        }
    }
}

}  // namespace

void FillSpacingGrids(const FrameModel& frame, StringTable& sgL, StringTable& sgH, char sep,
                      units::FrameUnits units) {
    const std::string heading = "Value (" + std::string(units::Word(units.length)) + ")";
    CheckColumnLines(frame.CountX);
    CheckStoreys(frame.CountY);
    // CountX lines have CountX - 1 bays, and the heading row brings the rows back to CountX: 4
    // lines give 3 bays in 4 rows. Storeys are counted directly, so sgH needs one row more than
    // CountY.
    sgL.SetRowCount(frame.CountX);
    sgH.SetRowCount(frame.CountY + 1);
    sgL.SetCell(0, 0, "between");
    sgL.SetCell(1, 0, heading);
    sgH.SetCell(0, 0, "between");
    sgH.SetCell(1, 0, heading);
    for (int i = 1; i <= frame.CountX - 1; ++i) {
        sgL.SetCell(0, i, SpanLabel(i));
        sgL.SetCell(1, i, FloatToStr(frame.SpaceX[static_cast<std::size_t>(i - 1)], sep));
    }
    for (int i = 1; i <= frame.CountY; ++i) {
        sgH.SetCell(0, i, SpanLabel(i));
        sgH.SetCell(1, i, FloatToStr(frame.SpaceY[static_cast<std::size_t>(i - 1)], sep));
    }
}

void StoreSpacingGrids(FrameModel& frame, const StringTable& sgL, const StringTable& sgH,
                       char sep) {
    CheckColumnLines(frame.CountX);
    CheckStoreys(frame.CountY);
    // The widths go in before the heights are read, so a bad height leaves the new widths in the
    // frame.
    StoreTexts(frame.SpaceX, ValueTexts(sgL, frame.CountX - 1), sep);
    StoreTexts(frame.SpaceY, ValueTexts(sgH, frame.CountY), sep);
}

void FillForcesGrid(const FrameModel& frame, StringTable& sgF, char sep, units::FrameUnits units) {
    CheckStoreys(frame.CountY);
    sgF.SetRowCount(frame.CountY + 1);
    for (int i = 1; i <= frame.CountY; ++i)
        sgF.SetCell(0, i, IntToStr(i));
    sgF.SetCell(1, 0, "Forces (UNIT = " + units::ForceHeading(units.force) + ")");
    for (int i = 1; i <= frame.CountY; ++i)
        sgF.SetCell(1, i, FloatToStr(frame.ForceX[static_cast<std::size_t>(i - 1)], sep));
}

void StoreForcesGrid(FrameModel& frame, const StringTable& sgF, char sep) {
    CheckStoreys(frame.CountY);
    StoreTexts(frame.ForceX, ValueTexts(sgF, frame.CountY), sep);
}

FrameModel ReadSpacingGrids(const FrameModel& frame, const StringTable& sgL, const StringTable& sgH,
                            char sep) {
    CheckColumnLines(frame.CountX);
    CheckStoreys(frame.CountY);
    FrameModel read = frame;
    // The numbers 0 and 1 tell the catcher of a GridCellError which of the two grids holds the bad
    // cell.
    ReadCells(read.SpaceX, sgL, frame.CountX - 1, 0, sep);
    ReadCells(read.SpaceY, sgH, frame.CountY, 1, sep);
    return read;
}

FrameModel ReadForcesGrid(const FrameModel& frame, const StringTable& sgF, char sep) {
    CheckStoreys(frame.CountY);
    FrameModel read = frame;
    ReadCells(read.ForceX, sgF, frame.CountY, 0, sep);
    return read;
}

}  // namespace kivrel
