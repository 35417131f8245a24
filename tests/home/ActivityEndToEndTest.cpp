// The activity centre and my vouchers against the simulated broker, in a phone window: the list
// opens a campaign, whose sign-up voucher is claimed with one request however often it is tapped,
// and its section then shows it held; a campaign that needs a signed-in user asks a signed-out one
// to sign in; an unknown campaign shows the error view; my vouchers load each page once and a used
// voucher opens its order.
#include "base/alert/BVAlertView.h"
#include "base/alert/BVErrorView.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVAppStores.h"
#include "foundation/stores/BVSessionStore.h"
#include "home/activities/BVActivityDetailTable.h"
#include "home/activities/BVActivityDetailViewController.h"
#include "home/activities/BVActivityDetailViewModel.h"
#include "home/activities/BVActivityListViewController.h"
#include "base/sheet/BVLimitedOfferViewController.h"
#include "base/badge/BVActivityTagViews.h"
#include "foundation/formatting/TextHelpers.h"
#include "home/activities/BVActivityListViewModel.h"
#include "home/vouchers/BVCouponCardCell.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/BVLanguageManager.h"
#include "home/activities/BVActivityListCollectionViewCell.h"
#include "kit/image/ImageLoader.h"
#include "kit/image/Image.h"
#include "home/activities/BVActivityModel.h"
#include "support/Looks.h"
#include "home/vouchers/BVExpiredCouponCell.h"
#include "home/vouchers/BVGiftCouponsSubViewController.h"
#include "home/vouchers/BVPendingCouponCell.h"
#include "home/vouchers/BVGiftCouponsViewController.h"
#include "home/vouchers/BVGiftCouponsViewModel.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/list/TableView.h"
#include "kit/controller/Window.h"
#include "kit/empty/EmptyState.h"
#include "kit/refresh/RefreshHeader.h"
#include "base/progress/BVLoading.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "simulator/SimFaults.h"
#include "rx/Rx.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "simulator/SimServer.h"
#include "support/PacedTime.h"
#include "support/RunningSimulator.h"
#include "support/SimulatorWindow.h"
#include "support/TestSupport.h"
#include "support/Taps.h"
#include "sys/JSON.h"
#include "sys/Localization.h"
#include "sys/UserDefaults.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

struct ActivityBroker : bvtest::SimulatorWindow {
    QStringList opened;

    explicit ActivityBroker(const kit::DeviceProfile& profile = kit::DeviceProfile::phone()) : bvtest::SimulatorWindow(profile) {
        show();
        for (const char* route : {"bv://user/login", "bv://account/funds/change/detai", "bv://position/order/detail", "bv://home/active/web",
                                  "bv://trade/product/detail", "bv://pending/order/detail", "bv://position/history/detail", "bv://page/root"})
            BVURLNavigator::shared().handle(QString::fromUtf8(route), [this](const QUrl& url, const QVariantMap&, QObject*) {
                opened << url.toString();
                return true;
            });
        BVURLNavigator::shared().handle(QStringLiteral("bv://home/active/detail"), [this](const QUrl& url, const QVariantMap&, QObject* context) {
            auto* detail = new BVActivityDetailViewController(BVAppStores::session().userModel().asObservable());
            detail->id = QUrlQuery(url).queryItemValue(QStringLiteral("a"));
            if (auto* stack = qobject_cast<kit::NavigationController*>(context)) stack->pushViewController(detail, false);
            opened << url.toString();
            return true;
        });
    }
    ~ActivityBroker() {
        BVAppStores::session().userModel().accept(std::nullopt);
    }
    void signIn() {
        const auto token = server->state().login(QStringLiteral("verified@brisvale.example"), QString(), QStringLiteral("Demo1234!"));
        ASSERT_TRUE(token);
        BVUserDefaults::set(*token, BVUserDefaultsKey::token);
        const QString userId = server->state().userIdForToken(*token).value_or(QString());
        BVAppStores::session().userModel().accept(BVUserModel(sys::JSON(server->state().userRecord(userId))));
    }
    // A finger from `fromX` to `toX` across the middle of the screen, one step a frame, held still
    // before letting go.
    void drag(double fromX, double toX) {
        const double y = 400, step = (toX - fromX) / 12;
        bvtest::mouse(window.get(), QEvent::MouseButtonPress, {fromX, y});
        for (int i = 1; i <= 12; ++i) {
            time.settle(16);
            bvtest::mouse(window.get(), QEvent::MouseMove, {fromX + step * i, y});
        }
        time.settle(200);
        bvtest::mouse(window.get(), QEvent::MouseButtonRelease, {toX, y});
        time.settle(1000);
    }
    void tapOn(kit::View* view) {
        window->layoutIfNeeded();
        bvtest::tapOn(window.get(), view);
    }
};

} // namespace

