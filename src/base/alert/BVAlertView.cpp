#include "base/alert/BVAlertView.h"

#include "base/display/ScreenMetrics.h"
#include "kit/anim/Animate.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/controller/Window.h"

namespace {
const QString popKey = QStringLiteral("viewAnimation");
}

BVAlertView& BVAlertView::shared() {
    static BVAlertView instance;
    return instance;
}

void BVAlertView::show(kit::View* view) {
    m_showView = view;
    if (!view) return;
    const auto subviews = view->subviews();
    if (!subviews.empty()) {
        kit::BasicAnimation pop;
        pop.keyPath = QStringLiteral("transform.scale");
        pop.from = 0.6;
        pop.to = 1.0;
        pop.duration = 0.1;
        pop.removedOnCompletion = false;
        kit::addAnimation(subviews.front(), popKey, pop);
    }
    kit::Window* window = currentKeyWindow();
    if (!window) return;
    window->addSubview(view);
    view->remakeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
    view->setFrame(window->bounds());
}

void BVAlertView::hide() {
    if (!m_showView) return;
    const auto subviews = m_showView->subviews();
    if (!subviews.empty()) kit::removeAnimation(subviews.front(), popKey);
    m_showView->removeFromSuperview();
    m_showView->deleteLater();
}

void BVAlertView::hideAlertAndCallBlock(const std::function<void()>& block) {
    const std::function<void()> run = block;
    hideAlert();
    if (run) run();
}
