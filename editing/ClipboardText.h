#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "results/StringTable.h"

// The text work of copying out of a grid and pasting into one, kept apart
// from the clipboard and the widgets so it can be tested on a MemoryTable.
namespace kivrel {

// The cells from (firstCol, firstRow) to (lastCol, lastRow), table addresses
// with the heading cells in row 0 and column 0: a tab between the cells of a
// row and "\n" after every row, the last included, as spreadsheets paste it.
// Throws std::out_of_range for a range that is empty or outside the table.
std::string SelectedCellsText(const StringTable& table, int firstCol, int firstRow, int lastCol,
                              int lastRow);

// The copy of a selection of body cells (addresses from 1): a selection that
// spans every body column holds whole rows and brings their heading cells of
// column 0; one that spans every body row holds whole columns and brings the
// heading row; one that spans both brings the corner cell too.
std::string SelectionWithHeadingsText(const StringTable& table, int firstCol, int firstRow,
                                      int lastCol, int lastRow);

// The same selection of a result table as numbers a spreadsheet can add up:
// every "M=" and "V=" dropped, the three decimals and the decimal separator
// kept as the table shows them. A selection of whole rows brings, in place of
// column 0, a first column naming each row's values ("M columns storey 2"):
// the storey numbers there would be taken for values by a sum along a row.
// Whole columns bring the heading row as the copy of the texts does.
std::string SelectionValuesText(const StringTable& table, int firstCol, int firstRow, int lastCol,
                                int lastRow);

// The values of a pasted block: split at CR LF, LF, CR, tab and ';'. One line
// end at the very end closes the last value rather than starting an empty
// one; every other empty field is a value (a spreadsheet's empty cell). An
// empty text holds no value.
std::vector<std::string> SplitPastedValues(std::string_view text);

// Writes `values` into column `col` from row `firstRow` down, one a row, as
// far as the table has rows; returns how many were left out below its end.
std::size_t PasteValues(StringTable& table, int col, int firstRow,
                        const std::vector<std::string>& values);

// What the grid tells the user when values were left out.
std::string LeftOutText(std::size_t count);

}  // namespace kivrel
