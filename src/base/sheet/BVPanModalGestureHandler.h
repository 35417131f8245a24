#pragma once

#include "kit/scroll/ScrollViewDelegate.h"
#include "rx/DisposeBag.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <optional>

namespace kit {
class GestureRecognizer;
class PanGestureRecognizer;
class ScrollView;
} // namespace kit

class BVPanModalPresentationController;
class BVPanModalPresentable;

// Lets the user drag a sheet: decides which pans the sheet takes, hands dragging over to and
// from the presentable's scroll view (the content scrolls until its top, then the sheet moves),
// picks where a released sheet rests, and lifts the sheet above the keyboard.
class BVPanModalGestureHandler : public QObject, private kit::ScrollViewDelegate {
    Q_OBJECT
public:
    explicit BVPanModalGestureHandler(BVPanModalPresentationController* host);
    ~BVPanModalGestureHandler() override;

    // The host puts it on the sheet; the handler does not own it then.
    kit::PanGestureRecognizer* panGestureRecognizer() const;
    // Follows this scroll view (or none) from now on.
    void observe(kit::ScrollView* scrollView);
    bool isKeyboardPresented() const { return m_keyboardPresented; }

    // The keyboard is about to show with its end frame in window coordinates, or to hide; the
    // handler hears the window's keyboard announcements for as long as it lives. Missing
    // duration: 0.25 s. The curve is taken as given; the lift runs on the kit clock either way.
    void keyboardWillShow(const QRectF& endFrame, std::optional<double> duration = {}, std::optional<int> curve = {});
    void keyboardWillHide(std::optional<double> duration = {}, std::optional<int> curve = {});

private:
    BVPanModalPresentable* presentable() const;
    bool shouldBegin(kit::GestureRecognizer* r) const;
    // Whether the finger that starts `r` is on a scroll view inside the sheet.
    bool touchIsInScrollView(kit::GestureRecognizer* r) const;
    bool shouldHandle() const;
    void didPan();
    void handleMove();
    void handleRelease();
    void dismissPresented();
    void trackScrollView(kit::ScrollView* sv);
    void holdScrollView(kit::ScrollView* sv);
    static double clampedOffset(const kit::ScrollView* sv);
    static bool isScrolledIntoContent(const kit::ScrollView* sv);
    void scrollViewDidScroll(kit::ScrollView* sv) override;

    QPointer<BVPanModalPresentationController> m_host;
    QPointer<kit::PanGestureRecognizer> m_pan;
    QPointer<kit::ScrollView> m_scrollView;
    bool m_observing = false;
    double m_scrollViewYOffset = 0;
    bool m_adjustingScrollOffset = false;
    bool m_panActiveWithPriority = false;
    bool m_keyboardPresented = false;
    rx::DisposeBag m_keyboardBag;
};
