#pragma once

#include <string>
#include <string_view>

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

// The number of a result text: what follows "M=" or "V=" ("250.000" of
// "M=250.000"). Any other text, a heading or an empty cell, as it is.
std::string_view ResultNumber(std::string_view text);

// What the values of table row `row` are, by the row's place alone:
// "M beams level j", "V beams level j", "M columns storey j" or
// "V columns storey j" for the four rows of storey j; "" for the heading row.
std::string ResultRowLabel(int row);

}  // namespace kivrel
