#pragma once

#include <stdexcept>

#include "model/FrameModel.h"
#include "results/StringTable.h"
#include "units/Units.h"

// The texts of the spacing and forces dialogs' grids, filled from the frame
// and stored back into it. Column 1 holds the values, below the heading row.
namespace kivrel {

// sgL gets a row per bay, sgH a row per storey, each labelled "i to i+1",
// under the headings "between" and "Value (m)", the frame's length unit.
void FillSpacingGrids(const FrameModel& frame, StringTable& sgL, StringTable& sgH, char sep,
                      units::FrameUnits units);

// Every bay width of sgL top to bottom, then every storey height of sgH; the
// first text that does not convert stops it, what was stored before stays.
void StoreSpacingGrids(FrameModel& frame, const StringTable& sgL, const StringTable& sgH, char sep);

// sgF gets a row per level, numbered from the roof, under "Forces (UNIT = Kg)"
// with the frame's force unit; the corner cell is left alone.
void FillForcesGrid(const FrameModel& frame, StringTable& sgF, char sep, units::FrameUnits units);

// Every level force of sgF top to bottom, stopping at the first failure.
void StoreForcesGrid(FrameModel& frame, const StringTable& sgF, char sep);

// A cell of a dialog's grids that does not read: the conversion's own
// message, and where the cell is (which grid, from 0, and its row below the
// heading row, from 1).
class GridCellError : public std::runtime_error {
public:
    GridCellError(const std::exception& cause, int grid, int row)
        : std::runtime_error(cause.what()), grid(grid), row(row) {}
    int grid;
    int row;
};

// The frame with every cell of the spacing grids (sgL 0, sgH 1) or of the
// forces grid stored, read before anything is: the frame given stays as it
// is, and the first cell that does not read throws GridCellError.
FrameModel ReadSpacingGrids(const FrameModel& frame, const StringTable& sgL, const StringTable& sgH,
                            char sep);
FrameModel ReadForcesGrid(const FrameModel& frame, const StringTable& sgF, char sep);

}  // namespace kivrel
