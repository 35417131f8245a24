// The history's filter bar and its panels, tapped in a window against the simulated broker: one
// panel open at a time (a swap without animation), taps throttled to one per half second with the
// last of a burst acting at its end, everything closed when the page is left, and the arrow after
// the title in every language.
#include "kit/KeyboardManager.h"
#include "PendingHistoryBrokerFixture.h"
#include "base/display/ScreenMetrics.h"
#include "base/recordfilter/BVDetailBreedFilterView.h"
#include "base/recordfilter/BVRecordFilterState.h"
#include "foundation/BVLanguageManager.h"
#include "kit/collection/CollectionView.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/text/Label.h"
#include "rx/SharingScheduler.h"
#include "positions/history/BVPSHistoryFilterViews.h"
#include "positions/history/BVPSHistoryHeaderView.h"
#include "positions/history/BVPSHistoryViewController.h"
#include "sys/Localization.h"
#include "support/Taps.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

struct HistoryBarOnBroker {
    bvtest::BrokerOnWindow broker{new kit::ViewController};
    // The bar's throttles keep the virtual time too.
    rx::SharingScheduler::Mock sharing{broker.time.clock};
    BVPSHistoryViewController* history = new BVPSHistoryViewController;
    int constrained = 0;

    HistoryBarOnBroker() {
        broker.navigation->pushViewController(history, false);
        broker.window->layoutIfNeeded();
        history->constrainToTop = [this] { ++constrained; };
        EXPECT_TRUE(bvtest::waitUntil([&] { return history->listData().size() == 20; }));
        broker.time.settle(600);
    }
    BVPSHistoryHeaderView* bar() const { return history->headerView(); }
    // A tap as the user makes it; the bar acts when the event loop gets to it.
    void tap(kit::View* view) {
        broker.window->layoutIfNeeded();
        bvtest::tapOn(broker.window.get(), view);
        QCoreApplication::processEvents();
    }
    // Where a panel's content is shown: above the bar while closed, under it once open.
    static double shownTop(BVRecordFilterState* panel) { return panel->contentView()->presentationFrame().top(); }
    std::vector<bool> selection() const {
        return {bar()->timeButton()->isSelected(), bar()->orderButton()->isSelected(), bar()->breedButton()->isSelected()};
    }
};

