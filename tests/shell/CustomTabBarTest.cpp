// The floating tab bar: the clamped launch selection, the long-press drag, counts and dots.
#include "foundation/keys/BVUserDefaults.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "shell/ui/BVCustomTabBar.h"
#include "shell/ui/BVCustomTabBarItem.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/AppFont.h"
#include "shell/palette/ShellPalette.h"
#include "kit/anim/Clock.h"
#include "kit/controller/Window.h"
#include "kit/image/ImageView.h"
#include "kit/text/Label.h"
#include "rx/TestScheduler.h"
#include "support/TestSupport.h"
#include "support/ViewHost.h"
#include "foundation/palette/StateColors.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// Each entry gives the unselected picture, the selected picture and the title.
QList<BVCustomTabBar::Entry> fourItems() {
    return {{"home_nol", "home_sel", "Home"}, {"trade_nol", "trade_sel", "Trade"}, {"positions_nol", "positions_sel", "Positions"},
            {"account_nol", "account_sel", "Me"}};
}

// A 375-point bar: the capsule's items are (375 - 40 - 8) / 4 wide, starting 24 points in.
std::unique_ptr<BVCustomTabBar> makeBar(QList<int>& reported) {
    // The callback is set last, so a selection made while the items are set is not recorded. It
    // holds the list by reference, so the list must outlive the bar.
    auto bar = std::make_unique<BVCustomTabBar>();
    bar->setItems(fourItems());
    bar->setFrame({0, 0, 375, 83});
    bar->layoutIfNeeded();
    bar->onSelect = [&reported](int index) { reported.append(index); };
    return bar;
}

TEST(CustomTabBar, TheLaunchTabIsClampedIntoTheItems) {
    // With four items the valid range is 0 to 3: a stored 7 comes down to 3, a stored -2 comes up
    // to 0, and 2 stays.
    const std::pair<qint64, int> cases[] = {{7, 3}, {-2, 0}, {2, 2}};
    for (const auto& [stored, selected] : cases) {
        // Stored before the bar is made and given its items, since the launch selection comes from
        // this setting.
        BVUserDefaults::set(stored, BVUserDefaultsKey::tabBarIndex);
        BVCustomTabBar bar;
        bar.setItems(fourItems());
        EXPECT_EQ(bar.selectedIndex(), selected) << stored;
    }
    BVCustomTabBar empty;
    // With no items there is no index to clamp to, so the bar reports -1 instead of 0.
    empty.setItems({});
    EXPECT_EQ(empty.selectedIndex(), -1);
}

TEST(CustomTabBar, ADragChoosesTheItemUnderTheIndicatorOnRelease) {
    // Fixes the start on the first item, whatever an earlier test stored.
    BVUserDefaults::set(qint64(0), BVUserDefaultsKey::tabBarIndex);
    auto clock = rx::TestScheduler::make();
    kit::Clock::Mock mock{clock};
    QList<int> reported;
    auto bar = makeBar(reported);
    bvtest::ViewHost host;
    host.show(*bar, {0, 0, 375, 83});
    // Events go to the window at a point, not to an item, so the bar finds the touched item itself
    // as it would for a real finger.
    const auto finger = [&host](QEvent::Type type, QPointF at) { bvtest::mouse(&host.window, type, at); };
    // Converting to a null view gives window coordinates, the ones the finger uses.
    const auto over = [&bar](int slot) {
        kit::View* item = bar->items()[slot];
        return item->convertRect(item->bounds(), nullptr).center();
    };
    // Advances the mocked clock far enough for the press to count as a long press, which is what
    // starts the drag.
    const auto hold = [&clock] { clock->advanceBy(std::chrono::milliseconds(1500)); };
    finger(QEvent::MouseButtonPress, over(0));
    hold();
    finger(QEvent::MouseMove, over(2));
    // During the drag the selected look already follows the finger, while onSelect stays silent
    // until the release.
    EXPECT_TRUE(bar->items()[2]->isItemSelected());
    EXPECT_FALSE(bar->items()[0]->isItemSelected());
    bar->items()[1]->sendActions(kit::ControlEvent::TouchUpInside);  // a second finger's tap: one mouse holds the drag
    EXPECT_TRUE(reported.isEmpty()) << "taps are ignored while dragging";
    // The capsule's items end at 24 + 4 * 81.75 = 351, so 374 lies beyond the last one though
    // still on the bar.
    const QPointF edge(374, over(3).y());  // past the end: the indicator stops at the last item
    finger(QEvent::MouseMove, edge);
    finger(QEvent::MouseButtonRelease, edge);
    // One report for the whole drag: passing over item 2 on the way left no entry.
    EXPECT_EQ(reported, QList<int>{3});
    EXPECT_EQ(bar->selectedIndex(), 3);
    EXPECT_FALSE(bar->isDragging());

    finger(QEvent::MouseButtonPress, over(3));
    hold();
    finger(QEvent::MouseButtonRelease, over(3));
    EXPECT_EQ(reported, (QList<int>{3, 3})) << "released over the start item: reported, a re-tap";
}

