/*
 * Sizes, places and furnishes dialogs and result windows so that they look alike. Callers give
 * outer sizes; kFrameWidth and kFrameHeight are subtracted to get the client size Qt works with
 * and added back when a window is centred. The frame is thus a fixed allowance, not measured from
 * the window system.
 */
#include "forms/WindowFrame.h"

#include <QAction>
#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QShortcut>
#include <QSize>
#include <QSplitter>
#include <QWidget>

#include "render/DesignFont.h"

namespace kivrel {

void CentreOnDesktop(QWidget& window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // A client area of 884 by 644 makes a frame of 900 by 680. On a desktop of 1920 by 1040 at the
    // origin its top left lands at (510, 180), which move takes as the frame's corner.
    QRect frame(QPoint(0, 0), window.size() + QSize(kFrameWidth, kFrameHeight));
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

void FitAndCentreOnDesktop(QWidget& window) {
    // The minimum is applied last, so it wins on a very small screen. An outer 980 by 640 is 964
    // by 604 inside; a desktop of 1024 by 600 leaves 1008 by 564, so the result is 964 by 564.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.resize(
            window.size()
                .boundedTo(screen->availableGeometry().size() - QSize(kFrameWidth, kFrameHeight))
                .expandedTo(window.minimumSize()));
    CentreOnDesktop(window);
}

void SetUpResultWindow(QDialog& window, const char* name, const char* caption, int width,
                       int height, int minWidth, int minHeight) {
    window.setObjectName(name);
    window.setWindowTitle(caption);
    // Set before the window is shown, since changing the flags of a visible window hides it.
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint);
    window.setFont(DesignFont());
    window.resize(width - kFrameWidth, height - kFrameHeight);
    window.setMinimumSize(minWidth - kFrameWidth, minHeight - kFrameHeight);
    window.setSizeGripEnabled(true);
}

QLabel* MakeStatusLine(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setContentsMargins(4, 2, 4, 2);
    return label;
}

QSplitter* MakeSplitter(QWidget* parent, const char* name, QWidget* top, QWidget* bottom,
                        int topStretch, int bottomStretch) {
    auto* splitter = new QSplitter(Qt::Vertical, parent);
    splitter->setObjectName(name);
    splitter->addWidget(top);
    splitter->addWidget(bottom);
    // Stretch factors go by pane index, so both panes must have been added first, the top one as
    // 0.
    splitter->setStretchFactor(0, topStretch);
    splitter->setStretchFactor(1, bottomStretch);
    splitter->setChildrenCollapsible(false);
    return splitter;
}

void PressOnCtrlEnter(QPushButton* ok) {
    // Return is the main keyboard's key and Enter the keypad's; Qt tells them apart, so each needs
    // its own shortcut.
    for (const QKeyCombination keys : {Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter}) {
        // The window is looked up now, so the button must already sit in its final dialog when
        // this is called.
        auto* shortcut = new QShortcut(QKeySequence(keys), ok->window());
        QObject::connect(shortcut, &QShortcut::activated, ok, [ok] {
            if (ok->isEnabled())
                ok->click();
        });
    }
}

QAction* AddMenuAction(QMenu* menu, const char* name, const char* caption, QKeySequence shortcut) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    // An empty sequence, the default, leaves the item without a shortcut.
    action->setShortcut(shortcut);
    return action;
}

}  // namespace kivrel
