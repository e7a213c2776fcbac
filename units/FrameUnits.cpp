/*
 * Picks round starting dimensions and a round force for a choice of units, and the small length
 * unit that goes with a frame's length unit. The values are chosen, not converted: 12 ft stands in
 * for 4 m.
 */
#include "units/FrameUnits.h"

namespace kivrel {

StartUpValues StartUpValuesIn(units::FrameUnits units) {
    using units::Force;
    using units::Length;
    // These are the values for m and kg, so those cases below change nothing. Length and force are
    // chosen independently: ft with kN gives 12, 10 and 10.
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

units::Length DisplacementUnit(units::Length frameLength) {
    using units::Length;
    return frameLength == Length::ft || frameLength == Length::in ? Length::in : Length::mm;
}

}  // namespace kivrel
