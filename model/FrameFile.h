#pragma once

#include <string>
#include <string_view>

#include "model/FrameInput.h"
#include "runtime/Errors.h"

namespace kivrel {

// A frame file that cannot be read as a frame. The message is
// "FILE:LINE: reason", or "FILE: reason" when the fault lies on no one line
// (a missing key, an empty file).
class FrameFileError : public Error {
public:
    FrameFileError(const std::string& file, int line, const std::string& reason);
    const std::string& File() const { return file_; }
    int Line() const { return line_; }  // 0 when the fault lies on no line
    const std::string& Reason() const { return reason_; }

private:
    std::string file_;
    int line_;
    std::string reason_;
};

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
//
// Keys come in any order, each once; columns, storeys, bays and heights are
// required. Without forces every level carries 1000 kg, as at start-up; the
// three property keys take positive values and default to 1. The result
// matrices are zero. `fileName` is only used in the messages.
// Throws FrameFileError at the first fault.
FrameInput ParseFrameFile(std::string_view text, const std::string& fileName);

}  // namespace kivrel
