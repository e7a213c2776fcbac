#pragma once

#include <QFont>

namespace kivrel {

// The font every window is laid out for: an 8-point sans-serif.
inline QFont DesignFont() {
    QFont font("DejaVu Sans");
    font.setPointSize(8);
    return font;
}

// The result grid's font: the condensed cut of the same face, a little
// smaller, so that results up to M=-1000.000 fit a 64-pixel column as they
// do in the narrower bitmap fonts such tables were laid out for.
inline QFont ResultGridFont() {
    QFont font("DejaVu Sans Condensed");
    font.setPixelSize(10);
    return font;
}

}  // namespace kivrel
