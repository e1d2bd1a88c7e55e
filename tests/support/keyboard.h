#pragma once

#include <Qt>

class QWidget;

namespace testsupport {

// Shows the window and makes it the active one, as the window manager does when it opens: the
// window's shortcuts (Enter, Escape) take keys only then. False when it did not become active.
bool showActive(QWidget& window);

// A key pressed and released on the widget as the user types it, shortcuts first.
void pressKey(QWidget& target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

}  // namespace testsupport
