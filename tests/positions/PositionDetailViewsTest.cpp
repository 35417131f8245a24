// The detail's and the close flow's views: the close sheet's quick-close switch and its stored
// setting, the closed notice's two exits, the tip and bottom bar geometry, the rows' colours and the
// explanation sheet's height.
#include "PositionsFixture.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "chart/host/BVKLineSwitchMoreButton.h"
#include "chart/host/BVKLineSwitchNormalButton.h"
#include "chart/keys/BVChartUserDefaultsKeys.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/text/Label.h"
#include "kit/anim/Clock.h"
#include "base/guide/BVFeatureIntroContentView.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/control/Switch.h"
#include "kit/controller/ViewController.h"
#include "kit/image/ImageView.h"
#include "kit/controller/Window.h"
#include "positions/closing/BVCloseAllOpenAlertViewController.h"
#include "positions/closing/BVClosePositionAlertViewController.h"
#include "positions/closing/BVPositionDeliveredViewController.h"
#include "positions/detail/BVEntrustEditNavigationBar.h"
#include "positions/detail/BVOrderDetailNavigationBar.h"
#include "positions/detail/BVPLExplainViewController.h"
#include "positions/detail/BVPSPositionsButtonViewV2.h"
#include "positions/detail/BVPositionDetailBottomView.h"
#include "positions/detail/BVPositionDetailCell.h"
#include "positions/detail/BVPositionDetailCouponCell.h"
#include "positions/detail/BVPositionDetailRowParts.h"
#include "positions/detail/BVPositionDetailHeaderView.h"
#include "positions/endpoints/BVPositionsEndpoints.h"
#include "positions/keys/BVPositionsUserDefaultsKeys.h"
#include "positions/list/BVPSOrderRowView.h"
#include "positions/list/BVPSPositionsCell.h"
#include "foundation/records/BVPSPositionModel.h"
#include "foundation/records/BVPSPositionItemModel.h"
#include "foundation/routing/BVURLNavigator.h"
#include "positions/results/BVTradCloseSuccessView.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"

#include <QCoreApplication>

namespace {

using bvtest::positionOrder;

struct DetailViewsTest : bvtest::PositionsFixture {
    kit::Clock::Mock clockMock{time.scheduler};
    std::unique_ptr<kit::Window> window;
    kit::ViewController* root = nullptr;

