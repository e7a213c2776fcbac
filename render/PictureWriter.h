#pragma once

#include <QImage>
#include <functional>
#include <string>

#include "preview/VectorCanvas.h"
#include "runtime/Errors.h"

namespace kivrel {

// A picture file name whose extension names no format this program writes.
class PictureFormatError : public Error {
public:
    using Error::Error;
};

// DXF is drawn to the frame's scale rather than to a size: see dxf/DxfDrawing.h.
enum class PictureFormat { Png, Svg, Pdf, Dxf };

// The format a file name asks for by its extension, in any case: .png, .svg,
// .pdf or .dxf. Throws PictureFormatError for any other name.
PictureFormat PictureFormatOf(const std::string& path);

// A drawing made on a vector canvas of the given size in drawing units.
using Drawing = std::function<void(VectorCanvas& canvas, double width, double height)>;

// The drawing on a white image of width by height pixels at 96 dpi.
QImage RenderImage(int width, int height, const Drawing& draw);

// The bytes of the picture file: a PNG of width by height pixels; an SVG
// whose view box is width by height; a PDF of one page of that size at 96
// dpi, its texts kept as text. `title` goes into the SVG and PDF. A DXF is
// not made here: it throws PictureFormatError.
std::string RenderPicture(PictureFormat format, int width, int height, const Drawing& draw,
                          const std::string& title);

// Renders in the format of `path`'s extension and saves through
// SaveFileBytes, the result file's safe save: a failed write leaves an old
// file as it was. Throws PictureFormatError, or SaveFileBytes's FileError.
void SavePicture(const std::string& path, int width, int height, const Drawing& draw,
                 const std::string& title);

}  // namespace kivrel
