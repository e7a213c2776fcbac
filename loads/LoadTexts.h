#pragma once

#include <optional>
#include <string>
#include <vector>

#include "loads/LoadGenerator.h"
#include "loads/LoadTable.h"
#include "model/FrameModel.h"
#include "results/StringTable.h"
#include "units/Units.h"

// The lateral-loads dialog's values as texts, read into a generator and
// written from one, and what its OK does to the frame: plain functions the
// window calls and the tests call without it.
namespace kivrel::loads {

struct SeismicTexts {
    bool byBaseShear = true;  // V given, else C_s
    std::string baseShear, coefficient;
    std::vector<std::string> weights;  // one a level, from the roof
    bool byExponent = false;           // k given, else from T
    bool periodFromStructure = false;  // T the frame's own, resolved by the caller
    std::string exponent, period;
    bool topForce = false;
    std::string share = "1";
};

struct WindTexts {
    bool uniform = true;  // one pressure, else the profile
    std::string pressure;
    struct Point {
        std::string height, pressure;
    };
    std::vector<Point> profile;  // rows with both texts empty are left out
    std::string tributary;
    std::string parapet = "0";
};

// The generator the texts describe, numbers read with `sep`; only the texts
// the choices put in use are read, except that a period given with k given
// is kept when it reads. Throws LoadsError naming the input and the text.
LoadGenerator SeismicFromTexts(const SeismicTexts& texts, char sep);
LoadGenerator WindFromTexts(const WindTexts& texts, char sep);

// The texts that show a generator's inputs, as FloatToStr writes them; a
// default generator gives the dialog's first texts.
SeismicTexts TextsOf(const SeismicLoads& loads, int levels, char sep);
WindTexts TextsOf(const WindLoads& loads, char sep);

// The table as the dialog's read-only grid shows it: a row a level headed by
// its number, the columns under ColumnTitles; inputs as FloatToStr writes
// them, results with three decimals.
void FillLoadsGrid(const LoadTable& table, units::FrameUnits units, StringTable& grid, char sep);

// OK: every level's force from the table, stored as the forces dialog's OK
// stores what it shows (15 significant digits), and the generator kept.
void StoreGeneratedLoads(FrameModel& frame, std::optional<LoadGenerator>& kept,
                         const LoadGenerator& generator, char sep);

}  // namespace kivrel::loads
