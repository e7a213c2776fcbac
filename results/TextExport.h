#pragma once

#include <string>
#include <vector>

#include "results/StringTable.h"

namespace kivrel {

// One line per row of the table, from row 0: every cell as "%12s", from column
// 0, with no separator. A text of 12 characters or more is taken whole, so its
// line is longer than the others by the excess. No line end, no trimming.
std::vector<std::string> BuildResultLines(const StringTable& table);

// The bytes of the result file: every line followed by CR LF, the last one too.
std::string ResultFileText(const std::vector<std::string>& lines);

// Writes ResultFileText(lines) to `path` through SaveFileBytes: the old file
// stays as it was unless the new one is complete. Throws its FileError.
void SaveResultLines(const std::vector<std::string>& lines, const std::string& path);

}  // namespace kivrel
