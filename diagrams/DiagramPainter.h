#pragma once

// The painter of the diagrams and the frame drawing, internal to the diagrams
// layer. Its work is in three sources by what it paints: the frame, its
// members and their diagrams; the loads and reactions; the labels and the
// legend.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "diagrams/Diagram.h"
#include "diagrams/DiagramParts.h"
#include "diagrams/LabelPlacer.h"

namespace kivrel::diagram_parts {

class DiagramPainter {
public:
    DiagramPainter(VectorCanvas& canvas, const DiagramInput& input, double width, double height)
        : canvas_(canvas),
          input_(input),
          layout_(ComputeDiagramLayout(input.frame, width, height)),
          placer_({2, 2, width - 2, height - 2}),
          members_(FrameMembers(input.frame.CountX, input.frame.CountY)),
          scale_(DiagramValueScale(layout_, input)) {}

    void Draw();
    // The frame alone, for a drawing of its geometry: no diagram, no legend,
    // but its column lines and levels numbered and its spans dimensioned.
    void DrawFrameOnly();

private:
    // The frame, its members and their diagrams (DiagramPainter.cpp).
    void Rect(const Box& box, Color color);
    // Draws a line and keeps labels off it.
    void Line(std::span<const Point> points, const Pen& pen);
    void Highlight(MemberRef member);
    bool InFrame(MemberRef m) const;
    void FirstDiagrams(const MethodResult& result);
    // A case's curves, filled; the envelope's smallest values dashed over
    // its largest.
    void CaseDiagrams(const CaseDrawing& drawing);
    void SecondDiagrams(const MethodResult& result);
    void Frame(bool ghost);
    // A pinned base's hinge: a circle about the pin on a triangle below it.
    static constexpr double kHingeRadius = 3;
    static constexpr double kHingeHeight = 12;
    void Hinge(Point pin);
    void DeflectedShape(const Displacements& shape);
    // Each level's displacement beside its displaced last joint.
    void LevelDisplacements(const Displacements& shape, double exaggeration);

    // The loads and the support reactions (DiagramLoads.cpp).
    void Arrow(Point from, Point to, Color color);
    void Loads();
    void Reactions(const MemberTable& table);
    // Three quarters of a circle about the centre, the head at its
    // counter-clockwise end for a positive moment.
    void MomentArrow(Point centre, bool counterClockwise);

    // Labels and the legend; the frame drawing's numbers and dimensions
    // (DiagramLabels.cpp).
    // Column lines in bubbles above the roof, levels beyond the last column line.
    void Numbers();
    Label LengthLabel(double metres);
    // A chain of the bay widths below the supports and of the storey heights
    // beyond the level numbers, each span's length written beside it.
    void Dimensions();
    void Legend();
    void DrawText(Point anchor, const std::string& text, const TextStyle& style);
    Label MakeLabel(std::string text, const TextStyle& style);
    // Every member's values: a moment at both ends, a shear or an axial
    // force once, at the middle.
    void ValueLabels(const MemberTable& table, Color color, std::vector<Label>& out);
    // A loaded member's values: a moment at both ends and, where the member
    // carries a load, at its middle; a shear at both ends where it changes,
    // else once; an axial force once. The envelope's name the combination.
    void CaseValueLabels(const CaseTable& table, const Envelope* envelope, bool largest,
                         Color color, std::vector<Label>& out);
    static double Outward(double tip, double axis, double fallback);
    // The boxes a member's value may take, best first: beside the tip of
    // its diagram and clear of it, then further along the member, then
    // inside the diagram or across the member, then turned along a column.
    static void MakeCandidates(const Label& label, bool lastResorts, std::vector<Box>& up,
                               std::vector<Box>& turned);
    // Last resorts: boxes all round the tip, a little further out each ring.
    static void Ring(const Label& label, Point tip, std::vector<Box>& up);
    // How many values the frame has room for. With a few label areas of the
    // frame's drawing for each value, all; below that the share falls with
    // the square of the room, since crowded values are soon hard to tell apart.
    std::size_t ValueRoom() const;
    // The value a status line names: the largest in magnitude, or of an
    // envelope the largest of its largest values and the smallest of its
    // smallest ones.
    enum class Named { Magnitude, Largest, Smallest };
    static void MarkEssential(std::vector<Label>& labels, Named extreme);
    // Draws the essential labels, each where it fits best or, with nowhere
    // free, at its first place; returns how many were drawn.
    std::size_t PlaceEssential(const std::vector<Label>& labels);
    // Places labels in order until `room` of them are drawn, the essential
    // ones left out; returns how many were.
    std::size_t PlaceAll(const std::vector<Label>& labels,
                         std::size_t room = static_cast<std::size_t>(-1));

    VectorCanvas& canvas_;
    const DiagramInput& input_;
    DiagramLayout layout_;
    LabelPlacer placer_;
    std::vector<MemberRef> members_;
    double scale_;
    std::vector<Label> fixedLabels_;
    std::vector<Label> labels_;
    std::vector<Label> secondLabels_;
};

}  // namespace kivrel::diagram_parts