    void SetUp() override {
        PositionsFixture::SetUp();
        window = std::make_unique<kit::Window>();
        root = new kit::ViewController;
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        BVUserDefaults::set(QVariant(), BVUserDefaultsKey::quickClose);
        BVUserDefaults::set(QVariant(), BVUserDefaultsKey::positionIntroViewShow);
    }
    void TearDown() override {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BVUserDefaults::set(QVariant(), BVUserDefaultsKey::quickClose);
        BVUserDefaults::set(QVariant(), BVUserDefaultsKey::positionIntroViewShow);
    }
    void run(int ms = 1000) {
        time.scheduler->advanceBy(std::chrono::milliseconds(ms));
        window->layoutIfNeeded();
    }
    BVClosePositionAlertViewController* presentCloseSheet() {
        auto* sheet = new BVClosePositionAlertViewController(services());
        sheet->model = BVPSPositionItemModel(sys::JSON(positionOrder("W1", "7", "1", "1", 1.1)));
        presentPanModal(root, sheet);
        run();
        return sheet;
    }
};

TEST_F(DetailViewsTest, QuickCloseTurnsOnOnlyThroughTheEnableSheetAndIsStoredByTheClose) {
    BVClosePositionAlertViewController* sheet = presentCloseSheet();
    const double shortHeight = sheet->longForm().value;
    sheet->stateSwitch()->setOn(true);
    sheet->stateSwitchChanged(true);
    run();
    EXPECT_FALSE(sheet->stateSwitch()->isOn()) << "off until confirmed";
    auto* confirm = dynamic_cast<BVCloseAllOpenAlertViewController*>(sheet->presentedViewController());
    ASSERT_NE(confirm, nullptr);
    confirm->save();
    run();
    EXPECT_TRUE(sheet->stateSwitch()->isOn());
    EXPECT_TRUE(sheet->isOpen());
    EXPECT_NEAR(sheet->longForm().value, shortHeight + sheet->openHeight(), 1e-6);

    bool completed = false;
    sheet->complete = [&completed] { completed = true; };
    sheet->sureButton()->sendActions(kit::ControlEvent::TouchUpInside);
    sheet->sureButton()->sendActions(kit::ControlEvent::TouchUpInside);
    run();
    EXPECT_EQ(requests->kinds().count(BVCase::tradeCloseOrder), 1);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(BVUserDefaults::boolValue(BVUserDefaultsKey::quickClose));
}

// Turning the close sheet's quick-close switch on by a tap asks first: "取消" leaves the switch
// off and the sheet short, "确认打开" turns it on and opens the sheet's quick-close part.
TEST_F(DetailViewsTest, TheEnableSheetsButtonsDecideTheQuickCloseSwitch) {
    struct Case {
        const char* name;
        kit::Button* (BVCloseAllOpenAlertViewController::*button)() const;
        bool on;
    };
    const Case cases[] = {
        {"cancel", &BVCloseAllOpenAlertViewController::cancelButton, false},
        {"confirm", &BVCloseAllOpenAlertViewController::saveButton, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BVClosePositionAlertViewController* sheet = presentCloseSheet();
        kit::Switch* toggle = sheet->stateSwitch();
        bvtest::tap(window.get(), toggle->convertRect(toggle->bounds(), nullptr).center());
        run();
        auto* confirm = dynamic_cast<BVCloseAllOpenAlertViewController*>(sheet->presentedViewController());
        ASSERT_NE(confirm, nullptr);
        EXPECT_FALSE(toggle->isOn()) << "off while asking";
        kit::Button* button = (confirm->*c.button)();
        bvtest::tap(window.get(), button->convertRect(button->bounds(), nullptr).center());
        run();
        EXPECT_EQ(sheet->presentedViewController(), nullptr);
        EXPECT_EQ(toggle->isOn(), c.on);
        EXPECT_EQ(sheet->isOpen(), c.on);
        EXPECT_FALSE(BVUserDefaults::boolValue(BVUserDefaultsKey::quickClose)) << "stored by the close only";
        dismissPanModal(sheet, false);
        run();
    }
}

TEST_F(DetailViewsTest, TheCloseButtonStoresNothing) {
    BVClosePositionAlertViewController* sheet = presentCloseSheet();
    bool completed = false;
    sheet->complete = [&completed] { completed = true; };
    sheet->closeButton()->sendActions(kit::ControlEvent::TouchUpInside);
    run();
    EXPECT_FALSE(completed);
    EXPECT_FALSE(requests->kinds().contains(BVCase::tradeCloseOrder));
    EXPECT_FALSE(BVUserDefaults::boolValue(BVUserDefaultsKey::quickClose));
}

TEST_F(DetailViewsTest, TheClosedNoticeCallsOneClosureAfterItHasGone) {
    for (bool detail : {true, false}) {
        auto* notice = new BVPositionDeliveredViewController;
        int details = 0, knows = 0;
        notice->completion = [&details] { ++details; };
        notice->knowBtnClick = [&knows] { ++knows; };
        presentPanModal(root, notice);
        run();
        EXPECT_FALSE(notice->allowsTapToDismiss());
        if (detail) notice->sureButtonAction();
        else notice->cancelButtonAction();
        EXPECT_EQ(details + knows, 0) << "not before the sheet has gone";
        run();
        EXPECT_EQ(details, detail ? 1 : 0);
        EXPECT_EQ(knows, detail ? 0 : 1);
        EXPECT_EQ(root->presentedViewController(), nullptr);
    }
}

TEST_F(DetailViewsTest, TipAndBottomBarGeometryOnAPhone) {
    EXPECT_DOUBLE_EQ(BVPositionIntroView::arrowLeading(375), 65.75);
    EXPECT_DOUBLE_EQ(16 + BVPositionIntroView::arrowLeading(375) + 16, 97.75) << "the arrow's centre";
    auto* bar = new BVPositionDetailBottomView;
    root->view()->addSubview(bar);
    bar->setFrame({0, 700, 375, 98});
    window->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(bar->resumeButton()->frame().width(), 163.5);
    EXPECT_DOUBLE_EQ(bar->closeButton()->frame().width(), 163.5);
    EXPECT_DOUBLE_EQ(bar->resumeButton()->frame().center().x(), 97.75);

    EXPECT_TRUE(BVPositionIntroView::shouldShow());
    auto* tip = new BVPositionIntroView;
    root->view()->addSubview(tip);
    tip->featureIntroKnowButtonTapped();
    EXPECT_FALSE(BVPositionIntroView::shouldShow());
}

// The advice stands over the change button as the detail screen places the two, its arrow at the
// button's centre, on the left side and, mirrored with the bar, on the right side in Arabic.
TEST_F(DetailViewsTest, TheAdvicesArrowPointsAtTheChangeButtonInBothDirections) {
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        window->setLanguage(QString::fromLatin1(language));
        auto* bar = new BVPositionDetailBottomView;
        auto* tip = new BVPositionIntroView;
        root->view()->addSubview(bar);
        root->view()->addSubview(tip);
        bar->makeConstraints([](kit::ConstraintMaker& make) {
            make.leading().trailing().bottom().equalToSuperview();
            make.height().equalTo(bottomSafeAreaInset() + 64);
        });
        tip->makeConstraints([bar](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(16);
            make.bottom().equalTo(bar->anchors().top());
        });
        run();
        const QRectF button = bar->resumeButton()->convertRect(bar->resumeButton()->bounds(), nullptr);
        const QRectF arrow = tip->arrowView()->convertRect(tip->arrowView()->bounds(), nullptr);
        EXPECT_NEAR(arrow.center().x(), button.center().x(), 0.5);
        EXPECT_NEAR(arrow.bottom(), button.top() - scaledToWidth(10), 0.5);
        EXPECT_EQ(button.center().x() > window->width() / 2.0, QByteArray(language) == "ar");
        delete tip;
        delete bar;
    }
    window->setLanguage(QStringLiteral("en"));
}

// A tap on the advice's "知道了" takes it away and keeps it from later detail screens.
TEST_F(DetailViewsTest, TheAdvicesButtonTakesItAwayForGood) {
    ASSERT_TRUE(BVPositionIntroView::shouldShow());
    QPointer<BVPositionIntroView> tip = new BVPositionIntroView;
    root->view()->addSubview(tip);
    tip->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(16);
        make.bottom().equalToSuperview().offset(-120);
    });
    run();
    kit::Button* know = tip->contentView()->knowButton();
    bvtest::tap(window.get(), know->convertRect(know->bounds(), nullptr).center());
    run();
    EXPECT_TRUE(!tip || !tip->superview());
    EXPECT_FALSE(BVPositionIntroView::shouldShow());
}

