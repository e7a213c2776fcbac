#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kivrel {

// The bytes of the file at `path`, read whole. Throws FileError with the
// system's text for why it cannot be read (a missing file, a folder, no
// permission), or "File too large: it holds more than 1 MiB, the most read"
// when it holds more than `limit` bytes.
std::string ReadFileBytes(const std::string& path, std::size_t limit);

// Writes `bytes` to `path` as they are, replacing the file there, or the file
// a symbolic link there points to. The bytes go to a temporary file in the
// same folder first and take the target's place only once they are complete
// and on disk, so a failed save leaves an existing file as it was. The new
// file keeps the mode of the one it replaces, or gets 0666 less the umask.
// Throws FileError: "Cannot create file "<absolute path>". <system's text>"
// when the target is a folder, read-only, or cannot be created in its folder;
// "Cannot write file "<absolute path>". <system's text>" when writing fails
// part way (a full disk).
void SaveFileBytes(const std::string& path, std::string_view bytes);

}  // namespace kivrel
