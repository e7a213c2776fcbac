#pragma once

#include "model/FrameModel.h"
#include "results/StringTable.h"

namespace kivrel {

// Lays the results of the latest analysis out in `table`: 2 × CountX columns
// alternating column lines (odd) and bays (even), four rows per storey (beam
// moments, beam shears, column moments, column shears) below the heading row.
// Sizes the table and writes every non-empty cell of the layout once; nothing
// is cleared, because every cell that any analysis writes at a position is
// written again by the next analysis that covers that position.
// The counts must lie within 2..MaxCount and 1..MaxCount.
void FillResultTable(const FrameModel& frame, StringTable& table, char decimalSeparator);

}  // namespace kivrel
