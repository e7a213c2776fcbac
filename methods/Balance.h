#pragma once

#include <string>
#include <string_view>

#include "methods/MemberTable.h"
#include "model/FrameStructure.h"

namespace kivrel::detail {

// The share of the largest value in a balance that rounding may leave.
inline constexpr double kBalanceRounding = 1e-9;

// A finished member table that does not keep the balances --check shows for
// it (storeys, joints, axial forces, base), each to kBalanceRounding of the
// largest value entering it, lost its digits to arithmetic no double can
// hold: throws MethodError "WHO: ..." naming the storey, joint or base.
// `lengthUnit` is the frame's length unit's word, or "" where unknown.
void RefuseUnbalanced(const std::string& who, const FrameModel& frame, std::string_view lengthUnit,
                      const MemberTable& table);

}  // namespace kivrel::detail
