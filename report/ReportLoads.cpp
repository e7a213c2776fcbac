/*
 * Explains in report blocks how the lateral forces follow from seismic or wind inputs.
 * LateralLoadsBlocks lets the generator's kind choose the paragraph, from SeismicText or WindText,
 * and the column headings; the table is then filled the same way for both from GenerateLoads.
 * Inputs and results are formatted differently throughout, so a reader can tell what was entered
 * from what was worked out.
 */
#include "report/ReportLoads.h"

#include <cstddef>
#include <string>

#include "loads/LoadTable.h"
#include "runtime/Conversions.h"

namespace kivrel {
namespace {

using loads::Kind;

// Takes inputs from s and results from t. The coefficient must be present when no base shear is
// given, and the period when there is a roof force or no exponent, since those branches print
// them.
std::string SeismicText(const loads::SeismicLoads& s, const loads::SeismicTable& t,
                        const std::string& force, char sep) {
    const auto in = [sep](double v) { return FloatToStr(v, sep); };
    const auto out = [sep](double v) { return FormatFixed3(v, sep); };
    std::string text = "Equivalent static seismic force: the base shear ";
    // A base shear given outright comes before the coefficient. Otherwise the product is spelled
    // out: 0.1 × 2000 makes 200.
    text += s.baseShear ? "V = " + in(*s.baseShear) + " " + force + " as given"
                        : "V = C_s W = " + in(*s.coefficient) + " × " + in(t.totalWeight) + " = " +
                              out(t.baseShear) + " " + force;
    text += ", the seismic weights adding up to W = " + in(t.totalWeight) + " " + force + ". ";
    // The roof force is looked at before the exponent, because its rule fixes k = 1. At T = 1 s it
    // is 0.07 V, and the cap of 0.25 V takes over from about T = 3.57 s.
    if (s.topForce) {
        text += "With the roof force F_t = 0.07 T V, at most 0.25 V and none for T ≤ 0.7 s (T = " +
                in(*s.period) + " s): F_t = " + out(t.topForce) + " " + force +
                "; the rest is distributed linearly (k = 1). ";
    } else if (s.exponent) {
        text += "The distribution exponent k = " + in(*s.exponent) + " as given. ";
    } else {
        // Between the two limits the line gives, for T = 1.5 s, k = 1 + (1.5 - 0.5) / 2 = 1.5.
        text += "The distribution exponent k = " + in(t.exponent) +
                " from the period T = " + in(*s.period) +
                " s (1 up to 0.5 s, 2 from 2.5 s, linear between). ";
    }
    // The period is tested as well as the flag because the sentence prints its value.
    if (s.periodFromStructure && s.period)
        text += "The period T = " + in(*s.period) +
                " s comes from the structure: the fundamental period T1 of its modes, or the "
                "code formula's cap Cu T_a where that is shorter (see Periods and modes). ";
    text +=
        "F_x = s ((V − F_t) w_x h_x^k / Σ w_i h_i^k + F_t at the roof), this frame taking "
        "the share s = " +
        in(s.share) + " of the building's force.";
    return text;
}

// The tributary width must be present for either form of pressure. The profile is used only when
// there is no uniform pressure.
std::string WindText(const loads::WindLoads& w, const std::string& pressure,
                     const std::string& length, char sep) {
    const auto in = [sep](double v) { return FloatToStr(v, sep); };
    std::string text = "Wind: the net design pressure (windward plus leeward) ";
    if (w.pressure) {
        text += "p = " + in(*w.pressure) + " " + pressure + " over the whole height";
    } else {
        text += "linear between the points (height " + length + ", pressure " + pressure + ")";
        // Builds a list such as (0; 0.5), (10; 0.8). The semicolon keeps each pair readable when
        // the decimal separator is a comma.
        for (std::size_t i = 0; i < w.profile.size(); ++i)
            text += std::string(i == 0 ? " " : ", ") + "(" + in(w.profile[i].height) + "; " +
                    in(w.profile[i].pressure) + ")";
        text += " and constant beyond the first and the last";
    }
    // With storeys of 4 and 3 from the ground, level 1 takes the band from 2 to 5.5, and the
    // lowest 2 go to the base.
    text += ", on a tributary width b = " + in(*w.tributary) + " " + length + " and a parapet of " +
            in(w.parapet) + " " + length +
            ". Each level takes b times the pressure integrated over its band, from the "
            "mid-height of the storey below to that of the storey above (the roof's up to the "
            "top of the parapet); the lower half of the bottom storey goes to the base.";
    return text;
}

}  // namespace

std::vector<Block> LateralLoadsBlocks(const FrameInput& input, char sep) {
    if (!input.loads)
        return {};
    const loads::LoadGenerator& g = *input.loads;
    const units::FrameUnits& u = input.units;
    const std::string force(units::Word(u.force));
    const std::string length(units::Word(u.length));
    std::vector<Block> blocks;
    std::vector<TableColumn> columns;
    std::vector<bool> given;  // columns shown as input rather than result
    if (g.kind == Kind::Seismic) {
        // This call supplies the totals for the paragraph alone; the rows of the table come from
        // GenerateLoads below.
        blocks.push_back(Paragraph{
            SeismicText(g.seismic, loads::SeismicForces(g.seismic, input.frame), force, sep)});
        columns = {{"Height", length, Align::Right},
                   {"Weight", force, Align::Right},
                   {"w h^k", "", Align::Right},
                   {"C_vx", "", Align::Right},
                   {"Force", force, Align::Right},
                   {"Storey shear", force, Align::Right},
                   {"Overturning", units::MomentText(u), Align::Right}};
        // One flag for each entry of columns, the Level column not counted. The flags are read for
        // each generated cell, so the headings, the flags and the generated rows must have the
        // same width.
        given = {true, true, false, false, false, false, false};
    } else {
        blocks.push_back(Paragraph{WindText(g.wind, units::PressureWord(u), length, sep)});
        columns = {{"Band bottom", length, Align::Right},
                   {"Band top", length, Align::Right},
                   {"Mean pressure", units::PressureWord(u), Align::Right},
                   {"Force", force, Align::Right},
                   {"Storey shear", force, Align::Right},
                   {"Overturning", units::MomentText(u), Align::Right}};
        given = {true, true, false, false, false, false};
    }
    blocks.push_back(Paragraph{
        "The shear and the overturning moment are those at the foot of the storey below each "
        "level, so the last row gives the base's."});
    Table table{{{"Level", "", Align::Right}}, {}};
    // The Level column stays in front, so value c of a generated row stands under table column c +
    // 1.
    table.columns.insert(table.columns.end(), columns.begin(), columns.end());
    const loads::LoadTable generated = loads::GenerateLoads(g, input.frame);
    for (std::size_t i = 0; i < generated.rows.size(); ++i) {
        // The rows run from the roof down, so here level 1 is the roof and the last row the lowest
        // level.
        TableRow row{{IntToStr(static_cast<std::int64_t>(i + 1))}, false};
        // A weight, for instance, is shown as entered, while the force that follows from it gets
        // three decimals.
        for (std::size_t c = 0; c < generated.rows[i].size(); ++c)
            row.cells.push_back(given[c] ? FloatToStr(generated.rows[i][c], sep)
                                         : FormatFixed3(generated.rows[i][c], sep));
        table.rows.push_back(std::move(row));
    }
    blocks.push_back(std::move(table));
    return blocks;
}

}  // namespace kivrel
