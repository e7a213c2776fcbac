#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace kivrel {

// How the columns stand on their supports. A pinned base turns freely and
// carries no moment, but still holds the column horizontally and vertically.
enum class Bases { Fixed, Pinned };

// How the portal method shares a storey's shear among its columns: by each
// column's tributary width, or the textbooks' rule, every interior column
// twice an exterior one.
enum class PortalShear { Tributary, InteriorTwice };

// What the portal method needs to know of the frame beyond its geometry.
struct PortalOptions {
    PortalShear shear = PortalShear::Tributary;
    Bases bases = Bases::Fixed;
};

inline constexpr std::array<Bases, 2> kBases = {Bases::Fixed, Bases::Pinned};
inline constexpr std::array<PortalShear, 2> kPortalShears = {PortalShear::Tributary,
                                                             PortalShear::InteriorTwice};

// The words of a frame file and of the Bases box: "fixed", "pinned".
std::string_view Word(Bases bases);
// The words of a frame file: "tributary", "interior-twice".
std::string_view Word(PortalShear shear);
// The Methods dialog's items: "by tributary width", "interior columns twice
// exterior".
std::string_view Caption(PortalShear shear);
// A word back; none for a word that names nothing.
std::optional<Bases> BasesNamed(std::string_view word);
std::optional<PortalShear> PortalShearNamed(std::string_view word);

}  // namespace kivrel
