// The home tab in a window on fake requests: the header takes the lists, a hot instrument's tap
// opens its page, drags in the header lock the page, and the tab item turns into back-to-top
// once the header has scrolled away (and back on the way down or when the tab is left).
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "base/progress/BVProgressHUD.h"
#include "base/advert/BVAdvertDisplayManager.h"
#include "base/display/ScreenMetrics.h"
#include "base/pager/FSPageControl.h"
#include "base/pager/FSPagerView.h"
#include "base/pager/FSPagerViewCell.h"
#include "base/strip/BVPagingListView.h"
#include "base/strip/BVSegmentedIndicatorLineView.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/screens/BVHomeScreenNames.h"
#include "home/endpoints/BVHomeEndpoints.h"
#include "home/palette/HomePalette.h"
#include "foundation/keys/BVHomeNames.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/stores/BVOutsideServicesStore.h"
#include "foundation/routing/BVRouteScreens.h"
#include "home/home/BVHomeAdvertView.h"
#include "home/home/BVHomeAfficheView.h"
#include "home/home/BVHomeBannerView.h"
#include "home/home/BVHomeButtonView.h"
#include "kit/controller/Screenshot.h"
#include "kit/control/Control.h"
#include "home/home/BVHomeHeaderView.h"
#include "home/home/BVHomeProductView.h"
#include "HotProducts.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "home/home/BVHomeViewController.h"
#include "home/home/BVHomeViewModel.h"
#include "home/home/BVNoticeView.h"
#include "kit/text/Label.h"
#include "kit/app/Application.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/device/DeviceProfile.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/controller/TabBarController.h"
#include "kit/lottie/LottieView.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "support/FakeRequests.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "support/Taps.h"
#include "sys/JSON.h"
#include "sys/Localization.h"
#include "sys/Notification.h"
#include "sys/NotificationCenter.h"
#include "foundation/palette/TextColors.h"
#include "base/keys/BVBaseNotificationNames.h"
#include "home/keys/BVHomeNotificationNames.h"

#include <QCoreApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

struct HomeScreenTest : bvtest::WindowTest {
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    BVHomeViewController* home = nullptr;
    QList<bool> styles;
    QStringList opened;
    rx::DisposeBag bag;
    sys::JSON adverts{QJsonArray()};

    void SetUp() override {
        requests->answers[BVCase::homeBanner] = sys::JSON(QJsonArray{QJsonObject{{"id", "1"}, {"url", "bv://page/root?a=1"}}});
        requests->answers[BVCase::homeNotice] = sys::JSON(QJsonArray{QJsonObject{{"id", "31"}, {"title", "Holiday hours"}}});
        requests->answers[BVCase::userActiveBanner] = adverts;
        appNavigator().handle(QStringLiteral("bv://trade/product/detail"), [this](const QUrl& url, const QVariantMap&, QObject*) {
            opened.append(url.toString());
            return true;
        });
        sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::homeTabItemStyle, [this](const sys::Notification& note) {
            styles.append(note.userInfo.value(QStringLiteral("backToTop")).toBool());
        }, bag);
        BVHomeServices services;
        services.requests = requests;
        home = new BVHomeViewController(services);
        window->setRootViewController(new kit::NavigationController(home));
        window->makeKeyAndVisible();
        run();
    }
    void TearDown() override {
        appNavigator().handle(QStringLiteral("bv://trade/product/detail"), [](const QUrl&, const QVariantMap&, QObject*) { return false; });
        bag = rx::DisposeBag();
        bvtest::WindowTest::TearDown();
    }
};

// The header's advert carousel from the adverts the server sends: each advert counted under
// "HomeAdvert" and its id as it goes in.
struct HomeAdvertTest : HomeScreenTest {
    HomeAdvertTest() {
        adverts = sys::JSON(QJsonArray{QJsonObject{{"id", "ha1"}, {"show_nums", "1"}, {"banner_page_url", "bv://trade/product/detail?a=9"}, {"login_view", "1"}},
                                       QJsonObject{{"id", "ha2"}, {"show_nums", "0"}},
                                       QJsonObject{{"id", "ha3"}, {"show_nums", "abc"}, {"banner_page_url", "bv://trade/product/detail?a=3"}, {"login_view", "0"}}});
        for (const char* id : {"ha1", "ha2", "ha3"}) BVAdvertDisplayManager(QStringLiteral("HomeAdvert")).setShownCount(QLatin1String(id), 0);
    }
};

} // namespace

