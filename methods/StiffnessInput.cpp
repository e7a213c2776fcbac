/*
 * Refuses frames whose spans, heights, inertias or areas would spoil the stiffness matrix, and
 * words the cause when the assembled system cannot be solved well enough. CheckInput has to run
 * first: CheckAreas and StiffnessRange divide by lengths without testing them again. A refusal
 * leaves through the MethodError that RefuseStiffness throws, so the first fault met is the one
 * reported, and the order of the loops decides which that is. Messages quote the figures in
 * `given`, while CheckAreas does its arithmetic on `sections`, the values the assembly uses.
 */
#include "methods/StiffnessInput.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "methods/Statics.h"

namespace kivrel::detail {
namespace {

// " m", " ft": a length in a message. Appended, not added to a literal,
// which GCC 12 mistakes for an overlapping copy.
std::string LengthSuffix(units::FrameUnits units) {
    std::string suffix(1, ' ');
    suffix.append(units::Word(units.length));
    return suffix;
}

// What a message calls a storey's columns or one of them: the storey's
// columns together while they share one section.
std::string ColumnsOf(const Matrix& given, std::size_t nx, std::size_t c, std::size_t s) {
    if (Uniform(given, static_cast<int>(nx), static_cast<int>(s)))
        return "the columns of " + Numbered("storey", s) + " have";
    return "the column of " + Numbered("column line", c) + ", " + Numbered("storey", s) + " has";
}
std::string BeamsOf(const Matrix& given, std::size_t nx, std::size_t b, std::size_t s) {
    // There is one bay fewer than column lines, so the comparison covers nx - 1 entries; passing
    // nx would take in an entry that belongs to no beam.
    if (Uniform(given, static_cast<int>(nx) - 1, static_cast<int>(s)))
        return "the beams of " + Numbered("level", s) + " have";
    return "the beam of " + Numbered("bay", b) + ", " + Numbered("level", s) + " has";
}

// Whether a column line's areas are the same in every storey.
bool UniformDown(const Matrix& given, std::size_t c, std::size_t ny) {
    // Compares exactly against storey 0, so a single storey counts as uniform. A NaN differs even
    // from itself, so with two or more storeys it makes the line mixed and the message names one
    // column.
    for (std::size_t s = 1; s < ny; ++s)
        if (given[c][s] != given[c][0])
            return false;
    return true;
}

}  // namespace

// Every length longer than zero, every inertia positive, every stiffness
// within the range of a double; each refusal names the member.
void CheckInput(const FrameStructure& input, const SectionsInUse& given) {
    const FrameModel& frame = input.frame;
    const std::string m = LengthSuffix(input.units);
    const auto nx = static_cast<std::size_t>(frame.CountX);
    const auto ny = static_cast<std::size_t>(frame.CountY);
    // !(x > 0) refuses a NaN width along with zero and negative ones, which x <= 0 would let
    // through.
    for (std::size_t b = 0; b + 1 < nx; ++b)
        if (!(frame.SpaceX[b] > 0))
            RefuseStiffness(Numbered("bay", b) + " has a width of " +
                            MessageNumber(frame.SpaceX[b]) + m +
                            "; every span must be longer than zero");
    for (std::size_t s = 0; s < ny; ++s)
        if (!(frame.SpaceY[s] > 0))
            RefuseStiffness(Numbered("storey", s) + " has a height of " +
                            MessageNumber(frame.SpaceY[s]) + m +
                            "; every storey must be higher than zero");
    // Inertias are settled for the whole frame before a stiffness is formed, so that a bad inertia
    // is reported as such and not as a stiffness out of range.
    for (std::size_t s = 0; s < ny; ++s) {
        for (std::size_t c = 0; c < nx; ++c) {
            const double inertia = given.ColumnInertia[c][s];
            // The first test catches zero, negative and NaN; infinity is greater than zero and
            // needs the second.
            if (!(inertia > 0) || !std::isfinite(inertia))
                RefuseStiffness(ColumnsOf(given.ColumnInertia, nx, c, s) + " an inertia of " +
                                MessageNumber(inertia) + "; every inertia must be positive");
        }
        for (std::size_t b = 0; b + 1 < nx; ++b) {
            const double inertia = given.BeamInertia[b][s];
            if (!(inertia > 0) || !std::isfinite(inertia))
                RefuseStiffness(BeamsOf(given.BeamInertia, nx, b, s) + " an inertia of " +
                                MessageNumber(inertia) + "; every inertia must be positive");
        }
    }
    // Good inputs can still overflow, because the shear term divides by the length three times:
    // inertia 1 over a height of 1e-110 gives 12I/L³ = 1.2e331, past the largest double of about
    // 1.8e308, although 4I/L = 4e110 fits.
    for (std::size_t s = 0; s < ny; ++s) {
        const bool uniform = Uniform(given.ColumnInertia, frame.CountX, static_cast<int>(s));
        for (std::size_t c = 0; c < nx; ++c)
            if (!Finite(StiffnessOf(given.ColumnInertia[c][s], frame.SpaceY[s])))
                RefuseStiffness("the stiffness of " +
                                (uniform ? "the columns of " + Numbered("storey", s)
                                         : "the column of " + Numbered("column line", c) + ", " +
                                               Numbered("storey", s)) +
                                " is beyond the range of a double (inertia " +
                                MessageNumber(given.ColumnInertia[c][s]) + ", height " +
                                MessageNumber(frame.SpaceY[s]) + m + ")");
        // Beams are named one by one even where they share an inertia, since the span, and with it
        // the stiffness, can differ from bay to bay.
        for (std::size_t b = 0; b + 1 < nx; ++b)
            if (!Finite(StiffnessOf(given.BeamInertia[b][s], frame.SpaceX[b])))
                RefuseStiffness("the stiffness of the beam of " + Numbered("bay", b) + ", " +
                                Numbered("level", s) +
                                " is beyond the range of a double (inertia " +
                                MessageNumber(given.BeamInertia[b][s]) + ", span " +
                                MessageNumber(frame.SpaceX[b]) + m + ")");
    }
}

// With absolute areas: every area positive, every axial stiffness EA/h
// within the range of a double.
void CheckAreas(const FrameStructure& input, const SectionsInUse& given,
                const SectionsInUse& sections) {
    const FrameModel& frame = input.frame;
    const std::string m = LengthSuffix(input.units);
    const auto ny = static_cast<std::size_t>(frame.CountY);
    for (std::size_t c = 0; c < static_cast<std::size_t>(frame.CountX); ++c) {
        const bool uniform = UniformDown(given.ColumnArea, c, ny);
        for (std::size_t s = 0; s < ny; ++s) {
            const double area = sections.ColumnArea[c][s];
            if (!(area > 0) || !std::isfinite(area))
                RefuseStiffness((uniform ? "the columns of " + Numbered("column line", c) + " have"
                                         : "the column of " + Numbered("column line", c) + ", " +
                                               Numbered("storey", s) + " has") +
                                " an area of " + MessageNumber(given.ColumnArea[c][s]) +
                                "; every area must be positive");
        }
        // E·A is formed before the division, as the assembly stores that product by itself. A
        // modulus of 1e200 and an area of 1e110 are therefore refused even if a height of 1e10
        // would bring the quotient back to 1e300.
        for (std::size_t s = 0; s < ny; ++s)
            if (!std::isfinite(sections.modulus * sections.ColumnArea[c][s] / frame.SpaceY[s]))
                RefuseStiffness("the axial stiffness of the column of " +
                                Numbered("column line", c) + ", " + Numbered("storey", s) +
                                " is beyond the range of a double (area " +
                                MessageNumber(given.ColumnArea[c][s]) + ", height " +
                                MessageNumber(frame.SpaceY[s]) + m + ")");
    }
}

// The members' I/L from the most flexible to the stiffest: why a system
// cannot be solved to enough digits.
std::string StiffnessRange(const FrameStructure& input, const SectionsInUse& given) {
    const FrameModel& frame = input.frame;
    const auto nx = static_cast<std::size_t>(frame.CountX);
    const auto ny = static_cast<std::size_t>(frame.CountY);
    double low = 0, high = 0;
    std::string lowName, highName;
    auto consider = [&](double value, const std::string& name) {
        // An empty name marks that nothing has been considered yet, so the starting zeros never
        // compete as values. The first member sets both ends, and on a tie the earlier one keeps
        // its place.
        if (lowName.empty() || value < low) {
            low = value;
            lowName = name;
        }
        if (highName.empty() || value > high) {
            high = value;
            highName = name;
        }
    };
    for (std::size_t s = 0; s < ny; ++s) {
        // Columns of a uniform storey share inertia and height, hence one I/L, and enter once
        // under their common name.
        if (Uniform(given.ColumnInertia, frame.CountX, static_cast<int>(s)))
            consider(given.ColumnInertia[0][s] / frame.SpaceY[s],
                     "the columns of " + Numbered("storey", s));
        else
            for (std::size_t c = 0; c < nx; ++c)
                consider(
                    given.ColumnInertia[c][s] / frame.SpaceY[s],
                    "the column of " + Numbered("column line", c) + ", " + Numbered("storey", s));
        for (std::size_t b = 0; b + 1 < nx; ++b)
            consider(given.BeamInertia[b][s] / frame.SpaceX[b],
                     "the beam of " + Numbered("bay", b) + ", " + Numbered("level", s));
    }
    // With columns of inertia 2 and height 4, and a beam of inertia 30 and span 6, the range runs
    // from 0.5 to 5. E is left out: it multiplies both ends alike.
    return "the members' stiffnesses differ too widely, I/L from " + MessageNumber(low) + " (" +
           lowName + ") to " + MessageNumber(high) + " (" + highName + ")";
}

}  // namespace kivrel::detail