TEST(ActivityEndToEnd, AListedCampaignOpensAndItsVoucherIsClaimedOnce) {
    ActivityBroker broker;
    broker.signIn();
    auto* list = new BVActivityListViewController;
    broker.navigation->pushViewController(list, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return list->list().size() == 15; }));
    broker.window->layoutIfNeeded();
    kit::CollectionViewCell* card = list->collectionView()->cellForItem({0, 0});
    ASSERT_NE(card, nullptr);
    broker.tapOn(card);
    ASSERT_EQ(broker.opened, QStringList{"bv://home/active/detail?a=1"});
    auto* detail = qobject_cast<BVActivityDetailViewController*>(broker.navigation->topViewController());
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(bvtest::waitUntil([&] { return detail->table() && detail->table()->datas().size() == 3; }));
    broker.window->layoutIfNeeded();
    auto* header = dynamic_cast<BVActivityDetailSectionHeaderView*>(detail->table()->tableView()->headerView(0));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->tiggerLabel()->text(), sys::localized(QStringLiteral("领取")));
    broker.tapOn(header->tiggerView());
    broker.tapOn(header->tiggerView());
    ASSERT_TRUE(bvtest::waitUntil([&] { return broker.opened.size() == 2; }));
    EXPECT_TRUE(broker.opened.last().startsWith("bv://account/funds/change/detai?a=")) << broker.opened.last().toStdString();
    broker.time.settle(300);
    EXPECT_EQ(broker.server->requestCount(QStringLiteral("app.coupon/get_coupon")), 1);
    EXPECT_EQ(detail->table()->datas().first().isGet, "1");
    broker.window->layoutIfNeeded();
    header = dynamic_cast<BVActivityDetailSectionHeaderView*>(detail->table()->tableView()->headerView(0));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->tiggerLabel()->text(), sys::localized(QStringLiteral("已完成")));
    // The second voucher's deposit is not done: its button claims nothing.
    auto* open = dynamic_cast<BVActivityDetailSectionHeaderView*>(detail->table()->tableView()->headerView(1));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->tiggerLabel()->text(), sys::localized(QStringLiteral("未完成")));
    broker.tapOn(open->tiggerView());
    broker.time.settle(300);
    EXPECT_EQ(broker.server->requestCount(QStringLiteral("app.coupon/get_coupon")), 1);
}

TEST(ActivityEndToEnd, ACampaignForSignedInUsersAsksToSignInAndAnUnknownOneFails) {
    ActivityBroker broker;
    auto* list = new BVActivityListViewController;
    broker.navigation->pushViewController(list, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return list->list().size() == 15; }));
    ASSERT_EQ(list->list().at(3).loginView, "1");
    list->selectActivity(3);
    EXPECT_EQ(broker.opened, QStringList{"bv://user/login"});
    list->selectActivity(2);  // a web campaign, open to everyone
    ASSERT_EQ(broker.opened.size(), 2);
    EXPECT_TRUE(broker.opened.last().startsWith("bv://home/active/web?a=http")) << broker.opened.last().toStdString();

    auto* detail = new BVActivityDetailViewController(BVAppStores::session().userModel().asObservable());
    detail->id = QStringLiteral("3");
    broker.navigation->pushViewController(detail, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !detail->errorView()->isHidden(); }));
    EXPECT_TRUE(detail->table()->datas().isEmpty());
}

