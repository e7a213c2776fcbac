#pragma once

#include <string>
#include <vector>

#include "frame/FrameInput.h"
#include "results/StringTable.h"
#include "units/Units.h"

// The texts of the gravity loads and combinations dialogs, filled from the
// frame and read back. Column 1 of the load grids holds the values below the
// heading row, as in the spacing grids; the combinations grid holds a
// combination a row: name, D, L, W.
namespace kivrel {

// sgDead and sgLive, a row a level from the roof, headed with the load's
// unit ("Dead (kN/m)").
void FillGravityGrids(const FrameModel& frame, const GravityInput& gravity, units::FrameUnits units,
                      StringTable& dead, StringTable& live, char sep);

// The loads the grids describe, every value in use read first, so that a
// failure (its message naming the cell) stores nothing; the combinations
// are `current`'s.
GravityInput ReadGravity(const FrameModel& frame, const GravityInput& current,
                         const StringTable& dead, const StringTable& live, char sep);

// A row a combination, numbered; the factors as FloatToStr writes them.
void FillCombinationGrid(const std::vector<Combination>& combinations, StringTable& grid, char sep);

// The combinations of the grid's rows, in order: a bad name, a name used
// twice or a factor that is not a number throws its message naming the row;
// so does a grid without any.
std::vector<Combination> ReadCombinations(const StringTable& grid, char sep);

}  // namespace kivrel
