#pragma once

#include <cmath>
#include <vector>

#include "model/FrameModel.h"

namespace kivrel::testing_support {

// A frame from its bay widths, storey heights and level forces, as the
// windows would store them.
inline FrameModel MakeFrame(const std::vector<double>& bays, const std::vector<double>& heights,
                            const std::vector<double>& forces) {
    FrameModel f;
    f.CountX = static_cast<int>(bays.size()) + 1;
    f.CountY = static_cast<int>(heights.size());
    for (std::size_t k = 0; k < bays.size(); ++k)
        f.SpaceX[k] = bays[k];
    for (std::size_t k = 0; k < heights.size(); ++k) {
        f.SpaceY[k] = heights[k];
        f.ForceX[k] = forces[k];
    }
    return f;
}

// A frame of equal bays, equal storeys and equal forces.
inline FrameModel UniformFrame(int columnLines, int storeys, double bay, double height,
                               double force) {
    return MakeFrame(std::vector<double>(static_cast<std::size_t>(columnLines - 1), bay),
                     std::vector<double>(static_cast<std::size_t>(storeys), height),
                     std::vector<double>(static_cast<std::size_t>(storeys), force));
}

}  // namespace kivrel::testing_support
