// The floating tab bar: the clamped launch selection, the long-press drag, counts and dots.
#include "foundation/keys/BVUserDefaultsKey.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "shell/ui/BVCustomTabBar.h"
#include "shell/ui/BVCustomTabBarItem.h"
#include "kit/anim/Clock.h"
#include "kit/image/ImageView.h"
#include "rx/TestScheduler.h"

#include <gtest/gtest.h>

namespace {

using State = kit::GestureRecognizer::State;

QList<BVCustomTabBar::Entry> fourItems() {
    return {{"home_nol", "home_sel", "Home"}, {"trade_nol", "trade_sel", "Trade"}, {"positions_nol", "positions_sel", "Positions"},
            {"account_nol", "account_sel", "Me"}};
}

// A 375-point bar: the capsule's items are (375 - 40 - 8) / 4 wide, starting 24 points in.
std::unique_ptr<BVCustomTabBar> makeBar(QList<int>& reported) {
    auto bar = std::make_unique<BVCustomTabBar>();
    bar->setItems(fourItems());
    bar->setFrame({0, 0, 375, 83});
    bar->layoutIfNeeded();
    bar->onSelect = [&reported](int index) { reported.append(index); };
    return bar;
}

double centreOf(int slot) { return 4 + (375 - 48) / 4.0 * (slot + 0.5); }

TEST(CustomTabBar, TheLaunchTabIsClampedIntoTheItems) {
    const std::pair<qint64, int> cases[] = {{7, 3}, {-2, 0}, {2, 2}};
    for (const auto& [stored, selected] : cases) {
        BVUserDefaults::set(stored, BVUserDefaultsKey::tabBarIndex);
        BVCustomTabBar bar;
        bar.setItems(fourItems());
        EXPECT_EQ(bar.selectedIndex(), selected) << stored;
    }
    BVCustomTabBar empty;
    empty.setItems({});
    EXPECT_EQ(empty.selectedIndex(), -1);
}

TEST(CustomTabBar, ADragChoosesTheItemUnderTheIndicatorOnRelease) {
    BVUserDefaults::set(qint64(0), BVUserDefaultsKey::tabBarIndex);
    QList<int> reported;
    auto bar = makeBar(reported);
    bar->handleLongPress(State::Began, {centreOf(0), 31});
    bar->handleLongPress(State::Changed, {centreOf(2), 31});
    EXPECT_TRUE(bar->items()[2]->isItemSelected());
    EXPECT_FALSE(bar->items()[0]->isItemSelected());
    bar->items()[1]->sendActions(kit::ControlEvent::TouchUpInside);
    EXPECT_TRUE(reported.isEmpty()) << "taps are ignored while dragging";
    bar->handleLongPress(State::Changed, {600, 31});  // past the end: the indicator stops at the last item
    bar->handleLongPress(State::Ended, {600, 31});
    EXPECT_EQ(reported, QList<int>{3});
    EXPECT_EQ(bar->selectedIndex(), 3);
    EXPECT_FALSE(bar->isDragging());

    bar->handleLongPress(State::Began, {centreOf(3), 31});
    bar->handleLongPress(State::Ended, {centreOf(3), 31});
    EXPECT_EQ(reported, (QList<int>{3, 3})) << "released over the start item: reported, a re-tap";
}

TEST(CustomTabBar, CountsAndDotsOnTheItems) {
    BVCustomTabBarItem item("positions_nol", "positions_sel", "Positions");
    struct Case {
        int count;
        bool dot;
        QString value;
    };
    const Case cases[] = {{3, false, "Unread 3"}, {100, true, "Unread 100"}, {0, true, "New messages"}, {0, false, ""}};
    for (const Case& c : cases) {
        item.setBadgeCount(c.count);
        item.setShowsDot(c.dot);
        EXPECT_EQ(item.accessibilityValue(), c.value) << c.count << c.dot;
    }
}

// The single-image look hides the title and centres its picture `verticalOffset` points above the
// item's centre, at its own size; back to normal, icon and title share the centre again.
TEST(CustomTabBar, ASingleImageItemSitsItsOffsetAboveTheCentre) {
    auto clock = rx::TestScheduler::make();
    kit::Clock::Mock mock{clock};
    BVCustomTabBarItem item("home_nol", "home_sel", "Home");
    item.setFrame({0, 0, 80, 54});
    const auto icon = [&item, &clock] {
        clock->advanceBy(std::chrono::seconds(1));
        item.layoutIfNeeded();
        return item.findChildren<kit::ImageView*>(Qt::FindDirectChildrenOnly).value(0)->frame();
    };
    for (const double offset : {0.0, 5.0, -3.0}) {
        item.setStyle(BVCustomTabBarItem::DisplayStyle::singleImage("home_sticky_lt", "home_sticky", offset, 34));
        const QRectF frame = icon();
        EXPECT_DOUBLE_EQ(frame.height(), 34) << offset;
        EXPECT_DOUBLE_EQ(frame.center().y(), 27 - offset) << offset;
        EXPECT_EQ(item.titleText(), QString()) << offset;
    }
    EXPECT_NE(BVCustomTabBarItem::DisplayStyle::singleImage("a", "b", 5, 34), BVCustomTabBarItem::DisplayStyle::singleImage("a", "b", 0, 34));
    item.setStyle(BVCustomTabBarItem::DisplayStyle::normal());
    EXPECT_DOUBLE_EQ(icon().height(), 24);
    EXPECT_EQ(item.titleText(), "Home");
}

} // namespace
