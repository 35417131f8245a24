// The activity views in a window: the pass-through tag row, the limited-offer sheet, and the
// activity sheet over a page, which hands every route to its delegate and closes.
#include "foundation/palette/TextColors.h"
#include "home/activities/BVActivityDetailSectionHeaderView.h"
#include "home/activities/BVActivityDetailViewModel.h"
#include "home/endpoints/BVHomeEndpoints.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "support/FakeRequests.h"
#include "support/TestSupport.h"

#include "base/badge/BVActivityTagViews.h"
#include "base/sheet/BVLimitedOfferViewController.h"
#include "base/sheet/BVPanModal.h"
#include "base/collection/BVTagCollectionView.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVAppStores.h"
#include "sys/Localization.h"
#include "kit/text/Label.h"
#include "support/Looks.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "home/activities/BVActivityDetailDemoView.h"
#include "home/activities/BVActivityDetailHeaderView.h"
#include "home/activities/BVActivityDetailModeViewController.h"
#include "home/activities/BVActivityDetailTable.h"
#include "home/activities/ImmobileIndicatorView.h"
#include "home/vouchers/BVCouponCardBackground.h"
#include "home/vouchers/BVExpiredCouponCell.h"
#include "home/vouchers/BVPendingCouponCell.h"
#include "home/vouchers/BVUsedCouponCell.h"
#include "base/sheet/BVPanModalPresentable.h"
#include "base/sheet/BVPanModalPresentationController.h"
#include "support/WindowTest.h"
#include "support/Taps.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/AppFont.h"
#include "foundation/BVLanguageManager.h"
#include "home/palette/HomePalette.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Screenshot.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewLayout.h"
#include "kit/control/Button.h"
#include "kit/controller/Window.h"
#include "rx/Rx.h"
#include "sys/JSON.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPointer>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

TEST(PassThroughTags, OnlyShownTappableTagsTakeTouches) {
    BVPassThroughTagCollectionView row;
    row.setFrame({0, 0, 300, 30});
    QList<kit::View*> tags;
    for (int i = 0; i < 3; ++i) {
        auto* tag = new kit::View(&row);
        tag->setFrame({i * 100.0, 0, 80, 30});
        tags << tag;
    }
    EXPECT_FALSE(row.pointInside({110, 10}));  // no provider
    row.tagViewsProvider = [&tags] { return tags; };
    row.tappableIndices = {1, 5};
    EXPECT_TRUE(row.pointInside({110, 10}));
    for (QPointF elsewhere : {QPointF(10, 10), QPointF(210, 10), QPointF(90, 10)}) EXPECT_FALSE(row.pointInside(elsewhere)) << elsewhere.x();
    tags[1]->setHidden(true);
    EXPECT_FALSE(row.pointInside({110, 10}));
    tags[1]->setHidden(false);
    tags[1]->setAlpha(0);
    EXPECT_FALSE(row.pointInside({110, 10}));
}

// A released tag row leaves one line on the console naming it.
TEST(PassThroughTags, AReleasedRowNamesItselfOnTheConsole) {
    static QStringList* console = nullptr;
    QStringList lines;
    console = &lines;
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { console->append(m); });
    delete new BVPassThroughTagCollectionView;
    qInstallMessageHandler(previous);
    console = nullptr;
    EXPECT_EQ(lines.count(QStringLiteral("BVPassThroughTagCollectionView deinit")), 1);
}

namespace {

struct OfferChoice : BVLimitedOfferDelegate {
    QList<int> chosen;
    void didSelectLimitedOffer(int index) override { chosen << index; }
};

// A plain screen at the root of `window`, the window shown.
kit::ViewController* showPlainPage(kit::Window& window) {
    auto* page = new kit::ViewController;
    window.setRootViewController(page);
    window.makeKeyAndVisible();
    return page;
}

// A device's window made in `theme` with a plain screen shown, the looks put back when it goes.
struct ThemedPage {
    bvtest::LooksRestored looks;
    kit::Window window;
    kit::ViewController* page;
    ThemedPage(const kit::DeviceProfile& device, int theme)
        : window((kit::Theme::setIndex(theme), device)), page(showPlainPage(window)) {}
};

} // namespace