TEST_F(DetailViewsTest, RowColoursFollowTheSignOfTheirText) {
    const QColor neutral(137, 150, 170);
    EXPECT_EQ(detailProfitTextColor("$+12.30"), BVTradeColorManager::shared().selfUpColor());
    EXPECT_EQ(detailProfitTextColor("$-8.00"), BVTradeColorManager::shared().selfDownColor());
    EXPECT_EQ(detailProfitTextColor("$1,234.56"), BVTradeColorManager::shared().selfUpColor());
    EXPECT_EQ(detailProfitTextColor(QStringLiteral("$1 234,56")), neutral);
    EXPECT_EQ(detailProfitTextColor("$0.00"), neutral);
    EXPECT_EQ(detailProfitTextColor("--"), neutral);

    BVPositionDetailCouponCell coupon;
    coupon.configure("Voucher:", "$5.00");
    EXPECT_EQ(coupon.valueLabel()->textColor(), QColor(255, 143, 31));
    coupon.configure("Voucher:", "$0.00");
    EXPECT_NE(coupon.valueLabel()->textColor(), QColor(255, 143, 31)) << "a reused row loses its orange";
}

// A title too long for its line wraps and grows the row; the button and colon follow its last
// line's end only as far as the value allows, and the value keeps its whole text on one line.
TEST_F(DetailViewsTest, ALongProfitRowTitleWrapsAndTheValueStaysWhole) {
    BVPositionDetailCell row(QStringLiteral("PLCell"));
    row.configure(QStringLiteral("Floating profit and loss after the overnight fees and the commission"), QStringLiteral("$+1,234.56"));
    row.setFrame({0, 0, 375, 44});
    const double height = row.fittingHeight(375);
    row.setFrame({0, 0, 375, height});
    row.layoutIfNeeded();
    const QRectF title = row.titleLabel()->frame();
    const QRectF value = row.valueLabel()->frame();
    EXPECT_GT(title.height(), row.valueLabel()->intrinsicContentSize().height() * 1.5) << "the title wraps";
    EXPECT_GE(value.width(), row.valueLabel()->intrinsicContentSize().width() - 0.5) << "the value is not cut";
    EXPECT_LE(row.infoButton()->frame().right(), value.left()) << "the button stays clear of the value";
    EXPECT_LE(value.right(), 375 - scaledToWidth(16) + 0.5);
    EXPECT_GT(height, 44) << "the row grows with its title";
}

