/*
 * Drives a chart view with synthetic mouse, wheel and touch events and checks what happens to its
 * selection, scroll offset and zoom. These tests share a fixture whose virtual clock moves when a
 * test advances it, so long presses, coasting and animations reach exact moments without waiting.
 * The remaining tests attach interactions to plain views, feeding touches straight to a recogniser
 * where they need any. They settle which gestures may run together, what happens to a recogniser
 * when its view changes or dies, and when callbacks fire.
 */
#include "ChartFixtures.h"
#include "chart/view/ChartScrollController.h"
#include "chart/view/ChartView.h"
#include "chart/view/LongPressInteraction.h"
#include "chart/view/SelectionResetInteraction.h"
#include "chart/view/TapInteraction.h"
#include "chart/view/ZoomInteraction.h"
#include "kit/Touch.h"
#include "kit/anim/Clock.h"
#include "kit/gesture/Gestures.h"
#include "kit/controller/Window.h"
#include "rx/TestScheduler.h"

#include <QCoreApplication>
#include <QInputDevice>
#include <QPointingDevice>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QtTest/qtesttouch.h>
#include <gtest/gtest.h>
#include <memory>

namespace {

using State = kit::GestureRecognizer::State;

struct GestureTest : testing::Test {
    void SetUp() override {
        view.setFrame({0, 0, 360, 300});
        view.replaceData(charttest::seededBars(200));
        // The core pointer registers itself with the first mouse event; counted from the start.
        QPointingDevice::primaryPointingDevice();
        devicesBefore = QInputDevice::devices().size();
    }
    // A device a test registers must go with it: the window system keeps it (and the leak checker
    // reports it) otherwise.
    void TearDown() override { EXPECT_EQ(QInputDevice::devices().size(), devicesBefore); }
    qsizetype devicesBefore = 0;
    // `buttons` is the state after the event, which is why releases pass Qt::NoButton while the
    // button that caused the event stays the left one.
    void mouse(QEvent::Type type, QPointF at, Qt::MouseButtons buttons = Qt::LeftButton) {
        QMouseEvent e(type, at, view.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &e);
    }
    // The delta goes in as the angle delta and the pixel delta stays empty, as from a wheel with
    // notches; 120 is one notch.
    void wheel(QPoint delta, Qt::KeyboardModifiers modifiers, QPointF at = {100, 50}) {
        QWheelEvent e(at, view.mapToGlobal(at), {}, delta, Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&view, &e);
    }
    // Members are built in this order and destroyed in reverse, so the mocked clock is in place
    // before the view exists and until it is gone.
    std::shared_ptr<rx::TestScheduler> clock = rx::TestScheduler::make();
    kit::Clock::Mock mockClock{clock};
    ChartView view;
};

} // namespace

TEST_F(GestureTest, LongPressSelectsAfterHalfASecondAndFollowsTheFinger) {
    const double x0 = view.contentOffset().x();
    mouse(QEvent::MouseButtonPress, {100, 50});
    // 499 ms must not select and one more must, which places the threshold at exactly 500 ms.
    clock->advanceBy(rx::Duration(499));
    EXPECT_EQ(view.selectedIndex(), std::nullopt);
    clock->advanceBy(rx::Duration(1));
    // The layout works in content coordinates, so the scroll offset is added to the position in
    // the view.
    EXPECT_EQ(view.selectedIndex(), view.layout().index(x0 + 100));
    mouse(QEvent::MouseMove, {190, 80});
    EXPECT_EQ(view.selectedIndex(), view.layout().index(x0 + 190));
    EXPECT_EQ(view.longPressPosition().y(), 80);
    mouse(QEvent::MouseButtonRelease, {190, 80}, Qt::NoButton);
    EXPECT_EQ(view.selectedIndex(), view.layout().index(x0 + 190)); // lifting keeps it
    EXPECT_EQ(view.contentOffset().x(), x0); // no scrolling while pressing
}