TEST(LimitedOfferSheet, AChipClosesTheSheetThenNamesItsIndex) {
    kit::Window window(kit::DeviceProfile::phone());
    auto* page = showPlainPage(window);
    QObject owner;
    OfferChoice choice;
    BVLimitedOfferViewController::present(page, {"Gold", "Oil", "EURUSD"}, &owner, &choice);
    auto* sheet = qobject_cast<BVLimitedOfferViewController*>(page->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(bvtest::waitUntil([&] {
        window.layoutIfNeeded();
        return !sheet->isBeingPresented() && sheet->collectionView() && sheet->collectionView()->cellForItem({0, 2});
    }));
    const auto first = sheet->flowLayout()->layoutAttributesForItem({0, 0});
    const auto second = sheet->flowLayout()->layoutAttributesForItem({0, 1});
    const auto third = sheet->flowLayout()->layoutAttributesForItem({0, 2});
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(first->frame.left(), 16);
    EXPECT_DOUBLE_EQ(second->frame.left(), first->frame.right() + 8);
    EXPECT_EQ(third->frame.top(), first->frame.top());
    bvtest::tapOn(&window, sheet->collectionView()->cellForItem({0, 1}));
    ASSERT_TRUE(bvtest::waitUntil([&] { return !choice.chosen.isEmpty(); }));
    EXPECT_EQ(choice.chosen, QList<int>{1});
    EXPECT_EQ(page->presentedViewController(), nullptr);

    // "知道了" only closes.
    BVLimitedOfferViewController::present(page, {}, &owner, &choice);
    sheet = qobject_cast<BVLimitedOfferViewController*>(page->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(bvtest::waitUntil([&] {
        window.layoutIfNeeded();
        return !sheet->isBeingPresented();
    }));
    bvtest::tapOn(&window, sheet->dismissButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->presentedViewController() == nullptr; }));
    EXPECT_EQ(choice.chosen.size(), 1);
}

// The sheet as the user sees it on a phone and a tablet in both themes: 390 or 290 high above the
// safe area, the title "商品名称" 20 from its top, chips as wide as their names plus 12 and 30 high
// in the card colour, the outlined "知道了" 44 high, 8 above the safe area. A drag does not move
// it; a tap on "知道了" closes it without a choice. On a wider screen the chips are measured again.
TEST(LimitedOfferSheet, ItsLooksItsHeightAndAFingerThatCannotMoveIt) {
    struct Case {
        kit::DeviceProfile device;
        int theme;
        double height;
    } cases[] = {{kit::DeviceProfile::phone(), 0, 390}, {kit::DeviceProfile::tablet(), 1, 290}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device.name.toStdString());
        ThemedPage shown(c.device, c.theme);
        kit::Window& window = shown.window;
        kit::ViewController* page = shown.page;
        QObject owner;
        OfferChoice choice;
        BVLimitedOfferViewController::present(page, {"Gold", "Oil", "EURUSD"}, &owner, &choice);
        auto* sheet = qobject_cast<BVLimitedOfferViewController*>(page->presentedViewController());
        ASSERT_NE(sheet, nullptr);
        const auto sheetTop = [&] { return sheet->view()->convertRect(sheet->view()->bounds(), nullptr).top(); };
        ASSERT_TRUE(bvtest::waitUntil([&] {
            window.layoutIfNeeded();
            BVPanModalPresentationController* controller = panModalPresentationController(sheet);
            return controller && !controller->isFormAnimatorRunning() && !sheet->isBeingPresented() && std::abs(sheetTop() - controller->sheetY()) < 0.01 &&
                   sheet->collectionView()->cellForItem({0, 2});
        }));
        const double bottom = window.bounds().height();
        EXPECT_NEAR(bottom - sheetTop(), scaledToWidth(c.height) + bottomSafeAreaInset(), 0.5);
        EXPECT_EQ(sheet->view()->backgroundColor(), QColor(c.theme == 0 ? "#000040" : "#FFFFFF"));

        EXPECT_EQ(sheet->titleLabel()->text(), sys::localized(QStringLiteral("商品名称")));
        EXPECT_NEAR(sheet->titleLabel()->frame().top(), scaledToWidth(20), 0.5);
        EXPECT_NEAR(sheet->titleLabel()->frame().center().x(), sheet->view()->bounds().width() / 2, 0.5);
        EXPECT_EQ(sheet->titleLabel()->textColor(), QColor(c.theme == 0 ? "#FFFFFF" : "#333333"));

        const QFontMetricsF chipFont(appFont(scaledToWidth(14)));
        const QStringList names{"Gold", "Oil", "EURUSD"};
        for (int i = 0; i < names.size(); ++i) {
            kit::CollectionViewCell* chip = sheet->collectionView()->cellForItem({0, i});
            ASSERT_NE(chip, nullptr);
            EXPECT_NEAR(chip->bounds().width(), std::ceil(chipFont.horizontalAdvance(names.at(i))) + scaledToWidth(12), 0.5) << i;
            EXPECT_NEAR(chip->bounds().height(), scaledToWidth(30), 0.5) << i;
            EXPECT_EQ(chip->backgroundColor(), QColor(c.theme == 0 ? "#000040" : "#FFFFFF"));
            auto* label = static_cast<BVLimitedOfferCell*>(chip)->titleLabel();
            EXPECT_EQ(label->text(), names.at(i));
            QColor primary(c.theme == 0 ? "#FFFFFF" : "#333333");
            primary.setAlphaF(0.8);
            EXPECT_EQ(label->textColor(), primary);
        }

        kit::Button* button = sheet->dismissButton();
        const QRectF buttonFrame = button->convertRect(button->bounds(), sheet->view());
        EXPECT_EQ(button->title(), sys::localized(QStringLiteral("知道了")));
        EXPECT_NEAR(buttonFrame.height(), scaledToWidth(44), 0.5);
        EXPECT_NEAR(sheet->view()->bounds().height() - buttonFrame.bottom(), scaledToWidth(8) + bottomSafeAreaInset(), 0.5);
        EXPECT_NEAR(buttonFrame.center().x(), sheet->view()->bounds().width() / 2, 0.5);
        EXPECT_EQ(button->borderColor(), GlobalPicker::themeBlueColor());
        EXPECT_EQ(button->titleLabel()->textColor(), GlobalPicker::themeBlueColor());
        const QRectF list = sheet->collectionView()->frame();
        EXPECT_NEAR(list.top(), scaledToWidth(56), 0.5);
        EXPECT_NEAR(buttonFrame.top() - list.bottom(), scaledToWidth(20), 0.5);

        // A finger dragging the sheet down by its title leaves it where it is.
        const double restingTop = sheetTop();
        const QPointF grip = sheet->titleLabel()->convertRect(sheet->titleLabel()->bounds(), nullptr).center();
        bvtest::mouse(&window, QEvent::MouseButtonPress, grip);
        for (int step = 1; step <= 10; ++step) {
            bvtest::mouse(&window, QEvent::MouseMove, grip + QPointF(0, 20.0 * step));
            QCoreApplication::processEvents();
            window.layoutIfNeeded();
            EXPECT_NEAR(sheetTop(), restingTop, 0.01) << step;
        }
        bvtest::mouse(&window, QEvent::MouseButtonRelease, grip + QPointF(0, 200));
        QCoreApplication::processEvents();
        window.layoutIfNeeded();
        EXPECT_EQ(page->presentedViewController(), sheet);
        EXPECT_NEAR(sheetTop(), restingTop, 0.01);

        // On a wider screen the chips are measured again.
        window.setProfile(kit::DeviceProfile{"wide", {c.device.portraitSize.width() * 1.2, c.device.portraitSize.height()}, 24, 20, c.device.model, false});
        ASSERT_TRUE(bvtest::waitUntil([&] {
            window.layoutIfNeeded();
            kit::CollectionViewCell* chip = sheet->collectionView()->cellForItem({0, 0});
            return chip && std::abs(chip->bounds().height() - scaledToWidth(30)) < 0.5;
        }));
        EXPECT_NEAR(sheet->flowLayout()->layoutAttributesForItem({0, 0})->frame.left(), scaledToWidth(16), 0.5);

        bvtest::tapOn(&window, button);
        ASSERT_TRUE(bvtest::waitUntil([&] { return page->presentedViewController() == nullptr; }));
        EXPECT_TRUE(choice.chosen.isEmpty());
    }
}

