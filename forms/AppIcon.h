#pragma once

#include <QIcon>

namespace kivrel {

// The application icon: one 32 by 32 and one 16 by 16 image of 16 colours.
QIcon AppIcon();

}  // namespace kivrel
