#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "results/StringTable.h"

namespace kivrel {

// One line per row of the table, from row 0: every cell as "%12s", from column
// 0, with no separator. A text of 12 characters or more is taken whole, so its
// line is longer than the others by the excess. No line end, no trimming.
std::vector<std::string> BuildResultLines(const StringTable& table);

// The widths of the table's columns for reading on paper: 12, or one more
// than the column's longest cell where that is 12 or longer, so that every
// cell keeps a blank before it.
std::vector<std::size_t> TableColumnWidths(const StringTable& table);

// The lines of BuildResultLines with every column right-aligned in its width
// from TableColumnWidths: the same bytes wherever every cell is shorter than
// 12, never two cells run together.
std::vector<std::string> BuildTableLines(const StringTable& table,
                                         const std::vector<std::size_t>& widths);

// The bytes of the result file: every line followed by CR LF, the last one too.
std::string ResultFileText(const std::vector<std::string>& lines);

// Writes ResultFileText(lines) to `path` through SaveFileBytes: the old file
// stays as it was unless the new one is complete. Throws its FileError.
void SaveResultLines(const std::vector<std::string>& lines, const std::string& path);

}  // namespace kivrel
