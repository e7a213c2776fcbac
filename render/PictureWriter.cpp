/*
 * Runs a drawing callback against a Qt paint device and returns the result as an image or as the
 * bytes of a PNG, SVG or PDF. SavePicture takes the format from the file name, has RenderPicture
 * build the whole picture in memory, and only then hands the bytes over for saving. All three
 * formats go through Paint and are set to 96 dpi, so one drawing unit is one pixel in each.
 */
#include "render/PictureWriter.h"

#include <QBuffer>
#include <QByteArray>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSize>
#include <QSizeF>
#include <QSvgGenerator>
#include <algorithm>
#include <cctype>

#include "render/QtVectorCanvas.h"
#include "runtime/FileBytes.h"

namespace kivrel {
namespace {

// 96 / 0.0254 is 3779.5, rounded up to a whole number.
constexpr int kDotsPerMetre96 = 3780;  // 96 dpi
constexpr double kPointsPerPixel = 72.0 / 96.0;

// Leaving this function destroys the attachment first, then the canvas and the painter. The
// painter's end completes the device's output, so callers may use the result once this returns.
void Paint(QPaintDevice& device, int width, int height, const Drawing& draw) {
    QPainter painter(&device);
    QtVectorCanvas canvas;
    QtVectorCanvas::Attachment attached(canvas, painter);
    draw(canvas, width, height);
}

// The explicit size keeps zero bytes, which binary pictures contain.
std::string Bytes(const QByteArray& bytes) {
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace

PictureFormat PictureFormatOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    std::string extension;
    // A dot before the last slash belongs to a directory: "out.d/picture" has no extension and
    // throws.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
        extension = path.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == "png")
        return PictureFormat::Png;
    if (extension == "svg")
        return PictureFormat::Svg;
    if (extension == "pdf")
        return PictureFormat::Pdf;
    if (extension == "dxf")
        return PictureFormat::Dxf;
    throw PictureFormatError("Cannot tell the picture format of \"" + path +
                             "\": the name must end in .png, .svg, .pdf or .dxf");
}

// The image is at least 1 by 1, but the callback still receives the width and height as given.
QImage RenderImage(int width, int height, const Drawing& draw) {
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(kDotsPerMetre96);
    image.setDotsPerMeterY(kDotsPerMetre96);
    // A new QImage holds uninitialised pixels, so it needs filling before anything is drawn.
    image.fill(Qt::white);
    Paint(image, width, height, draw);
    return image;
}

std::string RenderPicture(PictureFormat format, int width, int height, const Drawing& draw,
                          const std::string& title) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    QByteArray bytes;
    // The buffer writes straight into `bytes`, which is declared first so that it outlives it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    switch (format) {
        case PictureFormat::Png: {
            // Written opaque: a picture meant to be pasted and printed.
            const QImage image =
                RenderImage(width, height, draw).convertToFormat(QImage::Format_RGB32);
            image.save(&buffer, "PNG");
            break;
        }
        case PictureFormat::Svg: {
            QSvgGenerator svg;
            svg.setOutputDevice(&buffer);
            svg.setSize(QSize(width, height));
            svg.setViewBox(QRectF(0, 0, width, height));
            // Size, view box and resolution have to be set before painting starts.
            svg.setResolution(96);
            svg.setTitle(QString::fromStdString(title));
            svg.setDescription("Drawn by KIVREL");
            Paint(svg, width, height, draw);
            break;
        }
        case PictureFormat::Pdf: {
            QPdfWriter pdf(&buffer);
            pdf.setResolution(96);
            // An 800-pixel width becomes 600 points, which at 96 dpi is 800 units again.
            // ExactMatch keeps Qt from swapping in a standard paper size close by, and zero
            // margins put the origin at the page corner.
            pdf.setPageLayout(
                QPageLayout(QPageSize(QSizeF(width * kPointsPerPixel, height * kPointsPerPixel),
                                      QPageSize::Point, QString(), QPageSize::ExactMatch),
                            QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
            pdf.setTitle(QString::fromStdString(title));
            pdf.setCreator("KIVREL");
            Paint(pdf, width, height, draw);
            break;
        }
        // PictureFormatOf accepts .dxf, so SavePicture can get here; the throw comes before any
        // saving.
        case PictureFormat::Dxf:
            throw PictureFormatError("A DXF drawing is made to the frame's scale, not to a size");
    }
    buffer.close();
    return Bytes(bytes);
}

void SavePicture(const std::string& path, int width, int height, const Drawing& draw,
                 const std::string& title) {
    const PictureFormat format = PictureFormatOf(path);
    SaveFileBytes(path, RenderPicture(format, width, height, draw, title));
}

}  // namespace kivrel
