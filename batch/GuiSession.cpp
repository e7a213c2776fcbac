#include "batch/GuiSession.h"

namespace kivrel {
namespace {

// A batch run's standard error is for its own messages and Qt's errors.
void QuietNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        qt_message_output(type, context, message);
}

}  // namespace

GuiSession::GuiSession() {
    if (QCoreApplication::instance() != nullptr)
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    previous_ = qInstallMessageHandler(QuietNotes);
    app_.emplace(argc_, argv_);
}

GuiSession::~GuiSession() {
    if (!app_)
        return;
    app_.reset();
    qInstallMessageHandler(previous_);
}

}  // namespace kivrel
