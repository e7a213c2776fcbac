/*
 * Moves a frame to other units, either by converting its numbers or by letting the same numbers
 * mean something new. ConvertFrame takes two factors from the old units, tests the spacings, level
 * forces and beam loads against them, and then multiplies in place. ChangeUnits chooses between
 * that and replacing the units alone.
 */
#include "frame/ConvertUnits.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "runtime/Conversions.h"
#include "runtime/Errors.h"

namespace kivrel {

void ConvertFrame(FrameInput& input, units::FrameUnits to) {
    // Both factors are taken while input.units still holds the old units; the scaling below
    // derives from these two.
    const double length = units::Factor(input.units.length, to.length);
    const double force = units::Factor(input.units.force, to.force);
    // Each value converted, or the one that leaves a double's range named,
    // before anything changes.
    const std::string target =
        std::string(units::Word(to.force)) + " " + std::string(units::Word(to.length));
    // Tests the whole row, entries beyond the frame's counts included, because the loops below
    // multiply the whole row too. The message counts from 1 and shows the old value in its old
    // unit.
    auto check = [&](const Row& row, auto converted, const char* what, const char* unit) {
        for (std::size_t k = 0; k < row.size(); ++k)
            if (!std::isfinite(converted(row[k])))
                throw FloatError("in " + target + ", " + what + " " + std::to_string(k + 1) + " (" +
                                 FloatToStr(row[k], '.') + " " + unit +
                                 ") is beyond the range of a double");
    };
    FrameModel& frame = input.frame;
    const std::string lengthWord(units::Word(input.units.length));
    const std::string forceWord(units::Word(input.units.force));
    check(
        frame.SpaceX, [&](double v) { return v * length; }, "the width of bay", lengthWord.c_str());
    check(
        frame.SpaceY, [&](double v) { return v * length; }, "the height of storey",
        lengthWord.c_str());
    check(
        frame.ForceX, [&](double v) { return v * force; }, "the force of level", forceWord.c_str());
    const std::string loadWord = forceWord + "/" + lengthWord;
    // With a length factor of 1000 and a force factor of 1, a load of 5 becomes 0.005. Check and
    // store share this function, so a load is stored exactly as it was tested.
    const auto perLength = [&](double v) { return v * force / length; };
    check(input.gravity.DeadLoad, perLength, "the dead load of level", loadWord.c_str());
    check(input.gravity.LiveLoad, perLength, "the live load of level", loadWord.c_str());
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
            v = perLength(v);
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
