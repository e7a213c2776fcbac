#pragma once

#include <QPrinter>
#include <QWidget>
#include <functional>

namespace kivrel {

// What a window prints on the printer the user chose.
using PrintJob = std::function<void(QPrinter& printer)>;

// Qt's print dialog (objectName "PrintDialog1") for `printer`; the job runs
// once the user confirms it. Errors of the job are reported.
void PrintWithDialog(QWidget* parent, QPrinter& printer, const PrintJob& job);

// Qt's print preview (objectName "PrintPreviewDialog1"), painting its
// pages with the job; printing from it runs the job on the printer.
void PrintPreview(QWidget* parent, QPrinter& printer, const PrintJob& job);

}  // namespace kivrel
