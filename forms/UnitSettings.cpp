/*
 * Keeps the default force and length units in QSettings as the words units::Word gives, which
 * ForceOf and LengthOf turn back into units.
 */
#include "forms/UnitSettings.h"

#include <QSettings>
#include <QString>
#include <string>

namespace kivrel {
namespace {

constexpr const char* kForceKey = "units/force";
constexpr const char* kLengthKey = "units/length";

}  // namespace

std::optional<units::FrameUnits> StoredDefaultUnits() {
    const QSettings settings("kivrel", "kivrel");
    // Both words must be recognised; one good unit is not combined with a guess for the other.
    const auto force = units::ForceOf(settings.value(kForceKey).toString().toStdString());
    const auto length = units::LengthOf(settings.value(kLengthKey).toString().toStdString());
    // A settings file edited by hand into nonsense is as good as none.
    if (!force || !length)
        return std::nullopt;
    return units::FrameUnits{*force, *length};
}

// Must open the same store and keys as StoredDefaultUnits, or the choice is not found again.
void StoreDefaultUnits(units::FrameUnits units) {
    QSettings settings("kivrel", "kivrel");
    settings.setValue(kForceKey, QString::fromStdString(std::string(units::Word(units.force))));
    settings.setValue(kLengthKey, QString::fromStdString(std::string(units::Word(units.length))));
}

}  // namespace kivrel