// A tapped card opens its campaign's own route; signed out, a campaign for signed-in users opens
// the sign-in instead, and signed in it opens whatever the campaign says.
TEST(ActivityEndToEnd, ATappedCardOpensItsCampaignOrTheSignIn) {
    struct Case {
        bool signedIn;
        int card;
        const char* opens;  // the start of the route opened
    };
    const Case cases[] = {
        {false, 3, "bv://user/login"},               // login_view "1"
        {false, 0, "bv://home/active/detail?a=1"},   // login_view "0"
        {false, 2, "bv://home/active/web?a=http"},   // a web campaign
        {true, 3, "bv://home/active/detail?a=4"},    // login_view "1", signed in
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        SCOPED_TRACE(c.signedIn);
        ActivityBroker broker;
        if (c.signedIn) broker.signIn();
        auto* list = new BVActivityListViewController;
        broker.navigation->pushViewController(list, false);
        ASSERT_TRUE(bvtest::waitUntil([&] { return list->list().size() == 15; }));
        broker.window->layoutIfNeeded();
        kit::CollectionViewCell* card = list->collectionView()->cellForItem({0, c.card});
        ASSERT_NE(card, nullptr);
        broker.tapOn(card);
        ASSERT_EQ(broker.opened.size(), 1);
        EXPECT_TRUE(broker.opened.first().startsWith(QString::fromLatin1(c.opens))) << broker.opened.first().toStdString();
    }
}

// One card a row, 14 from the sides under a gap of 12, 16 apart, 240 high on a tablet, as wide as
// the screen after a turn; a failed first load shows the failure in the empty state without the
// loading cover, and a tap there loads the list.
TEST(ActivityEndToEnd, ActivityCardsFillTheRowAndAFailedLoadRetriesFromTheEmptyState) {
    ActivityBroker broker(kit::DeviceProfile::tablet());
    broker.server->faults().add(QStringLiteral("app.activity/activity_list"), SimFault{1, 400});
    auto* list = new BVActivityListViewController;
    broker.navigation->pushViewController(list, false);
    ASSERT_TRUE(bvtest::waitUntil([&] {
        broker.window->layoutIfNeeded();
        return list->emptyState()->isShown();
    }));
    EXPECT_EQ(list->view()->viewWithTag(BVLoading::coverTag), nullptr);
    EXPECT_TRUE(list->list().isEmpty());
    broker.tapOn(list->emptyState()->view());
    ASSERT_TRUE(bvtest::waitUntil([&] { return list->list().size() == 15; }));
    broker.window->layoutIfNeeded();
    EXPECT_FALSE(list->emptyState()->isShown());
    EXPECT_EQ(list->view()->viewWithTag(BVLoading::coverTag), nullptr);

    const auto cardFrame = [&](int item) {
        kit::CollectionViewCell* card = list->collectionView()->cellForItem({0, item});
        return card ? card->convertRect(card->bounds(), list->collectionView()) : QRectF();
    };
    const double width = broker.window->bounds().width();
    const QRectF first = cardFrame(0), second = cardFrame(1);
    EXPECT_NEAR(first.left(), scaledToWidth(14), 0.5);
    EXPECT_NEAR(first.top() + list->collectionView()->contentOffset().y(), scaledToWidth(12), 0.5);
    EXPECT_NEAR(first.width(), width - scaledToWidth(28), 0.5);
    EXPECT_NEAR(first.height(), scaledToWidth(240), 0.5);
    EXPECT_NEAR(second.top() - first.bottom(), scaledToWidth(16), 0.5);
    EXPECT_NEAR(second.left(), first.left(), 0.5);

    broker.window->setProfile(kit::DeviceProfile::tablet(), kit::Orientation::Landscape);
    broker.window->layoutIfNeeded();
    broker.time.settle(300);
    broker.window->layoutIfNeeded();
    const double turned = broker.window->bounds().width();
    ASSERT_GT(turned, width);
    EXPECT_NEAR(cardFrame(0).width(), turned - scaledToWidth(28), 0.5);
    EXPECT_NEAR(cardFrame(0).height(), scaledToWidth(240), 0.5);
}

// A campaign's banner that has to be downloaded fades in over the placeholder; once cached, a card
// shows it at once.
TEST(ActivityEndToEnd, ADownloadedBannerFadesInAndACachedOneShowsAtOnce) {
    ActivityBroker broker;
    kit::ImageLoader::shared().clearMemoryCache();
    kit::View* page = broker.navigation->topViewController()->view();
    BVActivityModel campaign;
    campaign.aimage = broker.server->baseUrl().resolved(QUrl(QStringLiteral("/pmsync/images/advert/activity-3.gif"))).toString();
    const QString placeholder = kit::Theme::index() == 0 ? QStringLiteral("default_banner_lt") : QStringLiteral("default_banner");
    auto* first = new BVActivityListCollectionViewCell;
    page->addSubview(first);
    first->setFrame({14, 120, 347, 240});
    first->configure(campaign);
    EXPECT_EQ(first->imageView()->image().name(), placeholder);
    double alphaOnArrival = -1;
    ASSERT_TRUE(bvtest::waitUntil([&] {
        if (first->imageView()->image().name() == placeholder) return false;
        alphaOnArrival = first->imageView()->presentationAlpha();
        return true;
    }));
    EXPECT_LT(alphaOnArrival, 0.5) << "the downloaded banner starts to fade in";
    broker.time.settle(400);
    EXPECT_DOUBLE_EQ(first->imageView()->presentationAlpha(), 1);
    auto* second = new BVActivityListCollectionViewCell;
    page->addSubview(second);
    second->setFrame({14, 380, 347, 240});
    second->configure(campaign);
    EXPECT_NE(second->imageView()->image().name(), placeholder) << "the cached banner shows at once";
    EXPECT_DOUBLE_EQ(second->imageView()->presentationAlpha(), 1);
}

