#pragma once

#include <QLocale>
#include <QString>

namespace kivrel {

// The decimal separator of the user's regional settings, as Qt reads them
// (LC_ALL, LC_NUMERIC, LANG). A separator that is not one ASCII character
// falls back to '.'. QtCore only, so the batch program shares it.
inline char SystemDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point.front().unicode() < 0x80)
        return static_cast<char>(point.front().unicode());
    return '.';
}

}  // namespace kivrel
