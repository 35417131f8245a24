/*
 * Sends tests' finger gestures to a widget and swaps the default locale for a scope: tap() and
 * pullDown() are chains of mouse() calls, each handled by the target before the call returns.
 */
#include "TestSupport.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace bvtest {

void mouse(QWidget* target, QEvent::Type type, QPointF p) {
    // Qt names no button as the cause of a move, and on release the lifted button no longer counts
    // as held.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, p, target->mapToGlobal(p), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &e);
}

void tap(QWidget* target, QPointF p) {
    mouse(target, QEvent::MouseButtonPress, p);
    mouse(target, QEvent::MouseButtonRelease, p);
}

void pullDown(QWidget* target, const QRectF& list, const std::function<void(int ms)>& run) {
    const double x = list.center().x(), top = list.top() + 60;
    mouse(target, QEvent::MouseButtonPress, {x, top});
    // With list.top() at 100 the finger goes from 160 to 460 in 31 moves, the first on the spot.
    for (double y = top; y <= top + 300; y += 10) {
        run(16);
        mouse(target, QEvent::MouseMove, {x, y});
    }
    run(200);
    mouse(target, QEvent::MouseButtonRelease, {x, top + 300});
    run(300);
}

LocaleScope::LocaleScope(const char* name) : m_saved(QLocale()) { QLocale::setDefault(QLocale(QString::fromLatin1(name))); }

LocaleScope::~LocaleScope() { QLocale::setDefault(m_saved); }

} // namespace bvtest
