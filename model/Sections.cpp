#include "model/Sections.h"

namespace kivrel {

bool HasRealSections(const MemberProperties& properties) {
    return properties.Modulus.has_value() && properties.InertiaUnit.has_value();
}

SectionsInUse SectionsOf(const FrameStructure& input) {
    const MemberProperties& p = input.properties;
    SectionsInUse s;
    s.ColumnInertia = p.ColumnInertia;
    s.BeamInertia = p.BeamInertia;
    s.ColumnArea = p.ColumnArea;
    if (!HasRealSections(p))
        return s;
    s.absoluteInertia = true;
    s.modulus = p.Modulus->value * units::Factor(p.Modulus->unit, input.units);
    const double l = units::Factor(*p.InertiaUnit, input.units.length);
    const double l4 = (l * l) * (l * l);
    for (double& v : s.ColumnInertia)
        v *= l4;
    for (double& v : s.BeamInertia)
        v *= l4;
    if (p.AreaUnit) {
        s.absoluteArea = true;
        const double a = units::Factor(*p.AreaUnit, input.units.length);
        for (double& v : s.ColumnArea)
            v *= a * a;
    }
    return s;
}

}  // namespace kivrel
