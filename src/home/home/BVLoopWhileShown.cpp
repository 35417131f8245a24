#include "home/home/BVLoopWhileShown.h"

#include "kit/lottie/LottieView.h"

#include <QEvent>

namespace {

class LoopWhileShown : public QObject {
public:
    explicit LoopWhileShown(kit::LottieView* view) : QObject(view), m_view(view) {}

    // A view made and played before its window shows is not shown yet: it holds until it is.
    void holdIfHidden() {
        if (!m_view->isVisible()) hold();
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Hide) hold();
        else if (e->type() == QEvent::Show && m_held) {
            m_held = false;
            if (!m_view->isAnimationPlaying()) m_view->play();
        }
        return false;
    }

private:
    void hold() {
        if (!m_view->isAnimationPlaying()) return;
        m_view->pause();
        m_held = true;
    }

    kit::LottieView* m_view;
    bool m_held = false;
};

} // namespace

void loopWhileShown(kit::LottieView* view) {
    auto* filter = new LoopWhileShown(view);
    view->installEventFilter(filter);
    filter->holdIfHidden();
}
