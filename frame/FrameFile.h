#pragma once

#include <string>
#include <string_view>

#include "frame/FrameInput.h"
#include "model/FileWords.h"

namespace kivrel {

// Reads the text of a frame file: one key a line, "#" starting a comment,
// values separated by blanks or tabs, numbers always with "." whatever the
// user's regional settings, so that files travel between machines.
//
//   columns 4                  column lines, 2 to 20
//   storeys 5                  storeys, 1 to 20
//   bays 4 4 4                 widths in m from the left, or one for all
//   heights 3 3 3 3 3          storey heights in m from the top, or one for all
//   forces 1000 1000 ...       kg from the roof down, or one for all
//   column-inertia 1 2 ...     relative I of the columns, one a storey from the top
//   beam-inertia 1 1 ...       relative I of the beams, one a level from the roof
//   column-areas 1 1 1 1       relative areas of the columns, one a column line
//   load-generator seismic ... the level forces' description (loads/GeneratorKeys.h)
//
// Keys come in any order, each once; columns, storeys, bays and heights are
// required. Without forces every level carries 1000 kg, as at start-up; the
// three property keys take positive values and default to 1. The result
// matrices are zero. A load generator without forces gives the forces; with
// them it is only kept. `fileName` is only used in the messages.
// Throws FrameFileError at the first fault.
FrameInput ParseFrameFile(std::string_view text, const std::string& fileName);

// Reads and parses the frame file at `path`; a file that cannot be read
// throws FrameFileError "FILE: <system's text>", FILE being `shownName`.
FrameInput ReadFrameFile(const std::string& path, const std::string& shownName);

// The frame file of a frame: a comment naming the program and its version,
// then columns, storeys, bays, heights and forces, then each property key
// whose values in use are not all 1, then the load generator's keys when
// there is one; the entries in use only, every number
// with "." in the shortest form that reads back to the same double, LF line
// ends. ParseFrameFile gives back every value in use bit for bit.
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
