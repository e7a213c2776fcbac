#include "dxf/DxfCanvas.h"

#include <dime/Model.h>
#include <dime/Output.h>
#include <dime/entities/Line.h>
#include <dime/entities/Polyline.h>
#include <dime/entities/Text.h>
#include <dime/entities/Vertex.h>
#include <dime/sections/EntitiesSection.h>
#include <dime/sections/HeaderSection.h>
#include <dime/sections/TablesSection.h>
#include <dime/tables/LayerTable.h>
#include <dime/tables/Table.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "runtime/Errors.h"
#include "runtime/FloatText.h"

namespace kivrel {
namespace {

struct LayerInfo {
    DrawingLayer layer;
    const char* name;
    short colour;  // AutoCAD colour index
};

// Colours near the picture's inks: dark frame, red loads, green reactions,
// blue diagram, orange comparison.
constexpr std::array<LayerInfo, 7> kLayers{{
    {DrawingLayer::Frame, "FRAME", 7},
    {DrawingLayer::Loads, "LOADS", 1},
    {DrawingLayer::Reactions, "REACTIONS", 3},
    {DrawingLayer::Diagram, "DIAGRAM", 5},
    {DrawingLayer::DiagramCompared, "DIAGRAM-COMPARED", 30},
    {DrawingLayer::Labels, "LABELS", 7},
    {DrawingLayer::Dimensions, "DIMENSIONS", 8},
}};

// dime's pool aligns to 4 bytes unless told; its entities hold doubles and pointers.
constexpr int kPoolAlignment = alignof(std::max_align_t);

// DXF of this age is not UTF-8: characters beyond ASCII are written \U+XXXX.
std::string DxfText(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += (c < 0x20) ? '?' : static_cast<char>(c);
            ++i;
            continue;
        }
        const int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        unsigned code = length == 1 ? 0x3F : c & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < utf8.size(); ++k)
            code = (code << 6) |
                   (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "\\U+%04X", code);
        out += buffer;
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// A rough measure for a canvas given none: DejaVu Sans's average advance.
TextExtent RoughMeasure(std::string_view text, const TextStyle& style) {
    return {0.6 * style.size * static_cast<double>(text.size()), 1.17 * style.size};
}

}  // namespace

std::string_view DxfLayerName(DrawingLayer layer) {
    for (const LayerInfo& info : kLayers)
        if (info.layer == layer)
            return info.name;
    return "";
}

int DxfInsertionUnits(units::Length length) {
    switch (length) {
        case units::Length::m:
            return 6;
        case units::Length::cm:
            return 5;
        case units::Length::mm:
            return 4;
        case units::Length::ft:
            return 2;
        case units::Length::in:
            return 1;
    }
    return 0;
}

DxfCanvas::DxfCanvas(DxfPlacement placement, units::Length length, TextMeasure measure)
    : placement_(placement),
      measure_(measure ? std::move(measure) : TextMeasure(RoughMeasure)),
      // Entities live in dime's pool, freed with the model: its own
      // destructors would leak texts and mismatch new[] and delete.
      model_(std::make_unique<dimeModel>(true)) {
    dimeMemHandler* memory = model_->getMemHandler();
    auto* header = new dimeHeaderSection(memory);
    const int codes[] = {70};
    dimeParam units;
    units.int16_data = static_cast<int16>(DxfInsertionUnits(length));
    header->setVariable("$INSUNITS", codes, &units, 1, memory);
    model_->insertSection(header);

    auto* tables = new dimeTablesSection(memory);
    auto* layers = new dimeTable(memory);
    layers->setTableName("LAYER");
    for (const LayerInfo& info : kLayers) {
        auto* entry = new (memory, kPoolAlignment) dimeLayerTable;
        dimeParam flags;
        flags.int16_data = 0;
        entry->setRecord(70, flags, memory);
        dimeParam linetype;
        linetype.string_data = "CONTINUOUS";
        entry->setRecord(6, linetype, memory);
        entry->setLayerName(info.name, memory);
        entry->setColorNumber(info.colour);
        layers->insertTableEntry(entry);
        model_->addLayer(info.name, info.colour);
    }
    tables->insertTable(layers);
    model_->insertSection(tables);
    model_->insertSection(new dimeEntitiesSection(memory));
    Layer(DrawingLayer::Frame);
}

DxfCanvas::~DxfCanvas() = default;

void DxfCanvas::Layer(DrawingLayer layer) {
    layer_ = layer;
    dimeLayer_ = layer == DrawingLayer::Background
                     ? nullptr
                     : model_->getLayer(std::string(DxfLayerName(layer)).c_str());
}