TEST(ActivityEndToEnd, MyVouchersLoadEachPageOnceAndAUsedVoucherOpensItsOrder) {
    ActivityBroker broker;
    broker.signIn();
    auto* screen = new BVGiftCouponsViewController;
    broker.navigation->pushViewController(screen, false);
    broker.window->layoutIfNeeded();
    auto* usable = qobject_cast<BVGiftCouponsSubViewController*>(screen->madePage(0));
    ASSERT_NE(usable, nullptr);
    ASSERT_TRUE(bvtest::waitUntil([&] { return usable->list().size() == 3; }));
    EXPECT_EQ(screen->madePage(1), nullptr);
    broker.tapOn(screen->titleButtons().at(1));
    broker.window->layoutIfNeeded();
    auto* used = qobject_cast<BVGiftCouponsSubViewController*>(screen->madePage(1));
    ASSERT_NE(used, nullptr);
    ASSERT_TRUE(bvtest::waitUntil([&] { return used->list().size() == 3; }));
    broker.tapOn(screen->titleButtons().at(0));
    broker.tapOn(screen->titleButtons().at(1));
    broker.time.settle(300);
    EXPECT_EQ(broker.server->requestCount(QStringLiteral("app.coupon/user_coupon")), 2);
    broker.window->layoutIfNeeded();
    kit::CollectionViewCell* card = used->collectionView()->cellForItem({0, 0});
    ASSERT_NE(card, nullptr);
    // Away from the tags, whose products tag opens its own sheet.
    const QRectF at = card->convertRect(card->bounds(), nullptr);
    bvtest::tap(broker.window.get(), {at.right() - 12, at.top() + 8});
    // The voucher was spent on one of the user's open positions.
    ASSERT_EQ(used->list().first().orderStatus, "1");
    EXPECT_TRUE(broker.server->book().findOrder(QStringLiteral("10101"), used->list().first().ordersn));
    EXPECT_EQ(broker.opened, QStringList{"bv://position/order/detail?a=" + used->list().first().ordersn});
    // A failed reload keeps the page's vouchers.
    broker.server->faults().add(QStringLiteral("app.coupon/user_coupon"), SimFault{1, 500});
    const int loads = broker.server->requestCount(QStringLiteral("app.coupon/user_coupon"));
    auto* header = used->collectionView()->findChild<kit::RefreshHeader*>();
    ASSERT_NE(header, nullptr);
    bvtest::pullDown(broker.window.get(), used->collectionView()->convertRect(used->collectionView()->bounds(), nullptr),
                     [&](int ms) { broker.time.settle(ms); });
    // The pull ends once the refusal came back.
    ASSERT_TRUE(bvtest::waitUntil([&] { return broker.server->requestCount(QStringLiteral("app.coupon/user_coupon")) > loads && !header->isRefreshing(); }));
    EXPECT_EQ(used->list().size(), 3);
}

namespace {

// Every page of my vouchers answers with `vouchers` (each an object of the server's keys).
void answerVouchers(ActivityBroker& broker, const QJsonArray& vouchers) {
    SimFault answer;
    answer.status = 200;
    answer.remaining = 100;
    answer.body = QJsonDocument(QJsonObject{{"code", 200}, {"message", ""}, {"response", vouchers}, {"time", 0}}).toJson(QJsonDocument::Compact);
    broker.server->faults().add(QStringLiteral("app.coupon/user_coupon"), answer);
}

BVGiftCouponsSubViewController* shownPage(ActivityBroker& broker, BVGiftCouponsViewController* screen, int index, int rows) {
    broker.tapOn(screen->titleButtons().at(index));
    broker.window->layoutIfNeeded();
    auto* page = qobject_cast<BVGiftCouponsSubViewController*>(screen->madePage(index));
    if (!page || !bvtest::waitUntil([&] { return page->list().size() == rows; })) return nullptr;
    broker.time.settle(300);
    broker.window->layoutIfNeeded();
    return page;
}

} // namespace

