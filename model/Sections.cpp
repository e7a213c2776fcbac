#include "model/Sections.h"

#include <cstddef>

namespace kivrel {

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

SectionsInUse SectionsOf(const FrameStructure& input) {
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
