#pragma once

#include <string>

#include "diagrams/Diagram.h"
#include "dxf/DxfCanvas.h"
#include "model/FrameModel.h"
#include "units/Units.h"

namespace kivrel {

// The width in drawing units that a DXF drawing is laid out at: the
// labels and arrows then stand to the frame as on a picture this wide.
inline constexpr int kDxfLayoutWidth = 1200;

// Where a drawing of the frame laid out at width by height lies in the
// DXF: the foot of column line 1 at the origin, one DXF unit a unit of
// the frame's lengths.
DxfPlacement DxfPlacementOf(const FrameModel& frame, double width, double height);

// The diagram as a DXF file, the frame at full scale in its length unit
// (the input's units) and the diagrams' ordinates in the same scale as on
// the picture.
std::string DiagramDxf(const DiagramInput& input, const TextMeasure& measure);

// The frame drawing (numbers and dimension lines, no diagram) as a DXF file.
std::string FrameDrawingDxf(const FrameModel& frame, units::FrameUnits units, char decimalSeparator,
                            const TextMeasure& measure, Bases bases = Bases::Fixed);

// DiagramDxf written through SaveFileBytes: a failed write leaves an old
// file as it was. Throws its FileError.
void SaveDiagramDxf(const std::string& path, const DiagramInput& input, const TextMeasure& measure);

}  // namespace kivrel