TEST(CustomTabBar, CountsAndDotsOnTheItems) {
    BVCustomTabBarItem item("positions_nol", "positions_sel", "Positions");
    struct Case {
        int count;
        bool dot;
        QString value;
    };
    // A count wins over the dot and is read out in full, even at 100. With a count of zero the dot
    // alone reads as new messages, and with neither the value is empty.
    const Case cases[] = {{3, false, "Unread 3"}, {100, true, "Unread 100"}, {0, true, "New messages"}, {0, false, ""}};
    for (const Case& c : cases) {
        // Both are set in each round, so nothing carries over from the case before.
        item.setBadgeCount(c.count);
        item.setShowsDot(c.dot);
        EXPECT_EQ(item.accessibilityValue(), c.value) << c.count << c.dot;
        EXPECT_EQ(item.accessibleName(), "Positions") << "the title names the item";
    }
    item.setStyle(BVCustomTabBarItem::DisplayStyle::singleImage("home_sticky_lt", "home_sticky", 0, 34));
    EXPECT_EQ(item.accessibleName(), QString()) << "no name without a title";
}

// The single-image look hides the title and centres its picture `verticalOffset` points above the
// item's centre, at its own size; back to normal, icon and title share the centre again.
TEST(CustomTabBar, ASingleImageItemSitsItsOffsetAboveTheCentre) {
    auto clock = rx::TestScheduler::make();
    kit::Clock::Mock mock{clock};
    BVCustomTabBarItem item("home_nol", "home_sel", "Home");
    item.setFrame({0, 0, 80, 54});
    // The second lets a change of style finish before the layout is read, so the frame is the
    // final one. The search stays among direct children to find the item's own icon and no picture
    // inside another view.
    const auto icon = [&item, &clock] {
        clock->advanceBy(std::chrono::seconds(1));
        item.layoutIfNeeded();
        return item.findChildren<kit::ImageView*>(Qt::FindDirectChildrenOnly).value(0)->frame();
    };
    for (const double offset : {0.0, 5.0, -3.0}) {
        item.setStyle(BVCustomTabBarItem::DisplayStyle::singleImage("home_sticky_lt", "home_sticky", offset, 34));
        const QRectF frame = icon();
        EXPECT_DOUBLE_EQ(frame.height(), 34) << offset;
        // The item is 54 high, so its centre is at 27: an offset of 5 puts the picture's centre at
        // 22, and -3 puts it below the middle at 30.
        EXPECT_DOUBLE_EQ(frame.center().y(), 27 - offset) << offset;
        EXPECT_EQ(item.titleText(), QString()) << offset;
    }
    // Styles that differ in the offset alone must compare unequal, or such a change could be taken
    // for no change.
    EXPECT_NE(BVCustomTabBarItem::DisplayStyle::singleImage("a", "b", 5, 34), BVCustomTabBarItem::DisplayStyle::singleImage("a", "b", 0, 34));
    item.setStyle(BVCustomTabBarItem::DisplayStyle::normal());
    EXPECT_DOUBLE_EQ(icon().height(), 24);
    EXPECT_EQ(item.titleText(), "Home");
}

