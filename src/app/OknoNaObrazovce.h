#pragma once

#include <QList>
#include <QRect>

namespace kvizel {

// Where to put the main window at start from the stored rectangle and the screens' available
// areas (the primary first). The stored rectangle is used as it is when it overlaps some
// screen by at least 100 x 100 and fits on the screen it overlaps most. Otherwise (a monitor
// unplugged, absurd sizes) the window goes to the middle of the primary screen, its size
// kept where it fits and cut down to the screen where it does not. An empty stored rectangle
// (nothing stored) and an empty list of screens give the stored rectangle back.
QRect OknoNaObrazovce(const QRect& ulozene, const QList<QRect>& obrazovky);

// The stored values as a rectangle, each kept within +-1,000,000 so that no edge overflows;
// a width or height of 0 or less (nothing stored) gives an empty rectangle.
QRect ObdelnikOkna(int left, int top, int sirka, int vyska);

}  // namespace kvizel