// The voucher row's caption, too long for one line, wraps and grows the row; the amount keeps its
// whole text at the trailing side.
TEST_F(DetailViewsTest, ALongVoucherCaptionWrapsAndTheAmountStaysWhole) {
    BVPositionDetailCouponCell row;
    row.configure(QStringLiteral("Voucher used for this order, taken off the margin it would otherwise need"), QStringLiteral("$1,234.56"));
    const double height = row.fittingHeight(375);
    row.setFrame({0, 0, 375, height});
    row.layoutIfNeeded();
    const QRectF title = row.titleLabel()->frame();
    const QRectF value = row.valueLabel()->frame();
    EXPECT_GT(title.height(), row.valueLabel()->intrinsicContentSize().height() * 1.5) << "the caption wraps";
    EXPECT_GE(value.width(), row.valueLabel()->intrinsicContentSize().width() - 0.5) << "the amount is not cut";
    EXPECT_FALSE(row.valueLabel()->isTruncated());
    EXPECT_LE(title.right() + scaledToWidth(16), value.left() + 0.5);
    EXPECT_NEAR(value.right(), 375 - scaledToWidth(16), 0.5);
    EXPECT_GT(height, 44);
}

// The card fills from the order: name, lots right before their unit, the open price at the
// instrument's decimals and the closing side as the current price (a buy closes at the sell price,
// anything else at the buy price) until a live price replaces it; the net profit signed and coloured.
TEST_F(DetailViewsTest, TheInformationCardShowsTheOrdersFigures) {
    bvtest::LocaleScope english{"en_US"};
    auto* card = new BVPositionDetailInfoView;
    root->view()->addSubview(card);
    card->setFrame({16, 300, 343, 160});
    struct Case { const char* orderType; const char* nums; const char* lots; const char* now; };
    for (const Case& c : {Case{"1", "0.10", "0.1Lots", "1,236.250"}, Case{"2", "2.00", "2Lots", "1,236.750"},
                          Case{"buy", "1", "1Lots", "1,236.750"}}) {
        SCOPED_TRACE(c.orderType);
        BVPSPositionItemModel order;
        order.futureName = QStringLiteral("Gold");
        order.orderType = QString::fromLatin1(c.orderType);
        order.nums = QString::fromLatin1(c.nums);
        order.tradeUnit = QStringLiteral("Lots");
        order.priceDigits = 3;
        order.price = 1234.5;
        order.sellPrice = 1236.25;
        order.buyPrice = 1236.75;
        card->setPosition(order);
        window->layoutIfNeeded();
        EXPECT_EQ(card->titleLabel()->text(), "Gold");
        EXPECT_EQ(card->effortLabel()->text(), c.lots);
        EXPECT_EQ(card->openValueLabel()->text(), "1,234.500");
        EXPECT_EQ(card->nowValueLabel()->text(), c.now);
    }
    card->setCurrentPrice(QStringLiteral("1,237.000"));
    EXPECT_EQ(card->nowValueLabel()->text(), "1,237.000");
    const BVTradeColorManager& colours = BVTradeColorManager::shared();
    struct Net { double value; const char* text; QColor colour; };
    for (const Net& n : {Net{12.3, "$+12.30", colours.selfUpColor()}, Net{-12.3, "$-12.30", colours.selfDownColor()},
                         Net{0, "$0.00", QColor(137, 150, 170)}, Net{1234567.891, "$+1,234,567.89", colours.selfUpColor()}}) {
        card->setNetProfitLoss(n.value);
        EXPECT_EQ(card->floatValueLabel()->text(), n.text);
        EXPECT_EQ(card->floatValueLabel()->textColor(), n.colour) << n.text;
    }
    // The three figures share the line in thirds: open at the leading edge, now centred, the net
    // profit at the trailing edge and aligned to it.
    window->layoutIfNeeded();
    const double third = (343 - 2 * scaledToWidth(16)) / 3;
    EXPECT_NEAR(card->openValueLabel()->frame().left(), scaledToWidth(16), 0.01);
    EXPECT_NEAR(card->openValueLabel()->frame().width(), third, 0.01);
    EXPECT_NEAR(card->nowValueLabel()->frame().center().x(), 343.0 / 2, 0.01);
    EXPECT_NEAR(card->floatValueLabel()->frame().right(), 343 - scaledToWidth(16), 0.01);
    EXPECT_EQ(card->floatValueLabel()->textAlignment(), kit::TextAlignment::Right);
}