// A tapped item: the indicator slides under it over 0.3 s, and the two items whose selection
// changed cross-dissolve from their old look over 0.15 s.
TEST(CustomTabBar, ATapSlidesTheIndicatorAndDissolvesTheItems) {
    BVUserDefaults::set(qint64(0), BVUserDefaultsKey::tabBarIndex);
    auto clock = rx::TestScheduler::make();
    kit::Clock::Mock mock{clock};
    kit::Window window;
    auto* bar = new BVCustomTabBar;
    bar->setItems(fourItems());
    window.setContentView(new kit::View);
    window.contentView()->addSubview(bar);
    bar->setFrame({0, 0, 375, 83});
    window.makeKeyAndVisible();
    window.layoutIfNeeded();
    QList<int> reported;
    bar->onSelect = [&reported](int index) { reported.append(index); };
    kit::View* indicator = bar->findChildren<kit::View*>().value(1);  // the capsule's first child
    ASSERT_TRUE(indicator);
    // The bar loses 20 points on each side to the capsule's margin and 4 on each side inside it,
    // leaving 327 / 4 = 81.75 for an item.
    const double slot = (375 - 48) / 4.0;
    // Measured inside the capsule, where the first slot begins after the 4-point inset.
    ASSERT_NEAR(indicator->presentationFrame().x(), 4, 0.01);

    BVCustomTabBarItem* target = bar->items()[2];
    bvtest::tap(target, target->rect().center());
    EXPECT_EQ(reported, QList<int>{2});
    // Gives -1 when the item has no dissolving cover, a value no real alpha takes, so "below zero"
    // means that nothing is fading.
    const auto dissolving = [bar](int i) {
        const auto* before = bar->items()[i]->findChild<kit::View*>(QStringLiteral("tabItemDissolve"));
        return before ? before->presentationAlpha() : -1.0;
    };
    // Half of the 0.15 s dissolve. The wide bounds show that it is under way without fixing its
    // timing curve.
    clock->advanceBy(std::chrono::milliseconds(75));
    EXPECT_GT(dissolving(0), 0.05) << "the old look of the first item fades";
    EXPECT_LT(dissolving(0), 0.95);
    EXPECT_GT(dissolving(2), 0.05);
    EXPECT_LT(dissolving(1), 0) << "an item whose selection stays does not dissolve";
    // Over the first item lies its selected look, under it the unselected one it now has.
    const kit::View* oldLook = bar->items()[0]->findChild<kit::View*>(QStringLiteral("tabItemDissolve"));
    const auto* oldTitle = oldLook ? oldLook->findChild<kit::Label*>() : nullptr;
    // Direct children only: the old look holds a label of its own, which a deep search could
    // return instead of the live title.
    const auto* newTitle = bar->items()[0]->findChild<kit::Label*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(oldTitle && newTitle);
    EXPECT_EQ(oldTitle->text(), newTitle->text());
    EXPECT_EQ(oldTitle->frame(), newTitle->frame());
    EXPECT_EQ(oldTitle->textColor(), GlobalPicker::themeAccentTabBar().current());
    EXPECT_EQ(newTitle->textColor(), GlobalPicker::inactiveGrey());
    // 150 ms in all, half of the slide. The bounds are 4 + 16.35 = 20.35 and 4 + 147.15 = 151.15,
    // on a way from 4 to 167.5.
    clock->advanceBy(std::chrono::milliseconds(75));
    const double x = indicator->presentationFrame().x();
    EXPECT_GT(x, 4 + slot * 0.2) << "half way the indicator is between the items";
    EXPECT_LT(x, 4 + slot * 1.8);
    clock->advanceBy(std::chrono::milliseconds(200));
    // No event loop runs here, so views given to deleteLater stay findable until their deletion is
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NEAR(indicator->presentationFrame().x(), 4 + 2 * slot, 0.01);
    EXPECT_LT(dissolving(0), 0) << "the dissolve is over";
    EXPECT_TRUE(bar->items()[2]->isItemSelected());
}

