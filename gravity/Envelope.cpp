/*
 * Finds the extremes of each member quantity over a list of combinations. One combined table at a
 * time is formed and folded into the running extremes, so only the extremes and the index of the
 * combination behind each are kept. That index points into the envelope's names.
 */
#include "gravity/Envelope.h"

#include <cstddef>

#include "methods/Methods.h"

namespace kivrel {

// The numbers follow the order of kQuantityNames; an index of 5 or more gives N.
double ValueOf(const LoadedForces& f, std::size_t quantity) {
    switch (quantity) {
        case 0:
            return f.MStart;
        case 1:
            return f.MMid;
        case 2:
            return f.MEnd;
        case 3:
            return f.VStart;
        case 4:
            return f.VEnd;
        default:
            return f.N;
    }
}

Envelope EnvelopeOf(const LoadCases& cases, const std::vector<Combination>& combinations) {
    if (combinations.empty())
        throw MethodError("the envelope needs at least one combination");
    Envelope envelope;
    envelope.CountX = cases.W.CountX;
    envelope.CountY = cases.W.CountY;
    const auto nx = static_cast<std::size_t>(envelope.CountX);
    const auto ny = static_cast<std::size_t>(envelope.CountY);
    auto take = [](MemberEnvelope& e, const LoadedForces& f, std::size_t k) {
        for (std::size_t q = 0; q < 6; ++q) {
            const double v = ValueOf(f, q);
            Extreme& x = e[q];
            // The first combination sets both extremes; otherwise the initial 0 would remain the
            // maximum of all-negative values. Values -5, -3, -3 give max -3 from index 1 and min
            // -5 from index 0, since the strict comparison keeps the earlier one.
            if (k == 0 || v > x.max) {
                x.max = v;
                x.maxCombination = k;
            }
            if (k == 0 || v < x.min) {
                x.min = v;
                x.minCombination = k;
            }
        }
    };
    for (std::size_t k = 0; k < combinations.size(); ++k) {
        // Pushed once per k, so names[k] belongs to combination k.
        envelope.names.push_back(combinations[k].name);
        const CaseTable t = CombinationTable(cases, combinations[k]);
        for (std::size_t c = 0; c < nx; ++c)
            for (std::size_t s = 0; s < ny; ++s) {
                take(envelope.Columns[c][s], t.Columns[c][s], k);
                if (c + 1 < nx)
                    take(envelope.Beams[c][s], t.Beams[c][s], k);
            }
    }
    return envelope;
}

}  // namespace kivrel
