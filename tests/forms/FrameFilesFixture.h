#pragma once

// The main window with a folder of frame files beside it, for the tests of
// opening, saving and running the programs on what was saved.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest/QTest>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "WindowsFixture.h"
#include "forms/FrameDocument.h"
#include "forms/QtStringTable.h"
#include "forms/UAnalys.h"
#include "forms/UGrid.h"
#include "forms/UMain.h"
#include "frame/FrameFile.h"
#include "runtime/Conversions.h"
#include "support/Frames.h"

namespace kivrel::testing_support {

// Values that need all 17 digits, a negative zero, a force below zero and
// section properties: every one must reach the model bit for bit.
inline constexpr const char* kIrregularFile =
    "# written by hand\n"
    "columns 5\n"
    "storeys 3\n"
    "bays 3.7 0.30000000000000004 4.1 6.9\n"
    "heights 4.35 3.3 -0\n"
    "forces -500 1e-300 2000.0000000000002\n"
    "column-inertia 2 1 1\n"
    "column-areas 1 1 2 1 1\n";

inline std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

inline void WriteText(const QString& path, const std::string& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(text.data(), static_cast<qint64>(text.size()));
}

inline QString SystemText(const std::string& text) {
    std::string local = text;
    for (char& c : local)
        if (c == '.')
            c = DecimalSeparator();
    return QString::fromStdString(local);
}

class FrameFiles : public MainWindows {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        // Closing the main window in a test must not end the test run.
        QApplication::setQuitOnLastWindowClosed(false);
        MainWindows::SetUp();
    }
    void TearDown() override {
        MainWindows::TearDown();
        QApplication::setQuitOnLastWindowClosed(true);
    }

    QString Path(const char* name) const { return folder_.filePath(name); }

    QString WriteFrame(const char* name, const std::string& text) const {
        const QString path = Path(name);
        WriteText(path, text);
        return path;
    }

    // Everything opening a file may change, to show that a failed one changed nothing.
    struct State {
        FrameModel frame;
        MemberProperties properties;
        QString dirX, dirY, spaceX, spaceY, caption, file;
        QStringList recent;
        bool operator==(const State& o) const {
            return std::memcmp(&frame, &o.frame, sizeof frame) == 0 && properties == o.properties &&
                   dirX == o.dirX && dirY == o.dirY && spaceX == o.spaceX && spaceY == o.spaceY &&
                   caption == o.caption && file == o.file && recent == o.recent;
        }
    };
    State Now() const {
        return {Frame(),
                Properties(),
                frmMain->seX->text(),
                frmMain->seY->text(),
                frmMain->edX->text(),
                frmMain->edY->text(),
                frmMain->windowTitle(),
                frmMain->FrameFilePath(),
                RecentFiles().Files()};
    }

    // Closes the main window; true when it closed. `answer` clicks the
    // question's button, if the question comes; `asked` says whether it came.
    bool CloseAnswering(QMessageBox::StandardButton answer, QString* asked) {
        QTimer::singleShot(0, frmMain, [answer, asked] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                *asked = box->text();
                EXPECT_EQ(box->standardButtons(),
                          QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
                EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Save));
                box->button(answer)->click();
            }
        });
        const bool closed = frmMain->close();
        QApplication::processEvents();
        return closed;
    }

    void SaveAs(const QString& typed) {
        WhenShown<QFileDialog>([typed](QFileDialog* dialog) {
            EXPECT_EQ(dialog->objectName(), "SaveFrameDialog1");
            EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
            EXPECT_EQ(dialog->defaultSuffix(), "kivrel");
            TypeFileName(dialog, typed);
            static_cast<QDialog*>(dialog)->accept();  // as the Save button does
        });
        frmMain->SaveFrameAs1->trigger();
    }

    QTemporaryDir folder_;
};

}  // namespace kivrel::testing_support