// An item that goes while it dissolves (the tab bar made again) takes its old look with it; the
// end of the fade then touches nothing.
TEST(CustomTabBar, AnItemGoneDuringItsDissolveLeavesTheFadeNothingToTouch) {
    auto clock = rx::TestScheduler::make();
    kit::Clock::Mock mock{clock};
    kit::Window window;
    window.setContentView(new kit::View);
    // Repeated so that each new item meets whatever the fade of the previous one left behind.
    for (int round = 0; round < 3; ++round) {
        auto* item = new BVCustomTabBarItem("home_nol", "home_sel", "Home");
        window.contentView()->addSubview(item);
        item->setFrame({0, 0, 80, 54});
        window.makeKeyAndVisible();
        window.layoutIfNeeded();
        item->setItemSelected(true);
        // A third of the way through the 0.15 s dissolve, so the item is deleted with its fade
        // still running.
        clock->advanceBy(std::chrono::milliseconds(50));
        ASSERT_TRUE(item->findChild<kit::View*>(QStringLiteral("tabItemDissolve")));
        delete item;
        // Carries the clock past the moment the fade would have ended, when its completion would
        // run against the deleted item.
        clock->advanceBy(std::chrono::milliseconds(200));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(window.contentView()->findChildren<BVCustomTabBarItem*>().isEmpty());
}

// The titles are in the app's font at 10 points scaled to the screen width.
TEST(CustomTabBar, TitlesAreInTheAppFont) {
    BVCustomTabBarItem item("home_nol", "home_sel", "Home");
    const kit::Label* title = item.findChild<kit::Label*>();
    ASSERT_TRUE(title);
    // The expected size goes through the same width scaling, so the check holds on a screen of
    // another width.
    const QFont expected = appFont(scaledToWidth(10));
    EXPECT_EQ(title->font().family(), expected.family());
    EXPECT_DOUBLE_EQ(title->font().pointSizeF(), expected.pointSizeF());
}

// A change of style dissolves the old look while the icon moves to its new place and size.
TEST(CustomTabBar, ANewStyleDissolvesWhileTheIconMoves) {
    auto clock = rx::TestScheduler::make();
    kit::Clock::Mock mock{clock};
    kit::Window window;
    auto* item = new BVCustomTabBarItem("home_nol", "home_sel", "Home");
    window.setContentView(new kit::View);
    window.contentView()->addSubview(item);
    item->setFrame({0, 0, 80, 54});
    window.makeKeyAndVisible();
    window.layoutIfNeeded();
    const kit::ImageView* icon = item->findChildren<kit::ImageView*>(Qt::FindDirectChildrenOnly).value(0);
    // The shown height before the change, the starting point the growing icon is compared with.
    const double before = icon->presentationFrame().height();
    item->setStyle(BVCustomTabBarItem::DisplayStyle::singleImage("home_sticky_lt", "home_sticky", 0, 34));
    // Caught midway, both changes must be visible at once: the old look partly faded and the icon
    // between its old height and 34.
    clock->advanceBy(std::chrono::milliseconds(75));
    const auto* dissolve = item->findChild<kit::View*>(QStringLiteral("tabItemDissolve"));
    ASSERT_TRUE(dissolve) << "the old look lies over the new one";
    EXPECT_GT(dissolve->presentationAlpha(), 0.05);
    EXPECT_LT(dissolve->presentationAlpha(), 0.95);
    EXPECT_GT(icon->presentationFrame().height(), before) << "the icon grows";
    EXPECT_LT(icon->presentationFrame().height(), 34);
    // 275 ms in all. By then the icon has arrived, and once the deferred deletion is delivered the
    // old look is gone too.
    clock->advanceBy(std::chrono::milliseconds(200));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_DOUBLE_EQ(icon->presentationFrame().height(), 34);
    EXPECT_FALSE(item->findChild<kit::View*>(QStringLiteral("tabItemDissolve")));
    EXPECT_EQ(item->titleText(), QString());
}

} // namespace
