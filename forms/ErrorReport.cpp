/*
 * An exception's message and a plain one take the same route here: through ErrorReportText, then
 * to the hook if one is set, otherwise into a modal box that blocks until it is closed.
 */
#include "forms/ErrorReport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>
#include <utility>

#include "runtime/Errors.h"

namespace kivrel {
namespace {

ErrorReportHook& Hook() {
    static ErrorReportHook hook;
    return hook;
}

}  // namespace

void ReportError(const std::exception& e) {
    ShowErrorMessage(QString::fromStdString(e.what()));
}

void ShowErrorMessage(const QString& message) {
    const QString text = QString::fromStdString(ErrorReportText(message.toStdString()));
    if (Hook()) {
        Hook()(text);
        return;
    }
    // Over the window in use, so the box comes up in front of a modal one.
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), text,
                    QMessageBox::Ok, parent);
    // Plain text keeps a message containing < or & from being read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void SetErrorReportHook(ErrorReportHook hook) {
    Hook() = std::move(hook);
}

}  // namespace kivrel
