#pragma once

#include "units/Units.h"

namespace kivrel {

// The start-up frame's round values in other units: bays of 4 m, 400 cm,
// 4000 mm, 12 ft or 144 in; storeys of 3 m, 300 cm, 3000 mm, 10 ft or
// 120 in; level forces of 1000 kg, 10000 N, 10 kN, 1 tf, 2000 lb or 2 kip.
struct StartUpValues {
    double bay;
    double height;
    double force;
};
StartUpValues StartUpValuesIn(units::FrameUnits units);

// The small unit displacements are shown in: mm for frames in m, cm and mm,
// in for frames in ft and in.
units::Length DisplacementUnit(units::Length frameLength);

}  // namespace kivrel