// On the used page a card opens the order its voucher was spent on, by the order's kind: "1" an
// open position, "2" a pending order, anything else a closed one, with the order number as it is
// (an empty one too). Cards of the usable and expired pages open nothing.
TEST(ActivityEndToEnd, AUsedVoucherOpensItsOrderByKindAndOtherPagesIgnoreTaps) {
    ActivityBroker broker;
    broker.signIn();
    const struct Case {
        const char* orderStatus;
        const char* ordersn;
        const char* route;
    } cases[] = {
        {"1", "A-1", "bv://position/order/detail?a=A-1"},  {"2", "B 2", "bv://pending/order/detail?a=B 2"},
        {"0", "C0", "bv://position/history/detail?a=C0"},   {"3", "D3", "bv://position/history/detail?a=D3"},
        {"", "", "bv://position/history/detail?a="},
    };
    QJsonArray vouchers;
    for (const Case& c : cases)
        vouchers.append(QJsonObject{{"id", QString::fromLatin1(c.ordersn)}, {"name", "Trading voucher"}, {"money", "5"}, {"trade_nums", "1"},
                                    {"expiretime", "1700000000"}, {"usetime", "1700000000"}, {"ordersn", QString::fromLatin1(c.ordersn)},
                                    {"order_status", QString::fromLatin1(c.orderStatus)}});
    answerVouchers(broker, vouchers);
    auto* screen = new BVGiftCouponsViewController;
    broker.navigation->pushViewController(screen, false);
    broker.window->layoutIfNeeded();
    const auto tapCard = [&](BVGiftCouponsSubViewController* page, int row) {
        kit::CollectionViewCell* card = page->collectionView()->cellForItem({0, row});
        if (!card) return false;
        // Away from the tags and the button, which act on their own.
        const QRectF at = card->convertRect(card->bounds(), nullptr);
        bvtest::tap(broker.window.get(), {at.right() - 12, at.top() + 8});
        broker.time.settle(300);
        return true;
    };
    for (int index : {0, 2}) {
        BVGiftCouponsSubViewController* page = shownPage(broker, screen, index, 5);
        ASSERT_NE(page, nullptr) << index;
        for (int row = 0; row < 5; ++row) ASSERT_TRUE(tapCard(page, row)) << index << "/" << row;
        EXPECT_EQ(broker.opened, QStringList()) << index;
    }
    BVGiftCouponsSubViewController* used = shownPage(broker, screen, 1, 5);
    ASSERT_NE(used, nullptr);
    for (int row = 0; row < 5; ++row) {
        broker.opened.clear();
        ASSERT_TRUE(tapCard(used, row)) << row;
        EXPECT_EQ(broker.opened, QStringList{QString::fromLatin1(cases[row].route)}) << row;
    }
}

// A page without vouchers shows the empty state with the theme's picture, also after the theme
// is switched while it shows; a reload with vouchers hides it.
TEST(ActivityEndToEnd, AnEmptyVoucherPageShowsTheThemesPicture) {
    const bvtest::LooksRestored looks;
    kit::Theme::setIndex(0);
    ActivityBroker broker;
    broker.signIn();
    answerVouchers(broker, QJsonArray());
    auto* screen = new BVGiftCouponsViewController;
    broker.navigation->pushViewController(screen, false);
    broker.window->layoutIfNeeded();
    BVGiftCouponsSubViewController* page = shownPage(broker, screen, 0, 0);
    ASSERT_NE(page, nullptr);
    kit::EmptyState* empty = kit::EmptyState::of(page->collectionView());
    ASSERT_TRUE(bvtest::waitUntil([&] { return empty->isShown(); }));
    EXPECT_EQ(empty->titleLabel()->text(), sys::localized("暂无数据"));
    EXPECT_EQ(empty->imageView()->image().name(), "empty_lt");
    kit::Theme::setIndex(1);
    broker.window->layoutIfNeeded();
    EXPECT_TRUE(empty->isShown());
    EXPECT_EQ(empty->imageView()->image().name(), "empty");
    kit::Theme::setIndex(0);
    EXPECT_EQ(empty->imageView()->image().name(), "empty_lt");

    answerVouchers(broker, QJsonArray{QJsonObject{{"id", "9"}, {"name", "Back again"}, {"money", "1"}, {"expiretime", "1700000000"}}});
    page->viewModel().reloadTrigger.onNext(rx::Unit());
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->list().size() == 1; }));
    broker.window->layoutIfNeeded();
    EXPECT_FALSE(empty->isShown());
}