TEST_F(GestureTest, TapSelectsThenClears) {
    mouse(QEvent::MouseButtonPress, {100, 50});
    // Two points of movement between press and release still make a tap.
    mouse(QEvent::MouseButtonRelease, {102, 50}, Qt::NoButton);
    EXPECT_TRUE(view.selectedIndex().has_value());
    clock->advanceBy(rx::Duration(1000)); // a tap leaves no long press behind
    mouse(QEvent::MouseButtonPress, {200, 50});
    mouse(QEvent::MouseButtonRelease, {200, 50}, Qt::NoButton);
    // The second tap lands on another place, yet it clears the selection instead of moving it
    // there.
    EXPECT_EQ(view.selectedIndex(), std::nullopt);
}

TEST_F(GestureTest, DragClearsTheSelectionAndCoastsToAStop) {
    view.setSelectedIndex(150);
    const double x0 = view.contentOffset().x();
    mouse(QEvent::MouseButtonPress, {300, 50});
    // Five moves of 30 points add up to 150 to the left, 16 ms apart in virtual time so that the
    // drag has a speed.
    for (int i = 1; i <= 5; ++i) {
        clock->advanceBy(rx::Duration(16));
        mouse(QEvent::MouseMove, {300.0 - i * 30, 50});
    }
    EXPECT_EQ(view.selectedIndex(), std::nullopt);
    EXPECT_GT(view.contentOffset().x(), x0); // past the end, following at half the distance
    EXPECT_LT(view.contentOffset().x(), x0 + 150);
    // Released past the end it springs back; dragging right moves into history and coasts.
    mouse(QEvent::MouseButtonRelease, {150, 50}, Qt::NoButton);
    clock->advanceBy(rx::Duration(3000));
    // An exact comparison: the spring has to finish on the resting offset, not merely near it.
    EXPECT_EQ(view.contentOffset().x(), x0);
    mouse(QEvent::MouseButtonPress, {100, 50});
    for (int i = 1; i <= 5; ++i) {
        clock->advanceBy(rx::Duration(16));
        mouse(QEvent::MouseMove, {100.0 + i * 30, 50});
    }
    const double released = view.contentOffset().x();
    mouse(QEvent::MouseButtonRelease, {250, 50}, Qt::NoButton);
    EXPECT_TRUE(view.scrollController().isDecelerating());
    clock->advanceBy(rx::Duration(5000));
    EXPECT_FALSE(view.scrollController().isDecelerating());
    // Coasting carries the content at least another 30 points after the release.
    EXPECT_LT(view.contentOffset().x(), released - 30);
    EXPECT_GE(view.contentOffset().x(), 0);
    // A stopped scroll leaves nothing scheduled, so no timer goes on ticking behind an idle chart.
    EXPECT_EQ(clock->pendingCount(), 0);
}

TEST_F(GestureTest, ScrollToEndAnimatesInVirtualTime) {
    view.setContentOffset({0, 0});
    view.scrollToEnd();
    // 128 ms in, the animation must be strictly between its two ends; after another 400 ms it must
    // rest exactly on the target.
    clock->advanceBy(rx::Duration(16 * 8));
    const double midway = view.contentOffset().x();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, view.endContentOffset().x());
    clock->advanceBy(rx::Duration(400));
    EXPECT_EQ(view.contentOffset(), view.endContentOffset());
}

TEST_F(GestureTest, ControlWheelZoomsAndPlainWheelScrolls) {
    wheel({0, 120}, Qt::ControlModifier);
    // Each notch with Control multiplies the scale by 1.1, so two of them give 1.1 * 1.1 = 1.21.
    EXPECT_DOUBLE_EQ(view.chartZoomScale(), 1.1);
    wheel({0, 120}, Qt::ControlModifier); // the same pinch goes on
    EXPECT_DOUBLE_EQ(view.chartZoomScale(), 1.21);
    // A wheel has no release event, so the pinch ends by itself once no notch has come for a
    // while, and the pinned bar is let go.
    clock->advanceBy(rx::Duration(400));
    EXPECT_FALSE(view.zoomPinnedQuote().has_value());
    const double x = view.contentOffset().x();
    wheel({0, 120}, Qt::NoModifier);
    // Without Control one notch scrolls by half its delta, 60 points towards older bars.
    EXPECT_DOUBLE_EQ(view.contentOffset().x(), x - 60);
}

