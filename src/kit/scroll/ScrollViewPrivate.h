/*
 * Keeps what a scroll view remembers between events: its settings, the touch in progress and the
 * tweens that outlast it. A subclass derives its own data from the struct and passes it to
 * ScrollView's protected constructor.
 */
#pragma once

// Private data of ScrollView, for the lists that add their own to it.
#include "kit/ViewPrivate.h"
#include "kit/gesture/Gestures.h"
#include "kit/scroll/Kinetics.h"
#include "kit/scroll/ScrollView.h"
#include "kit/scroll/Tween.h"

#include <QPointer>
#include <algorithm>
#include <optional>
#include <vector>

namespace kit {

class ScrollViewDelegate;

struct ScrollView::Private : View::Private {
    enum class TouchState { None, Pending, Dragging, HandedOver, Custom, Held };

    QSizeF contentSize;
    Insets inset;
    ContentInsetAdjustment adjustment = ContentInsetAdjustment::Automatic;
    bool bounces = true, bounceV = false, bounceH = false, paging = false, scrollEnabled = true;
    double rate = kinetics::normalDeceleration;
    bool showsV = true, showsH = true;
    // Empty while the view has no style of its own, so a later change of the appearance style
    // reaches it too.
    std::optional<int> indicatorStyle; // ScrollView::IndicatorStyle, when given to this view
    Insets indicatorInsets;
    ScrollViewDelegate* delegate = nullptr;
    // Not owned: an observer must be removed before it is destroyed.
    std::vector<ScrollViewDelegate*> observers;

    TouchState touch = TouchState::None;
    bool tracking = false, dragging = false, decelerating = false, animating = false, caught = false;
    QPointF touchStartRoot;
    QPointF dragStartRoot, dragStartOffset;
    QPointF lastDragRoot;
    KeyboardDismissMode keyboardDismiss = KeyboardDismissMode::None;
    int startPage[2] = {0, 0};
    kinetics::VelocityTracker velocity;
    // Turns null by itself if that view is destroyed in mid-drag.
    QPointer<ScrollView> handedTo;
    QPointer<PanGestureRecognizer> pan;
    bool panRefused() const;
    QPointF lastMinimum;

    Tween motion;
    Tween linger;
    Tween holdTimer;
    QPointF customStartRoot;
    View* indicator[2] = {nullptr, nullptr}; // horizontal, vertical
    bool indicatorsShown = false;

    // The delegate hears first. The loop walks a copy, so a callback may add or remove observers:
    // with A and B listed, B is skipped if A removes it, and one added meanwhile waits for the
    // next event.
    template <class F>
    void notify(ScrollView* q, F f) {
        if (delegate) f(delegate);
        // An observer that an earlier one removed (its view went) is not called.
        for (auto* o : std::vector<ScrollViewDelegate*>(observers))
            if (std::find(observers.begin(), observers.end(), o) != observers.end()) f(o);
        (void)q;
    }
};

} // namespace kit
