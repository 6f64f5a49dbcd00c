// First sizes and places that suit the screen: on a small or scaled screen a window's design
// size may not fit, and with a wide font its wrapped texts may need more room than that size.
#pragma once

#include <QSize>

class QWidget;

// At its first showing, window takes the height its layout needs for wrapped texts at its width
// (widened where that lets it fit the screen), then keeps inside the available area of the
// screen it shows on: smaller where it must be, but never below minimum nor its own minimum
// size. Later showings keep what the user made of it. Calling it again only updates minimum.
void FitOnFirstShow(QWidget* window, QSize minimum = QSize());
