#include "support/Keys.h"

#include <QTest>

namespace bvtest {

void keyClicks(QWidget* widget, const QString& text) {
    QTest::keyClicks(widget, text);
}

void keyClick(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(widget, key, modifiers);
}

void mouseClick(QWidget* widget, Qt::MouseButton button) {
    QTest::mouseClick(widget, button);
}

} // namespace bvtest
