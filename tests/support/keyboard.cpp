/*
 * Waits until Qt reports a shown window as active, so that key clicks sent through QTest
 * afterwards can trigger its shortcuts.
 */
#include "tests/support/keyboard.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace testsupport {

bool showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

void pressKey(QWidget& target, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(&target, key, modifiers);
}

}  // namespace testsupport
