/*
 * Turns the bases and shear-sharing choices into words and captions, and reads words back by
 * comparing them with what Word returns, so each spelling stands in one place.
 */
#include "model/Framing.h"

namespace kivrel {

std::string_view Word(Bases bases) {
    return bases == Bases::Pinned ? "pinned" : "fixed";
}

std::string_view Word(PortalShear shear) {
    return shear == PortalShear::InteriorTwice ? "interior-twice" : "tributary";
}

std::string_view Caption(PortalShear shear) {
    return shear == PortalShear::InteriorTwice ? "interior columns twice exterior"
                                               : "by tributary width";
}

std::optional<Bases> BasesNamed(std::string_view word) {
    for (Bases bases : kBases)
        if (Word(bases) == word)
            return bases;
    // The match is exact, capitals included: "Pinned" finds nothing and ends here.
    return std::nullopt;
}

std::optional<PortalShear> PortalShearNamed(std::string_view word) {
    for (PortalShear shear : kPortalShears)
        if (Word(shear) == word)
            return shear;
    return std::nullopt;
}

}  // namespace kivrel
