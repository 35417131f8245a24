#include "ChartFixtures.h"
#include "chart/View/ChartScrollController.h"
#include "chart/View/ChartView.h"
#include "rx/TestScheduler.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

struct GestureTest : testing::Test {
    void SetUp() override {
        view.resize(360, 300);
        view.scrollController().setScheduler(clock);
        view.replaceData(charttest::seededBars(200));
    }
    void mouse(QEvent::Type type, QPointF at, Qt::MouseButtons buttons = Qt::LeftButton) {
        QMouseEvent e(type, at, view.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &e);
    }
    void wheel(QPoint delta, Qt::KeyboardModifiers modifiers, QPointF at = {100, 50}) {
        QWheelEvent e(at, view.mapToGlobal(at), {}, delta, Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&view, &e);
    }
    std::shared_ptr<rx::TestScheduler> clock = rx::TestScheduler::make();
    ChartView view;
};

} // namespace

TEST_F(GestureTest, LongPressSelectsAfterHalfASecondAndFollowsTheFinger) {
    const double x0 = view.contentOffset().x();
    mouse(QEvent::MouseButtonPress, {100, 50});
    clock->advanceBy(rx::Duration(499));
    EXPECT_EQ(view.selectedIndex(), std::nullopt);
    clock->advanceBy(rx::Duration(1));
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
    mouse(QEvent::MouseButtonRelease, {102, 50}, Qt::NoButton);
    EXPECT_TRUE(view.selectedIndex().has_value());
    clock->advanceBy(rx::Duration(1000)); // a tap leaves no long press behind
    mouse(QEvent::MouseButtonPress, {200, 50});
    mouse(QEvent::MouseButtonRelease, {200, 50}, Qt::NoButton);
    EXPECT_EQ(view.selectedIndex(), std::nullopt);
}

TEST_F(GestureTest, DragClearsTheSelectionAndCoastsToAStop) {
    view.setSelectedIndex(150);
    const double x0 = view.contentOffset().x();
    mouse(QEvent::MouseButtonPress, {300, 50});
    for (int i = 1; i <= 5; ++i) {
        clock->advanceBy(rx::Duration(16));
        mouse(QEvent::MouseMove, {300.0 - 0 - i * 30, 50});
    }
    EXPECT_EQ(view.selectedIndex(), std::nullopt);
    EXPECT_GT(view.contentOffset().x(), x0); // past the end, following at half the distance
    EXPECT_LT(view.contentOffset().x(), x0 + 150);
    // Released past the end it springs back; dragging right moves into history and coasts.
    mouse(QEvent::MouseButtonRelease, {150, 50}, Qt::NoButton);
    clock->advanceBy(rx::Duration(3000));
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
    EXPECT_LT(view.contentOffset().x(), released - 30);
    EXPECT_GE(view.contentOffset().x(), 0);
    EXPECT_EQ(clock->pendingCount(), 0);
}

TEST_F(GestureTest, ScrollToEndAnimatesInVirtualTime) {
    view.setContentOffset({0, 0});
    view.scrollToEnd();
    clock->advanceBy(rx::Duration(16 * 8));
    const double midway = view.contentOffset().x();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, view.endContentOffset().x());
    clock->advanceBy(rx::Duration(400));
    EXPECT_EQ(view.contentOffset(), view.endContentOffset());
}

TEST_F(GestureTest, ControlWheelZoomsAndPlainWheelScrolls) {
    wheel({0, 120}, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(view.chartZoomScale(), 1.1);
    const double x = view.contentOffset().x();
    wheel({0, 120}, Qt::NoModifier);
    EXPECT_DOUBLE_EQ(view.contentOffset().x(), x - 60);
}