// The carousel holds the adverts that may still show, each counted once; its close button is the
// small rounded square at its top trailing corner, and a tap on it takes the carousel away. A
// signed-out tap on an advert that asks for a user brings up the sign-in.
TEST_F(HomeAdvertTest, TheCarouselCountsItsAdvertsOpensThemAndClosesByItsCornerButton) {
    BVHomeHeaderView* header = home->headerView();
    ASSERT_TRUE(header->isShowAdvert());
    BVHomeAdvertView* advert = header->advertView();
    ASSERT_NE(advert, nullptr);
    QStringList ids;
    for (const BVAdvertModel& model : advert->advertList()) ids << model.id;
    EXPECT_EQ(ids, (QStringList{"ha1", "ha3"})) << "an advert allowed no showing stays out";
    const BVAdvertDisplayManager counters(QStringLiteral("HomeAdvert"));
    EXPECT_EQ(counters.shownCount("ha1"), 1);
    EXPECT_EQ(counters.shownCount("ha2"), 0);
    EXPECT_EQ(counters.shownCount("ha3"), 1);

    kit::Button* close = advert->closeButton();
    EXPECT_DOUBLE_EQ(close->frame().width(), scaledToWidth(16));
    EXPECT_DOUBLE_EQ(close->frame().height(), scaledToWidth(16));
    EXPECT_DOUBLE_EQ(close->frame().right(), advert->bounds().width());
    EXPECT_DOUBLE_EQ(close->frame().top(), 0);
    EXPECT_DOUBLE_EQ(close->cornerRadius(), 12);
    EXPECT_EQ(close->maskedCorners(), unsigned(kit::TopRightCorner | kit::BottomLeftCorner));
    EXPECT_EQ(close->backgroundColor(), GlobalPicker::themeHomeAdvertCloseFill().current());

    QStringList signIns;
    appNavigator().handle(QStringLiteral("bv://user/login"), [&signIns](const QUrl& url, const QVariantMap&, QObject*) {
        signIns.append(url.toString());
        return true;
    });
    home->mainScrollView()->scrollRectToVisible(advert->convertRect(advert->bounds(), home->mainScrollView()), false);
    run();
    const QRectF onScreen = advert->convertRect(advert->bounds(), nullptr);
    ASSERT_TRUE(QRectF(0, 0, window->width(), window->height()).contains(onScreen.center()));
    bvtest::tap(window.get(), onScreen.center());
    run();
    EXPECT_EQ(signIns, QStringList{"bv://user/login"}) << "the first advert asks a signed-out user to sign in";
    EXPECT_TRUE(opened.isEmpty());

    bvtest::tapOn(window.get(), close);
    run();
    EXPECT_FALSE(header->isShowAdvert());
    EXPECT_EQ(advert->superview(), nullptr);
    appNavigator().handle(QStringLiteral("bv://user/login"), [](const QUrl&, const QVariantMap&, QObject*) { return false; });
}

// The carousel's jumping dots: the current one white and 8 by 3 (scaled), the others white at
// half strength and 6 by 3, 8 above its bottom.
TEST_F(HomeAdvertTest, TheCarouselsDotsTheCurrentOneWider) {
    BVHomeAdvertView* advert = home->headerView()->advertView();
    ASSERT_NE(advert, nullptr);
    auto* dots = advert->findChild<FSPageControl*>();
    ASSERT_NE(dots, nullptr);
    EXPECT_FALSE(dots->isHidden());
    QCoreApplication::sendPostedEvents();  // the dots are made on the loop's next turn
    dots->layoutIfNeeded();
    const auto ind = dots->indicators();
    ASSERT_EQ(ind.size(), 2u);
    EXPECT_DOUBLE_EQ(ind[0].frame.width(), scaledToWidth(8));
    EXPECT_DOUBLE_EQ(ind[0].frame.height(), scaledToWidth(3));
    EXPECT_EQ(ind[0].fillColor, QColor(255, 255, 255));
    EXPECT_DOUBLE_EQ(ind[1].frame.width(), scaledToWidth(6));
    EXPECT_EQ(ind[1].fillColor.rgb(), QColor(255, 255, 255).rgb());
    EXPECT_NEAR(ind[1].fillColor.alphaF(), 0.5, 0.01);
    EXPECT_DOUBLE_EQ(advert->bounds().height() - dots->frame().bottom(), scaledToWidth(8));
}

