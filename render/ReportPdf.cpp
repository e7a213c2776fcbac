/*
 * Lays a document out once and paints the finished pages, either into a PDF held in memory, which
 * can also be saved to a file, or on a printer. Both ways share one painting routine, which scales
 * the layout's 1/96-inch pixels to the device's dots, so page breaks do not depend on the device.
 * The layout points into the document's figures, so the document must stay alive until the
 * painting is done. The page count comes from the same layout, without any painting.
 */
#include "render/ReportPdf.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <cstddef>
#include <string_view>
#include <vector>

#include "render/PdfAuthor.h"
#include "render/QtVectorCanvas.h"
#include "render/ReportLayout.h"
#include "runtime/FileBytes.h"

namespace kivrel {
namespace {

using namespace report_layout;

// save() now, restore() however the scope is left, a drawing's exception too.
class SavedState {
public:
    explicit SavedState(QPainter& painter) : painter_(painter) { painter_.save(); }
    ~SavedState() { painter_.restore(); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    QPainter& painter_;
};

void PaintPage(QPainter& painter, QtVectorCanvas& canvas, const Layout& layout, const Page& page) {
    // Boxes come first because they are filled solid and would cover the text of shaded cells.
    for (const BoxItem& box : page.boxes)
        painter.fillRect(box.rect, box.color);
    for (const PictureItem& picture : page.pictures) {
        const SavedState saved(painter);
        painter.translate(picture.origin);
        painter.setClipRect(QRectF(0, 0, picture.width, picture.height));
        // Declared after the saved state and so destroyed before it: the canvas puts back its own
        // changes first, then the shift and the clip are undone, also when the drawing throws.
        const QtVectorCanvas::Attachment attached(canvas, painter);
        picture.figure->draw(canvas, picture.width, picture.height);
    }
    painter.setPen(kInk);
    // No font has the index -1, so the first text sets its font; after that it is set again only
    // when it changes.
    int font = -1;
    for (const TextItem& text : page.texts) {
        if (text.font != font) {
            font = text.font;
            painter.setFont(layout.Fonts().Font(font));
        }
        painter.drawText(text.baseline, text.text);
    }
}

}  // namespace

int ReportPageCount(const Document& document) {
    return static_cast<int>(Layout(document).Pages().size());
}

namespace {

// Every page on the device, whose page layout is already A4 with the margins.
void PaintReport(QPagedPaintDevice& device, double resolution, const Layout& layout) {
    QPainter painter(&device);
    QtVectorCanvas canvas;
    // At 1200 dots per inch the scale is 12.5, at 600 it is 6.25.
    const double scale = resolution / kPerInch;
    const std::vector<Page>& pages = layout.Pages();
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // The painter opens on the first page, so asking for one there would leave a blank sheet
        // in front.
        if (p > 0)
            device.newPage();
        // Undone after each page; otherwise the scales would multiply, 12.5 on the first page and
        // 156.25 on the second.
        const SavedState saved(painter);
        painter.scale(scale, scale);
        PaintPage(painter, canvas, layout, pages[p]);
    }
    painter.end();
}

}  // namespace

QByteArray ReportPdf(const Document& document) {
    const Layout layout(document);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // Resolution and page layout are set before the painter opens, so that the first page has
        // them too.
        writer.setResolution(kResolution);
        writer.setPageLayout(A4Layout());
        writer.setTitle(Q(document.title));
        writer.setCreator(Q(document.footer));
        PaintReport(writer, kResolution, layout);
    }
    // The bytes are read after the writer's scope has closed, when the PDF is complete; an empty
    // author leaves them as they were written.
    return document.author.empty() ? bytes : WithPdfAuthor(bytes, Q(document.author));
}

void PrintReport(const Document& document, QPrinter& printer) {
    const Layout layout(document);
    printer.setPageLayout(A4Layout());
    printer.setDocName(Q(document.title));
    printer.setCreator(Q(document.footer));
    PaintReport(printer, printer.resolution(), layout);
}

void SaveReportPdf(const Document& document, const std::string& path) {
    // The whole PDF is built before the path is touched, so a drawing that throws leaves an
    // existing file as it was.
    const QByteArray pdf = ReportPdf(document);
    SaveFileBytes(path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

}  // namespace kivrel
