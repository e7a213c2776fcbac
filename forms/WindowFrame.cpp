#include "forms/WindowFrame.h"

#include <QAction>
#include <QDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>

#include "render/DesignFont.h"

namespace kivrel {

void CentreOnDesktop(QWidget& window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame(QPoint(0, 0), window.size() + QSize(kFrameWidth, kFrameHeight));
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

void SetUpResultWindow(QDialog& window, const char* name, const char* caption, int width,
                       int height, int minWidth, int minHeight) {
    window.setObjectName(name);
    window.setWindowTitle(caption);
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint);
    window.setFont(DesignFont());
    window.resize(width - kFrameWidth, height - kFrameHeight);
    window.setMinimumSize(minWidth - kFrameWidth, minHeight - kFrameHeight);
    window.setSizeGripEnabled(true);
}

QAction* AddMenuAction(QMenu* menu, const char* name, const char* caption, QKeySequence shortcut) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

}  // namespace kivrel
