#pragma once

#include <QKeySequence>

class QAction;
class QLabel;
class QSplitter;
class QDialog;
class QMenu;
class QWidget;

class QPushButton;

namespace kivrel {

// A window's outer size less this frame is its client area.
inline constexpr int kFrameWidth = 16;
inline constexpr int kFrameHeight = 36;

// Moves `window` so that its outer frame, title bar included, is centred on
// the primary screen's desktop; without a screen it stays where it is.
void CentreOnDesktop(QWidget& window);

// A result window's first showing: no larger than the primary screen's
// desktop leaves room for (frame included), no smaller than its minimum,
// then centred.
void FitAndCentreOnDesktop(QWidget& window);

// A window of results shown modally from the output window: resizable and
// maximisable, in the design's font, `width` by `height` at first and never
// below `minWidth` by `minHeight` (outer sizes, frame included), with a size grip.
void SetUpResultWindow(QDialog& window, const char* name, const char* caption, int width,
                       int height, int minWidth, int minHeight);

// The status line at a result window's foot: sunken, its text selectable.
QLabel* MakeStatusLine(QWidget* parent, const char* name);

// Two panes one above the other, `top` and `bottom` sharing the height as
// `topStretch` to `bottomStretch`, neither collapsing away.
QSplitter* MakeSplitter(QWidget* parent, const char* name, QWidget* top, QWidget* bottom,
                        int topStretch, int bottomStretch);

// Ctrl+Enter anywhere in `ok`'s window presses it, so that a dialog whose
// grids take Enter for themselves can still be accepted from the keyboard.
void PressOnCtrlEnter(QPushButton* ok);

// A menu item with its object name and shortcut, added at the menu's end.
QAction* AddMenuAction(QMenu* menu, const char* name, const char* caption,
                       QKeySequence shortcut = QKeySequence());

}  // namespace kivrel
