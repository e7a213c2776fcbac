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

// Writes ResultFileText(lines) to `path`, replacing the file there, or the
// file a symbolic link there points to. The text goes to a temporary file in
// the same folder first and takes the target's place only once it is complete
// and on disk, so a failed save leaves an existing file as it was. The new
// file keeps the mode of the one it replaces, or gets 0666 less the umask.
// Throws FileError: "Cannot create file "<absolute path>". <system's text>"
// when the target is a folder, read-only, or cannot be created in its folder;
// "Stream write error" when writing fails part way (a full disk).
void SaveResultLines(const std::vector<std::string>& lines, const std::string& path);

}  // namespace kivrel
