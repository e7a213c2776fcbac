#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/FrameInput.h"
#include "methods/MemberTable.h"
#include "runtime/Errors.h"

namespace kivrel {

// A load case or combination that the frame does not have: the message
// names those it has.
class CaseNameError : public Error {
public:
    using Error::Error;
};

// "--case: no load case or combination 'X'; the frame has W, D, L, ...".
std::string CaseChoicesMessage(const std::string& name, const std::vector<std::string>& choices);

// The CSV of --case NAME --members for a case other than W.
std::vector<std::string> CaseMemberLines(const FrameInput& input, Method method,
                                         const std::string& caseName);

// The CSV of --envelope.
std::vector<std::string> EnvelopeLines(const FrameInput& input, Method method);

// The lines --check --case NAME adds after the result table for a case
// other than W: the case's storey shears, vertical balance and joints.
std::vector<std::string> CaseCheckLinesOf(const FrameInput& input, Method method,
                                          const std::string& caseName, char decimalSeparator);

}  // namespace kivrel
