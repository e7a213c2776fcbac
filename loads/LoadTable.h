#pragma once

#include <string>
#include <vector>

#include "loads/LoadGenerator.h"
#include "model/FrameModel.h"
#include "units/Units.h"

namespace kivrel::loads {

// One level of the seismic table, from the roof down.
struct SeismicRow {
    double height = 0;       // h_x above the base
    double weight = 0;       // w_x
    double whk = 0;          // w_x h_x^k
    double share = 0;        // C_vx = w_x h_x^k / sum w_i h_i^k, before F_t and s
    double force = 0;        // F_x, the frame's
    double shear = 0;        // at the foot of the storey below the level
    double overturning = 0;  // about that foot
};

struct SeismicTable {
    double totalWeight = 0;  // W
    double baseShear = 0;    // V, the building's
    double exponent = 0;     // k in use: 1 with the roof force
    double topForce = 0;     // F_t, the building's
    std::vector<SeismicRow> rows;
};

// One level of the wind table, from the roof down.
struct WindRow {
    double bottom = 0;  // of the band above the base
    double top = 0;
    double meanPressure = 0;
    double force = 0;
    double shear = 0;
    double overturning = 0;
};

struct WindTable {
    std::vector<WindRow> rows;
};

// The distribution of the seismic base shear over the levels of `frame`:
// F_x = s ((V - F_t) w_x h_x^k / sum w_i h_i^k + F_t at the roof).
// Throws LoadsError for a bad input.
SeismicTable SeismicForces(const SeismicLoads& loads, const FrameModel& frame);

// Every level's band of the net pressure, integrated exactly: from the
// mid-height of the storey below to the mid-height of the storey above (the
// roof's to the top of the parapet), F_x = b times the integral of p.
// Throws LoadsError for a bad input.
WindTable WindForces(const WindLoads& loads, const FrameModel& frame);

// The pressure of a profile at height z: linear between its points,
// constant beyond the first and the last.
double ProfilePressure(const std::vector<PressurePoint>& profile, double z);
// The exact integral of that pressure from z0 to z1 (z0 <= z1).
double ProfileIntegral(const std::vector<PressurePoint>& profile, double z0, double z1);

// Either table as numbers, for the CSV, the window and the report: one row
// a level from the roof, the columns of CsvHeadings after the level.
struct LoadTable {
    Kind kind = Kind::Seismic;
    std::vector<std::vector<double>> rows;
    std::vector<double> forces;  // the frame's level forces, from the roof
};
LoadTable GenerateLoads(const LoadGenerator& generator, const FrameModel& frame);

// The CSV headings, "level" first, units from the frame's:
// height_m, weight_kN, ..., overturning_kNm.
std::vector<std::string> CsvHeadings(Kind kind, units::FrameUnits units);
// The same columns as the window and the report head them: "Height (m)".
std::vector<std::string> ColumnTitles(Kind kind, units::FrameUnits units);

// The lines of `kivrel-batch --loads`: the headings, then a row a level from
// the roof, numbers in the shortest exact form.
std::vector<std::string> LoadsCsvLines(const LoadGenerator& generator, const FrameModel& frame,
                                       units::FrameUnits units);

}  // namespace kivrel::loads