// The banner carousel's dots: the current one white and 10 by 4 (scaled), the others white at half
// strength and 4 by 4, 2 apart, 8 above the pager's bottom.
TEST_F(HomeScreenTest, TheBannersDotsTheCurrentOneWider) {
    BVHomeBannerView* banner = home->headerView()->bannerView();
    BVHomeBannerModel first = banner->bannerList().first(), second = first;
    second.image = first.image + QStringLiteral("?second");
    banner->setModelList({first, second, second});
    auto* dots = banner->findChild<FSPageControl*>();
    ASSERT_NE(dots, nullptr);
    QCoreApplication::sendPostedEvents();  // the dots are made on the loop's next turn
    banner->layoutIfNeeded();
    dots->layoutIfNeeded();
    const auto ind = dots->indicators();
    ASSERT_EQ(ind.size(), 3u);
    EXPECT_DOUBLE_EQ(ind[0].frame.width(), scaledToWidth(10));
    EXPECT_DOUBLE_EQ(ind[0].frame.height(), scaledToWidth(4));
    EXPECT_EQ(ind[0].fillColor, QColor(255, 255, 255));
    for (size_t i : {1u, 2u}) {
        EXPECT_DOUBLE_EQ(ind[i].frame.width(), scaledToWidth(4));
        EXPECT_DOUBLE_EQ(ind[i].frame.height(), scaledToWidth(4));
        EXPECT_EQ(ind[i].fillColor.rgb(), QColor(255, 255, 255).rgb());
        EXPECT_NEAR(ind[i].fillColor.alphaF(), 0.5, 0.01);
        EXPECT_NEAR(ind[i].frame.left() - ind[i - 1].frame.right(), 2, 0.01);
    }
    EXPECT_DOUBLE_EQ(banner->bounds().height() - dots->frame().bottom(), scaledToWidth(8));
}

TEST_F(HomeScreenTest, ListsTapsLocksAndTheBackToTopItem) {
    EXPECT_EQ(home->headerView()->bannerView()->bannerList().size(), 1);
    EXPECT_EQ(home->headerView()->afficheView()->modelList().first().title, "Holiday hours");
    EXPECT_FALSE(home->headerView()->isShowAdvert());
    EXPECT_DOUBLE_EQ(home->headerHeight(), BVHomeHeaderView::initialHeight());

    auto& centre = sys::NotificationCenter::defaultCenter();
    centre.post(BVNotificationName::hotProductClick, {}, QVariantMap{{QStringLiteral("id"), QStringLiteral("12")}});
    centre.post(BVNotificationName::hotProductClick);
    EXPECT_EQ(opened, (QStringList{"bv://trade/product/detail?a=12", "bv://trade/product/detail?a="}));

    centre.post(BVNotificationName::homeScrollEnabled, {}, QVariantMap{{QStringLiteral("value"), false}});
    EXPECT_FALSE(home->mainScrollView()->isScrollEnabled());
    centre.post(BVNotificationName::homeScrollEnabled, {}, QVariantMap{{QStringLiteral("value"), QStringLiteral("yes")}});
    EXPECT_FALSE(home->mainScrollView()->isScrollEnabled()) << "no Boolean value changes nothing";
    centre.post(BVNotificationName::homeScrollEnabled, {}, QVariantMap{{QStringLiteral("value"), true}});
    EXPECT_TRUE(home->mainScrollView()->isScrollEnabled());

    styles.clear();
    home->mainScrollView()->setContentOffset({0, home->headerHeight()});
    EXPECT_EQ(styles, QList<bool>{true});
    home->mainScrollView()->setContentOffset({0, home->headerHeight() / 2});
    EXPECT_EQ(styles, (QList<bool>{true, false}));

    // Re-tapping the tab while the header is away goes back to the top.
    home->mainScrollView()->setContentOffset({0, home->headerHeight()});
    centre.post(BVNotificationName::homeTopClickKey);
    run();
    EXPECT_LT(home->scrollRatio(), 1);
    EXPECT_FALSE(styles.last());
}

// The titles' underline: 16 wide under the selected title, stretched towards the next while the
// lists are half way, and under the next title once it is selected.
TEST_F(HomeScreenTest, TheTitleUnderlineFollowsTheLists) {
    BVPagingTitleBar* bar = home->pagingView()->titleBar();
    BVSegmentedIndicatorLineView* line = bar->lineIndicator();
    ASSERT_NE(line, nullptr);
    const auto titleCentre = [bar](int i) { return bar->findChildren<kit::Button*>(Qt::FindDirectChildrenOnly).at(i)->frame().center().x(); };
    EXPECT_DOUBLE_EQ(line->frame().width(), scaledToWidth(16));
    EXPECT_DOUBLE_EQ(line->frame().height(), scaledToWidth(4));
    EXPECT_DOUBLE_EQ(line->frame().center().x(), titleCentre(0));
    EXPECT_DOUBLE_EQ(line->frame().bottom(), bar->bounds().height() - scaledToWidth(6));

    kit::ScrollView* pages = home->pagingView()->pageScrollView();
    pages->setContentOffset({pages->bounds().width() / 2, 0});
    EXPECT_GT(line->frame().width(), titleCentre(1) - titleCentre(0)) << "stretched to the next title";
    home->pagingView()->selectIndex(1, false);
    run();
    EXPECT_DOUBLE_EQ(line->frame().width(), scaledToWidth(16));
    EXPECT_DOUBLE_EQ(line->frame().center().x(), titleCentre(1));
}

