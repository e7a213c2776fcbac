#include "frame/ConvertUnits.h"

#include <cmath>

namespace kivrel {

void ConvertFrame(FrameInput& input, units::FrameUnits to) {
    const double length = units::Factor(input.units.length, to.length);
    const double force = units::Factor(input.units.force, to.force);
    FrameModel& frame = input.frame;
    for (double& v : frame.SpaceX)
        v *= length;
    for (double& v : frame.SpaceY)
        v *= length;
    for (double& v : frame.ForceX)
        v *= force;
    if (input.loads)
        loads::ScaleGenerator(*input.loads, force, length);
    // Loads on the beams are a force per length.
    for (Row* row : {&input.gravity.DeadLoad, &input.gravity.LiveLoad})
        for (double& v : *row)
            v = v * force / length;
    // T_a = Ct h^x stays the same period.
    if (input.periodFormula)
        input.periodFormula->ct *= std::pow(length, 0.0 - input.periodFormula->x);
    input.units = to;
}

void ChangeUnits(FrameInput& input, units::FrameUnits to, bool convert) {
    if (convert)
        ConvertFrame(input, to);
    else
        input.units = to;
}

}  // namespace kivrel