// The small icon under the current price answers taps well around it: a 36-point square on the
// icon, grown by 32 above, 26 before, 12 below and 16 after; taps beyond fall to the card.
TEST_F(DetailViewsTest, TheCurrentPriceIconTakesTapsAroundIt) {
    auto opened = std::make_shared<int>(0);
    BVURLNavigator::shared().handle(QStringLiteral("bv://page/keywords"), [opened](const QUrl&, const QVariantMap&, QObject*) {
        ++*opened;
        return true;
    });
    auto* card = new BVPositionDetailInfoView;
    root->view()->addSubview(card);
    card->setFrame({16, 300, 343, 160});
    BVPSPositionItemModel order;
    order.futureName = QStringLiteral("Gold");
    order.orderType = QStringLiteral("1");
    card->setPosition(order);
    window->layoutIfNeeded();
    const QRectF icon = card->nowInfoButton()->convertRect(card->nowInfoButton()->bounds(), nullptr);
    ASSERT_DOUBLE_EQ(icon.width(), scaledToWidth(12));
    const double reach = (scaledToWidth(36) - icon.width()) / 2;
    struct Case { QPointF at; bool opens; };
    const Case cases[] = {
        {{icon.center().x(), icon.top() - reach - scaledToWidth(32) + 1}, true},
        {{icon.left() - reach - scaledToWidth(26) + 1, icon.center().y()}, true},
        {{icon.right() + reach + scaledToWidth(16) - 1, icon.center().y()}, true},
        {{icon.center().x(), icon.bottom() + reach + scaledToWidth(12) - 1}, true},
        {{icon.right() + reach + scaledToWidth(16) + 3, icon.center().y()}, false},
    };
    for (const Case& c : cases) {
        const int before = *opened;
        bvtest::tap(window.get(), c.at);
        EXPECT_EQ(*opened - before, c.opens ? 1 : 0) << c.at.x() - icon.center().x() << ", " << c.at.y() - icon.center().y();
    }
}

