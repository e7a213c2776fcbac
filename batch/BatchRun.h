#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "batch/BatchOptions.h"

namespace kivrel {

// Exit statuses of kivrel-batch.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;    // the analysis failed, or the output could not be written
inline constexpr int kExitBadInput = 2;  // a bad frame file or a bad command line

// The whole program: reads the frame, analyses it and writes the result text
// to `out` or, with -o, to the file, which is written only once all else
// succeeded. Every failure is one line on `err` starting "kivrel-batch: ".
// `systemSeparator` is the decimal separator of the regional settings.
// Returns the exit status.
int RunBatch(const std::vector<std::string>& args, char systemSeparator, std::istream& in,
             std::ostream& out, std::ostream& err);

}  // namespace kivrel
