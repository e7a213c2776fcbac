#include "units/FrameUnits.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "runtime/Conversions.h"
#include "runtime/Errors.h"

namespace kivrel {

void ConvertFrame(FrameInput& input, units::FrameUnits to) {
    const double length = units::Factor(input.units.length, to.length);
    const double force = units::Factor(input.units.force, to.force);
    // Each value converted, or the one that leaves a double's range named,
    // before anything changes.
    const std::string target =
        std::string(units::Word(to.force)) + " " + std::string(units::Word(to.length));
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

StartUpValues StartUpValuesIn(units::FrameUnits units) {
    using units::Force;
    using units::Length;
    StartUpValues v{4, 3, 1000};
    switch (units.length) {
        case Length::m:
            break;
        case Length::cm:
            v.bay = 400;
            v.height = 300;
            break;
        case Length::mm:
            v.bay = 4000;
            v.height = 3000;
            break;
        case Length::ft:
            v.bay = 12;
            v.height = 10;
            break;
        case Length::in:
            v.bay = 144;
            v.height = 120;
            break;
    }
    switch (units.force) {
        case Force::kg:
            break;
        case Force::N:
            v.force = 10000;
            break;
        case Force::kN:
            v.force = 10;
            break;
        case Force::tf:
            v.force = 1;
            break;
        case Force::lb:
            v.force = 2000;
            break;
        case Force::kip:
            v.force = 2;
            break;
    }
    return v;
}

bool HasRealSections(const MemberProperties& properties) {
    return properties.Modulus.has_value() && properties.InertiaUnit.has_value();
}

SectionsInUse GivenSections(const MemberProperties& p) {
    SectionsInUse s;
    for (std::size_t k = 0; k < static_cast<std::size_t>(MaxCount); ++k)
        for (std::size_t j = 0; j < static_cast<std::size_t>(MaxCount); ++j) {
            s.ColumnInertia[k][j] = p.ColumnInertia[j];
            s.BeamInertia[k][j] = p.BeamInertia[j];
            s.ColumnArea[k][j] = p.ColumnArea[k];
        }
    return s;
}

SectionsInUse SectionsOf(const FrameInput& input) {
    const MemberProperties& p = input.properties;
    SectionsInUse s = GivenSections(p);
    if (!HasRealSections(p))
        return s;
    s.absoluteInertia = true;
    s.modulus = p.Modulus->value * units::Factor(p.Modulus->unit, input.units);
    const double l = units::Factor(*p.InertiaUnit, input.units.length);
    const double l4 = (l * l) * (l * l);
    for (Row& row : s.ColumnInertia)
        for (double& v : row)
            v *= l4;
    for (Row& row : s.BeamInertia)
        for (double& v : row)
            v *= l4;
    if (p.AreaUnit) {
        s.absoluteArea = true;
        const double a = units::Factor(*p.AreaUnit, input.units.length);
        for (Row& row : s.ColumnArea)
            for (double& v : row)
                v *= a * a;
    }
    return s;
}

bool Uniform(const Matrix& members, int count, int storey) {
    const auto s = static_cast<std::size_t>(storey);
    for (std::size_t k = 1; k < static_cast<std::size_t>(count); ++k)
        if (members[k][s] != members[0][s])
            return false;
    return true;
}

}  // namespace kivrel