namespace {

// dime carries every number as a float: a value beyond its range would be
// written as inf or 0.0, so the drawing is refused instead (FloatError,
// which every output reports as a result out of range).
dxfdouble Carried(double value) {
    if (!(std::fabs(value) <= FLT_MAX))
        throw FloatError("Cannot make the DXF drawing: a coordinate of " +
                         ScientificChars(value, 3) + " is beyond " + ScientificChars(FLT_MAX, 3) +
                         ", the largest number a DXF file of this writer holds");
    if (value != 0 && std::fabs(value) < FLT_MIN)
        throw FloatError("Cannot make the DXF drawing: a coordinate of " +
                         ScientificChars(value, 3) + " is below " + ScientificChars(FLT_MIN, 3) +
                         ", the smallest number a DXF file of this writer holds");
    return static_cast<dxfdouble>(value);
}

dimeVec3f Place(const DxfPlacement& placement, Point p) {
    return dimeVec3f(Carried((p.x - placement.origin.x) / placement.scale),
                     Carried((placement.origin.y - p.y) / placement.scale), 0);
}

}  // namespace

void DxfCanvas::Lines(std::span<const Point> points, bool closed) {
    if (!dimeLayer_)
        return;
    if (points.size() == 2 && !closed) {
        auto* line = new (model_->getMemHandler(), kPoolAlignment) dimeLine;
        line->setCoords(0, Place(placement_, points[0]));
        line->setCoords(1, Place(placement_, points[1]));
        line->setLayer(dimeLayer_);
        model_->addEntity(line);
        return;
    }
    std::vector<dimeVertex*> vertices;
    vertices.reserve(points.size());
    for (const Point& p : points) {
        auto* vertex = new (model_->getMemHandler(), kPoolAlignment) dimeVertex;
        vertex->setCoords(Place(placement_, p));
        vertex->setLayer(dimeLayer_);
        vertices.push_back(vertex);
    }
    auto* polyline = new (model_->getMemHandler(), kPoolAlignment) dimePolyline;
    polyline->setLayer(dimeLayer_);
    polyline->setCoordVertices(vertices.data(), static_cast<int>(vertices.size()),
                               model_->getMemHandler());
    polyline->setFlags(closed ? dimePolyline::CLOSED : 0);
    model_->addEntity(polyline);
}

void DxfCanvas::Polyline(std::span<const Point> points, const Pen&) {
    if (points.size() >= 2)
        Lines(points, false);
}

void DxfCanvas::Polygon(std::span<const Point> points, const Fill& fill,
                        const std::optional<Pen>& outline) {
    // An area whose edge is stroked after it would be drawn twice.
    if (points.size() < 3 || (fill.edgeStroked && !outline))
        return;
    Lines(points, true);
}

void DxfCanvas::Text(Point anchor, std::string_view text, const TextStyle& style) {
    if (!dimeLayer_ || text.empty())
        return;
    auto* entity = new (model_->getMemHandler(), kPoolAlignment) dimeText;
    const std::string written = DxfText(text);
    dimeParam string;
    string.string_data = written.c_str();
    entity->setRecord(1, string, model_->getMemHandler());
    const dimeVec3f at = Place(placement_, anchor);
    entity->setOrigin(at);
    // DXF's height is the capitals', about 0.73 of the font's size.
    entity->setHeight(Carried(0.73 * style.size / placement_.scale));
    entity->setRotation(style.angle);
    const int h = style.h == HAlign::Left ? 0 : style.h == HAlign::Center ? 1 : 2;
    const int v = style.v == VAlign::Top ? 3 : style.v == VAlign::Middle ? 2 : 1;
    entity->setHJust(h);
    entity->setVJust(v);
    // Justified text is placed by its second point.
    entity->setSecond(at);
    entity->setLayer(dimeLayer_);
    model_->addEntity(entity);
}

TextExtent DxfCanvas::MeasureText(std::string_view text, const TextStyle& style) {
    return measure_(text, style);
}

std::string DxfCanvas::Bytes() {
    char* buffer = nullptr;
    std::size_t size = 0;
    FILE* stream = open_memstream(&buffer, &size);
    if (!stream)
        throw Error("Cannot make the DXF drawing: out of memory");
    bool written = false;
    {
        dimeOutput output;
        output.setFileHandle(stream);
        written = model_->write(&output);
    }
    std::fflush(stream);
    std::string bytes = written && buffer ? std::string(buffer, size) : std::string();
    std::fclose(stream);
    std::free(buffer);
    if (!written)
        throw Error("Cannot make the DXF drawing");
    return bytes;
}

}  // namespace kivrel