// The announcement list's footer: its one line, centred 6 below its top, 16 in from each side.
TEST(HomeNoticeFooter, OneCentredLine) {
    BVNoticeView footer;
    EXPECT_EQ(footer.reuseIdentifier(), "FooterView");
    footer.setFrame({0, 0, 375, 40});
    footer.layoutIfNeeded();
    EXPECT_EQ(footer.titleLabel()->text(), sys::localized(QStringLiteral("公告列表仅显示最近30条")));
    EXPECT_DOUBLE_EQ(footer.titleLabel()->frame().y(), scaledToWidth(6));
    EXPECT_DOUBLE_EQ(footer.titleLabel()->frame().width(), 375 - scaledToWidth(32));
    EXPECT_DOUBLE_EQ(footer.titleLabel()->frame().center().x(), 187.5);
}

// The strip's cell lays its labels out over its content view: laid out before the content view took
// the cell's size, the title had no width and the strip showed nothing.
TEST_F(HomeScreenTest, TheAnnouncementStripShowsTheTitleAcrossItsCell) {
    FSPagerViewCell* cell = home->headerView()->afficheView()->pagerView()->cellForItem(0);
    ASSERT_NE(cell, nullptr);
    kit::Label* title = nullptr;
    for (kit::Label* label : cell->findChildren<kit::Label*>())
        if (label->text() == QLatin1String("Holiday hours")) title = label;
    ASSERT_NE(title, nullptr);
    EXPECT_GT(cell->bounds().width(), 100);
    EXPECT_GT(title->frame().width(), cell->bounds().width() / 2);
    EXPECT_GT(title->frame().height(), 0);
}

// Right to left the strip's line reads from the right: the title at the leading (right) edge,
// its date at the trailing (left) one, in the text colour at half opacity.
TEST(HomeAnnouncementStrip, RightToLeftTheTitleLeadsAndTheDateTrails) {
    BVLanguageManager::shared().setLanguage(QStringLiteral("ar"));
    kit::Window window;
    window.setLanguage(QStringLiteral("ar"));
    auto* root = new kit::ViewController;
    window.setRootViewController(root);
    window.makeKeyAndVisible();
    auto* strip = new BVHomeAfficheView;
    root->view()->addSubview(strip);
    strip->setFrame({14, 200, 347, 40});
    strip->setModelList({BVNoticeModel(sys::JSON(QJsonObject{{"id", "31"}, {"title", "Holiday hours"}, {"createtime", "1700000000"}}))});
    window.layoutIfNeeded();
    FSPagerViewCell* cell = strip->pagerView()->cellForItem(0);
    ASSERT_NE(cell, nullptr);
    kit::Label* title = nullptr;
    kit::Label* date = nullptr;
    for (kit::Label* label : cell->findChildren<kit::Label*>()) (label->text() == QLatin1String("Holiday hours") ? title : date) = label;
    ASSERT_NE(title, nullptr);
    ASSERT_NE(date, nullptr);
    EXPECT_GT(title->frame().left(), date->frame().right());
    EXPECT_EQ(date->textColor(), GlobalPicker::themeTextPrimary().withAlpha(0.5).current());
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}

// Behind another tab the page's loops hold: the gift does not hop and the notice strip does not
// move on; back in front, both go on.
TEST_F(HomeScreenTest, BehindAnotherTabTheGiftAndTheNoticesHold) {
    requests->answers[BVCase::homeNotice] = sys::JSON(QJsonArray{QJsonObject{{"id", "31"}, {"title", "Holiday hours"}},
                                                                 QJsonObject{{"id", "32"}, {"title", "New instruments"}}});
    auto* tabs = new kit::TabBarController;
    BVHomeServices services;
    services.requests = requests;
    auto* page = new BVHomeViewController(services);
    tabs->setViewControllers({new kit::NavigationController(page), new kit::NavigationController(new kit::ViewController)});
    window->setRootViewController(tabs);
    run();
    kit::LottieView* gift = page->navBar()->giftAnimation();
    FSPagerView* notices = page->headerView()->afficheView()->pagerView();
    ASSERT_EQ(page->headerView()->afficheView()->modelList().size(), 2);
    EXPECT_TRUE(gift->isAnimationPlaying());
    const int first = notices->currentIndex;
    run(2600);
    EXPECT_NE(notices->currentIndex, first) << "in front, the strip moves on by itself";

    tabs->setSelectedIndex(1);
    run();
    EXPECT_FALSE(gift->isAnimationPlaying());
    const double hop = gift->currentProgress();
    const int shown = notices->currentIndex;
    const double offset = notices->scrollOffset();
    run(4500);
    EXPECT_EQ(gift->currentProgress(), hop);
    EXPECT_EQ(notices->currentIndex, shown);
    EXPECT_EQ(notices->scrollOffset(), offset) << "nor do its items move out of sight";

    tabs->setSelectedIndex(0);
    run();
    EXPECT_TRUE(gift->isAnimationPlaying());
    const int back = notices->currentIndex;
    bool movedOn = false;
    for (int step = 0; step < 6 && !movedOn; ++step) {
        run(500);
        movedOn = notices->currentIndex != back;
    }
    EXPECT_TRUE(movedOn) << "back in front, the strip moves on again";
}

