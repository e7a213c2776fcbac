#pragma once

// What the diagrams' tests share: a diagram's input and what a drawing of it
// holds, found on the recording canvas.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "RecordingVectorCanvas.h"
#include "diagrams/Diagram.h"
#include "model/FrameModel.h"

namespace kivrel::testing_support {

inline DiagramInput Input(const FrameModel& frame, Quantity quantity,
                          std::optional<MethodResult> first,
                          std::optional<MethodResult> second = std::nullopt) {
    DiagramInput input;
    input.frame = frame;
    input.quantity = quantity;
    input.first = std::move(first);
    input.second = std::move(second);
    return input;
}

// The first method's diagrams: the areas in its tint, one a member in order.
inline std::vector<RecordingVectorCanvas::Area> FirstDiagrams(const RecordingVectorCanvas& canvas) {
    std::vector<RecordingVectorCanvas::Area> found;
    for (const auto& area : canvas.areas)
        if (area.fill.color == kFirstMethodTint)
            found.push_back(area);
    return found;
}

inline std::vector<RecordingVectorCanvas::Line> DashedLines(const RecordingVectorCanvas& canvas) {
    std::vector<RecordingVectorCanvas::Line> found;
    for (const auto& line : canvas.lines)
        if (line.pen.style == LineStyle::Dashed && line.pen.color == kSecondMethodInk &&
            line.points.size() > 2)  // not the legend's
            found.push_back(line);
    return found;
}

inline void ExpectPoint(Point actual, Point expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-6) << what;
}

}  // namespace kivrel::testing_support