// A pull on a voucher page reloads its list without the page's loading cover and ends with the
// answer; a failed pull ends too and keeps the list.
TEST(ActivityEndToEnd, APullOnAVoucherPageEndsOnItsAnswerAndOnAFailure) {
    ActivityBroker broker;
    broker.signIn();
    auto* screen = new BVGiftCouponsViewController;
    broker.navigation->pushViewController(screen, false);
    broker.window->layoutIfNeeded();
    BVGiftCouponsSubViewController* page = shownPage(broker, screen, 0, 3);
    ASSERT_NE(page, nullptr);
    auto* header = page->collectionView()->findChild<kit::RefreshHeader*>();
    ASSERT_NE(header, nullptr);
    const auto pull = [&] {
        bvtest::pullDown(broker.window.get(), page->collectionView()->convertRect(page->collectionView()->bounds(), nullptr),
                         [&](int ms) { broker.time.settle(ms); });
    };
    bool covered = false;
    const auto endsUncovered = [&] {
        return bvtest::waitUntil([&] {
            covered = covered || page->view()->viewWithTag(BVLoading::coverTag);
            return !header->isRefreshing();
        });
    };
    answerVouchers(broker, QJsonArray{QJsonObject{{"id", "9"}, {"name", "Fresh"}, {"money", "1"}, {"expiretime", "1700000000"}}});
    const int before = broker.server->requestCount(QStringLiteral("app.coupon/user_coupon"));
    pull();
    ASSERT_TRUE(endsUncovered());
    EXPECT_EQ(broker.server->requestCount(QStringLiteral("app.coupon/user_coupon")), before + 1);
    EXPECT_EQ(page->list().size(), 1);
    // Every answer fails, also any retry of the request layer's own.
    broker.server->faults().add(QStringLiteral("app.coupon/user_coupon"), SimFault{100, 500});
    pull();
    ASSERT_TRUE(endsUncovered());
    EXPECT_GE(broker.server->requestCount(QStringLiteral("app.coupon/user_coupon")), before + 2);
    EXPECT_EQ(page->list().size(), 1);
    EXPECT_FALSE(covered) << "a pull shows no loading cover";
}

// A usable voucher with one day, one hour or one minute left says so without a plural that does
// not agree with the count, in the languages whose nouns follow their number.
TEST(ActivityEndToEnd, AUsableVoucherWithOneUnitLeftReadsWithoutAWrongPlural) {
    struct Language {
        const char* code;
        std::vector<const char*> wrongPlurals;
    };
    const Language languages[] = {
        {"en", {"1 days", "1 hours", "1 minutes"}},           {"de", {"1 Tagen", "1 Stunden", "1 Minuten"}},
        {"fr", {"1 jours", "1 heures", "1 minutes"}},         {"es", {"1 días", "1 horas", "1 minutos"}},
        {"pt-BR", {"1 dias", "1 horas", "1 minutos"}},        {"pl", {"1 dni", "1 godz"}},
    };
    const std::pair<qint64, const char*> lefts[] = {{86400 + 3600, "优惠券到期天"}, {3600 + 120, "优惠券到期时"}, {90, "优惠券到期分"}};
    kit::Window window;
    window.makeKeyAndVisible();
    for (const Language& language : languages) {
        window.setLanguage(QString::fromLatin1(language.code));
        for (const auto& [seconds, key] : lefts) {
            auto* card = new BVPendingCouponCell;
            window.addSubview(card);
            BVDepositCouponsItemModel voucher;
            voucher.id = QStringLiteral("7001");
            voucher.name = QStringLiteral("Welcome voucher");
            voucher.money = QStringLiteral("10");
            voucher.tradeNums = QStringLiteral("1");
            voucher.expiretime = QString::number(QDateTime::currentSecsSinceEpoch() + seconds);
            card->configure(voucher);
            const QString shown = card->timeLabel()->text();
            EXPECT_EQ(shown, sys::localized(QString::fromUtf8(key)).arg(QStringLiteral("1"))) << language.code;
            for (const char* wrong : language.wrongPlurals)
                EXPECT_FALSE(shown.contains(QString::fromUtf8(wrong))) << language.code << ": " << shown.toStdString();
            delete card;
        }
    }
    window.setLanguage(QStringLiteral("en"));
}