TEST_F(HomeScreenTest, TheBarsGiftPlaysOverItsButtonWhichOpensTheActivities) {
    QStringList routes;
    appNavigator().handle(QStringLiteral("bv://home/active/list"), [&](const QUrl& url, const QVariantMap&, QObject*) {
        routes.append(url.toString());
        return true;
    });
    BVRouteScreens::add(BVScreenName::activityList, [] {
        auto* list = new kit::ViewController;
        list->setObjectName(QStringLiteral("activity list"));
        return list;
    });
    kit::LottieView* gift = home->navBar()->giftAnimation();
    ASSERT_NE(gift->animation(), nullptr);
    EXPECT_TRUE(gift->isAnimationPlaying());
    EXPECT_EQ(gift->loopMode(), kit::LottieLoopMode::Loop);
    // Coming back to the tab starts the hop again.
    run(500);
    EXPECT_GT(gift->currentProgress(), 0);
    home->beginAppearanceTransition(false, false);
    home->endAppearanceTransition();
    home->beginAppearanceTransition(true, false);
    EXPECT_EQ(gift->currentProgress(), 0);
    EXPECT_TRUE(gift->isAnimationPlaying());
    home->endAppearanceTransition();
    kit::Button* button = home->navBar()->giftButton();
    EXPECT_EQ(gift->frame().size(), button->bounds().size());
    bvtest::tapOn(window.get(), button);
    run();
    EXPECT_TRUE(routes.isEmpty()) << "the activity centre comes without a route";
    ASSERT_NE(home->navigationController()->topViewController(), nullptr);
    EXPECT_EQ(home->navigationController()->topViewController()->objectName(), "activity list");
    appNavigator().handle(QStringLiteral("bv://home/active/list"), [](const QUrl&, const QVariantMap&, QObject*) { return false; });
    BVRouteScreens::add(BVScreenName::activityList, [] { return static_cast<QObject*>(nullptr); });
}

TEST_F(HomeScreenTest, TheBarsIconsTakeTheThemesTintAndTapsJustBesideThem) {
    QStringList opened;
    appNavigator().handle(QStringLiteral("bv://account/system/notice"), [&](const QUrl& url, const QVariantMap&, QObject*) {
        opened.append(url.toString());
        return true;
    });
    // The first opaque colour of an icon's picture.
    const auto tint = [](kit::Button* button) {
        const QImage image = button->backgroundImage().toImage(1).convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) == 255) return QColor(image.pixel(x, y));
        return QColor();
    };
    kit::Theme::setIndex(0);
    EXPECT_EQ(tint(home->navBar()->serviceButton()), QColor(255, 255, 255));
    EXPECT_DOUBLE_EQ(home->navBar()->messageButton()->alpha(), 0.8);
    kit::Theme::setIndex(1);
    EXPECT_EQ(tint(home->navBar()->messageButton()), QColor(0x5B, 0x5B, 0x5B));
    EXPECT_DOUBLE_EQ(home->navBar()->serviceButton()->alpha(), 1.0);
    window->layoutIfNeeded();
    kit::Button* message = home->navBar()->messageButton();
    const QRectF frame = message->convertRect(message->bounds(), nullptr);
    EXPECT_EQ(frame.size(), QSizeF(24, 24));
    bvtest::tap(window.get(), QPointF(frame.center().x(), frame.top() - 4));
    EXPECT_EQ(opened, QStringList{"bv://account/system/notice"});
    appNavigator().handle(QStringLiteral("bv://account/system/notice"), [](const QUrl&, const QVariantMap&, QObject*) { return false; });
}