// Two fingers on a touch screen, through the window system as a device delivers them.
TEST_F(GestureTest, TwoFingerPinchZoomsAroundTheBarBetweenTheFingers) {
    // The device is owned by the test body, so it is gone before TearDown counts the devices.
    const std::unique_ptr<QPointingDevice> device(QTest::createTouchDevice());
    QPointingDevice* touchScreen = device.get();
    // QTest delivers a widget's touches to its native window, so the view has to be shown as one
    // first.
    kit::showAsWindow(&view);
    view.setContentOffset({900, 0});
    const QPoint a(120, 100), b(160, 100); // 40 points apart around x = 140
    // The bar under the midpoint of the fingers is the one to hold still; screenX is where its
    // middle stands on screen before the zoom.
    const int pinned = *view.layout().index(900 + 140);
    const double screenX = view.layout().midX(pinned) - 900;

    // The sequence is sent when the temporary dies at the end of the statement, so both fingers
    // arrive in one event.
    QTest::touchEvent(&view, touchScreen).press(0, a).press(1, b);
    ASSERT_TRUE(view.zoomPinnedQuote().has_value());
    EXPECT_EQ(view.zoomPinnedQuote()->index, pinned);
    QTest::touchEvent(&view, touchScreen).move(0, a - QPoint(10, 0)).move(1, b + QPoint(10, 0)); // 60 apart
    // The scale follows the ratio of the distances: 60 / 40 = 1.5.
    EXPECT_DOUBLE_EQ(view.chartZoomScale(), 1.5);
    EXPECT_NEAR(view.layout().midX(pinned) - view.contentOffset().x(), screenX, 1e-9);
    // Offsets count from the first positions, so the fingers are now 240 apart. 240 / 40 would be
    // 6, which is cut to 4.
    QTest::touchEvent(&view, touchScreen).move(0, a - QPoint(100, 0)).move(1, b + QPoint(100, 0));
    EXPECT_EQ(view.chartZoomScale(), 4); // the upper limit
    QTest::touchEvent(&view, touchScreen).release(0, a - QPoint(100, 0)).release(1, b + QPoint(100, 0));
    EXPECT_FALSE(view.zoomPinnedQuote().has_value());

    // Fingers closing in stop at the lower limit; no pinch selects or scrolls on the way.
    QTest::touchEvent(&view, touchScreen).press(0, {40, 100}).press(1, {300, 100});
    // From 260 points apart to 2 is a ratio below 0.01, so even starting from the scale of 4 the
    // result falls under 0.3.
    QTest::touchEvent(&view, touchScreen).move(0, {169, 100}).move(1, {171, 100});
    EXPECT_DOUBLE_EQ(view.chartZoomScale(), 0.3);
    QTest::touchEvent(&view, touchScreen).release(0, {169, 100}).release(1, {171, 100});
    EXPECT_EQ(view.selectedIndex(), std::nullopt);
    EXPECT_GE(view.contentOffset().x(), 0);
    EXPECT_LE(view.contentOffset().x(), view.endContentOffset().x());
}

TEST(ChartInteractions, PinchAndLongPressNeverRunWithADragNorWithEachOther) {
    kit::View chart, other;
    ZoomInteraction zoom([](kit::PinchGestureRecognizer&) {});
    LongPressInteraction press({[] { return QPointF(); }, [](QPointF) {}});
    zoom.addTo(&chart);
    press.addTo(&chart);
    kit::PanGestureRecognizer* drag = new kit::PanGestureRecognizer;
    chart.addGestureRecognizer(drag);
    kit::TapGestureRecognizer* elsewhere = new kit::TapGestureRecognizer;
    other.addGestureRecognizer(elsewhere);
    kit::PanGestureRecognizer* otherDrag = new kit::PanGestureRecognizer;
    other.addGestureRecognizer(otherDrag);

    struct Case {
        kit::GestureRecognizer* self;
        kit::GestureRecognizer* other;
        bool together;
    };
    // Zoom and long press are asked in both directions, since either may be the one that is
    // consulted. A drag blocks the long press even from another view, whereas a tap there may run
    // beside both.
    for (const Case& c : {Case{zoom.gesture(), drag, false}, Case{zoom.gesture(), press.gesture(), false},
                          Case{press.gesture(), zoom.gesture(), false}, Case{press.gesture(), otherDrag, false},
                          Case{zoom.gesture(), elsewhere, true}, Case{press.gesture(), elsewhere, true}})
        EXPECT_EQ(c.self->shouldRecognizeSimultaneously(c.self, c.other), c.together);
}

