#pragma once

#include <string>
#include <string_view>

#include "frame/FrameInput.h"
#include "model/FileWords.h"

namespace kivrel {

// Reads the text of a frame file: one key a line, "#" starting a comment,
// values separated by blanks or tabs, numbers always with "." whatever the
// user's regional settings, so that files travel between machines. The keys
// are those of the key table (frame/FrameKeys.h), each read by its feature:
// the structure's (model/StructureKeys.h), the load generator's
// (loads/GeneratorKeys.h) and the gravity loads' (gravity/GravityFile.h).
//
// Keys come in any order, each once unless it lists items a line; columns,
// storeys, bays and heights are required. The result matrices are zero. A
// load generator without forces gives the forces; with them it is only
// kept. `fileName` is only used in the messages.
// Throws FrameFileError at the first fault.
FrameInput ParseFrameFile(std::string_view text, const std::string& fileName);

// Reads and parses the frame file at `path`; a file that cannot be read
// throws FrameFileError "FILE: <system's text>", FILE being `shownName`.
FrameInput ReadFrameFile(const std::string& path, const std::string& shownName);

// The frame file of a frame: a comment naming the program and its version,
// then every key of the table by its place, each that says more than its
// default: the structure's, then the load generator's when there is one,
// then the gravity loads'; the entries in use only, every number with "."
// in the shortest form that reads back to the same double, LF line ends.
// ParseFrameFile gives back every value in use bit for bit.
// Throws std::out_of_range for counts the frame cannot hold.
std::string FrameFileText(const FrameInput& input);

// Opening a frame file in the main window, on the model: the counts, then
// every spacing in use from the uniform texts of Space X and Space Y (as a
// change of Dir X, Dir Y and the two spacings stores them), then every bay,
// storey and force of the file as the dialogs' OK stores them, and the
// rest of the input (units, sections, loads) into `described`, whose own
// `frame` is left alone. Entries beyond the counts keep their values.
void StoreFrameInput(FrameModel& frame, FrameInput& described, const FrameInput& input,
                     std::string_view spaceX, std::string_view spaceY, char decimalSeparator);

// The text that Space X or Space Y shows for a uniform spacing `value`: as
// FloatToStr writes it, or in full when those 15 digits would read back
// beyond the range of a double.
std::string SpacingText(double value, char decimalSeparator);

}  // namespace kivrel