TEST_F(HomeScreenTest, ADeferredSignInRunsBehindTheBlockingOverlay) {
    const rx::BehaviorRelay<bool>& loading = BVOutsideServicesStore::shared().deferredLinkLoading();
    EXPECT_FALSE(BVProgressHUD::isShowNow());
    loading.accept(true);
    EXPECT_TRUE(BVProgressHUD::isShowNow());
    EXPECT_TRUE(BVProgressHUD::pendingLoadingText().isEmpty());
    loading.accept(false);
    run();
    EXPECT_FALSE(BVProgressHUD::isShowNow());
}

TEST_F(HomeScreenTest, AThemeSwitchAsksForTheThemesLookUnlessTheAppFollowsTheSystem) {
    EXPECT_EQ(home->overrideUserInterfaceStyle(), kit::Appearance::Unspecified);
    const int theme = kit::Theme::index();
    BVUserDefaults::set(false, BVUserDefaultsKey::followSystem);
    kit::Theme::setIndex(1);
    EXPECT_EQ(home->overrideUserInterfaceStyle(), kit::Appearance::Light);
    kit::Theme::setIndex(0);
    EXPECT_EQ(home->overrideUserInterfaceStyle(), kit::Appearance::Dark);
    BVUserDefaults::set(true, BVUserDefaultsKey::followSystem);
    kit::Theme::setIndex(1);
    EXPECT_EQ(home->overrideUserInterfaceStyle(), kit::Appearance::Unspecified);
    BVUserDefaults::set(QVariant(), BVUserDefaultsKey::followSystem);
    kit::Theme::setIndex(theme);
}

// The page around the header in each theme: the screen's own colour behind the bar (#151A20,
// white), the button area #20222E or white with titles in the text colour at 0.8, the grey
// (#999999) "more", and the list titles 14 in from the side, the selected one semibold in white
// or black and the others in the same colour at 0.6.
TEST_F(HomeScreenTest, TheBarsGroundTheButtonsAndTheListTitlesFollowTheTheme) {
    const int before = kit::Theme::index();
    for (int theme : {0, 1}) {
        SCOPED_TRACE(theme);
        kit::Theme::setIndex(theme);
        run();
        const QImage drawn = kit::renderView(window.get(), 1).convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(QColor(drawn.pixel(187, 8)), theme == 0 ? QColor(0x15, 0x1A, 0x20) : QColor(0xFF, 0xFF, 0xFF)) << "behind the bar";
        BVHomeButtonView* buttons = home->headerView()->buttonView();
        EXPECT_EQ(buttons->backgroundColor(), theme == 0 ? QColor(0x20, 0x22, 0x2E) : QColor(0xFF, 0xFF, 0xFF));
        kit::Label* title = buttons->button(1)->findChild<kit::Label*>();
        ASSERT_NE(title, nullptr);
        const QColor text = theme == 0 ? QColor(255, 255, 255) : QColor(0x33, 0x33, 0x33);
        EXPECT_EQ(title->textColor().rgb(), text.rgb());
        EXPECT_NEAR(title->textColor().alphaF(), 0.8, 0.01);
        EXPECT_EQ(home->headerView()->moreButton()->titleColor(), QColor(153, 153, 153));

        BVPagingTitleBar* bar = home->pagingView()->titleBar();
        const QColor strong = theme == 0 ? QColor(255, 255, 255) : QColor(0, 0, 0);
        kit::Button* selected = bar->titleButton(0);
        kit::Button* other = bar->titleButton(1);
        EXPECT_DOUBLE_EQ(selected->frame().left(), scaledToWidth(14));
        EXPECT_EQ(selected->titleColor(), strong);
        EXPECT_EQ(selected->titleLabel()->font().weight(), QFont::DemiBold);
        EXPECT_EQ(other->titleColor().rgb(), strong.rgb());
        EXPECT_NEAR(other->titleColor().alphaF(), 0.6, 0.01);
        EXPECT_EQ(other->titleLabel()->font().weight(), QFont::Normal);
    }
    kit::Theme::setIndex(before);
}

// The hot products' "more" reads as a link onward: its arrow after its word.
TEST_F(HomeScreenTest, TheMoreButtonsArrowFollowsItsTitle) {
    kit::Button* more = home->headerView()->moreButton();
    more->layoutIfNeeded();
    ASSERT_FALSE(more->imageView()->isHidden());
    EXPECT_GE(more->imageView()->frame().left(), more->titleLabel()->frame().right() + 5);
    EXPECT_GE(more->titleLabel()->frame().left(), -0.5) << "the word whole inside the button";
    EXPECT_LE(more->imageView()->frame().right(), more->bounds().width() + 0.5);
}

