#include "kit/gesture/TouchDispatch.h"

#include "kit/Touch.h"
#include "kit/View.h"

#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>

namespace kit {

namespace {

struct Session {
    QPointer<View> root;
    QPointer<View> target;
    bool active = false;
};

Session& session() {
    static Session s;
    return s;
}

} // namespace

void dispatchMouse(View* receiver, QMouseEvent* e) {
    e->accept();
    if (e->button() != Qt::LeftButton && !(e->buttons() & Qt::LeftButton) && e->type() != QEvent::MouseButtonRelease)
        return;
    View* root = receiver->rootView();
    const QPointF rootPoint = receiver->convertPoint(e->position(), nullptr);
    Session& s = session();
    Touch t;
    t.rootLocation = rootPoint;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        s.root = root;
        s.target = root->hitTest(rootPoint);
        s.active = bool(s.target);
        if (!s.active) return;
        t.phase = Touch::Phase::Began;
        t.view = s.target;
        s.target->touchesBegan(t);
        break;
    case QEvent::MouseMove:
        if (!s.active || !s.target) return;
        t.phase = Touch::Phase::Moved;
        t.view = s.target;
        s.target->touchesMoved(t);
        break;
    case QEvent::MouseButtonRelease:
        if (!s.active || !s.target) return;
        s.active = false;
        t.phase = Touch::Phase::Ended;
        t.view = s.target;
        s.target->touchesEnded(t);
        break;
    default: break;
    }
}

void dispatchWheel(View*, QWheelEvent* e) { e->ignore(); }
void attachRecognizer(GestureRecognizer*, View*) {}
void detachRecognizer(GestureRecognizer*) {}

} // namespace kit
