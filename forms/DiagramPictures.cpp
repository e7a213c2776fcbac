// The diagrams window's pictures: the drawing as shown exported as PNG, SVG,
// PDF or DXF, printed on a page or copied to the clipboard.
#include <QClipboard>
#include <QFile>
#include <QGridLayout>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "dxf/DxfDrawing.h"
#include "forms/ErrorReport.h"
#include "forms/Printers.h"
#include "forms/UDiagrams.h"
#include "render/PictureWriter.h"
#include "render/Printing.h"

namespace kivrel {

TExportDialog::TExportDialog(QWidget* parent) : TSaveDialog(parent) {
    setObjectName("ExportDialog1");
    setWindowTitle("Export Picture");
    setNameFilters({"PNG picture (*.png)", "SVG drawing (*.svg)", "PDF document (*.pdf)",
                    "DXF drawing for CAD (*.dxf)"});
    setDefaultSuffix("png");
    // The default suffix follows the chosen filter, so a name typed without an ending gets the one
    // that ExportPicture1Click later reads the format from. The match is on the lower-case pattern
    // in the filter's brackets: "SVG drawing (*.svg)" gives "svg", and a filter with none of the
    // three gives "png".
    connect(this, &QFileDialog::filterSelected, this, [this](const QString& filter) {
        setDefaultSuffix(filter.contains("svg")   ? "svg"
                         : filter.contains("pdf") ? "pdf"
                         : filter.contains("dxf") ? "dxf"
                                                  : "png");
    });
    SetFileName("Kivrel-Diagram.png");
    sePictureWidth = new QSpinBox(this);
    sePictureWidth->setObjectName("sePictureWidth");
    sePictureWidth->setRange(16, 20000);
    sePictureWidth->setSuffix(" pixels");
    // Qt's own dialog lays itself out on a grid; the width goes below its rows.
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        // The row count is taken once, before anything is added, so that the label and the box
        // share the new row.
        const int row = grid->rowCount();
        auto* label = new QLabel("Picture &width:", this);
        label->setObjectName("lblPictureWidth");
        label->setBuddy(sePictureWidth);
        grid->addWidget(label, row, 0);
        grid->addWidget(sePictureWidth, row, 1);
    }
}

bool TExportDialog::Execute(int width) {
    // Each opening starts from the width handed in, not from the one typed last time. The box
    // holds it within its range: a width of 10 becomes 16.
    sePictureWidth->setValue(width);
    return TSaveDialog::Execute();
}

int TExportDialog::PictureWidth() const {
    return sePictureWidth->value();
}

std::function<void(VectorCanvas&, double, double)> TfrmDiagrams::Drawing() const {
    // The input is copied into the returned function, so the function draws what was shown when it
    // was made and does not go back to pbDiagram. Size and canvas come from the caller, which lets
    // export, print and clipboard share it.
    const DiagramInput input = pbDiagram->Input();
    return [input](VectorCanvas& canvas, double width, double height) {
        DrawDiagram(canvas, input, width, height);
    };
}

void TfrmDiagrams::ExportPicture1Click() {
    try {
        // The dialog is made at the first export and kept, with the window as its parent.
        if (!ExportDialog1)
            ExportDialog1 = new TExportDialog(this);
        if (!ExportDialog1->Execute(pbDiagram->width()))
            return;
        // With a diagram of 800 by 600, a width of 1000 gives a height of 1000 * 600 / 800 = 750.
        // The product is worked out in double, so rounding happens once, at the end; the two
        // limits of 1 prevent a division by zero and an empty picture.
        const int width = ExportDialog1->PictureWidth();
        // The picture keeps the drawing's proportions.
        const int height = std::max(
            1, static_cast<int>(std::lround(static_cast<double>(width) * pbDiagram->height() /
                                            std::max(1, pbDiagram->width()))));
        const std::string path = QFile::encodeName(ExportDialog1->FileName()).toStdString();
        // The ending of the path decides the format, not the filter. DXF leaves here because it
        // takes neither the pixel size nor the drawing function.
        if (PictureFormatOf(path) == PictureFormat::Dxf) {
            // To the frame's scale; the labels measured as on the picture.
            SaveDiagramDxf(path, pbDiagram->Input(),
                           [this](std::string_view text, const TextStyle& style) {
                               return fonts_.MeasureText(text, style);
                           });
            return;
        }
        SavePicture(path, width, height, Drawing(), PictureTitle().toStdString());
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

// The printer is made at first use and then kept, so later prints work on the same object with the
// settings it has by then.
QPrinter& TfrmDiagrams::Printer() {
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void TfrmDiagrams::PrintDiagram1Click() {
    try {
        // The drawing as the window shows it, in its proportions.
        const double width = pbDiagram->width(), height = pbDiagram->height();
        // This comes before PrintWithDialog, so the printer is already set for the drawing's shape
        // when the dialog gets it.
        OrientForDrawing(Printer(), width, height);
        PrintWithDialog(this, Printer(), [width, height, draw = Drawing()](QPrinter& printer) {
            PrintDrawing(printer, width, height, draw);
        });
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

void TfrmDiagrams::CopyPicture1Click() {
    try {
        // The image has the diagram's size on screen; unlike the export, no width is asked for.
        QGuiApplication::clipboard()->setImage(
            RenderImage(pbDiagram->width(), pbDiagram->height(), Drawing()));
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

}  // namespace kivrel
