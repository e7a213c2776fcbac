#pragma once

#include "preview/Canvas.h"

namespace kivrel {

// The inks of the diagrams and the charts beside them: the first method's
// outline, fill and values, the second method's dashes and values, the
// frame, the loads and the reactions.
inline constexpr Color kFirstMethodInk{31, 94, 170};
inline constexpr Color kFirstMethodTint{205, 219, 236};  // a fifth of the ink on white
inline constexpr Color kSecondMethodInk{214, 96, 0};
inline constexpr Color kFrameInk{64, 64, 64};
inline constexpr Color kLoadInk{176, 32, 32};
inline constexpr Color kReactionInk{24, 122, 52};

}  // namespace kivrel
