#include "dxf/DxfDrawing.h"

#include <dime/Input.h>
#include <dime/Model.h>
#include <dime/State.h>
#include <dime/entities/Entity.h>
#include <dime/entities/Line.h>
#include <dime/entities/Polyline.h>
#include <dime/entities/Text.h>
#include <dime/entities/Vertex.h>
#include <dime/sections/HeaderSection.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "diagrams/DiagramSession.h"
#include "model/Analysis.h"
#include "support/Frames.h"

namespace kivrel {
namespace {

using testing_support::MakeFrame;
using testing_support::StartUpFrame;

struct Segment {
    double x0, y0, x1, y1;
};

// What a CAD program finds in a DXF file: its layers, its header's
// $INSUNITS, and every line, polyline vertex and text by layer.
struct DxfReading {
    bool read = false;
    std::set<std::string> layers;  // the LAYER table
    int insertionUnits = -1;
    std::map<std::string, std::vector<Segment>> lines;
    std::map<std::string, std::vector<std::vector<dimeVec3f>>> polylines;
    std::map<std::string, std::vector<std::string>> texts;
};

bool Collect(const dimeState*, dimeEntity* entity, void* data) {
    auto& reading = *static_cast<DxfReading*>(data);
    const std::string layer = entity->getLayerName();
    if (const std::string name = entity->getEntityName(); name == "LINE") {
        const auto* line = static_cast<dimeLine*>(entity);
        const dimeVec3f a = line->getCoords(0), b = line->getCoords(1);
        reading.lines[layer].push_back({a.x, a.y, b.x, b.y});
    } else if (name == "POLYLINE") {
        auto* polyline = static_cast<dimePolyline*>(entity);
        std::vector<dimeVec3f> points;
        for (int k = 0; k < polyline->getNumCoordVertices(); ++k)
            points.push_back(polyline->getCoordVertex(k)->getCoords());
        reading.polylines[layer].push_back(points);
    } else if (name == "TEXT") {
        reading.texts[layer].push_back(static_cast<dimeText*>(entity)->getTextString());
    }
    return true;
}

DxfReading ReadDxf(const std::string& bytes) {
    DxfReading reading;
    char path[] = "/tmp/kivrel-dxf-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0)
        return reading;
    const bool written =
        write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    close(fd);
    // Read into dime's own pool, which frees it whole: its entities' own
    // destructors mismatch new[] and delete.
    dimeModel model(true);
    dimeInput input;
    if (written && input.setFile(path) && model.read(&input)) {
        reading.read = true;
        for (int k = 0; k < model.getNumLayers(); ++k)
            reading.layers.insert(model.getLayer(k)->getLayerName());
        if (auto* header = static_cast<dimeHeaderSection*>(model.findSection("HEADER"))) {
            int codes[1];
            dimeParam params[1];
            if (header->getVariable("$INSUNITS", codes, params, 1) == 1)
                reading.insertionUnits = params[0].int16_data;
        }
        model.traverseEntities(Collect, &reading, false, true, false);
    }
    std::remove(path);
    return reading;
}

// The moment diagram of an analysed frame by the portal method, and dashed
// over it the stiffness method's, as the diagrams window first shows it.
DiagramInput MomentDiagram(FrameModel frame, units::Length length = units::Length::m) {
    FrameInput input;
    input.frame = frame;
    input.units.length = length;
    RunAnalysis(input.frame);
    DiagramSession session(input);
    session.SetCompare(Method::Stiffness);
    return session.Input('.');
}

// Whether the segment from a to b lies on one of the lines.
bool Covered(const std::vector<Segment>& lines, double ax, double ay, double bx, double by) {
    constexpr double tol = 1e-4;  // dime reads the numbers back as floats
    const auto within = [](double v, double p, double q) {
        return v >= std::min(p, q) - tol && v <= std::max(p, q) + tol;
    };
    return std::any_of(lines.begin(), lines.end(), [&](const Segment& s) {
        const double dx = s.x1 - s.x0, dy = s.y1 - s.y0;
        const double length = std::hypot(dx, dy);
        if (length == 0)
            return false;
        const auto off = [&](double x, double y) {
            return std::fabs((x - s.x0) * dy - (y - s.y0) * dx) / length;
        };
        return off(ax, ay) < tol && off(bx, by) < tol && within(ax, s.x0, s.x1) &&
               within(bx, s.x0, s.x1) && within(ay, s.y0, s.y1) && within(by, s.y0, s.y1);
    });
}

// Every column and beam at its place: column line c at the sum of the bays
// before it, levels up from the base at 0.
void ExpectEveryMember(const DxfReading& reading, const std::vector<double>& bays,
                       const std::vector<double>& heights) {
    const auto found = reading.lines.find("FRAME");
    ASSERT_NE(found, reading.lines.end());
    const std::vector<Segment>& lines = found->second;
    std::vector<double> x{0}, y{0};  // y of the levels from the base up
    for (double b : bays)
        x.push_back(x.back() + b);
    for (auto h = heights.rbegin(); h != heights.rend(); ++h)
        y.push_back(y.back() + *h);
    for (std::size_t c = 0; c < x.size(); ++c)
        for (std::size_t s = 0; s + 1 < y.size(); ++s)
            EXPECT_TRUE(Covered(lines, x[c], y[s], x[c], y[s + 1])) << "column " << c << " " << s;
    for (std::size_t l = 1; l < y.size(); ++l)
        for (std::size_t b = 0; b + 1 < x.size(); ++b)
            EXPECT_TRUE(Covered(lines, x[b], y[l], x[b + 1], y[l])) << "beam " << b << " " << l;
}

TEST(DiagramDxf, TheStartUpMomentDiagramHasEveryLayerAndEveryMemberAtFullScale) {
    const DxfReading dxf = ReadDxf(DiagramDxf(MomentDiagram(StartUpFrame()), {}));
    ASSERT_TRUE(dxf.read);
    EXPECT_EQ(dxf.layers, (std::set<std::string>{"FRAME", "LOADS", "REACTIONS", "DIAGRAM",
                                                 "DIAGRAM-COMPARED", "LABELS", "DIMENSIONS"}));
    EXPECT_EQ(dxf.insertionUnits, 6);
    ExpectEveryMember(dxf, {4, 4, 4}, {3, 3, 3, 3, 3});
    for (const char* layer : {"DIAGRAM", "DIAGRAM-COMPARED"})
        EXPECT_EQ(dxf.polylines.count(layer), 1u) << layer;
    // The compared method's values, where room is left, and the reactions' values.
    EXPECT_FALSE(dxf.texts.at("LABELS").empty());
    EXPECT_FALSE(dxf.texts.at("REACTIONS").empty());
    // Nothing of the window's: no background, no layer "0".
    EXPECT_EQ(dxf.lines.count("0") + dxf.polylines.count("0") + dxf.texts.count("0"), 0u);
}

TEST(DiagramDxf, OrdinatesAreDrawnInTheFramesScale) {
    // The largest moment spans 0.35 of the smallest span, here the 3 m storeys.
    const DxfReading dxf = ReadDxf(DiagramDxf(MomentDiagram(StartUpFrame()), {}));
    ASSERT_TRUE(dxf.read);
    double largest = 0;
    // Each outline runs from its member's start to its end: the ordinates
    // are the other vertices' distances from that axis.
    for (const std::vector<dimeVec3f>& outline : dxf.polylines.at("DIAGRAM")) {
        ASSERT_GE(outline.size(), 4u);
        const dimeVec3f a = outline.front(), b = outline.back();
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        ASSERT_GT(length, 0);
        for (const dimeVec3f& p : outline)
            largest = std::max(
                largest, std::fabs((p.x - a.x) * (b.y - a.y) - (p.y - a.y) * (b.x - a.x)) / length);
    }
    EXPECT_NEAR(largest, 0.35 * 3, 1e-4);
}

TEST(DiagramDxf, LengthsStayInTheFramesUnitWithItsInsertionUnits) {
    struct Case {
        units::Length length;
        int code;
    };
    for (const Case& c :
         {Case{units::Length::m, 6}, Case{units::Length::cm, 5}, Case{units::Length::mm, 4},
          Case{units::Length::ft, 2}, Case{units::Length::in, 1}}) {
        EXPECT_EQ(DxfInsertionUnits(c.length), c.code);
        // Bays of 600 and 450 cm, storeys of 350 and 400 cm: one unit a centimetre.
        const FrameModel frame = MakeFrame({600, 450}, {350, 400}, {1500, 1000});
        const DxfReading dxf = ReadDxf(DiagramDxf(MomentDiagram(frame, c.length), {}));
        ASSERT_TRUE(dxf.read);
        EXPECT_EQ(dxf.insertionUnits, c.code);
        ExpectEveryMember(dxf, {600, 450}, {350, 400});
    }
}

TEST(DiagramDxf, AGravityCaseIsDrawnOnTheDiagramLayer) {
    FrameInput input;
    input.frame = StartUpFrame();
    input.frame.ForceX.fill(0);
    input.gravity.DeadLoad.fill(500);
    RunAnalysis(input.frame);
    DiagramSession session(input);
    session.SetCase("D");
    const DiagramInput diagram = session.Input('.');
    ASSERT_TRUE(diagram.loaded);
    const DxfReading dxf = ReadDxf(DiagramDxf(diagram, {}));
    ASSERT_TRUE(dxf.read);
    ExpectEveryMember(dxf, {4, 4, 4}, {3, 3, 3, 3, 3});
    // An outline for every one of the 35 members.
    ASSERT_EQ(dxf.polylines.count("DIAGRAM"), 1u);
    EXPECT_EQ(dxf.polylines.at("DIAGRAM").size(), 35u);
    EXPECT_EQ(dxf.polylines.count("0") + dxf.lines.count("0"), 0u);
}

TEST(FrameDrawingDxf, DimensionsGoOnTheirLayerWithTheSpansLengths) {
    const FrameModel frame = MakeFrame({6, 4.5}, {3.5, 4}, {1000, 1000});
    const DxfReading dxf = ReadDxf(FrameDrawingDxf(frame, units::FrameUnits{}, '.', {}));
    ASSERT_TRUE(dxf.read);
    ExpectEveryMember(dxf, {6, 4.5}, {3.5, 4});
    const std::vector<std::string>& lengths = dxf.texts.at("DIMENSIONS");
    for (const char* text : {"6", "4.5", "3.5", "4"})
        EXPECT_NE(std::find(lengths.begin(), lengths.end(), text), lengths.end()) << text;
    EXPECT_FALSE(dxf.lines.at("DIMENSIONS").empty());
    // Column lines in bubbles, the level forces with their arrows.
    EXPECT_FALSE(dxf.texts.at("LABELS").empty());
    EXPECT_FALSE(dxf.texts.at("LOADS").empty());
}

// Pinned bases put a hinge on the FRAME layer at each foot: a circle about
// the pin (the foot of column line 1 is the origin) and its triangle.
TEST(FrameDrawingDxf, PinnedBasesDrawTheirHingesOnTheFrameLayer) {
    const FrameModel frame = MakeFrame({6, 4.5}, {3.5, 4}, {1000, 1000});
    const DxfReading fixed = ReadDxf(FrameDrawingDxf(frame, units::FrameUnits{}, '.', {}));
    const DxfReading pinned =
        ReadDxf(FrameDrawingDxf(frame, units::FrameUnits{}, '.', {}, Bases::Pinned));
    ASSERT_TRUE(fixed.read && pinned.read);
    ExpectEveryMember(pinned, {6, 4.5}, {3.5, 4});
    const auto count = [](const DxfReading& d) {
        return d.polylines.count("FRAME") ? d.polylines.at("FRAME").size() : 0u;
    };
    EXPECT_EQ(count(pinned), count(fixed) + 6);  // a circle and a triangle a base
    int circlesAtOrigin = 0;
    for (const std::vector<dimeVec3f>& points : pinned.polylines.at("FRAME")) {
        if (points.size() < 9)
            continue;
        const double r = std::hypot(points[0].x, points[0].y);
        bool round = r > 0;
        for (const dimeVec3f& p : points)
            round = round && std::fabs(std::hypot(p.x, p.y) - r) < 1e-4 * r;
        circlesAtOrigin += round;
    }
    EXPECT_EQ(circlesAtOrigin, 1);
}

TEST(DxfCanvas, TextsBeyondAsciiAreEscapedAndTheBackgroundIsLeftOut) {
    DxfCanvas canvas({2, {10, 100}}, units::Length::m, {});
    canvas.Layer(DrawingLayer::Background);
    const Point paper[] = {{0, 0}, {100, 0}, {100, 100}};
    canvas.Polygon(paper, Fill{}, std::nullopt);
    canvas.Layer(DrawingLayer::Labels);
    canvas.Text({30, 40}, "kg\u00B7m", TextStyle{});
    canvas.Layer(DrawingLayer::Loads);
    const Point arrow[] = {{10, 100}, {30, 60}};
    canvas.Polyline(arrow, Pen{});
    const DxfReading dxf = ReadDxf(canvas.Bytes());
    ASSERT_TRUE(dxf.read);
    EXPECT_EQ(dxf.texts.at("LABELS"), std::vector<std::string>{"kg\\U+00B7m"});
    ASSERT_EQ(dxf.lines.at("LOADS").size(), 1u);
    const Segment s = dxf.lines.at("LOADS")[0];
    // (x - 10) / 2 and (100 - y) / 2: the drawing's y points down, DXF's up.
    EXPECT_DOUBLE_EQ(s.x0, 0);
    EXPECT_DOUBLE_EQ(s.y0, 0);
    EXPECT_DOUBLE_EQ(s.x1, 10);
    EXPECT_DOUBLE_EQ(s.y1, 20);
    EXPECT_TRUE(dxf.polylines.empty());
}

}  // namespace
}  // namespace kivrel

