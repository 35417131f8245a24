#pragma once

#include <QString>
#include <Qt>

class QWidget;

namespace bvtest {

// Keys typed into `widget` as QTest types them (a press and a release each, the widget focused),
// made out of line so that a test that only types does not compile QtTest's headers.
void keyClicks(QWidget* widget, const QString& text);
void keyClick(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// A click on the middle of `widget` as QTest clicks it (a press and a release, no move between).
void mouseClick(QWidget* widget, Qt::MouseButton button);

} // namespace bvtest
