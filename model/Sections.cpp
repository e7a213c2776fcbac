/*
 * Carries section properties between two forms, rows with one value a storey, level or column line
 * and matrices with one value a member, and scales them to the frame's units. Reading runs from
 * MemberSectionsOf through GivenSections to SectionsOf, the one step that converts.
 * StoreMemberSections goes the other way and keeps the matrices only when a uniformity check
 * fails.
 */
#include "model/Sections.h"

#include <cstddef>

namespace kivrel {

bool HasRealSections(const MemberProperties& properties) {
    return properties.Modulus.has_value() && properties.InertiaUnit.has_value();
}

MemberSections MemberSectionsOf(const MemberProperties& p) {
    if (p.ByMember)
        return *p.ByMember;
    MemberSections m;
    // Inertia rows are indexed by storey or level, j, but the area row by column line, k. Filling
    // all 20 by 20 entries makes the counts unnecessary here.
    for (std::size_t k = 0; k < static_cast<std::size_t>(MaxCount); ++k)
        for (std::size_t j = 0; j < static_cast<std::size_t>(MaxCount); ++j) {
            m.ColumnInertia[k][j] = p.ColumnInertia[j];
            m.BeamInertia[k][j] = p.BeamInertia[j];
            m.ColumnArea[k][j] = p.ColumnArea[k];
        }
    return m;
}

SectionsInUse GivenSections(const MemberProperties& p) {
    const MemberSections m = MemberSectionsOf(p);
    SectionsInUse s;
    s.ColumnInertia = m.ColumnInertia;
    s.BeamInertia = m.BeamInertia;
    s.ColumnArea = m.ColumnArea;
    return s;
}

bool ColumnInertiaUniform(const MemberSections& m, int columnLines, int storeys) {
    for (int s = 0; s < storeys; ++s)
        if (!Uniform(m.ColumnInertia, columnLines, s))
            return false;
    return true;
}

bool BeamInertiaUniform(const MemberSections& m, int columnLines, int storeys) {
    // Four column lines have three bays, so entries 0 to 2 are compared; two lines leave a single
    // beam, which is uniform.
    for (int s = 0; s < storeys; ++s)
        if (!Uniform(m.BeamInertia, columnLines - 1, s))
            return false;
    return true;
}

bool ColumnAreaUniform(const MemberSections& m, int columnLines, int storeys) {
    // Areas are compared down each line, along the second index, whereas Uniform compares across
    // the first.
    for (std::size_t c = 0; c < static_cast<std::size_t>(columnLines); ++c)
        for (std::size_t s = 1; s < static_cast<std::size_t>(storeys); ++s)
            if (m.ColumnArea[c][s] != m.ColumnArea[c][0])
                return false;
    return true;
}

void StoreMemberSections(MemberProperties& p, const MemberSections& m, int columnLines,
                         int storeys) {
    for (std::size_t k = 0; k < static_cast<std::size_t>(MaxCount); ++k) {
        p.ColumnInertia[k] = m.ColumnInertia[0][k];
        p.BeamInertia[k] = m.BeamInertia[0][k];
        p.ColumnArea[k] = m.ColumnArea[k][0];
    }
    // Entries beyond the counts have no say in this choice.
    if (ColumnInertiaUniform(m, columnLines, storeys) &&
        BeamInertiaUniform(m, columnLines, storeys) && ColumnAreaUniform(m, columnLines, storeys))
        p.ByMember.reset();
    else
        p.ByMember = m;
}

SectionsInUse SectionsOf(const FrameStructure& input) {
    const MemberProperties& p = input.properties;
    SectionsInUse s = GivenSections(p);
    // Without both a modulus and an inertia unit, even areas with a unit stay unscaled.
    if (!HasRealSections(p))
        return s;
    s.absoluteInertia = true;
    s.modulus = p.Modulus->value * units::Factor(p.Modulus->unit, input.units);
    const double l = units::Factor(*p.InertiaUnit, input.units.length);
    // A length factor of 0.01 scales inertias by 1e-8 and areas by 1e-4.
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