namespace kivrel {
namespace {

// The reals of the file's groups with `code` as written, read as doubles:
// what a reader with doubles gets, unlike dime's floats.
std::vector<double> RealsOf(const std::string& bytes, const std::string& code) {
    std::vector<double> values;
    std::istringstream in(bytes);
    for (std::string group, value; std::getline(in, group) && std::getline(in, value);)
        if (group == code)
            values.push_back(std::strtod(value.c_str(), nullptr));
    return values;
}

// Each bay's far column line stands at the bay's width as the drawing
// placed it, to a double's digits, whether the width has sixteen digits or
// lies far beyond a float's range either way (six digits, inf and 0.0 with
// floats).
TEST(DxfCanvas, CoordinatesKeepADoublesDigitsAndRange) {
    for (double bay : {4.123456789012345, 1e39, 3e-46, 1e300}) {
        SCOPED_TRACE(bay);
        FrameModel frame = StartUpFrame();
        frame.CountX = 2;
        frame.CountY = 1;
        frame.SpaceX[0] = bay;
        frame.SpaceY[0] = bay;
        const std::vector<double> xs = RealsOf(FrameDrawingDxf(frame, {}, '.', {}), " 10");
        ASSERT_FALSE(xs.empty());
        double nearest = xs.front();
        for (double x : xs) {
            EXPECT_TRUE(std::isfinite(x));
            if (std::fabs(x - bay) < std::fabs(nearest - bay))
                nearest = x;
        }
        EXPECT_NEAR(nearest, bay, 1e-13 * bay);
    }
}

}  // namespace
}  // namespace kivrel
