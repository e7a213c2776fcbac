#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>

namespace kivrel::testing_support {

// Shows `dialog` modally, runs `act` once it is the active modal window and
// returns ShowModal's result. A dialog that `act` leaves open is rejected.
template <class Dialog>
int DriveModal(Dialog& dialog, const std::function<void()>& act) {
    bool acted = false;
    QTimer::singleShot(0, &dialog, [&] {
        acted = true;
        EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        act();
        if (dialog.isVisible()) {
            ADD_FAILURE() << "the dialog stayed open";
            dialog.reject();
        }
    });
    const int result = dialog.ShowModal();
    EXPECT_TRUE(acted);
    return result;
}

}  // namespace kivrel::testing_support
