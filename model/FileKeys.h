#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/FileWords.h"
#include "model/FrameStructure.h"

// The keys of a frame file as each feature declares its own: a row per key,
// with its reader, its writer and where it stands in a saved file. The frame
// file's reader and writer (frame/FrameKeys.h) join every feature's rows into
// one table, so a feature with keys of its own never touches the reader.
namespace kivrel {

// One line of a frame file, handed to the key it starts with: the words after
// the key, and where the line is for the messages.
struct KeyLine {
    const std::string& file;
    int line = 0;
    std::string_view key;
    std::vector<std::string_view> values;

    // Throws FrameFileError "FILE:LINE: reason".
    [[noreturn]] void Fail(const std::string& reason) const {
        throw FrameFileError(file, line, reason);
    }
};

// One key of a feature. `Reading` is what the feature gathers while the file's
// lines come in (made from the file's name, for its messages); `Part` is what
// the feature keeps of the frame input.
template <class Reading, class Part>
struct FileKey {
    std::string_view name;
    // Saved files list their keys by ascending place. The frame's own keys
    // take 10 to 110, the load generator's 200 to 310, the gravity loads'
    // 400 to 420, the period formula's and the spectrum's 500 to 560: a new
    // key takes a free number between its neighbours.
    int place = 0;
    // Checks the line's values and keeps them in the reading; throws
    // FrameFileError through KeyLine::Fail. A key given twice never gets here
    // unless it repeats.
    void (*read)(Reading&, const KeyLine&) = nullptr;
    // Appends the key's lines for `part` of a frame of this structure, or
    // nothing when the part needs none (a default, another kind).
    void (*write)(std::string&, const Part&, const FrameStructure&) = nullptr;
    bool required = false;  // a file without it describes no frame
    bool repeats = false;   // one line an item, as many lines as items
};

// A key whose lines its reading takes through `reading.Read(K, line)`, as a
// reading with one enum of keys does.
template <auto K, class Reading, class Part>
FileKey<Reading, Part> KeyReadAs(std::string_view name, int place,
                                 void (*write)(std::string&, const Part&, const FrameStructure&),
                                 bool required = false) {
    return {.name = name,
            .place = place,
            .read = [](Reading& reading, const KeyLine& line) { reading.Read(K, line); },
            .write = write,
            .required = required,
            .repeats = false};
}

// A feature's keys and how its part is made of them once every line is read:
// `build` may check the lines against each other and against the structure
// (its counts), and throws FrameFileError. Features are built in the order
// the table joins them, the structure's own keys first.
template <class Reading, class Part>
struct FileKeys {
    std::vector<FileKey<Reading, Part>> keys;
    void (*build)(const Reading&, Part&, FrameStructure&) = nullptr;
};

}  // namespace kivrel
