/*
 * Prepares what is shown for one combination as text: headings, rows and a summary line.
 * ViewStability first settles which combination is studied, then computes the table and the
 * buckling result apart, and formats rows only if there is a table. An Error from these
 * calculations ends up in the summary and is not thrown on.
 */
#include "stability/StabilityView.h"

#include "drift/Drift.h"
#include "runtime/Conversions.h"
#include "runtime/FloatText.h"

namespace kivrel {
namespace {

std::string Bracketed(const std::string& name, std::string_view unit) {
    return name + " (" + std::string(unit) + ")";
}

std::string Fixed(const std::optional<double>& value, int decimals, char separator) {
    if (!value)
        return std::string();
    std::string text = FixedChars(*value, decimals);
    // A small negative such as -0.0004 at 3 decimals becomes -0.000, and its sign is dropped. This
    // must come before the separator is changed, as the test looks for '.'.
    if (text.starts_with("-") && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    for (char& c : text)
        if (c == '.')
            c = separator;
    return text;
}

}  // namespace

std::vector<std::string> StabilityTableHeadings(const units::FrameUnits& units,
                                                units::Length displacementUnit) {
    const std::string_view f = units::Word(units.force);
    const std::string_view d = units::Word(displacementUnit);
    return {"Storey",
            Bracketed("Height", units::Word(units.length)),
            Bracketed("P", f),
            Bracketed("V", f),
            Bracketed("\u0394", d),
            "\u03b8",
            "1/(1 \u2212 \u03b8)",
            Bracketed("\u0394 second order", d),
            "\u03942/\u0394"};
}

StabilityView ViewStability(const FrameInput& input, const StabilityInput& stability,
                            const std::string& combination, char decimalSeparator) {
    StabilityView view;
    for (const Combination& c : input.gravity.Combinations)
        view.combinations.push_back(c.name);
    view.headings = StabilityTableHeadings(input.units, DisplacementUnit(input.units.length));
    StabilityInput chosen = stability;
    if (!combination.empty())
        chosen.Combination = combination;
    // A failure here returns with the combinations and headings filled but no table or rows.
    try {
        view.combination = StudiedLoads(input, chosen).factors.name;
        // Both calculations below then use the name settled here.
        chosen.Combination = view.combination;
    } catch (const Error& e) {
        view.summary = e.what();
        return view;
    }
    try {
        view.table = StabilityOf(input, chosen);
    } catch (const Error& e) {
        view.summary = e.what();
    }
    // A buckling text replaces the reason the table failed for; if both fail, the table's reason
    // stays.
    try {
        view.summary = BucklingText(BucklingOf(input, chosen));
    } catch (const Error& e) {
        if (view.table)
            view.summary = e.what();
    }
    if (!view.table)
        return view;
    const char sep = decimalSeparator;
    for (std::size_t s = 0; s < view.table->storeys.size(); ++s) {
        const StoreyStability& st = view.table->storeys[s];
        view.rows.push_back({IntToStr(static_cast<int>(s) + 1), Fixed(st.height, 3, sep),
                             Fixed(st.gravity, 1, sep), Fixed(st.shear, 1, sep),
                             Fixed(st.drift, 3, sep), Fixed(st.theta, 4, sep),
                             Fixed(st.estimate, 4, sep), Fixed(st.secondOrderDrift, 3, sep),
                             Fixed(st.amplification, 4, sep)});
    }
    return view;
}

}  // namespace kivrel