namespace {

// The banner's side of the sheet: what it is handed.
class SheetDelegate : public QObject {
    Q_OBJECT
public:
    QStringList routes;
    QStringList products;
    Q_INVOKABLE void pushRoute(const QString& route) { routes << route; }
    Q_INVOKABLE void switchToDetail(const QString& id) { products << id; }
};

sys::JSON sheetActivity() {
    const QJsonObject deposit{{"id", "2"}, {"name", "Deposit"}, {"price", "100"}, {"perform", "0"}, {"page_url", "bv://account/deposit"}, {"is_complete", "0"}};
    const QJsonObject root{{"id", "3"}, {"name", "Trade"}, {"price", "1"}, {"perform", "0"}, {"page_url", "bv://page/root?a=1"}, {"is_complete", "0"}};
    const QJsonObject done{{"id", "4"}, {"name", "Sign up"}, {"price", "1"}, {"perform", "1"}, {"page_url", "bv://user/login"}, {"is_complete", "1"}};
    const QJsonObject phish{{"id", "5"}, {"name", "Read"}, {"price", "1"}, {"perform", "0"},
                            {"page_url", "bv://page/webview?a=http%3A%2F%2Fphish.example%2F"}, {"is_complete", "0"}};
    return sys::JSON(QJsonObject{{"id", "7"}, {"title", "Gold week"}, {"endtime", "4102444800"},
                                 {"coupon", QJsonArray{QJsonObject{{"id", "71"}, {"name", "Sign-up"}, {"is_get", "0"}, {"rules", QJsonArray{done}}},
                                                       QJsonObject{{"id", "72"}, {"name", "Deposit"}, {"is_get", "0"}, {"rules", QJsonArray{deposit, root, phish}}}}}});
}

} // namespace

