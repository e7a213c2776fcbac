#pragma once

#include <string>
#include <vector>

#include "stability/Stability.h"

namespace kivrel {

// storey,height_L,gravity_F,shear_F,drift_D,theta,amplification_estimate,
// second_order_drift_D,amplification: storeys from the top, numbers in the
// shortest exact form, a field empty where its value is none.
std::vector<std::string> StabilityCsvLines(const StabilityTable& table);

// alpha_cr,alpha_cr_estimate,difference_percent,storey_of_estimate
std::vector<std::string> BucklingCsvLines(const Buckling& buckling);

// Lines joined with CR LF after each.
std::string StabilityCsvText(const std::vector<std::string>& lines);

}  // namespace kivrel
