#pragma once

#include "model/FrameModel.h"

namespace kivrel {

// The relative section properties that the cantilever method and the
// stiffness analysis need beyond the frame itself. Only ratios matter, so
// every value is 1 unless a frame file gives it.
struct MemberProperties {
    Row ColumnInertia;  // second moment of area of the columns, one a storey, from the top
    Row BeamInertia;    // second moment of area of the beams, one a level, from the roof
    Row ColumnArea;     // cross-section area of the columns, one a column line, from the left

    MemberProperties() {
        ColumnInertia.fill(1.0);
        BeamInertia.fill(1.0);
        ColumnArea.fill(1.0);
    }
    friend bool operator==(const MemberProperties&, const MemberProperties&) = default;
};

// Everything a frame file describes: the frame (results zero) and its properties.
struct FrameInput {
    FrameModel frame;
    MemberProperties properties;
};

}  // namespace kivrel
