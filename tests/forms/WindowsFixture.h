#pragma once

// The windows as the program builds them, for tests that drive them as the
// user does; modal windows are worked by timers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QSettings>
#include <QTableWidget>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/ErrorReport.h"
#include "forms/FrameDocument.h"
#include "forms/Startup.h"
#include "forms/UMain.h"
#include "forms/UserSettings.h"

namespace kivrel::testing_support {

// The text of a result table's cell; "" where it has none.
inline std::string Cell(QTableWidget& grid, int column, int row) {
    const QTableWidgetItem* item = grid.item(row, column);
    return item ? item->text().toStdString() : "";
}

// A picture of one colour: nothing drawn.
inline bool Blank(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0))
                return false;
    return true;
}

inline std::string ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<cannot read " + path.toStdString() + ">";
    return file.readAll().toStdString();
}

// The four windows as the program creates them, the frame back at zero and
// the recent files forgotten first, with every error report captured.
class MainWindows : public ::testing::Test {
protected:
    void SetUp() override {
        Frame() = FrameModel{};
        Described() = FrameInput{};
        // A fresh settings file for every test: the test run's, not the user's
        // (new frames in kg and m, no recent files, no remembered dialogs).
        UserSettings().clear();
        SetErrorReportHook([this](const QString& text) { reports.push_back(text.toStdString()); });
        windows_ = std::make_unique<kivrel::Windows>();
        frmMain->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frmMain));
        QApplication::processEvents();
    }

    void TearDown() override {
        timers_.reset();
        SetErrorReportHook({});
        windows_.reset();
    }

    // Runs `action` on the modal window of type W as soon as it is shown.
    template <class W>
    void WhenShown(std::function<void(W*)> action) {
        auto* timer = new QTimer(timers_.get());
        const QDeadlineTimer deadline(5000);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, action, deadline] {
            W* window = qobject_cast<W*>(QApplication::activeModalWidget());
            if (window && window->isVisible()) {
                timer->stop();
                action(window);
            } else if (deadline.hasExpired()) {
                timer->stop();
                ADD_FAILURE() << "no modal window of the expected kind was shown";
            }
        });
        timer->start(5);
    }

    int Paints() const { return frmMain->pbPreview->PaintCount(); }
    QImage Preview() const { return frmMain->pbPreview->grab().toImage(); }

    std::vector<std::string> reports;

private:
    std::unique_ptr<QObject> timers_ = std::make_unique<QObject>();
    std::unique_ptr<kivrel::Windows> windows_;
};

// Types a name into the save dialog's file name field, as the user does.
inline void TypeFileName(QFileDialog* dialog, const QString& name) {
    auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(edit, nullptr);
    edit->setText(name);
}

template <class T>
T* Child(QWidget* window, const char* name) {
    T* child = window->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
}

}  // namespace kivrel::testing_support
