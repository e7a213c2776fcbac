/*
 * Inserts an author entry into a finished PDF by editing its bytes. The insertion pushes later
 * bytes along, so the cross-reference offsets and the startxref value are raised by the same
 * amount. Each expected landmark is checked before the output is assembled, and a mismatch returns
 * the input as it came.
 */
#include "render/PdfAuthor.h"

#include <QByteArrayList>
#include <cstdio>

namespace kivrel {
namespace {

// A text string of the PDF: UTF-16BE with its byte-order mark, in hex, so
// that no character needs escaping.
QByteArray HexText(const QString& text) {
    QByteArray hex = "<FEFF";
    // A character beyond 16 bits arrives as two surrogates, each written as four digits.
    for (const QChar c : text) {
        char unit[8];
        std::snprintf(unit, sizeof unit, "%04X", static_cast<unsigned>(c.unicode()));
        hex += unit;
    }
    return hex + ">";
}

}  // namespace

QByteArray WithPdfAuthor(const QByteArray& pdf, const QString& author) {
    // The trailer names the information dictionary; Qt writes it first.
    const qsizetype trailer = pdf.lastIndexOf("\ntrailer\n");
    if (trailer < 0 || pdf.indexOf("/Info 1 0 R", trailer) < 0)
        return pdf;
    // The leading newline keeps "11 0 obj" from matching.
    const QByteArray opening = "\n1 0 obj\n<<\n";
    const qsizetype info = pdf.indexOf(opening);
    if (info < 0)
        return pdf;
    const qsizetype at = info + opening.size();
    const QByteArray entry = "/Author " + HexText(author) + "\n";
    const qsizetype shift = entry.size();

    const QByteArray startMark = "\nstartxref\n";
    const qsizetype start = pdf.lastIndexOf(startMark);
    const qsizetype xref = pdf.lastIndexOf("\nxref\n", trailer);
    // The dictionary must lie before the table, or the table itself would not move by the shift.
    if (start < 0 || xref < at)
        return pdf;
    bool ok = false;
    const qsizetype startValue =
        pdf.mid(start + startMark.size()).split('\n').first().trimmed().toLongLong(&ok);
    // `xref` is the newline before the keyword, hence the 1.
    if (!ok || startValue != xref + 1)
        return pdf;

    // The table: a line "0 N", then one entry of 20 bytes an object.
    const qsizetype first = xref + 6;
    // A missing newline gives 0 here, rejected below.
    const qsizetype entries = pdf.indexOf('\n', first) + 1;
    const QList<QByteArray> range = pdf.mid(first, entries - first - 1).trimmed().split(' ');
    if (entries <= 0 || range.size() != 2)
        return pdf;
    const qsizetype count = range[1].toLongLong(&ok);
    if (!ok || entries + count * 20 > trailer + 1)
        return pdf;
    QByteArray table = pdf.mid(entries, count * 20);
    for (qsizetype k = 0; k < count; ++k) {
        QByteArray row = table.mid(k * 20, 20);
        // Byte 17 follows ten digits, a space, five digits and a space; only entries in use hold
        // an offset.
        if (row.size() != 20 || row[17] != 'n')
            continue;
        const qsizetype offset = row.left(10).toLongLong(&ok);
        if (!ok)
            return pdf;
        // Object 1 starts before the insertion and stays put. For author "A" the entry is 19
        // bytes, so offset 500 becomes 0000000519, the same width as before.
        if (offset >= at) {
            char moved[16];
            std::snprintf(moved, sizeof moved, "%010lld", static_cast<long long>(offset + shift));
            table.replace(k * 20, 10, moved);
        }
    }
    QByteArray out = pdf.left(at) + entry + pdf.mid(at, entries - at) + table +
                     pdf.mid(entries + count * 20, start + startMark.size() - entries - count * 20);
    out += QByteArray::number(static_cast<long long>(startValue + shift)) + " \n%%EOF\n";
    return out;
}

}  // namespace kivrel
