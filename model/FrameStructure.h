#pragma once

#include <optional>

#include "model/FrameModel.h"
#include "model/Framing.h"
#include "units/Units.h"

namespace kivrel {

// The elastic modulus as given: the value in its own unit.
struct ElasticModulus {
    double value = 0;
    units::Modulus unit = units::Modulus::GPa;
    friend bool operator==(const ElasticModulus&, const ElasticModulus&) = default;
};

// Sections one a member: the columns' [column line][storey], the beams'
// [bay][level].
struct MemberSections {
    Matrix ColumnInertia{};
    Matrix BeamInertia{};
    Matrix ColumnArea{};
    friend bool operator==(const MemberSections&, const MemberSections&) = default;
};

// The section properties that the cantilever method and the stiffness
// analysis need beyond the frame itself, in the units they were given in.
// Relative values (no unit) matter only as ratios, so they are 1 unless
// given; absolute ones, with the elastic modulus, make the stiffness
// analysis's displacements real.
struct MemberProperties {
    Row ColumnInertia;  // second moment of area of the columns, one a storey, from the top
    Row BeamInertia;    // second moment of area of the beams, one a level, from the roof
    Row ColumnArea;     // cross-section area of the columns, one a column line, from the left
    // The length unit the inertias (to the fourth) and areas (squared) are
    // in; none for relative values.
    std::optional<units::Length> InertiaUnit;
    std::optional<units::Length> AreaUnit;
    std::optional<ElasticModulus> Modulus;
    // The storey drift limit h/N: N.
    double DriftLimit = 400;
    Bases bases = Bases::Fixed;
    PortalShear portalShear = PortalShear::Tributary;
    // Present only where the members of some storey, level or column line
    // differ (StoreMemberSections decides); the three rows above are then
    // unused. Every reader takes the sections through GivenSections.
    std::optional<MemberSections> ByMember;

    MemberProperties() {
        ColumnInertia.fill(1.0);
        BeamInertia.fill(1.0);
        ColumnArea.fill(1.0);
    }
    friend bool operator==(const MemberProperties&, const MemberProperties&) = default;
};

// What the analyses need of a frame: its geometry and forces (results zero
// until analysed), its section properties and the units they are all in.
struct FrameStructure {
    FrameModel frame;
    MemberProperties properties;
    units::FrameUnits units;
};

}  // namespace kivrel