TEST(HistoryFilterBar, OnePanelAtATimeAndASwapWithoutAnimation) {
    HistoryBarOnBroker page;
    BVPSHistoryViewController* history = page.history;
    BVPSHistoryTimeFilterView* time = history->timeFilter();
    BVPSHistoryOrderFilterView* orders = history->orderFilter();

    page.tap(page.bar()->timeButton());
    EXPECT_EQ(history->currentState(), time);
    EXPECT_EQ(page.selection(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(page.bar()->isOpen);
    EXPECT_EQ(page.bar()->timeButton()->currentImage().name(), "detail_arrow_up");
    EXPECT_LT(HistoryBarOnBroker::shownTop(time), -1) << "it slides down";
    EXPECT_EQ(page.constrained, 1);
    EXPECT_EQ(history->collectionView()->contentOffset(), QPointF(0, 1));
    page.broker.time.settle(400);
    EXPECT_NEAR(HistoryBarOnBroker::shownTop(time), 0, 0.01);

    page.broker.time.settle(600);  // past the throttle of the other button too
    page.tap(page.bar()->orderButton());
    EXPECT_EQ(history->currentState(), orders);
    EXPECT_EQ(page.selection(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(page.bar()->isOpen) << "still open: swapped";
    EXPECT_TRUE(time->isHidden()) << "the other panel goes at once";
    EXPECT_FALSE(orders->isHidden());
    EXPECT_NEAR(HistoryBarOnBroker::shownTop(orders), 0, 0.01) << "shown at once";
    EXPECT_EQ(page.constrained, 2);
    EXPECT_EQ(page.bar()->timeButton()->currentImage().name(), page.bar()->breedButton()->currentImage().name());

    page.broker.time.settle(600);
    page.tap(page.bar()->orderButton());
    EXPECT_EQ(history->currentState(), nullptr);
    EXPECT_FALSE(page.bar()->isOpen);
    EXPECT_EQ(page.selection(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(orders->isHidden()) << "it slides up first";
    page.broker.time.settle(400);
    EXPECT_TRUE(orders->isHidden());
    EXPECT_EQ(page.constrained, 2) << "closing does not scroll";
}

// Three taps within half a second act as two: the first at once, the last at the end of the half
// second; the one between is dropped.
TEST(HistoryFilterBar, ABurstOfTapsActsOnItsFirstAndItsLast) {
    HistoryBarOnBroker page;
    kit::Button* button = page.bar()->timeButton();
    for (int i = 0; i < 3; ++i) page.tap(button);
    EXPECT_EQ(page.history->currentState(), page.history->timeFilter()) << "the first tap opened it";
    EXPECT_TRUE(button->isSelected());
    page.broker.time.settle(600);
    EXPECT_EQ(page.history->currentState(), nullptr) << "the last tap closed it at the end of the half second";
    EXPECT_FALSE(button->isSelected());
    EXPECT_FALSE(page.bar()->isOpen);
    page.broker.time.settle(1000);
    EXPECT_EQ(page.history->currentState(), nullptr) << "the middle tap did nothing";
    EXPECT_EQ(page.constrained, 1);
}

// Leaving the page closes the open panel at once and clears the bar; back on it, the next tap opens
// its panel with animation.
TEST(HistoryFilterBar, LeavingThePageClosesEverything) {
    kit::KeyboardManager::shared().setEnabled(true);  // as the app starts it
    HistoryBarOnBroker page;
    BVDetailBreedFilterView* breed = page.history->breedFilter();
    page.tap(page.bar()->breedButton());
    page.broker.time.settle(600);
    ASSERT_EQ(page.history->currentState(), breed);
    EXPECT_FALSE(kit::KeyboardManager::shared().isEnabled()) << "the page handles its keyboard itself";
    page.broker.navigation->pushViewController(new kit::ViewController, false);
    page.broker.window->layoutIfNeeded();
    EXPECT_TRUE(kit::KeyboardManager::shared().isEnabled()) << "on again once the page goes";
    EXPECT_EQ(page.history->currentState(), nullptr);
    EXPECT_TRUE(breed->isHidden());
    EXPECT_EQ(page.selection(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(page.bar()->isOpen);
    page.broker.navigation->popViewController(false);
    page.broker.time.settle(600);
    EXPECT_TRUE(breed->isHidden()) << "no panel on coming back";
    EXPECT_FALSE(kit::KeyboardManager::shared().isEnabled());
    page.tap(page.bar()->breedButton());
    EXPECT_EQ(page.history->currentState(), breed);
    EXPECT_LT(HistoryBarOnBroker::shownTop(breed), -1) << "opened with animation";
    kit::KeyboardManager::shared().setEnabled(false);
}

// Three buttons of a third of the screen less 48: the date range's title from 24 inside the bar's
// leading edge, the instrument's ending 24 inside its trailing edge, the orders' centred; mirrored in
// Arabic. The image stands after the title in every language: to its right in English and Arabic alike.
TEST(HistoryFilterBar, TheButtonsKeepTheirTitlesAtTheEndsAndTheArrowRightOfTheTitle) {
    const double s = scaledToWidth(1), width = 343;
    const auto box = [](kit::Button*, kit::View* part, kit::View* in) { return part->convertRect(part->bounds(), in); };
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        const bool rtl = QLatin1String(language) == QLatin1String("ar");
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(language));
        BVPSHistoryHeaderView bar;
        bar.setFrame({0, 0, width, 32 * s});
        bar.layoutIfNeeded();
        for (kit::Button* button : {bar.timeButton(), bar.orderButton(), bar.breedButton()})
            EXPECT_NEAR(button->frame().width(), (375 - 48 * s) / 3, 0.01);
        kit::Button* start = rtl ? bar.breedButton() : bar.timeButton();
        kit::Button* end = rtl ? bar.timeButton() : bar.breedButton();
        start->layoutIfNeeded();
        end->layoutIfNeeded();
        bar.orderButton()->layoutIfNeeded();
        // The content of a button: its title and its arrow.
        const auto content = [&](kit::Button* b) { return box(b, b->titleLabel(), &bar).united(box(b, b->imageView(), &bar)); };
        EXPECT_NEAR(content(start).left(), 24 * s, 1);
        EXPECT_NEAR(content(end).right(), width - 24 * s, 1);
        EXPECT_NEAR(content(bar.orderButton()).center().x(), width / 2, 1);
        for (kit::Button* button : {bar.timeButton(), bar.orderButton(), bar.breedButton()}) {
            button->layoutIfNeeded();
            EXPECT_FALSE(button->imageView()->isHidden());
            EXPECT_GE(button->imageView()->frame().left(), button->titleLabel()->frame().right() - 0.01)
                << button->title().toStdString();
        }
        EXPECT_EQ(bar.timeButton()->title(), sys::localized("近三个月"));
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}

} // namespace
