#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QSet>
#include <QWidget>
#include <algorithm>

namespace bvtest {

// The widgets that get a paint event while it lives, in every window: what a change painted
// again, and what it left as it was.
class PaintLog : public QObject {
public:
    PaintLog() { QCoreApplication::instance()->installEventFilter(this); }
    ~PaintLog() override { QCoreApplication::instance()->removeEventFilter(this); }
    PaintLog(const PaintLog&) = delete;
    PaintLog& operator=(const PaintLog&) = delete;

    // Whether `area` or a widget inside it was painted.
    bool paintedIn(const QWidget* area) const {
        return std::ranges::any_of(m_painted, [area](QWidget* w) { return w == area || area->isAncestorOf(w); });
    }
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && object->isWidgetType()) m_painted.insert(static_cast<QWidget*>(object));
        return false;
    }

private:
    QSet<QWidget*> m_painted;
};

} // namespace bvtest
