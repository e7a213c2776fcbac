/*
 * Builds the CSV text of the storey stability table and of the buckling result. The two line
 * builders return a header and data rows without line ends, and StabilityCsvText then closes each
 * line, so rows can be added in between.
 */
#include "stability/StabilityCsv.h"

#include "runtime/FloatText.h"

namespace kivrel {
namespace {

// None becomes an empty field; the commas around it stay, so later columns keep their places.
std::string Field(const std::optional<double>& value) {
    return value ? ShortestChars(*value) : std::string();
}

}  // namespace

std::vector<std::string> StabilityCsvLines(const StabilityTable& table) {
    const std::string l(units::Word(table.units.length));
    const std::string f(units::Word(table.units.force));
    const std::string d(units::Word(table.displacementUnit));
    std::vector<std::string> lines{
        "storey,height_" + l + ",gravity_" + f + ",shear_" + f + ",drift_" + d +
        ",theta,amplification_estimate,second_order_drift_" + d + ",amplification"};
    for (std::size_t s = 0; s < table.storeys.size(); ++s) {
        const StoreyStability& st = table.storeys[s];
        // Storeys are numbered from 1: index 0, the top one, is row 1.
        lines.push_back(std::to_string(s + 1) + "," + ShortestChars(st.height) + "," +
                        ShortestChars(st.gravity) + "," + ShortestChars(st.shear) + "," +
                        ShortestChars(st.drift) + "," + Field(st.theta) + "," + Field(st.estimate) +
                        "," + ShortestChars(st.secondOrderDrift) + "," + Field(st.amplification));
    }
    return lines;
}

std::vector<std::string> BucklingCsvLines(const Buckling& buckling) {
    // The storey index also counts from 0, so 1 is added: 0 is written as 1, and none leaves the
    // last field empty.
    return {"alpha_cr,alpha_cr_estimate,difference_percent,storey_of_estimate",
            ShortestChars(buckling.alphaCr) + "," + Field(buckling.estimate) + "," +
                Field(buckling.differencePercent) + "," +
                (buckling.storey ? std::to_string(*buckling.storey + 1) : std::string())};
}

std::string StabilityCsvText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

}  // namespace kivrel