// A finger going up on any of the three lists first scrolls the header away; coming back down on
// the list brings the header back. The lists here are plain tall scroll views.
struct HomeListScroll : bvtest::WindowTest {
    // The home page, shown in the window, on requests that are never answered.
    BVHomeViewController* showHome() {
        BVHomeServices services;
        services.requests = std::make_shared<bvtest::FakeRequests>();
        auto* home = new BVHomeViewController(services);
        window->setRootViewController(new kit::NavigationController(home));
        window->makeKeyAndVisible();
        run();
        return home;
    }
};

TEST_F(HomeListScroll, DraggingAListScrollsTheHeaderAwayFirstAndBackAfter) {
    const QLatin1StringView lists[] = {BVScreenName::homeCalendarList, BVScreenName::homeNewsList, BVScreenName::homeBreakingList};
    for (QLatin1StringView name : lists)
        BVRouteScreens::add(name, [] {
            auto* screen = new kit::ViewController;
            auto* list = new kit::ScrollView;
            list->setAlwaysBounceVertical(true);
            list->setContentSize({375, 3000});
            screen->view()->addSubview(list);
            list->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
            return screen;
        });
    auto* home = showHome();
    const auto drag = [&](double from, double to) {
        bvtest::mouse(window.get(), QEvent::MouseButtonPress, {187, from});
        for (int i = 1; i <= 20; ++i) {
            run(16);
            bvtest::mouse(window.get(), QEvent::MouseMove, {187, from + (to - from) * i / 20});
        }
        run(200);
        bvtest::mouse(window.get(), QEvent::MouseButtonRelease, {187, to});
        run(2000);
    };
    for (int page : {0, 1, 2}) {
        SCOPED_TRACE(page);
        home->mainScrollView()->setContentOffset({0, 0});
        home->pagingView()->selectIndex(page, false);
        run();
        const double top = home->pagingView()->convertRect(home->pagingView()->bounds(), nullptr).top();
        ASSERT_LT(top + 60, 760) << "the lists show under the header";
        drag(top + 50, top - 150);
        EXPECT_GT(home->mainScrollView()->contentOffset().y(), 150) << "the header went first";
        drag(top - 100, top + 150);
        EXPECT_NEAR(home->mainScrollView()->contentOffset().y(), 0, 1);
    }
    window.reset();
    flushDeletes();
    for (QLatin1StringView name : lists) BVRouteScreens::add(name, [] { return static_cast<QObject*>(nullptr); });
}

// A tap on the tab once the header has gone takes the list that scrolled back to its start at
// once, and the page back to its top.
TEST_F(HomeListScroll, ReTappingTheTabTakesTheListBackToItsStart) {
    QPointer<kit::ScrollView> list;
    BVRouteScreens::add(BVScreenName::homeNewsList, [&list] {
        auto* screen = new kit::ViewController;
        list = new kit::ScrollView;
        list->setAlwaysBounceVertical(true);
        list->setContentSize({375, 4000});
        screen->view()->addSubview(list);
        list->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
        return screen;
    });
    auto* home = showHome();
    home->pagingView()->selectIndex(1, false);
    run();
    ASSERT_TRUE(list);
    const double top = home->pagingView()->convertRect(home->pagingView()->bounds(), nullptr).top();
    for (int i = 0; i < 3; ++i) {
        bvtest::mouse(window.get(), QEvent::MouseButtonPress, {187, 740});
        for (int step = 1; step <= 20; ++step) {
            run(16);
            bvtest::mouse(window.get(), QEvent::MouseMove, {187, 740 - 30.0 * step});
        }
        run(200);
        bvtest::mouse(window.get(), QEvent::MouseButtonRelease, {187, 140});
        run(2000);
    }
    ASSERT_GE(home->scrollRatio(), 1) << "the header has gone (lists from " << top << ")";
    ASSERT_GT(list->contentOffset().y(), 100) << "and the list itself moved";
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::homeTopClickKey);
    EXPECT_EQ(list->contentOffset().y(), 0) << "at once";
    run(1000);
    EXPECT_NEAR(home->mainScrollView()->contentOffset().y(), 0, 1);
    window.reset();
    flushDeletes();
    BVRouteScreens::add(BVScreenName::homeNewsList, [] { return static_cast<QObject*>(nullptr); });
}

