#pragma once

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

}  // namespace kivrel