TEST(ActivitySheet, HandsItsRoutesToTheBannerAndCloses) {
    kit::Window window(kit::DeviceProfile::phone());
    auto* page = showPlainPage(window);
    BVUserDefaults::set(QStringLiteral("tok"), BVUserDefaultsKey::token);
    BVUserModel user;
    user.isRealName = QStringLiteral("1");
    BVAppStores::session().userModel().accept(user);
    auto requests = std::make_shared<bvtest::FakeRequests>();
    requests->answers[BVCase::activityDetail] = sheetActivity();
    requests->answers[BVCase::termsPreview] = sys::JSON(QJsonObject{{"title", "Statement"}});
    requests->answers[BVCase::pickUpActivities] = sys::JSON(QJsonObject{{"amount_log_id", "123"}});
    SheetDelegate banner;
    for (const char* route : {"bv://user/login", "bv://account/deposit", "bv://page/root", "bv://page/webview"})
        BVURLNavigator::shared().handle(QString::fromUtf8(route), [](const QUrl&, const QVariantMap&, QObject*) { return true; });
    const auto openSheet = [&] {
        auto* sheet = new BVActivityDetailModeViewController(BVAppStores::session().userModel().asObservable());
        BVActivityServices services;
        services.requests = requests;
        sheet->setViewModel(std::make_shared<BVActivityDetailViewModel>(services));
        sheet->id = QStringLiteral("7");
        sheet->setDelegate(&banner);
        presentPanModal(page, sheet);
        window.layoutIfNeeded();
        return sheet;
    };
    BVActivityDetailModeViewController* sheet = openSheet();
    ASSERT_TRUE(bvtest::waitUntil([&] { return sheet->table()->datas().size() == 2; }));
    EXPECT_EQ(requests->lastBody(BVCase::activityDetail).value("id").toString(), "7");
    // A tap on `view` once the sheet has come to rest under it.
    const auto tapAtRest = [&](kit::View* view) {
        ASSERT_NE(view, nullptr);
        QPointF at;
        int stillFor = 0;
        ASSERT_TRUE(bvtest::waitUntil([&] {
            window.layoutIfNeeded();
            const QPointF now = view->convertRect(view->bounds(), nullptr).center();
            stillFor = now == at && window.bounds().contains(now) ? stillFor + 1 : 0;
            at = now;
            return stillFor >= 3;
        }));
        bvtest::tap(&window, at);
    };
    // The tasks run on below the window: a finger drags the list up to its end, where every task
    // shows, and lets it settle (a touch on a list still moving only stops it).
    const auto showEveryTask = [&](kit::TableView* tasks) {
        ASSERT_TRUE(bvtest::waitUntil([&] {
            window.layoutIfNeeded();
            return !sheet->isBeingPresented();
        }));
        const QRectF shown = tasks->convertRect(tasks->bounds(), nullptr).intersected(window.bounds());
        const QPointF from(shown.center().x(), shown.bottom() - 40), to(shown.center().x(), shown.top() + 40);
        bvtest::mouse(&window, QEvent::MouseButtonPress, from);
        for (int step = 1; step <= 20; ++step) bvtest::mouse(&window, QEvent::MouseMove, from + (to - from) * step / 20);
        bvtest::mouse(&window, QEvent::MouseButtonRelease, to);
        ASSERT_TRUE(bvtest::waitUntil([&] { return !tasks->isDecelerating(); })) << "the list comes to rest";
    };
    kit::TableView* table = sheet->table()->tableView();
    showEveryTask(table);
    // A done task only says so; the sheet stays.
    tapAtRest(table->cellForRow({0, 0}));
    EXPECT_EQ(page->presentedViewController(), sheet);
    // A task whose address the outside guard refuses (a web page over http) is not handed on.
    tapAtRest(table->cellForRow({1, 2}));
    EXPECT_EQ(page->presentedViewController(), sheet);
    EXPECT_TRUE(banner.routes.isEmpty());
    // The app's root only closes the sheet.
    tapAtRest(table->cellForRow({1, 1}));
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->presentedViewController() == nullptr; }));
    EXPECT_TRUE(banner.routes.isEmpty());
    // A verified user's deposit task goes to the banner.
    sheet = openSheet();
    ASSERT_TRUE(bvtest::waitUntil([&] { return sheet->table()->datas().size() == 2; }));
    showEveryTask(sheet->table()->tableView());
    tapAtRest(sheet->table()->tableView()->cellForRow({1, 0}));
    EXPECT_EQ(banner.routes, QStringList{"bv://account/deposit"});
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->presentedViewController() == nullptr; }));
    // A claim hands over its funds change: the first task's heading offers "领取".
    sheet = openSheet();
    ASSERT_TRUE(bvtest::waitUntil([&] { return sheet->table()->datas().size() == 2; }));
    window.layoutIfNeeded();
    auto* claim = dynamic_cast<BVActivityDetailSectionHeaderView*>(sheet->table()->tableView()->headerView(0));
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(claim->tiggerLabel()->text(), sys::localized(QStringLiteral("领取")));
    tapAtRest(claim->tiggerView());
    ASSERT_TRUE(bvtest::waitUntil([&] { return banner.routes.size() == 2; }));
    EXPECT_EQ(banner.routes.last(), "bv://account/funds/change/detai?a=123");
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->presentedViewController() == nullptr; }));
    // The demo notice covers the sheet while the store says demo.
    EXPECT_EQ(sheet = openSheet(), sheet);
    EXPECT_TRUE(sheet->demoView()->isHidden());
    // The header's close button closes the sheet.
    window.layoutIfNeeded();
    kit::View* close = sheet->table()->headerView()->closeView();
    ASSERT_FALSE(close->isHidden());
    tapAtRest(close);
    EXPECT_TRUE(bvtest::waitUntil([&] { return page->presentedViewController() == nullptr; }));

    BVURLNavigator::shared().reset();
    BVAppStores::session().userModel().accept(std::nullopt);
    BVUserDefaults::set(QVariant(), BVUserDefaultsKey::token);
    window.setRootViewController(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The sheet's top corners are round; on the demo account its notice stands in the part of the
// sheet on screen, as wide as the Part's margins leave it, and its two buttons answer: the switch
// to the real account takes the notice away once it is done, and "Close" takes it away.
TEST(ActivitySheet, RoundTopAndADemoNoticeWithinReach) {
    struct Case {
        kit::DeviceProfile device;
        double margins;
        int theme;
    } cases[] = {{kit::DeviceProfile::phoneCompact(), 58, 0}, {kit::DeviceProfile::phone(), 58, 1}, {kit::DeviceProfile::tablet(), 258, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device.name.toStdString());
        ThemedPage shown(c.device, c.theme);
        kit::Window& window = shown.window;
        kit::ViewController* page = shown.page;
        BVUserDefaults::set(QStringLiteral("tok"), BVUserDefaultsKey::token);
        BVAppStores::session().userModel().accept(BVUserModel());
        auto requests = std::make_shared<bvtest::FakeRequests>();
        requests->answers[BVCase::activityDetail] = sheetActivity();
        requests->answers[BVCase::termsPreview] = sys::JSON(QJsonObject{{"title", "Statement"}});
        int switches = 0;
        const auto openSheet = [&] {
            auto* sheet = new BVActivityDetailModeViewController(BVAppStores::session().userModel().asObservable());
            BVActivityServices services;
            services.requests = requests;
            services.account = &BVAccountStore::shared();
            services.switchToReal = [&switches] {
                ++switches;
                return rx::just(rx::Unit());
            };
            sheet->setViewModel(std::make_shared<BVActivityDetailViewModel>(services));
            sheet->id = QStringLiteral("7");
            presentPanModal(page, sheet);
            // Until the sheet has come to rest at its half height.
            EXPECT_TRUE(bvtest::waitUntil([&] {
                window.layoutIfNeeded();
                BVPanModalPresentationController* controller = panModalPresentationController(sheet);
                bool moving = !controller || controller->isFormAnimatorRunning();
                for (kit::View* v = sheet->view(); v; v = v->superview()) moving = moving || v->presentationFrame() != v->frame();
                const double y = sheet->view()->convertRect(sheet->view()->bounds(), nullptr).top();
                return !moving && sheet->table()->datas().size() == 2 && std::abs(y - controller->sheetY()) < 0.01 && y < window.bounds().height() * 0.6;
            }));
            return sheet;
        };

        BVAccountStore::shared().demoAccount().accept(QStringLiteral("0"));
        BVActivityDetailModeViewController* sheet = openSheet();
        EXPECT_TRUE(sheet->demoView()->isHidden());
        // Round: the corner's pixel is the dimmed page beside the sheet, not the sheet's picture.
        const QRectF top = sheet->view()->convertRect(sheet->view()->bounds(), nullptr);
        const QImage picture = window.grab().toImage();
        const double scale = picture.devicePixelRatio();
        const auto pixel = [&](QPointF p) { return picture.pixelColor((p * scale).toPoint()); };
        EXPECT_EQ(pixel(top.topLeft() + QPointF(1, 1)), pixel(top.topLeft() + QPointF(1, -2)));
        EXPECT_EQ(pixel(top.topRight() + QPointF(-2, 1)), pixel(top.topRight() + QPointF(-2, -2)));
        EXPECT_NE(pixel(top.topLeft() + QPointF(top.width() / 2, 1)), pixel(top.topLeft() + QPointF(top.width() / 2, -2)));
        dismissPanModal(sheet, false);
        window.layoutIfNeeded();

        BVAccountStore::shared().demoAccount().accept(QStringLiteral("1"));
        for (bool confirm : {true, false}) {
            sheet = openSheet();
            BVActivityDetailDemoView* notice = sheet->demoView();
            ASSERT_FALSE(notice->isHidden());
            kit::View* card = notice->bgCoverView();
            // Once the sheet has come up, the card stands in its part on screen.
            EXPECT_TRUE(bvtest::waitUntil([&] {
                window.layoutIfNeeded();
                return card->convertRect(card->bounds(), nullptr).bottom() <= window.bounds().height();
            })) << card->convertRect(card->bounds(), nullptr).bottom();
            const QRectF shown = card->convertRect(card->bounds(), nullptr);
            const double sheetTop = sheet->view()->convertRect(sheet->view()->bounds(), nullptr).top();
            EXPECT_GE(shown.top(), sheetTop - 1) << "the card starts on the sheet";
            EXPECT_NEAR(shown.center().y(), (sheetTop + window.bounds().height()) / 2, 1) << "centred in the sheet's part on screen";
            EXPECT_NEAR(shown.width(), notice->width() - scaledToWidth(c.margins), 0.5);
            EXPECT_NEAR(shown.center().x(), notice->convertRect(notice->bounds(), nullptr).center().x(), 0.5);
            EXPECT_EQ(card->backgroundColor(), QColor(c.theme == 0 ? "#20222B" : "#FFFFFF"));
            EXPECT_EQ(card->cornerRadius(), 20.0);
            kit::Button* sure = notice->sureButton();
            kit::Button* cancel = notice->cancelButton();
            EXPECT_EQ(sure->titleLabel()->text(), sys::localized(QStringLiteral("切换到真实账户")));
            EXPECT_EQ(cancel->titleLabel()->text(), sys::localized(QStringLiteral("关闭")));
            EXPECT_EQ(sure->backgroundColor(), GlobalPicker::themeBlueColor());
            EXPECT_EQ(sure->titleLabel()->textColor(), QColor("#FFFFFF"));
            EXPECT_EQ(cancel->titleLabel()->textColor(), GlobalPicker::themeBlueColor());
            EXPECT_NEAR(sure->width(), shown.width() - scaledToWidth(44), 0.5);
            EXPECT_NEAR(sure->height(), scaledToWidth(45), 0.5);
            EXPECT_NEAR(cancel->height(), scaledToWidth(47), 0.5);
            EXPECT_NEAR(cancel->frame().bottom(), card->height(), 0.5);
            kit::Button* button = confirm ? sure : cancel;
            bvtest::tapOn(&window, button);
            QCoreApplication::processEvents();
            EXPECT_TRUE(bvtest::waitUntil([&] { return notice->isHidden(); }));
            EXPECT_EQ(switches, 1) << "only the switch button switches";
            dismissPanModal(sheet, false);
            window.layoutIfNeeded();
        }
        BVAccountStore::shared().demoAccount().accept(QString());
        BVAppStores::session().userModel().accept(std::nullopt);
        BVUserDefaults::set(QVariant(), BVUserDefaultsKey::token);
        window.setRootViewController(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

namespace {
// A sheet that shows its indicator, the activity sheet's fixed bar.
class FixedBarSheet : public kit::ViewController, public BVPanModalPresentable {
public:
    bool showsIndicator() const override { return true; }
    kit::View* customIndicator() const override { return m_activity.customIndicator(); }
    BVPanModalFormHeight shortForm() const override { return BVPanModalFormHeight::content(300); }
    BVPanModalFormHeight longForm() const override { return BVPanModalFormHeight::content(300); }

private:
    BVActivityDetailModeViewController m_activity{BVAppStores::session().userModel().asObservable()};
};
using ActivitySheetIndicator = bvtest::WindowTest;
} // namespace

// The activity sheet hands out a new fixed bar each time it is asked (and shows none itself); a
// sheet that shows it centres it 45 × 8 above its top edge, grey with round ends, and a pull
// changes nothing of it.
TEST_F(ActivitySheetIndicator, ANewFixedBarEachTimeThatKeepsItsShape) {
    BVActivityDetailModeViewController activity{BVAppStores::session().userModel().asObservable()};
    EXPECT_FALSE(activity.showsIndicator());
    std::unique_ptr<kit::View> first(activity.customIndicator()), second(activity.customIndicator());
    ASSERT_NE(dynamic_cast<ImmobileIndicatorView*>(first.get()), nullptr);
    EXPECT_NE(first.get(), second.get());

    auto* root = new kit::ViewController;
    window->setRootViewController(root);
    auto* sheet = new FixedBarSheet;
    presentPanModal(root, sheet);
    run();
    BVPanModalPresentationController* controller = panModalPresentationController(sheet);
    ASSERT_NE(controller, nullptr);
    auto* bar = qobject_cast<ImmobileIndicatorView*>(controller->indicatorView());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->frame().size(), QSizeF(45, 8));
    EXPECT_DOUBLE_EQ(bar->frame().center().x(), 375 / 2.0);
    EXPECT_LT(bar->frame().bottom(), controller->sheetY());
    const auto line = [&] { return std::make_tuple(bar->lineView()->frame(), bar->lineView()->backgroundColor(), bar->lineView()->cornerRadius()); };
    EXPECT_EQ(line(), std::make_tuple(QRectF(0, 0, 45, 8), GlobalPicker::systemLightGrey(), 4.0));
    bar->apply(BVPanIndicatorState::pullDown);
    EXPECT_EQ(line(), std::make_tuple(QRectF(0, 0, 45, 8), GlobalPicker::systemLightGrey(), 4.0));
    dismissPanModal(sheet, false);
    run();
}

// The voucher card's picture keeps its drawn shape on every width: on a tablet the dashed line and
// its notches stay over the identifier column (117 from the trailing edge) and the corners stay
// round, only the plain middle widens; right to left the picture mirrors with its column.
TEST(VoucherCards, ThePictureKeepsItsColumnAndCornersOnEveryWidth) {
    struct Case {
        bool tablet;
        const char* language;
    } cases[] = {{false, "en"}, {true, "en"}, {true, "ar"}};
    kit::Theme::setIndex(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tablet ? "tablet" : "phone");
        SCOPED_TRACE(c.language);
        kit::Window window(c.tablet ? kit::DeviceProfile::tablet() : kit::DeviceProfile::phone());
        BVLanguageManager::shared().setLanguage(QLatin1String(c.language));
        BVPendingCouponCell cell;
        const double width = screenWidth() - scaledToWidth(32), height = scaledToWidth(101);
        cell.setFrame({0, 0, width, height});
        cell.layoutIfNeeded();
        ASSERT_EQ(cell.backgroundView()->frame().size(), QSizeF(width, height));
        const QImage drawn = kit::renderView(cell.backgroundView(), 1).convertToFormat(QImage::Format_ARGB32);
        // The picture at the card's height and its own proportions.
        const kit::Image& picture = cell.backgroundView()->image();
        const double s = height / picture.size().height();
        QImage natural(int(std::round(picture.size().width() * s)), int(height), QImage::Format_ARGB32);
        natural.fill(Qt::transparent);
        {
            QPainter painter(&natural);
            painter.setRenderHint(QPainter::Antialiasing);
            picture.draw(painter, QRectF(0, 0, natural.width(), natural.height()));
        }
        const bool rtl = QLatin1String(c.language) == QLatin1String("ar");
        const auto same = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 && std::abs(a.blue() - b.blue()) <= 8 &&
                   std::abs(a.alpha() - b.alpha()) <= 8;
        };
        // The trailing column (dashed line, notches, corners) and the leading corners as drawn.
        int differing = 0, compared = 0;
        for (int y : {1, int(height * 0.25), int(height / 2), int(height) - 2})
            for (int d = 1; d < int(BVCouponCardBackground::trailingCap * s) - 1; ++d) {
                const int x = rtl ? d - 1 : drawn.width() - d;
                differing += !same(drawn.pixelColor(x, y), natural.pixelColor(natural.width() - d, y));
                ++compared;
            }
        for (int y : {1, int(height / 2), int(height) - 2})
            for (int d = 0; d < int(BVCouponCardBackground::leadingCap * s) - 1; ++d) {
                const int x = rtl ? drawn.width() - 1 - d : d;
                differing += !same(drawn.pixelColor(x, y), natural.pixelColor(d, y));
                ++compared;
            }
        EXPECT_LE(differing, compared / 50) << "of " << compared;
        // The widened middle is the picture's plain card.
        EXPECT_TRUE(same(drawn.pixelColor(drawn.width() / 2, int(height / 2)), natural.pixelColor(int(40 * s), int(height / 2))));
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    kit::Theme::setIndex(0);
}

// The right column of each voucher card: the amount 4 under the identifier, its trailing edge and
// the unit's leading edge on the column's centre line, the unit's bottom 2 above the amount's; the
// names black on the usable and used cards, white at 0.8 on the expired one.
TEST(VoucherCards, TheAmountStandsUnderTheIdentifierAndTheNamesInTheirColours) {
    kit::Window window(kit::DeviceProfile::phone());
    BVDepositCouponsItemModel voucher;
    voucher.id = QStringLiteral("7001");
    voucher.name = QStringLiteral("Welcome voucher");
    voucher.money = QStringLiteral("10.00");
    voucher.tradeNums = QStringLiteral("1");
    voucher.expiretime = QStringLiteral("1700000000");
    BVPendingCouponCell usable;
    BVUsedCouponCell used;
    BVExpiredCouponCell expired;
    const struct Case {
        BVCouponCardCell* card;
        QColor title;
        double titleAlpha;
    } cases[] = {{&usable, QColor(0, 0, 0), 1}, {&used, QColor(0, 0, 0), 1}, {&expired, QColor(255, 255, 255), 0.8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card->reuseIdentifier().toStdString());
        window.addSubview(c.card);
        c.card->configure(voucher);
        c.card->setFrame({0, 0, screenWidth() - scaledToWidth(32), scaledToWidth(101)});
        c.card->layoutIfNeeded();
        const QRectF id = c.card->idLabel()->frame(), value = c.card->valueLabel()->frame(), unit = c.card->unitLabel()->frame();
        const double centre = c.card->bounds().width() - scaledToWidth(117) / 2;
        EXPECT_NEAR(value.top(), id.bottom() + scaledToWidth(4), 0.5);
        EXPECT_NEAR(value.right(), centre, 0.5);
        EXPECT_NEAR(unit.left(), centre, 0.5);
        EXPECT_NEAR(unit.bottom(), value.bottom() - scaledToWidth(2), 0.5);
        EXPECT_EQ(c.card->valueLabel()->text(), "+10");
        EXPECT_EQ(c.card->titleLabel()->textColor(), c.title);
        EXPECT_DOUBLE_EQ(c.card->titleLabel()->alpha(), c.titleAlpha);
    }
}

// A card reused for another voucher keeps none of the earlier tags: a voucher without products
// counts 0, its lots read as sent; a time that is no number leaves the used and expired cards their
// mark alone and the usable card the fixed invalid-time text.
TEST(VoucherCards, AReusedCardShowsOnlyTheNewVouchersTagsAndItsTime) {
    kit::Window window(kit::DeviceProfile::phone());
    BVDepositCouponsItemModel first;
    first.id = QStringLiteral("1");
    first.money = QStringLiteral("5");
    first.tradeNums = QStringLiteral("2");
    first.expiretime = first.useTime = QStringLiteral("1700000000");
    first.product = {BVDepositCouponsProductModel(sys::JSON(QJsonObject{{"id", "101"}, {"name", "Gold"}})),
                     BVDepositCouponsProductModel(sys::JSON(QJsonObject{{"id", "102"}, {"name", "Oil"}}))};
    BVDepositCouponsItemModel second;
    second.id = QStringLiteral("2");
    second.money = QStringLiteral("10.00");
    second.tradeNums = QStringLiteral("0.1");
    second.expiretime = second.useTime = QStringLiteral("soon");
    BVPendingCouponCell usable;
    BVUsedCouponCell used;
    BVExpiredCouponCell expired;
    const std::pair<BVCouponCardCell*, QString> cases[] = {
        {&usable, QStringLiteral("无效时间戳")}, {&used, sys::localized("已使用")}, {&expired, sys::localized("已过期")}};
    for (const auto& [card, time] : cases) {
        SCOPED_TRACE(card->reuseIdentifier().toStdString());
        window.addSubview(card);
        card->configure(first);
        ASSERT_EQ(card->tagViews().size(), 3);
        EXPECT_EQ(static_cast<BVActivityIndicateView*>(card->tagViews().at(1))->termLabel()->text(), sys::localized("商品") + " 2");
        QList<QPointer<kit::View>> earlier;
        for (kit::View* tag : card->tagViews()) earlier.append(tag);
        card->configure(second);
        ASSERT_EQ(card->tagViews().size(), 3);
        for (const QPointer<kit::View>& tag : earlier) EXPECT_TRUE(tag.isNull()) << "an earlier tag is gone";
        EXPECT_EQ(static_cast<BVActivityIndicateView*>(card->tagViews().at(0))->termLabel()->text(), sys::localized("条件"));
        EXPECT_EQ(static_cast<BVActivityIndicateView*>(card->tagViews().at(1))->termLabel()->text(), sys::localized("商品") + " 0");
        EXPECT_EQ(static_cast<BVActivityValueView*>(card->tagViews().at(2))->titleLabel()->text(), "0.1" + sys::localized("手"));
        EXPECT_EQ(card->tagCollectionView()->tags().size(), 3);
        EXPECT_TRUE(card->products().isEmpty());
        EXPECT_EQ(card->valueLabel()->text(), "+10");
        EXPECT_EQ(card->idLabel()->text(), "ID:2");
        EXPECT_EQ(card->timeLabel()->text(), time);
    }
}

#include "ActivityViewsTest.moc"