TEST(ChartInteractions, AttachDetachAndMoveBetweenViews) {
    auto first = std::make_unique<kit::View>();
    kit::View second;
    std::vector<QPointF> taps;
    TapInteraction tap([&](QPointF p) { taps.push_back(p); });
    EXPECT_EQ(tap.gesture(), nullptr); // made when first attached
    tap.addTo(first.get());
    ASSERT_NE(tap.gesture(), nullptr);
    EXPECT_EQ(first->gestureRecognizers().size(), 1u);

    // No removal is needed first: attaching to another view takes the recogniser off the old one,
    // so it sits in one view at a time.
    tap.addTo(&second);
    EXPECT_TRUE(first->gestureRecognizers().empty());
    EXPECT_EQ(second.gestureRecognizers().size(), 1u);
    EXPECT_EQ(tap.gesture()->view(), &second);

    tap.removeFromView();
    EXPECT_TRUE(second.gestureRecognizers().empty());
    EXPECT_EQ(tap.view(), nullptr);

    // A view that goes away takes the recogniser with it; the interaction only forgets it.
    ZoomInteraction zoom([](kit::PinchGestureRecognizer&) {});
    zoom.addTo(first.get());
    first.reset();
    EXPECT_EQ(zoom.view(), nullptr);
    EXPECT_EQ(zoom.gesture(), nullptr);
    // No touch was sent, so attaching, moving and detaching must not have fired the callback.
    EXPECT_TRUE(taps.empty());
}

TEST(ChartInteractions, LongPressWritesOnlyWhilePressing) {
    auto clock = rx::TestScheduler::make();
    kit::Clock::Mock mock(clock);
    kit::View view;
    view.setFrame({0, 0, 200, 100});
    std::vector<QPointF> written;
    LongPressInteraction press({[] { return QPointF(); }, [&](QPointF p) { written.push_back(p); }});
    press.addTo(&view);
    kit::LongPressGestureRecognizer& g = *press.gesture();
    // Builds a touch for the recogniser directly, without window events. Its timestamp comes from
    // the mocked clock, so it agrees with the time advanced between calls.
    const auto touch = [&](kit::Touch::Phase phase, QPointF at) {
        kit::Touch t;
        t.phase = phase;
        t.rootLocation = at;
        t.view = &view;
        t.timestamp = kit::Clock::nowMs();
        return t;
    };

    g.touchesBegan(touch(kit::Touch::Phase::Began, {20, 30}));
    clock->advanceBy(rx::Duration(500));
    g.touchesMoved(touch(kit::Touch::Phase::Moved, {60, 40}));
    g.touchesEnded(touch(kit::Touch::Phase::Ended, {90, 40}));
    // The first point is written when the press is recognised at 500 ms and the second on the
    // move; lifting at (90, 40) writes nothing.
    EXPECT_EQ(written, (std::vector<QPointF>{{20, 30}, {60, 40}}));

    // The recogniser has ended, so it is reset before it is used for another press.
    g.reset();
    g.touchesBegan(touch(kit::Touch::Phase::Began, {20, 30}));
    clock->advanceBy(rx::Duration(500));
    g.touchesCancelled(touch(kit::Touch::Phase::Cancelled, {70, 30}));
    EXPECT_EQ(g.state(), State::Cancelled);
    // The second press adds its one write at recognition, and the cancelled touch at (70, 30) adds
    // none.
    EXPECT_EQ(written.size(), 3u);
}

TEST(ChartInteractions, SelectionResetRunsWhenADragOfTheViewBegins) {
    kit::View view;
    auto* drag = new kit::PanGestureRecognizer;
    view.addGestureRecognizer(drag);
    int resets = 0;
    SelectionResetInteraction reset([&] { ++resets; });
    // The interaction brings no drag of its own here; it reacts to the one already in the view.
    reset.addTo(&view);
    kit::Touch t;
    t.view = &view;
    drag->touchesBegan(t);
    // The same touch, 30 points further on and 16 ms later, is enough movement for the drag to
    // begin.
    t.rootLocation = {30, 0};
    t.timestamp = 16;
    drag->touchesMoved(t);
    EXPECT_EQ(drag->state(), State::Began);
    EXPECT_EQ(resets, 1);
}
