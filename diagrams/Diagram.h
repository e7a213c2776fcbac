#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gravity/Envelope.h"
#include "methods/MemberTable.h"
#include "model/FrameModel.h"
#include "preview/Inks.h"
#include "preview/VectorCanvas.h"
#include "units/Units.h"

namespace kivrel {

// What a diagram shows. The deflected shape rests on the displacements that
// only the stiffness analysis gives.
enum class Quantity { Moment, Shear, Axial, Deflection };

// "moment", "shear", "axial", "deflection".
std::string_view QuantityName(Quantity quantity);
// The reverse of QuantityName; none for any other text.
std::optional<Quantity> QuantityFromName(std::string_view name);
// "Portal method", "Cantilever method", "Stiffness method".
std::string MethodTitle(Method method);

// One member of the frame: a column (column line, storey) or a beam (bay,
// level), numbered from 0 as the member table's entries.
struct MemberRef {
    enum class Kind { Column, Beam };
    Kind kind = Kind::Column;
    int index = 0;  // column line or bay
    int level = 0;  // storey or level
    friend bool operator==(const MemberRef&, const MemberRef&) = default;
};

// Every member of a frame of these counts: the columns, storeys from the
// top and column lines from the left within a storey, then the beams,
// levels from the top and bays from the left.
std::vector<MemberRef> FrameMembers(int columnLines, int storeys);

// The joints' displacements of a stiffness analysis: the sway of every level
// (from the roof, positive to the right) and the rotation of every joint
// ([column line][level], positive counter-clockwise); the bases stay put.
struct Displacements {
    Row sway{};
    Matrix rotation{};
    // [column line][level], upwards: columns that shorten move their joints;
    // zero where the columns are axially rigid.
    Matrix vertical{};
    // Each pinned base's rotation; zero on fixed bases.
    Row baseRotation{};
};

// One method's answer, as the diagrams draw it.
struct MethodResult {
    Method method = Method::Portal;
    MemberTable members;
    std::optional<Displacements> shape;  // the stiffness method's only
};

// A load case, a combination or the envelope, drawn in place of the first
// method's lateral forces: a member with a load along it as its curve.
struct CaseDrawing {
    std::string name;  // "W", "D", "L", a combination's, or "Envelope"
    CaseTable forces;  // the case's; the envelope's largest values
    // The envelope's smallest values and the combination of every value.
    std::optional<CaseTable> smallest;
    std::optional<Envelope> envelope;
};

// Displacements that are real lengths, as the deflected shape writes them:
// the unit's word ("mm", "in") and how many of it make one of the frame's
// length unit.
struct RealDisplacements {
    std::string unit;
    double factor = 1;
};

// Everything one drawing shows. A method that failed has no result and is
// not drawn; the frame, its loads and the other method still are.
struct DiagramInput {
    FrameModel frame;            // counts, spacings and level forces; its results are not read
    Bases bases = Bases::Fixed;  // a pinned base is drawn as a hinge and has no moment
    Quantity quantity = Quantity::Moment;
    std::optional<MethodResult> first;  // solid, filled, with its values and reactions
    std::optional<MethodResult>
        second;                         // dashed over the first, with its values where room is left
    std::optional<MemberRef> selected;  // drawn highlighted
    std::optional<CaseDrawing> loaded;  // instead of the first method's forces, second none
    char decimalSeparator = '.';
    units::FrameUnits units;  // of the values' labels and the titles
    // With real sections the deflected shape is drawn to a stated scale and
    // every level labelled with its displacement; otherwise only its form is meant.
    std::optional<RealDisplacements> real;
};

// Where the frame lies on a drawing area: one scale for both directions,
// with room around it for the diagrams, the loads, the supports and the
// legend. Spans are drawn by their lengths.
struct DiagramLayout {
    double width = 0;
    double height = 0;
    int columnLines = 0;
    int storeys = 0;
    double scale = 0;                      // drawing units per metre
    std::array<double, MaxCount> X{};      // x of every column line, from the left
    std::array<double, MaxCount + 1> Y{};  // y of every level from the roof; Y[storeys] is the base
    double valueSpan = 0;                  // what the largest value spans, drawing units
};

// Fraction of the smallest bay or storey that the largest value of a
// diagram spans, so that neighbouring diagrams never meet.
inline constexpr double kValueSpanFraction = 0.35;

// Counts out of range throw std::out_of_range.
DiagramLayout ComputeDiagramLayout(const FrameModel& frame, double width, double height);

// The height that suits a picture of this width: the frame's own
// proportions with the room around it, between 0.4 and 2 times the width.
int DiagramPictureHeight(const FrameModel& frame, int width);

// A member's end points on the drawing: start, then end (columns top first,
// beams left first).
std::array<Point, 2> MemberEnds(const DiagramLayout& layout, MemberRef member);

// The unit normal to the right of someone walking the member from start to
// end: the left side of a column, below a beam. A positive bending moment
// has its tension, and is drawn, on this side; a positive shear or axial
// force is drawn on the other (a beam's upper side, a column's right).
Point MemberNormal(const DiagramLayout& layout, MemberRef member);

// Drawing units per unit of the quantity, the same for both methods: the
// largest magnitude of either spans layout.valueSpan. 0 when every value is 0.
double DiagramValueScale(const DiagramLayout& layout, const DiagramInput& input);

// The quantity's value at the start and at the end of the member.
std::array<double, 2> MemberValues(const MemberForces& forces, Quantity quantity);

// The closed outline of one member's diagram: its start, the value drawn
// off there, the point where the diagram crosses the member (when the sign
// changes), the value drawn off at the end, and the end.
std::vector<Point> MemberDiagramOutline(const DiagramLayout& layout, MemberRef member,
                                        const MemberForces& forces, Quantity quantity,
                                        double valueScale);

// The deflected member as a cubic through its displaced ends with their
// rotations, `samples` + 1 points from start to end; displacements are
// multiplied by `exaggeration` drawing units each.
std::vector<Point> DeflectedMember(const DiagramLayout& layout, const FrameModel& frame,
                                   MemberRef member, const Displacements& shape,
                                   double exaggeration, int samples = 16);

// Drawing units per unit of displacement, so that the largest displacement
// spans a tenth of the frame's smaller overall dimension; 0 when nothing moves.
double DeflectionExaggeration(const DiagramLayout& layout, const FrameModel& frame,
                              const Displacements& shape);

// A loaded member's values of the quantity at its start, middle and end:
// the moment's parabola through them, the shear's line, the axial force.
std::array<double, 3> CaseMemberValues(const LoadedForces& forces, Quantity quantity);
const LoadedForces& CaseForcesOf(const CaseTable& table, MemberRef member);

// The closed outline of a loaded member's diagram: its start, the curve
// through the three values drawn off it in `samples` steps, its end.
std::vector<Point> CaseDiagramOutline(const DiagramLayout& layout, MemberRef member,
                                      const std::array<double, 3>& values, Quantity quantity,
                                      double valueScale, int samples = 16);
// How many times the displacements are drawn larger than the frame: for
// real displacements the exaggeration rounded down to 1, 2 or 5 times a
// power of ten, so that the scale the drawing states is the one it uses.
double DeflectionScaleFactor(const DiagramLayout& layout, const FrameModel& frame,
                             const Displacements& shape);

// A value as the drawing labels it: four significant figures at most, no
// trailing zeros, no exponent (1250, 333.3, 12.5, -0.25).
std::string DiagramValueText(double value, char decimalSeparator);

// Draws the whole diagram on a width by height area: background, legend,
// frame, supports, level forces, the diagrams, their values where they fit,
// and the first method's support reactions. Counts out of range throw
// std::out_of_range before anything is drawn.
void DrawDiagram(VectorCanvas& canvas, const DiagramInput& input, double width, double height);

// The frame alone on a width by height area, laid out as its diagrams are:
// to scale with its bases and the level forces as arrows with their
// values, the column lines numbered in bubbles above the roof and the
// levels beyond the last column line, the bay widths dimensioned below the
// bases and the storey heights beyond the level numbers, in the frame's units.
void DrawFrameDrawing(VectorCanvas& canvas, const FrameModel& frame, double width, double height,
                      char decimalSeparator, units::FrameUnits units, Bases bases = Bases::Fixed);

// The member under p on a drawing of that size: the nearest member axis
// within a few units, else the first method's diagram that contains p.
std::optional<MemberRef> MemberAt(const DiagramInput& input, double width, double height, Point p);

}  // namespace kivrel
