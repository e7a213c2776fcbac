#pragma once

#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <utility>

// Shared by the start-up children: once the widget named `name` has been
// painted for the first time, and `ready` holds if given (it is asked again
// from the event loop until it does), one byte on standard output tells the
// parent, and the child ends at once so its tear-down is not measured.
class FirstPaintSignal : public QObject {
public:
    explicit FirstPaintSignal(QString name, std::function<bool()> ready = {})
        : name_(std::move(name)), ready_(std::move(ready)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->objectName() == name_) {
            seen_ = true;
            // Queued, so it runs once the paint event has been handled.
            QTimer::singleShot(0, this, &FirstPaintSignal::SignalWhenReady);
        }
        return false;
    }

private:
    void SignalWhenReady() {
        if (ready_ && !ready_()) {
            QTimer::singleShot(0, this, &FirstPaintSignal::SignalWhenReady);
            return;
        }
        const char byte = 'p';
        (void)!write(STDOUT_FILENO, &byte, 1);
        _exit(0);
    }

    QString name_;
    std::function<bool()> ready_;
    bool seen_ = false;
};
