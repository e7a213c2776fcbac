#pragma once

#include <QGuiApplication>
#include <QtGlobal>
#include <optional>

namespace kivrel {

// Qt measures and draws text only while an application object exists. When
// there is none, a session makes one for its lifetime, on Qt's offscreen
// platform unless QT_QPA_PLATFORM names another, with Qt's notes on its own
// set-up (a missing runtime folder, say) kept off standard error.
class GuiSession {
public:
    GuiSession();
    ~GuiSession();
    GuiSession(const GuiSession&) = delete;
    GuiSession& operator=(const GuiSession&) = delete;

private:
    QtMessageHandler previous_ = nullptr;
    int argc_ = 1;
    char name_[16] = "kivrel-batch";
    char* argv_[2] = {name_, nullptr};
    std::optional<QGuiApplication> app_;
};

}  // namespace kivrel
