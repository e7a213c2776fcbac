#pragma once

#include <QByteArray>
#include <QString>

namespace kivrel {

// The PDF with `author` in the Author field of its document information,
// which Qt's PDF writer cannot set itself: the entry goes into the
// information dictionary and the cross-reference table is moved on to
// match. A PDF not laid out as Qt writes it comes back unchanged.
QByteArray WithPdfAuthor(const QByteArray& pdf, const QString& author);

}  // namespace kivrel
