/*
 * Puts a drift result into words for tables, status lines and CSV. ViewDrift computes and formats
 * in one go and turns a failed analysis into a status text, while the other functions format a
 * result they are given. Table cells are rounded to three decimals with the caller's separator;
 * the CSV uses the shortest exact form and takes no separator. Headings and values are built apart
 * and matched only by position, so a column must be added or moved in both.
 */
#include "drift/DriftTable.h"

#include <cmath>

#include "runtime/Conversions.h"

namespace kivrel {
namespace {

std::string Bracketed(const char* name, units::Length unit) {
    return std::string(name) + " (" + std::string(units::Word(unit)) + ")";
}

}  // namespace

std::vector<std::string> DriftTableHeadings(const DriftResult& drift) {
    return {"Storey",
            Bracketed("Height", drift.lengthUnit),
            Bracketed("Displacement", drift.displacementUnit),
            Bracketed("Drift", drift.displacementUnit),
            "Ratio",
            "Ratio (%)",
            "Limit",
            "Within limit",
            Bracketed("Estimate", drift.displacementUnit),
            "Difference (%)"};
}

std::vector<std::vector<std::string>> DriftTableRows(const DriftResult& drift,
                                                     char decimalSeparator) {
    std::vector<std::vector<std::string>> rows;
    for (const StoreyDrift& d : drift.storeys) {
        // The text stays empty when the exact drift is 0, but the cell is still added, so each row
        // keeps its ten columns.
        const std::string difference =
            d.estimateDifferencePercent
                ? FormatFixed3(*d.estimateDifferencePercent, decimalSeparator)
                : std::string();
        // The 1/N text drops the sign while the per cent cell keeps it: a ratio of -0.0025 shows
        // as 1/400 beside -0.250.
        rows.push_back({IntToStr(d.storey + 1), FormatFixed3(d.height, decimalSeparator),
                        FormatFixed3(d.displacement, decimalSeparator),
                        FormatFixed3(d.drift, decimalSeparator), DriftRatioText(d.ratio),
                        FormatFixed3(d.ratio * 100, decimalSeparator), DriftLimitText(drift.limit),
                        d.within ? "yes" : "no", FormatFixed3(d.estimate, decimalSeparator),
                        difference});
    }
    return rows;
}

DriftView ViewDrift(const FrameInput& input, char decimalSeparator) {
    DriftView view;
    // Only Error and the types derived from it, DriftError among them, become a status text; other
    // exceptions pass to the caller.
    try {
        view.drift = ComputeDrift(input);
    } catch (const Error& e) {
        // The units still head the empty table.
        DriftResult units;
        units.lengthUnit = input.units.length;
        units.displacementUnit = DisplacementUnit(input.units.length);
        view.headings = DriftTableHeadings(units);
        view.status = e.what();
        return view;
    }
    // Reached only after ComputeDrift has returned, so the optional holds a value here. In the
    // view, an empty drift marks the failed case.
    view.headings = DriftTableHeadings(*view.drift);
    view.rows = DriftTableRows(*view.drift, decimalSeparator);
    view.status = DriftStatus(*view.drift, decimalSeparator);
    return view;
}

// The displacement is shown with its sign, but the verdict was reached on its magnitude: -50 mm
// against a limit of 42 mm reads "over the limit".
std::string RoofDisplacementText(const DriftResult& drift, char decimalSeparator) {
    const std::string unit(units::Word(drift.displacementUnit));
    return "Roof displacement " + FormatFixed3(drift.roofDisplacement, decimalSeparator) + " " +
           unit + ", limit H/" + ShortestText(drift.limit) + " = " +
           FormatFixed3(drift.roofLimit, decimalSeparator) + " " + unit + ": " +
           (drift.roofWithin ? "within the limit" : "over the limit");
}

std::vector<std::string> DriftCsvLines(const DriftResult& drift) {
    const std::string l(units::Word(drift.lengthUnit));
    const std::string d(units::Word(drift.displacementUnit));
    // The nine names follow the order of the fields below. Fields are not quoted, so none may
    // contain a comma.
    std::vector<std::string> lines{"storey,height_" + l + ",displacement_" + d + ",drift_" + d +
                                   ",drift_ratio,limit_ratio,within_limit,estimate_" + d +
                                   ",estimate_difference_percent"};
    // The limit is repeated on each line as a plain ratio, 0.0025 for N = 400, to compare directly
    // with the drift ratio. Without a difference the line ends in a comma, which keeps the field
    // count.
    for (const StoreyDrift& s : drift.storeys)
        lines.push_back(IntToStr(s.storey + 1) + "," + ShortestText(s.height) + "," +
                        ShortestText(s.displacement) + "," + ShortestText(s.drift) + "," +
                        ShortestText(s.ratio) + "," + ShortestText(drift.limitRatio) + "," +
                        (s.within ? "yes" : "no") + "," + ShortestText(s.estimate) + "," +
                        (s.estimateDifferencePercent ? ShortestText(*s.estimateDifferencePercent)
                                                     : std::string()));
    return lines;
}

// Line ends are added here alone, so DriftCsvLines gives bare lines. A result without storeys
// yields just the header.
std::string DriftCsvText(const DriftResult& drift) {
    std::string text;
    for (const std::string& line : DriftCsvLines(drift))
        text += line + "\r\n";
    return text;
}

}  // namespace kivrel
