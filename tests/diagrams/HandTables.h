#pragma once

#include <optional>

#include "diagrams/Diagram.h"
#include "model/Analysis.h"
#include "support/Frames.h"

namespace kivrel::testing_support {

// The worked example of the methods: one bay of 6 m, one storey of 4 m,
// 1000 kg at the roof, by the portal method and by the stiffness method.
inline FrameModel OneBay() {
    return MakeFrame({6}, {4}, {1000});
}

inline MethodResult PortalOneBay() {
    MethodResult r{Method::Portal, {}, std::nullopt};
    r.members.CountX = 2;
    r.members.CountY = 1;
    r.members.Columns[0][0] = {-1000, 1000, 500, 1000.0 / 3};
    r.members.Columns[1][0] = {-1000, 1000, 500, -1000.0 / 3};
    r.members.Beams[0][0] = {1000, -1000, -1000.0 / 3, -500};
    r.members.Reactions[0] = {-500, -1000.0 / 3, 1000};
    r.members.Reactions[1] = {-500, 1000.0 / 3, 1000};
    return r;
}

inline MethodResult StiffnessOneBay() {
    MethodResult r{Method::Stiffness, {}, Displacements{}};
    r.members.CountX = 2;
    r.members.CountY = 1;
    r.members.Columns[0][0] = {-800, 1200, 500, 800.0 / 3};
    r.members.Columns[1][0] = {-800, 1200, 500, -800.0 / 3};
    r.members.Beams[0][0] = {800, -800, -800.0 / 3, -500};
    r.members.Reactions[0] = {-500, -800.0 / 3, 1200};
    r.members.Reactions[1] = {-500, 800.0 / 3, 1200};
    r.shape->sway[0] = 2.0;
    r.shape->rotation[0][0] = -0.2;
    r.shape->rotation[1][0] = -0.2;
    return r;
}

// The portal method's signed moments and shears from RunAnalysis, as the
// member table holds them; axial forces and reactions play no part here.
inline MethodResult PortalMoments(FrameModel frame) {
    RunAnalysis(frame);
    MethodResult r{Method::Portal, {}, std::nullopt};
    r.members.CountX = frame.CountX;
    r.members.CountY = frame.CountY;
    for (int s = 0; s < frame.CountY; ++s) {
        const auto j = static_cast<std::size_t>(s);
        for (int c = 0; c < frame.CountX; ++c) {
            const auto i = static_cast<std::size_t>(c);
            const double m = frame.ColumnMoment[i][j];
            r.members.Columns[i][j] = {-m, m, 2 * m / frame.SpaceY[j], 0};
        }
        for (int b = 0; b + 1 < frame.CountX; ++b) {
            const auto i = static_cast<std::size_t>(b);
            const double m = frame.BeamMoment[i][j];
            r.members.Beams[i][j] = {m, -m, -2 * m / frame.SpaceX[i], 0};
        }
    }
    return r;
}

}  // namespace kivrel::testing_support