// Each card's button stands inside its column, clear of the dashed divider and of the card's edge,
// in every language and on both devices: the long Arabic marks shrink the title, not the gaps.
TEST(ActivityEndToEnd, VoucherButtonsStayInTheirColumn) {
    struct Case {
        kit::DeviceProfile device;
        const char* language;
    } cases[] = {{kit::DeviceProfile::tablet(), "ar"}, {kit::DeviceProfile::tablet(), "en"}, {kit::DeviceProfile::phone(), "ar"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.device.name.toStdString()) + " " + c.language);
        bvtest::LooksRestored looks;
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(c.language));
        ActivityBroker broker(c.device);
        broker.window->setLanguage(QString::fromLatin1(c.language));
        broker.signIn();
        auto* screen = new BVGiftCouponsViewController;
        broker.navigation->pushViewController(screen, false);
        broker.window->layoutIfNeeded();
        for (int page : {0, 1}) {
            broker.tapOn(screen->titleButtons().at(page));
            broker.window->layoutIfNeeded();
            auto* list = qobject_cast<BVGiftCouponsSubViewController*>(screen->madePage(page));
            ASSERT_NE(list, nullptr);
            ASSERT_TRUE(bvtest::waitUntil([&] { return !list->list().isEmpty(); }));
            broker.time.settle(300);
            broker.window->layoutIfNeeded();
            auto* card = dynamic_cast<BVCouponCardCell*>(list->collectionView()->cellForItem({0, 0}));
            ASSERT_NE(card, nullptr);
            const bool rtl = QLatin1String(c.language) == QLatin1String("ar");
            const double width = card->bounds().width(), column = scaledToWidth(117), inset = scaledToWidth(8) - 0.5;
            const QRectF button = card->getButton()->convertRect(card->getButton()->bounds(), card);
            // The column: at the trailing edge, the divider at its inner side.
            const double from = rtl ? 0 : width - column, to = rtl ? column : width;
            EXPECT_GE(button.left(), from + inset) << page;
            EXPECT_LE(button.right(), to - inset) << page;
            EXPECT_FALSE(card->getButton()->titleLabel()->isTruncated()) << page;
        }
    }
}

