#include "TestSupport.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace bvtest {

void mouse(QWidget* target, QEvent::Type type, QPointF p) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, p, target->mapToGlobal(p), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &e);
}

void tap(QWidget* target, QPointF p) {
    mouse(target, QEvent::MouseButtonPress, p);
    mouse(target, QEvent::MouseButtonRelease, p);
}

LocaleScope::LocaleScope(const char* name) : m_saved(QLocale()) { QLocale::setDefault(QLocale(QString::fromLatin1(name))); }

LocaleScope::~LocaleScope() { QLocale::setDefault(m_saved); }

} // namespace bvtest