// A finger going up on a row of the hot products card moves the page, as on the rest of the
// header; the row reports no tap.
TEST_F(HomeListScroll, DraggingOnTheHotProductsCardScrollsThePage) {
    BVInstrumentStore::shared().hotProductList().accept(hotProductsForTests());
    auto* home = showHome();
    BVHomeProductView* card = home->headerView()->productView();
    ASSERT_TRUE(card);
    ASSERT_GT(card->pageCount(), 0);
    int taps = 0;
    card->cell(0, 1)->addAction(kit::ControlEvent::TouchUpInside, [&taps] { ++taps; });
    const QRectF row = card->cell(0, 1)->convertRect(card->cell(0, 1)->bounds(), nullptr);
    bvtest::mouse(window.get(), QEvent::MouseButtonPress, row.center());
    for (int i = 1; i <= 20; ++i) {
        run(16);
        bvtest::mouse(window.get(), QEvent::MouseMove, row.center() - QPointF(0, 10 * i));
    }
    run(200);
    bvtest::mouse(window.get(), QEvent::MouseButtonRelease, row.center() - QPointF(0, 200));
    run(2000);
    EXPECT_GT(home->mainScrollView()->contentOffset().y(), 150);
    EXPECT_EQ(taps, 0);
    window.reset();
    flushDeletes();
    BVInstrumentStore::shared().hotProductList().accept({});
}

// Only the list in view shows while the lists rest: a finger moving the lists sideways shows the
// next one as it comes in beside the one it leaves, the one they come to rest on is then the only
// one shown, and a title tap slides over to its list and hides the one it left.
TEST_F(HomeListScroll, OnlyTheListInViewShowsAndASwipeBringsTheNextIn) {
    auto* home = showHome();
    const std::vector<kit::ViewController*> lists = home->children();
    ASSERT_EQ(lists.size(), 3u);
    const auto shown = [&] {
        std::vector<bool> out;
        for (kit::ViewController* list : lists) out.push_back(list->view()->isVisibleTo(window.get()));
        return out;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));

    const double y = home->pagingView()->convertRect(home->pagingView()->bounds(), nullptr).top() + 120;
    bvtest::mouse(window.get(), QEvent::MouseButtonPress, {330, y});
    for (int i = 1; i <= 15; ++i) {
        run(16);
        bvtest::mouse(window.get(), QEvent::MouseMove, {330.0 - 16 * i, y});
    }
    ASSERT_GT(home->pagingView()->pageScrollView()->contentOffset().x(), 100) << "the lists follow the finger";
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false})) << "the next list comes in beside the first";
    const QRectF incoming = lists[1]->view()->convertRect(lists[1]->view()->bounds(), nullptr);
    EXPECT_LT(incoming.left(), 375 - 100) << "and stands where the user sees it";
    run(16);
    bvtest::mouse(window.get(), QEvent::MouseButtonRelease, {90, y});
    run(1000);
    EXPECT_EQ(home->pagingView()->selectedIndex(), 1);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));

    bvtest::tapOn(window.get(), home->pagingView()->titleBar()->titleButton(2));
    run(1000);
    EXPECT_EQ(home->pagingView()->selectedIndex(), 2);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
}

// Under a header taller than the page (the hot products on a small phone) the lists stay hidden;
// a finger moving the page up shows them as they come in, and moving it back down hides them again.
TEST_F(HomeListScroll, TheListsUnderATallHeaderShowAsThePageBringsThemIn) {
    BVInstrumentStore::shared().hotProductList().accept(hotProductsForTests());
    window->setProfile(kit::DeviceProfile::phoneCompact());
    auto* home = showHome();
    kit::View* lists = home->pagingView()->pagesView();
    const auto listsTop = [&] { return lists->convertRect(lists->bounds(), nullptr).top(); };
    ASSERT_GE(listsTop(), window->bounds().height()) << "the header fills the page";
    EXPECT_FALSE(lists->isVisibleTo(window.get()));

    const auto drag = [&](double from, double to, bool release) {
        bvtest::mouse(window.get(), QEvent::MouseButtonPress, {187, from});
        for (int i = 1; i <= 20; ++i) {
            run(16);
            bvtest::mouse(window.get(), QEvent::MouseMove, {187, from + (to - from) * i / 20});
        }
        if (!release) return;
        run(200);
        bvtest::mouse(window.get(), QEvent::MouseButtonRelease, {187, to});
        run(2000);
    };
    drag(600, 250, false);
    ASSERT_LT(listsTop(), window->bounds().height() - 100) << "the page follows the finger";
    EXPECT_TRUE(lists->isVisibleTo(window.get())) << "the lists come in as they move";
    run(200);
    bvtest::mouse(window.get(), QEvent::MouseButtonRelease, {187, 250});
    run(2000);
    EXPECT_TRUE(lists->isVisibleTo(window.get()));

    drag(250, 600, true);
    ASSERT_NEAR(home->mainScrollView()->contentOffset().y(), 0, 1);
    EXPECT_FALSE(lists->isVisibleTo(window.get())) << "back under the header";
    window.reset();
    flushDeletes();
    BVInstrumentStore::shared().hotProductList().accept({});
}
