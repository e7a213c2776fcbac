#pragma once

#include <QByteArray>
#include <QPrinter>
#include <string>

#include "report/Document.h"

namespace kivrel {

// The document laid out on A4 portrait pages with margins of 20 mm, in
// DejaVu fonts that the PDF embeds. Every page ends in a footer with the
// document's footer text and "Page N of M"; a table that does not fit a
// page goes on over the next with its heading row repeated. Drawings are
// painted through the Qt canvas. The document's author, when it has one,
// goes into the PDF's Author field. Needs a QGuiApplication for the fonts.
QByteArray ReportPdf(const Document& document);

// The same pages on a printer, whose page layout becomes A4 with those
// margins; the document's title names the print job.
void PrintReport(const Document& document, QPrinter& printer);

// Writes ReportPdf(document) to `path` through SaveFileBytes, once the
// whole PDF is made: a report that fails to be made or written leaves the
// old file as it was. Throws SaveFileBytes's FileError.
void SaveReportPdf(const Document& document, const std::string& path);

// The number of pages ReportPdf makes of the document.
int ReportPageCount(const Document& document);

}  // namespace kivrel
