/*
 * Opens the per-user settings store in the platform's native format.
 */
#include "forms/UserSettings.h"

namespace kivrel {

QSettings UserSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "kivrel", "kivrel");
}

}  // namespace kivrel
