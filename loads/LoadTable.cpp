/*
 * Brings the seismic and the wind calculation into one table of plain numbers, names its columns
 * for the CSV and for display, and writes it as CSV lines. The rows carry no level number, so
 * whoever prints them adds it in front. The column order set in GenerateLoads is repeated in both
 * heading functions, and the three must change together. ScaleGenerator stands apart and converts
 * a generator's inputs to other units.
 */
#include "loads/LoadTable.h"

#include <cstddef>

#include "runtime/Conversions.h"

namespace kivrel::loads {

LoadTable GenerateLoads(const LoadGenerator& generator, const FrameModel& frame) {
    LoadTable table;
    table.kind = generator.kind;
    if (generator.kind == Kind::Seismic) {
        for (const SeismicRow& r : SeismicForces(generator.seismic, frame).rows) {
            // The order must be that of the seismic headings after "level": seven numbers under
            // eight headings. The table's totals, such as V and F_t, are not carried over.
            table.rows.push_back(
                {r.height, r.weight, r.whk, r.share, r.force, r.shear, r.overturning});
            table.forces.push_back(r.force);
        }
    } else {
        for (const WindRow& r : WindForces(generator.wind, frame).rows) {
            // Six numbers, in the order of the wind headings after "level".
            table.rows.push_back(
                {r.bottom, r.top, r.meanPressure, r.force, r.shear, r.overturning});
            table.forces.push_back(r.force);
        }
    }
    return table;
}

std::vector<std::string> CsvHeadings(Kind kind, units::FrameUnits units) {
    const std::string l(units::Word(units.length));
    const std::string f(units::Word(units.force));
    const std::string fl = units::MomentWord(units);
    if (kind == Kind::Seismic)
        return {"level", "height_" + l, "weight_" + f,       "w_h_k",
                "share", "force_" + f,  "storey_shear_" + f, "overturning_" + fl};
    return {"level",
            "band_bottom_" + l,
            "band_top_" + l,
            "mean_pressure_" + units::PressureWord(units),
            "force_" + f,
            "storey_shear_" + f,
            "overturning_" + fl};
}

// Same columns in the same order as CsvHeadings.
std::vector<std::string> ColumnTitles(Kind kind, units::FrameUnits units) {
    const std::string l(units::Word(units.length));
    const std::string f(units::Word(units.force));
    const std::string fl = units::MomentWord(units);
    if (kind == Kind::Seismic)
        return {"Level", "Height (" + l + ")", "Weight (" + f + ")", "w h^k",
                "C_vx",  "Force (" + f + ")",  "Shear (" + f + ")",  "Moment (" + fl + ")"};
    return {"Level",
            "Bottom (" + l + ")",
            "Top (" + l + ")",
            "Pressure (" + units::PressureWord(units) + ")",
            "Force (" + f + ")",
            "Shear (" + f + ")",
            "Moment (" + fl + ")"};
}

std::vector<std::string> LoadsCsvLines(const LoadGenerator& generator, const FrameModel& frame,
                                       units::FrameUnits units) {
    const LoadTable table = GenerateLoads(generator, frame);
    std::vector<std::string> lines;
    std::string heading;
    for (const std::string& h : CsvHeadings(table.kind, units))
        heading += (heading.empty() ? "" : ",") + h;
    lines.push_back(heading);
    // Level 1 is the roof, as in the table's rows.
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        std::string line = IntToStr(static_cast<std::int64_t>(i + 1));
        for (double v : table.rows[i])
            line += ',' + ShortestText(v);
        lines.push_back(line);
    }
    return lines;
}

// Coefficient, exponent, period and share are left alone, since they contain neither force nor
// length. Both kinds are scaled whichever is in use.
void ScaleGenerator(LoadGenerator& generator, double force, double length) {
    // From kN and m to N and mm both factors are 1000, so pressures are multiplied by 1000 / 1000²
    // = 0.001.
    const double pressure = force / (length * length);
    SeismicLoads& s = generator.seismic;
    for (double& w : s.weights)
        w *= force;
    if (s.baseShear)
        *s.baseShear *= force;
    WindLoads& w = generator.wind;
    if (w.pressure)
        *w.pressure *= pressure;
    for (PressurePoint& p : w.profile) {
        p.height *= length;
        p.pressure *= pressure;
    }
    if (w.tributary)
        *w.tributary *= length;
    w.parapet *= length;
}

}  // namespace kivrel::loads