// The separators of the detail row, the group card and the detail card are one physical pixel.
TEST_F(DetailViewsTest, SeparatorsAreOnePhysicalPixel) {
    const auto thinLines = [](kit::View* top) {
        std::vector<QRectF> lines;
        std::function<void(kit::View*)> walk = [&](kit::View* view) {
            for (kit::View* child : view->subviews()) {
                const QRectF f = child->frame();
                if (!child->isHidden() && std::min(f.width(), f.height()) > 0 && std::min(f.width(), f.height()) < 1.5 && std::max(f.width(), f.height()) > 40) lines.push_back(f);
                walk(child);
            }
        };
        walk(top);
        return lines;
    };
    auto* row = new BVPositionDetailCell(QStringLiteral("PLCell"));
    row->configure(QStringLiteral("P/L"), QStringLiteral("$1.00"));
    auto* group = new BVPSPositionsCell(QStringLiteral("Cell"));
    BVPSPositionModel model;
    model.name = QStringLiteral("EUR/USD");
    model.list = QList<BVPSPositionItemModel>(2);
    group->configure(model);
    auto* card = new BVPositionDetailInfoView;
    const std::pair<kit::View*, QRectF> views[] = {{row, {0, 0, 375, 44}}, {group, {16, 0, 343, 105}}, {card, {16, 200, 343, 160}}};
    for (const auto& [view, frame] : views) {
        root->view()->addSubview(view);
        view->setFrame(frame);
    }
    window->layoutIfNeeded();
    for (const auto& [view, frame] : views) {
        const std::vector<QRectF> lines = thinLines(view);
        EXPECT_FALSE(lines.empty()) << view->metaObject()->className();
        for (const QRectF& line : lines)
            EXPECT_DOUBLE_EQ(std::min(line.width(), line.height()), hairlineWidth()) << view->metaObject()->className();
    }
}

TEST_F(DetailViewsTest, CloseBannerHeights) {
    EXPECT_EQ(BVShowTradeMessage::closeBannerHeight(1), 80);
    EXPECT_EQ(BVShowTradeMessage::closeBannerHeight(3), 160);
    EXPECT_EQ(BVShowTradeMessage::closeAllDuration(3), 3.5);
    BVTradCloseAllSuccessView banner;
    banner.products = {{"1", "Lots", "2.00", "Gold"}, {"2", "Lots", "-1.00", "EURUSD"}, {"1", "Lots", "0.50", "Oil"}};
    banner.setupUI();
    banner.setFrame({0, 0, 347, 160});
    banner.layoutIfNeeded();
    ASSERT_EQ(banner.lines().size(), 3);
    EXPECT_GT(banner.lines().at(0)->frame().top(), banner.lines().at(2)->frame().top()) << "the first product is lowest";
}

} // namespace

TEST(DetailPeriodButtons, SixPeriodsAndAMoreButtonThatReusesItsPeriodOnceThenOpensTheList) {
    namespace K = BVUserDefaultsKey;
    BVUserDefaults::set(2, K::kLineIndex);
    BVUserDefaults::set(1, K::kLineShowIndex);  // "4时" shown on the more button
    kit::Window window(kit::DeviceProfile::phone());
    window.setRootViewController(new kit::ViewController);
    window.makeKeyAndVisible();
    auto* bar = new BVPSPositionsButtonView;
    window.rootViewController()->view()->addSubview(bar);
    bar->setFrame({0, 100, 375, 24});
    window.layoutIfNeeded();
    QList<QVariant> states;
    rx::DisposeBag bag;
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::kLineTimePeriod, [&](const sys::Notification& n) {
        states.append(n.userInfo.value(QStringLiteral("state")));
    }, bag);
    EXPECT_TRUE(bar->button(2)->isSelected());
    EXPECT_EQ(bar->moreButton()->tLabel()->text(), sys::localized(QStringLiteral("4时")));

    bar->buttonAction(1);
    EXPECT_EQ(BVUserDefaults::string(K::kLinePeriod), "1m");
    EXPECT_EQ(BVUserDefaults::integer(K::kLineIndex), 1);
    EXPECT_TRUE(bar->button(1)->isSelected() && !bar->button(2)->isSelected());
    // The first tap on "more" after a period button takes its four hours again.
    bar->moreButtonAction();
    EXPECT_FALSE(bar->isPopoverShown());
    EXPECT_EQ(BVUserDefaults::string(K::kLinePeriod), "4h");
    EXPECT_EQ(BVUserDefaults::integer(K::kLineInterval), 240);
    EXPECT_EQ(BVUserDefaults::integer(K::kLineIndex), 7);
    // The next opens the list; a choice there stores that period and closes it.
    bar->moreButtonAction();
    EXPECT_TRUE(bar->isPopoverShown());
    bar->moreView()->didSelect(2);
    EXPECT_FALSE(bar->isPopoverShown());
    EXPECT_EQ(BVUserDefaults::string(K::kLinePeriod), "1w");
    EXPECT_EQ(BVUserDefaults::integer(K::kLineInterval), 10080);
    EXPECT_EQ(bar->moreButton()->tLabel()->text(), sys::localized(QStringLiteral("周")));
    EXPECT_EQ(states, (QList<QVariant>{true, false, false}));

    // The landscape chart's choice moves the selection.
    BVUserDefaults::set(4, K::kLineIndex);
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::landscapeKLineTimePeriod);
    EXPECT_TRUE(bar->button(4)->isSelected());
    EXPECT_FALSE(bar->moreButton()->isSelected());
    BVUserDefaults::set(2, K::kLineIndex);
    BVUserDefaults::set(QStringLiteral("5m"), K::kLinePeriod);
    BVUserDefaults::set(100, K::kLineShowIndex);
}

