#pragma once

#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QTimer>

// Shared by the two start-up children: once the widget named `name` has been
// painted for the first time, one byte on standard output tells the parent,
// and the child ends at once so its tear-down is not measured.
class FirstPaintSignal : public QObject {
public:
    explicit FirstPaintSignal(QString name) : name_(std::move(name)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->objectName() == name_) {
            seen_ = true;
            // Queued, so it runs once the paint event has been handled.
            QTimer::singleShot(0, [] {
                const char byte = 'p';
                (void)!write(STDOUT_FILENO, &byte, 1);
                _exit(0);
            });
        }
        return false;
    }

private:
    QString name_;
    bool seen_ = false;
};