// On a tablet every card holds its button whole; an expired voucher shows its name and ID in the
// card face, its amount in the numeric face, its three tags and the moment it expired, and its
// products tag opens the sheet whose second product opens that instrument's page.
TEST(ActivityEndToEnd, VoucherCardsHoldTheirButtonsAndAnExpiredOneShowsItsVoucher) {
    ActivityBroker broker(kit::DeviceProfile::tablet());
    broker.signIn();
    auto* screen = new BVGiftCouponsViewController;
    broker.navigation->pushViewController(screen, false);
    broker.window->layoutIfNeeded();
    auto* usable = qobject_cast<BVGiftCouponsSubViewController*>(screen->madePage(0));
    ASSERT_NE(usable, nullptr);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !usable->list().isEmpty(); }));
    broker.time.settle(300);
    broker.window->layoutIfNeeded();
    for (int i = 0; i < int(usable->list().size()); ++i) {
        auto* card = dynamic_cast<BVCouponCardCell*>(usable->collectionView()->cellForItem({0, i}));
        if (!card) continue;
        const QRectF button = card->getButton()->convertRect(card->getButton()->bounds(), card);
        EXPECT_TRUE(card->bounds().contains(button)) << i << ": the button " << button.bottom() << " in a card " << card->bounds().height() << " high";
        EXPECT_EQ(card->getButton()->title(), sys::localized("使用"));
        EXPECT_FALSE(card->getButton()->titleLabel()->isTruncated()) << i;
    }

    broker.tapOn(screen->titleButtons().at(2));
    broker.window->layoutIfNeeded();
    auto* expired = qobject_cast<BVGiftCouponsSubViewController*>(screen->madePage(2));
    ASSERT_NE(expired, nullptr);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !expired->list().isEmpty(); }));
    broker.time.settle(300);
    broker.window->layoutIfNeeded();
    auto* card = dynamic_cast<BVExpiredCouponCell*>(expired->collectionView()->cellForItem({0, 0}));
    ASSERT_NE(card, nullptr);
    const BVDepositCouponsItemModel& voucher = expired->list().first();
    EXPECT_EQ(card->titleLabel()->text(), voucher.name);
    EXPECT_EQ(card->titleLabel()->font().family(), "Noto Sans Display");
    EXPECT_EQ(card->idLabel()->text(), "ID:" + voucher.id);
    EXPECT_EQ(card->idLabel()->font().family(), "Noto Sans Display");
    EXPECT_EQ(card->valueLabel()->text(), "+" + localizedDecimalText(voucher.money));
    EXPECT_EQ(card->valueLabel()->font().family(), "DejaVu Sans");
    EXPECT_TRUE(card->timeLabel()->text().endsWith(sys::localized("已过期")));
    EXPECT_GT(card->timeLabel()->text().size(), sys::localized("已过期").size()) << "the moment it expired comes first";
    EXPECT_EQ(card->getButton()->title(), sys::localized("已过期"));
    EXPECT_FALSE(card->getButton()->isUserInteractionEnabled());
    ASSERT_EQ(card->tagViews().size(), 3);
    ASSERT_GE(voucher.product.size(), 2) << "a voucher for several products";
    auto* products = dynamic_cast<BVActivityIndicateView*>(card->tagViews().at(1));
    ASSERT_NE(products, nullptr);
    EXPECT_EQ(products->termLabel()->text(), sys::localized("商品") + " " + QString::number(voucher.product.size()));
    auto* lots = dynamic_cast<BVActivityValueView*>(card->tagViews().at(2));
    ASSERT_NE(lots, nullptr);
    EXPECT_EQ(lots->titleLabel()->text(), voucher.tradeNums + sys::localized("手"));

    broker.tapOn(products);
    broker.time.settle(600);
    auto* sheet = qobject_cast<BVLimitedOfferViewController*>(expired->presentedViewController() ? expired->presentedViewController()
                                                                                                 : broker.navigation->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->products.value_or(QStringList()).size(), voucher.product.size());
    broker.window->layoutIfNeeded();
    kit::CollectionViewCell* second = sheet->collectionView()->cellForItem({0, 1});
    ASSERT_NE(second, nullptr);
    broker.tapOn(second);
    broker.time.settle(600);
    EXPECT_TRUE(broker.opened.contains("bv://trade/product/detail?a=" + voucher.product.at(1).id)) << broker.opened.join(", ").toStdString();
}

// A swipe from the leading edge goes back only while the first page shows: the used and expired
// pages keep the screen, by title tap or by swiping the pages, and the first page lets it go again.
TEST(ActivityEndToEnd, MyVouchersSwipeBackOnlyFromTheFirstPage) {
    ActivityBroker broker;
    broker.signIn();
    auto* screen = new BVGiftCouponsViewController;
    broker.navigation->pushViewController(screen, false);
    broker.window->layoutIfNeeded();
    const auto onTop = [&] { return broker.navigation->topViewController() == screen; };
    // Each page's vouchers come from the simulator in real time: a drag starts only after its
    // page has them, so that a list filling mid-drag cannot take the gesture.
    const auto loaded = [&](int index) {
        broker.window->layoutIfNeeded();
        auto* page = qobject_cast<BVGiftCouponsSubViewController*>(screen->madePage(index));
        return page && bvtest::waitUntil([&] { return !page->list().isEmpty(); });
    };
    ASSERT_TRUE(loaded(0));
    // From the used page a drag from the edge pages back to the first page instead.
    broker.tapOn(screen->titleButtons().at(1));
    ASSERT_TRUE(loaded(1));
    broker.drag(4, 320);
    EXPECT_TRUE(onTop()) << "the used page";
    EXPECT_EQ(screen->selectedIndex(), 0);
    // Swiping the pages on to the expired one: no way back from its edge either.
    broker.drag(300, 40);
    ASSERT_TRUE(loaded(1));
    broker.drag(300, 40);
    ASSERT_TRUE(loaded(2));
    EXPECT_EQ(screen->selectedIndex(), 2);
    broker.drag(4, 320);
    EXPECT_TRUE(onTop()) << "the expired page";
    broker.tapOn(screen->titleButtons().at(0));
    EXPECT_EQ(screen->selectedIndex(), 0);
    broker.drag(4, 320);
    EXPECT_FALSE(onTop()) << "the usable page";
    EXPECT_EQ(broker.navigation->viewControllers().size(), 1u);
}
