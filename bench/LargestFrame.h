#pragma once

#include "model/FrameModel.h"

namespace kivrel::bench {

// The largest frame, bays, storeys and forces all different, as the
// analysis and the methods are measured on it.
inline FrameModel LargestFrame() {
    FrameModel f;
    f.CountX = MaxCount;
    f.CountY = MaxCount;
    for (int k = 0; k < MaxCount; ++k) {
        f.SpaceX[k] = 3.0 + 0.25 * k;
        f.SpaceY[k] = 2.8 + 0.1 * k;
        f.ForceX[k] = 1000.0 + 50.0 * k;
    }
    return f;
}

}  // namespace kivrel::bench
