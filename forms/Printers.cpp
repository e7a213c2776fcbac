/*
 * Shows Qt's print dialog or preview and runs the caller's job through one wrapper.
 */
#include "forms/Printers.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <exception>

#include "forms/ErrorReport.h"

namespace kivrel {
namespace {

// Exceptions have to end here: the preview calls the job from a signal handler, and Qt does not
// support exceptions passing through its event loop.
void Run(const PrintJob& job, QPrinter& printer) {
    try {
        job(printer);
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

}  // namespace

void PrintWithDialog(QWidget* parent, QPrinter& printer, const PrintJob& job) {
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName("PrintDialog1");
    if (dialog.exec() == QDialog::Accepted)
        Run(job, printer);
}

void PrintPreview(QWidget* parent, QPrinter& printer, const PrintJob& job) {
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName("PrintPreviewDialog1");
    // The signal can come more than once, so the job must be repeatable. Capturing it by reference
    // holds because exec() blocks until the preview closes.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&job](QPrinter* shown) { Run(job, *shown); });
    preview.exec();
}

}  // namespace kivrel
