#pragma once

#include "kit/control/Control.h"
#include "kit/controller/Window.h"
#include "support/Taps.h"

#include <QPointer>
#include <memory>
#include <vector>

namespace bvtest {

// A phone's window (375 × 812) showing views that a test made on their own, on no screen: a view
// placed here is drawn, hit and tapped as in the app's window, while nothing above it owns it. A
// view shown here leaves the window before the window goes, so a view on the test's stack may be
// declared before or after the host.
class ViewHost {
public:
    ViewHost() { window.setContentView(new kit::View); }
    ~ViewHost() {
        for (const QPointer<kit::View>& view : m_shown)
            if (view && view->isDescendantOf(&window)) view->removeFromSuperview();
    }
    ViewHost(const ViewHost&) = delete;
    ViewHost& operator=(const ViewHost&) = delete;

    // Puts `view` at `frame` in the window and lays the window out.
    void show(kit::View& view, const QRectF& frame) {
        window.contentView()->addSubview(&view);
        view.setFrame(frame);
        m_shown.emplace_back(&view);
        window.layoutIfNeeded();
    }
    // A tap on the middle of `view` where the user sees it; the window is laid out after it.
    void tap(kit::View* view) {
        tapOn(&window, view);
        window.layoutIfNeeded();
    }

    kit::Window window;

private:
    std::vector<QPointer<kit::View>> m_shown;
};

// How many taps reach `control` from now on (each runs its touch-up-inside actions), for a test
// that shows a tap which changes nothing did land.
inline std::shared_ptr<int> countTaps(kit::Control* control) {
    auto taps = std::make_shared<int>(0);
    control->addAction(kit::ControlEvent::TouchUpInside, [taps] { ++*taps; });
    return taps;
}

} // namespace bvtest