// An order's close button takes taps 36 before it and 16 after it, the leading side following the
// reading direction.
TEST_F(DetailViewsTest, TheOrderCloseButtonsWideSideIsItsLeadingSide) {
    const QString oldLanguage = sys::Localization::language();
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("ar")}) {
        BVLanguageManager::shared().setLanguage(language);
        const bool rtl = language == QLatin1String("ar");
        BVPSOrderRowView row(12);
        kit::Button* close = row.closeButton();
        close->setFrame({300, 30, scaledToWidth(18), scaledToWidth(18)});
        const QRectF b = close->bounds();
        const double leadingX = rtl ? b.right() + scaledToWidth(36) - 1 : b.left() - scaledToWidth(36) + 1;
        const double trailingX = rtl ? b.left() - scaledToWidth(16) - 2 : b.right() + scaledToWidth(16) + 2;
        EXPECT_TRUE(close->pointInside({leadingX, b.center().y()})) << language.toStdString();
        EXPECT_FALSE(close->pointInside({trailingX, b.center().y()})) << language.toStdString();
        EXPECT_TRUE(close->pointInside({b.center().x(), b.top() - scaledToWidth(26) + 1})) << language.toStdString();
    }
    BVLanguageManager::shared().setLanguage(oldLanguage);
}

// The back arrow of the order screens' bars is drawn clear of the title, in both directions. The
// arrow's artwork is 24 wide, its stroke 7 to 16 from its leading side.
TEST_F(DetailViewsTest, TheBarsBackArrowStaysClearOfTheTitle) {
    const QString oldLanguage = sys::Localization::language();
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("ar")}) {
        BVLanguageManager::shared().setLanguage(language);
        window->setLanguage(language);
        auto* positionBar = new BVOrderDetailNavigationBar(QRectF(0, 0, 375, navigationBarTotalHeight()));
        auto* editBar = new BVEntrustEditNavigationBar(QRectF(0, 0, 375, navigationBarTotalHeight()));
        editBar->setTitle(QStringLiteral("Modify position"));
        positionBar->titleLabel()->setText(QStringLiteral("Bitcoin / US Dollar"));
        kit::ImageView* editArrow = nullptr;
        for (kit::View* view : editBar->leftButton()->subviews())
            if (auto* image = qobject_cast<kit::ImageView*>(view)) editArrow = image;
        ASSERT_NE(editArrow, nullptr);
        const struct { kit::View* bar; kit::View* arrow; kit::Label* title; } bars[] = {
            {positionBar, positionBar->leftButton(), positionBar->titleLabel()},
            {editBar, editArrow, editBar->titleLabel()},
        };
        for (const auto& b : bars) {
            root->view()->addSubview(b.bar);
            b.bar->setFrame({0, 0, 375, navigationBarTotalHeight()});
            window->layoutIfNeeded();
            const QRectF arrow = b.arrow->convertRect(b.arrow->bounds(), nullptr);
            const QRectF title = b.title->convertRect(b.title->bounds(), nullptr);
            if (language == QLatin1String("ar")) EXPECT_GE(arrow.right() - 16, title.right()) << b.bar->metaObject()->className();
            else EXPECT_LE(arrow.left() + 16, title.left()) << b.bar->metaObject()->className();
            b.bar->removeFromSuperview();
            b.bar->deleteLater();
        }
    }
    BVLanguageManager::shared().setLanguage(oldLanguage);
    window->setLanguage(oldLanguage);
}
