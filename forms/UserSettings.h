#pragma once

#include <QSettings>

namespace kivrel {

// The user's settings: organisation and application "kivrel", so that
// every run of the program shares them (~/.config/kivrel/kivrel.conf).
QSettings UserSettings();

}  // namespace kivrel
