#pragma once

#include <gtest/gtest.h>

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

// The frame as the main window sets it up at start-up.
inline FrameModel StartUpFrame() {
    FrameModel f;
    InitFrame(f, 4, 5, "4", "3", '.');
    return f;
}

// The start-up inputs: 4 column lines of 4 m, 5 storeys of 3 m, 1000 kg at
// every one of the 20 levels, every other entry 0.
inline void ExpectStartUpInputs(const FrameModel& f) {
    EXPECT_EQ(f.CountX, 4);
    EXPECT_EQ(f.CountY, 5);
    for (int k = 0; k < MaxCount; ++k) {
        EXPECT_EQ(f.SpaceX[k], k < 3 ? 4.0 : 0.0) << k;
        EXPECT_EQ(f.SpaceY[k], k < 5 ? 3.0 : 0.0) << k;
        EXPECT_EQ(f.ForceX[k], 1000.0) << k;
    }
}

}  // namespace kivrel::testing_support
