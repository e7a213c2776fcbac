/*
 * Writes the levels of a spectrum result as comma-separated lines, a header with the units in its
 * names and then the roof first. The values are those of the result, already scaled if the
 * analysis scaled them.
 */
#include "spectrum/SpectrumCsv.h"

#include <cstddef>

#include "runtime/Conversions.h"

namespace kivrel {

std::vector<std::string> SpectrumCsvLines(const SpectrumResult& result, units::FrameUnits units) {
    const std::string length(units::Word(units.length));
    const std::string displacement(units::Word(result.displacementUnit));
    const std::string force(units::Word(units.force));
    std::vector<std::string> lines{"level,height_" + length + ",displacement_" + displacement +
                                   ",drift_" + displacement + ",storey_shear_" + force +
                                   ",overturning_" + units::MomentWord(units) +
                                   ",elf_storey_shear_" + force};
    for (std::size_t i = 0; i < result.levels.size(); ++i) {
        const SpectrumLevel& level = result.levels[i];
        std::string line = std::to_string(i + 1);
        // The order must match the header's columns.
        for (double v :
             {level.height, level.displacement, level.drift, level.shear, level.overturning})
            line += ',' + ShortestText(v);
        // The comma is written even without a static shear, so each line keeps its seven fields,
        // the last one empty.
        line += ',';
        if (level.staticShear)
            line += ShortestText(*level.staticShear);
        lines.push_back(line);
    }
    return lines;
}

}  // namespace kivrel
