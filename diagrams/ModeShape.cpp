/*
 * Draws one vibration mode by treating it as a deflected shape. ComputeModes supplies the period,
 * the frequency and the value at each level, ModeDeflection the joint movements for the same
 * index, and these are copied into a Displacements so that the ordinary deflection drawing can
 * bend the members. The undeformed frame is drawn before the curves, the level values and the
 * title.
 */
#include "diagrams/ModeShape.h"

#include <algorithm>
#include <string>
#include <vector>

#include "diagrams/Diagram.h"
#include "diagrams/DiagramParts.h"
#include "modes/Modes.h"
#include "modes/ModesView.h"

namespace kivrel {

using namespace diagram_parts;

void DrawModeShape(VectorCanvas& canvas, const FrameInput& input, std::size_t index, double width,
                   double height, char sep) {
    const ModesResult modes = ComputeModes(input);
    // An index beyond the last mode throws here, before anything is drawn.
    const Mode& mode = modes.modes.at(index);
    const StiffnessSolution solution = ModeDeflection(input, index);
    Displacements shape;
    shape.sway = solution.Sway;
    shape.rotation = solution.Rotation;
    shape.vertical = solution.Vertical;

    const FrameModel& frame = input.frame;
    const DiagramLayout layout = ComputeDiagramLayout(frame, width, height);
    canvas.Layer(DrawingLayer::Background);
    const Point corners[] = {{0, 0}, {width, 0}, {width, height}, {0, height}};
    canvas.Polygon(corners, Fill{kPaper, false}, std::nullopt);

    canvas.Layer(DrawingLayer::Frame);
    const std::vector<MemberRef> members = FrameMembers(frame.CountX, frame.CountY);
    for (const MemberRef& member : members) {
        const std::array<Point, 2> ends = MemberEnds(layout, member);
        canvas.Polyline(ends, Pen{kGhostInk, 0.75, LineStyle::Solid});
    }
    // The shape is 1 at its largest; drawn as that many length units.
    const double factor = DeflectionScaleFactor(layout, frame, shape);
    // `factor` is in length units and goes into the title; multiplied by the layout's scale it
    // becomes a distance on the drawing. A factor of 0.5 at a scale of 40 moves a shape value of 1
    // by 20.
    const double exaggeration = factor * layout.scale;
    for (const MemberRef& member : members) {
        const std::vector<Point> curve =
            DeflectedMember(layout, frame, member, shape, exaggeration);
        canvas.Polyline(curve, Pen{kFirstInk, 2.0, LineStyle::Solid});
    }
    const double right = layout.X[static_cast<std::size_t>(frame.CountX - 1)];
    for (std::size_t level = 0; level < mode.shape.size(); ++level) {
        // Only a sway to the right pushes the text outwards: at an exaggeration of 20, a value of
        // 0.6 shifts it by 12 and -0.6 not at all.
        const double phi = mode.shape[level];
        // Clear of the frame whichever way the level sways.
        canvas.Text(
            {right + std::max(phi, 0.0) * exaggeration + 2 * kGap + kArrowHead, layout.Y[level]},
            DiagramValueText(phi, sep),
            TextStyle{kFirstInk, kLabelSize, false, HAlign::Left, VAlign::Middle, 0});
    }
    const std::string title =
        "Mode " + std::to_string(index + 1) + ": T = " + FixedText(mode.period, 3, sep) +
        " s, f = " + FixedText(mode.frequency, 3, sep) +
        " Hz; the shape 1 at its largest, drawn as " + DiagramValueText(factor, sep) + " " +
        std::string(units::Word(input.units.length));
    canvas.Text({kGap * 3, kGap * 3}, title,
                TextStyle{clBlack, kTitleSize, true, HAlign::Left, VAlign::Top, 0});
}

}  // namespace kivrel
