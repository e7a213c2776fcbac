#pragma once

class QWidget;

namespace kivrel {

// A window's outer size less this frame is its client area.
inline constexpr int kFrameWidth = 16;
inline constexpr int kFrameHeight = 36;

// Moves `window` so that its outer frame, title bar included, is centred on
// the primary screen's desktop; without a screen it stays where it is.
void CentreOnDesktop(QWidget& window);

}  // namespace kivrel
