#pragma once

#include <cstddef>
#include <vector>

#include "frame/FrameInput.h"
#include "support/Frames.h"

namespace kivrel::testing_support {

// A frame in kN and m of one bay of 6 m, E 200 GPa, the inertias in m4 of the
// columns and beams storey by storey from the top, and its seismic weights
// under a linear distribution; the base shear is the caller's to give.
inline FrameInput SeismicBay(const std::vector<double>& heights, const std::vector<double>& columns,
                             const std::vector<double>& beams, const std::vector<double>& weights) {
    FrameInput input;
    input.frame = MakeFrame({6}, heights, std::vector<double>(heights.size(), 10.0));
    input.units = {units::Force::kN, units::Length::m};
    input.properties.Modulus = ElasticModulus{200, units::Modulus::GPa};
    input.properties.InertiaUnit = units::Length::m;
    loads::LoadGenerator generator;
    generator.seismic.exponent = 1;
    for (std::size_t s = 0; s < heights.size(); ++s) {
        input.properties.ColumnInertia[s] = columns[s];
        input.properties.BeamInertia[s] = beams[s];
        generator.seismic.weights[s] = weights[s];
    }
    input.loads = generator;
    return input;
}

}  // namespace kivrel::testing_support
