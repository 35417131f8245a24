#pragma once

// The steps of a trader that the app's benches take: the start-up load, a tap, the launch
// popups closed, a scroll step.

#include "base/popup/BVVersionUpdatesView.h"
#include "home/popups/BVPopupViews.h"
#include "kit/controller/Window.h"
#include "kit/scroll/ScrollView.h"
#include "shell/ads/BVOpenScreenAdsView.h"
#include "SimulatorThread.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace bench {

// The app's start-up load, as behind the splash screen: the user, the account's book into the
// stores, the streams on. Whether it finished within `timeoutMs`.
[[nodiscard]] bool startUpLoad(qint64 timeoutMs = 20000);

// A tap at the middle of `view`, as the window's mouse events.
inline void tap(kit::Window& window, kit::View* view) {
    window.layoutIfNeeded();
    const QPointF p = view->convertRect(view->bounds(), nullptr).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, p, window.mapToGlobal(p), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &e);
    }
}

// Closes the popups a tab shows over the window on its first visits (announcement, coupon, advert,
// new version, open-screen advert) as a trader would, so that taps reach the screens under them.
inline void closeLaunchPopups(kit::Window& window) {
    for (int round = 0; round < 8; ++round) {
        bool closed = false;
        for (kit::View* view : window.subviews()) {
            if (view->isHidden()) continue;
            if (auto* v = qobject_cast<BVAfficheView*>(view)) v->closeButtonAction();
            else if (auto* v = qobject_cast<BVHomeCouponView*>(view)) v->closeButtonAction();
            else if (auto* v = qobject_cast<BVAdvertActiveView*>(view)) v->closeButtonAction();
            else if (auto* v = qobject_cast<BVVersionUpdatesView*>(view)) v->closeButtonAction();
            else if (auto* v = qobject_cast<BVOpenScreenAdsView*>(view)) v->closeButtonAction();
            else continue;
            closed = true;
            break;
        }
        if (!closed) break;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// One scroll step of `list` to `y` as a finger's drag ends there: the offset set, the window laid
// out and painted; the main thread's CPU ms it took.
inline double scrollStep(kit::Window& window, kit::ScrollView* list, double y) {
    const double start = threadCpuMs();
    list->setContentOffset({0, y});
    window.layoutIfNeeded();
    QCoreApplication::sendPostedEvents();
    window.repaint();
    return threadCpuMs() - start;
}

} // namespace bench
