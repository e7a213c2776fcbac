/*
 * Turns gravity loads and load combinations into grid text and back. On the way out the Fill
 * functions write numbers through FloatToStr with the caller's separator; on the way back the Read
 * functions build a separate result and return it, so a throw leaves the caller's loads as they
 * were. Row 0 is the heading row, which pairs grid row i with array entry i - 1. Conversion
 * failures pass through Number, which puts the place of the cell before the message.
 */
#include "editing/GravityTexts.h"

#include <cstddef>

#include "runtime/Conversions.h"
#include "runtime/Errors.h"

namespace kivrel {
namespace {

// Sets the row count but not the column count, which stays as the caller's table has it.
void FillGrid(StringTable& grid, const std::string& heading, const Row& values, int rows,
              char sep) {
    grid.SetRowCount(rows + 1);
    grid.SetCell(0, 0, "level");
    grid.SetCell(1, 0, heading);
    for (int i = 1; i <= rows; ++i) {
        grid.SetCell(0, i, IntToStr(i));
        grid.SetCell(1, i, FloatToStr(values[static_cast<std::size_t>(i - 1)], sep));
    }
}

// The field is the label of the cell, so a failure reads "Dead load, level 2: " followed by the
// conversion's message.
double Number(const std::string& text, const std::string& field, char sep) {
    try {
        return StrToFloat(text, sep);
    } catch (const Error& e) {
        throw Error(field + ": " + e.what());
    }
}

void ReadGrid(const StringTable& grid, Row& values, int rows, const char* what, char sep) {
    for (int i = 1; i <= rows; ++i)
        values[static_cast<std::size_t>(i - 1)] =
            Number(grid.Cell(1, i), std::string(what) + ", level " + IntToStr(i), sep);
}

}  // namespace

void FillGravityGrids(const FrameModel& frame, const GravityInput& gravity, units::FrameUnits units,
                      StringTable& dead, StringTable& live, char sep) {
    CheckStoreys(frame.CountY);
    const std::string unit =
        std::string(units::Word(units.force)) + "/" + std::string(units::Word(units.length));
    FillGrid(dead, "Dead (" + unit + ")", gravity.DeadLoad, frame.CountY, sep);
    FillGrid(live, "Live (" + unit + ")", gravity.LiveLoad, frame.CountY, sep);
}

GravityInput ReadGravity(const FrameModel& frame, const GravityInput& current,
                         const StringTable& dead, const StringTable& live, char sep) {
    CheckStoreys(frame.CountY);
    // Starting from a copy keeps the combinations and the load entries beyond CountY, which the
    // grids do not show.
    GravityInput gravity = current;
    ReadGrid(dead, gravity.DeadLoad, frame.CountY, "Dead load", sep);
    ReadGrid(live, gravity.LiveLoad, frame.CountY, "Live load", sep);
    return gravity;
}

void FillCombinationGrid(const std::vector<Combination>& combinations, StringTable& grid,
                         char sep) {
    grid.SetColCount(5);
    grid.SetRowCount(static_cast<int>(combinations.size()) + 1);
    const char* headings[] = {"", "Name", "D", "L", "W"};
    for (int c = 0; c < 5; ++c)
        grid.SetCell(c, 0, headings[c]);
    for (std::size_t k = 0; k < combinations.size(); ++k) {
        const int row = static_cast<int>(k) + 1;
        const Combination& c = combinations[k];
        grid.SetCell(0, row, IntToStr(row));
        grid.SetCell(1, row, c.name);
        grid.SetCell(2, row, FloatToStr(c.dead, sep));
        grid.SetCell(3, row, FloatToStr(c.live, sep));
        grid.SetCell(4, row, FloatToStr(c.wind, sep));
    }
}

std::vector<Combination> ReadCombinations(const StringTable& grid, char sep) {
    std::vector<Combination> combinations;
    // Starts below the heading row; a grid with just that row skips the loop and reaches the throw
    // at the end.
    for (int row = 1; row < grid.RowCount(); ++row) {
        const std::string where = "Combination " + IntToStr(row);
        Combination c;
        c.name = grid.Cell(1, row);
        // The list holds just the rows above this one, so a repeated name is reported at its
        // second appearance.
        if (const std::string fault = CombinationNameFault(c.name, combinations); !fault.empty())
            throw Error(where + ": " + fault);
        c.dead = Number(grid.Cell(2, row), where + ", D", sep);
        c.live = Number(grid.Cell(3, row), where + ", L", sep);
        c.wind = Number(grid.Cell(4, row), where + ", W", sep);
        combinations.push_back(std::move(c));
    }
    // A frame file cannot say "none": without combination lines it has the defaults.
    if (combinations.empty())
        throw Error("At least one combination is needed; Defaults puts back the default list");
    return combinations;
}

}  // namespace kivrel
