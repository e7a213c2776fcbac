#pragma once

#include <optional>
#include <string>
#include <vector>

#include "stability/Stability.h"

namespace kivrel {

// What the stability window and the report show for one combination: the
// storeys' table (storey, height, P, V, Δ, θ, 1/(1 − θ), second-order
// drift, exact amplification; headings naming the units), the line with
// α_cr, and the table itself for the picture. An unstable frame has no
// table, and a frame that cannot be studied neither: the line says why.
struct StabilityView {
    std::vector<std::string> combinations;  // the frame's, for the choice
    std::string combination;                // the one shown
    std::optional<StabilityTable> table;
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> rows;
    std::string summary;
};

// `combination` empty: the one the frame file names, or the first with a
// lateral factor.
StabilityView ViewStability(const FrameInput& input, const StabilityInput& stability,
                            const std::string& combination, char decimalSeparator);

std::vector<std::string> StabilityTableHeadings(const units::FrameUnits& units,
                                                units::Length displacementUnit);

}  // namespace kivrel
