// The detail's and the close flow's views: the close sheet's quick-close switch and its stored
// setting, the closed notice's two exits, the tip and bottom bar geometry, the rows' colours and the
// explanation sheet's height.
#include "PositionsFixture.h"
#include "positions/detail/BVPositionDetailViewModel.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/formatting/TextHelpers.h"
#include "base/text/AppFont.h"
#include "base/sheet/BVPanModal.h"
#include "chart/host/BVKLineSwitchMoreButton.h"
#include "chart/host/BVKLineSwitchNormalButton.h"
#include "chart/keys/BVChartUserDefaultsKeys.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/text/Label.h"
#include "kit/anim/Clock.h"
#include "base/guide/BVFeatureIntroContentView.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/control/SegmentedControl.h"
#include "kit/control/Switch.h"
#include "kit/controller/ViewController.h"
#include "kit/image/ImageView.h"
#include "kit/controller/Window.h"
#include "positions/closing/BVCloseAllOpenAlertViewController.h"
#include "positions/closing/BVClosePositionAlertViewController.h"
#include "positions/closing/BVCloseGroupAlertViewController.h"
#include "positions/closing/BVPositionDeliveredViewController.h"
#include "positions/detail/BVPSPositionsEditViewModel.h"
#include "positions/sheets/BVOrderNoticeViewController.h"
#include "positions/detail/BVEntrustEditNavigationBar.h"
#include "positions/detail/BVPSPositionsEditViewController.h"
#include "base/orderform/BVTradeTakeProfitView.h"
#include "positions/detail/BVPositionDetailViewController.h"
#include "base/progress/BVLoading.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVPositionsScreenNames.h"
#include "positions/history/BVPSHistoryDetailViewController.h"
#include "base/progress/BVProgressHUD.h"
#include "base/orderform/BVTradeStopLossView.h"
#include "kit/control/Switch.h"
#include "PositionEditFixture.h"
#include "socket/UserEventRecords.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "chart/keys/BVChartNotificationNames.h"
#include "sys/EventPosting.h"
#include <QScopeGuard>
#include <functional>
#include <QUrlQuery>
#include "base/sheet/BVFormulaSheetViewController.h"
#include "kit/collection/CollectionView.h"
#include "chart/overlays/OrderPriceIndicator.h"
#include "chart/overlays/LatestPriceIndicator.h"
#include "chart/overlays/SelectionIndicators.h"
#include "chart/view/ChartDescriptor.h"
#include "chart/view/ChartView.h"
#include "socket/BVMarketSocketModel.h"
#include "chart/palette/ChartPalette.h"
#include "foundation/models/trade/BVTradeInfoModel.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/Screenshot.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "support/TestSupport.h"
#include "support/Taps.h"
#include "positions/detail/BVOrderDetailNavigationBar.h"
#include "positions/detail/BVPLExplainViewController.h"
#include "positions/detail/BVPSPositionsButtonViewV2.h"
#include "positions/detail/BVPositionDetailBottomView.h"
#include "positions/detail/BVPositionDetailCell.h"
#include "positions/detail/BVPositionDetailCouponCell.h"
#include "positions/detail/BVPositionDetailRowParts.h"
#include "positions/detail/BVPositionDetailTextCell.h"
#include "positions/detail/BVPositionDetailHeaderView.h"
#include "positions/endpoints/BVPositionsEndpoints.h"
#include "positions/keys/BVPositionsUserDefaultsKeys.h"
#include "positions/list/BVPSOrderRowView.h"
#include "positions/list/BVPSPositionsCell.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/routing/BVURLNavigator.h"
#include "positions/results/BVTradCloseSuccessView.h"
#include "base/popup/BVFloatingEntry.h"
#include "base/popup/BVShowTradeMessage.h"
#include "socket/BVUserSocketManager.h"
#include "shared/endpoints/BVSharedEndpoints.h"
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
    bvtest::tapOn(window.get(), sheet->sureButton());
    bvtest::tapOn(window.get(), sheet->sureButton());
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
        bvtest::tapOn(window.get(), toggle);
        run();
        auto* confirm = dynamic_cast<BVCloseAllOpenAlertViewController*>(sheet->presentedViewController());
        ASSERT_NE(confirm, nullptr);
        EXPECT_FALSE(toggle->isOn()) << "off while asking";
        kit::Button* button = (confirm->*c.button)();
        bvtest::tapOn(window.get(), button);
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
    bvtest::tapOn(window.get(), sheet->closeButton());
    run();
    EXPECT_FALSE(completed);
    EXPECT_FALSE(requests->kinds().contains(BVCase::tradeCloseOrder));
    EXPECT_FALSE(BVUserDefaults::boolValue(BVUserDefaultsKey::quickClose));
}

namespace {
QStringList sheetConsole;
void captureSheetConsole(QtMsgType, const QMessageLogContext&, const QString& message) { sheetConsole.append(message); }
} // namespace

// The one-order close sheet writes its console line when it goes away; the group sheet writes none.
TEST_F(DetailViewsTest, OnlyTheOneOrderCloseSheetSaysWhenItGoes) {
    const QString line = QStringLiteral("BVClosePositionAlertViewController 释放了");
    for (bool group : {false, true}) {
        BVCloseSheetViewController* sheet = nullptr;
        if (group) {
            auto* groupSheet = new BVCloseGroupAlertViewController(services());
            groupSheet->model = BVPSPositionModel(sys::JSON(bvtest::positionGroup("1", {positionOrder("W1", "7", "1", "1", 1.1)})));
            sheet = groupSheet;
        } else {
            auto* orderSheet = new BVClosePositionAlertViewController(services());
            orderSheet->model = BVPSPositionItemModel(sys::JSON(positionOrder("W1", "7", "1", "1", 1.1)));
            sheet = orderSheet;
        }
        presentPanModal(root, sheet);
        run();
        sheetConsole.clear();
        const auto old = qInstallMessageHandler(captureSheetConsole);
        bvtest::tapOn(window.get(), sheet->closeButton());
        run();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qInstallMessageHandler(old);
        EXPECT_EQ(root->presentedViewController(), nullptr);
        EXPECT_EQ(sheetConsole.contains(line), !group) << (group ? "group" : "one order") << ": " << sheetConsole.join(QLatin1Char('|')).toStdString();
    }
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

// The closed and the filled notices stay under a tap on the dimmed page and a drag down; each is
// its two texts plus 180 tall, measured at the screen width less 32, and "知道了" is its title plus
// 120 wide.
TEST_F(DetailViewsTest, TheClosedAndFilledNoticesLeaveOnlyThroughTheirButtons) {
    for (const bool closed : {true, false}) {
        SCOPED_TRACE(closed ? "closed" : "filled");
        BVOrderNoticeViewController* notice = closed ? static_cast<BVOrderNoticeViewController*>(new BVPositionDeliveredViewController)
                                                     : new BVEntrustDeliveredViewController;
        int calls = 0;
        notice->completion = [&calls] { ++calls; };
        notice->knowBtnClick = [&calls] { ++calls; };
        presentPanModal(root, notice);
        run();
        const QRectF sheet = notice->view()->convertRect(notice->view()->bounds(), nullptr);
        bvtest::tap(window.get(), QPointF(sheet.center().x(), sheet.top() / 2));
        run();
        EXPECT_EQ(root->presentedViewController(), notice) << "a tap on the dimmed page";
        const QPointF grip(sheet.center().x(), sheet.top() + 10);
        bvtest::mouse(window.get(), QEvent::MouseButtonPress, grip);
        for (int step = 1; step <= 10; ++step) {
            run(16);
            bvtest::mouse(window.get(), QEvent::MouseMove, grip + QPointF(0, step * 30));
        }
        bvtest::mouse(window.get(), QEvent::MouseButtonRelease, grip + QPointF(0, 300));
        run();
        EXPECT_EQ(root->presentedViewController(), notice) << "a drag down";
        EXPECT_NEAR(notice->view()->convertRect(notice->view()->bounds(), nullptr).top(), sheet.top(), 0.5);

        const double width = screenWidth() - 32;
        EXPECT_EQ(notice->titleLabel()->text(), sys::localized(closed ? QStringLiteral("此订单已平仓") : QStringLiteral("此订单已成交")));
        const double title = std::ceil(wrappedTextHeight(notice->titleLabel()->text(), appFont(scaledToWidth(16), kit::FontWeight::Medium), width));
        const double tip = std::ceil(wrappedTextHeight(notice->tipLabel()->text(), appFont(scaledToWidth(14)), width));
        EXPECT_NEAR(window->height() - sheet.top() - bottomSafeAreaInset(), title + tip + 180, 0.5);
        kit::Button* know = notice->cancelButton();
        EXPECT_NEAR(know->frame().width(), know->titleLabel()->intrinsicContentSize().width() + scaledToWidth(120), 1);
        EXPECT_LT(know->frame().width(), sheet.width() - 44);
        EXPECT_EQ(calls, 0);
        bvtest::tapOn(window.get(), know);
        run();
        EXPECT_EQ(calls, 1);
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
    bvtest::tapOn(window.get(), know);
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

// The detail's plain rows show a take-profit or stop-loss that is not set dimmed, and a reused row
// that then gets a price shows it whole again.
TEST_F(DetailViewsTest, AnUnsetLevelShowsDimmedInTheDetailRows) {
    BVPositionDetailTextCell row(QStringLiteral("TradeSuccess1"));
    row.configure(QStringLiteral("Take profit:"), sys::localized(QStringLiteral("未设置")));
    EXPECT_EQ(row.valueLabel()->alpha(), 0.5);
    row.configure(QStringLiteral("Take profit:"), QStringLiteral("1.08017"));
    EXPECT_EQ(row.valueLabel()->alpha(), 1);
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

// The profit row's live amount: "$+" above zero, the locale's grouping and two digits, coloured by
// its sign; its information button takes taps 8 above and below it and 16 to either side, and
// tells the delegate only when one is set.
TEST_F(DetailViewsTest, TheProfitRowShowsItsLiveAmountAndItsButtonTakesTapsAroundIt) {
    struct Counter : BVPositionDetailCellDelegate {
        int taps = 0;
        void positionDetailCellDidTapInfo() override { ++taps; }
    } counter;
    auto* row = new BVPositionDetailCell;
    root->view()->addSubview(row);
    row->configure(QStringLiteral("Floating P/L"), QStringLiteral("$0.00"));
    row->setFrame({0, 200, 375, 44});
    run();
    const QColor up = BVTradeColorManager::shared().selfUpColor(), down = BVTradeColorManager::shared().selfDownColor();
    const struct {
        const char* locale;
        double amount;
        QString text;
        QColor colour;
    } amounts[] = {{"en_US", 1234.5, QStringLiteral("$+1,234.50"), up},
                   {"de_DE", 1234.5, QStringLiteral("$+1.234,50"), up},
                   {"en_US", -3.456, QStringLiteral("$-3.46"), down},
                   {"en_US", 0, QStringLiteral("$0.00"), QColor(137, 150, 170)}};
    for (const auto& a : amounts) {
        bvtest::LocaleScope locale(a.locale);
        row->updateProfitLoss(a.amount);
        EXPECT_EQ(row->valueLabel()->text(), a.text) << a.locale << " " << a.amount;
        EXPECT_EQ(row->valueLabel()->textColor(), a.colour) << a.amount;
    }
    EXPECT_EQ(row->titleLabel()->text(), QStringLiteral("Floating P/L")) << "the title stays";

    const QRectF button = row->infoButton()->convertRect(row->infoButton()->bounds(), nullptr);
    bvtest::tap(window.get(), button.center());
    run();
    EXPECT_EQ(counter.taps, 0) << "nothing to tell without a delegate";
    row->delegate = &counter;
    const struct {
        QPointF at;
        int taps;
    } taps[] = {{button.center(), 1},
                {QPointF(button.center().x(), button.top() - 7), 1},
                {QPointF(button.center().x(), button.bottom() + 7), 1},
                {QPointF(button.left() - 15, button.center().y()), 1},
                {QPointF(button.right() + 15, button.center().y()), 1},
                {QPointF(button.center().x(), button.top() - 10), 0},
                {QPointF(button.left() - 19, button.center().y()), 0}};
    for (const auto& t : taps) {
        counter.taps = 0;
        bvtest::tap(window.get(), t.at);
        run();
        EXPECT_EQ(counter.taps, t.taps) << t.at.x() << "," << t.at.y();
    }
    row->delegate = nullptr;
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

// The single-close banner spans the screen as it is when it shows, less 14 on each side of a phone
// and 106 on a tablet, whatever screen a banner showed on before.
TEST_F(DetailViewsTest, TheCloseBannerTakesTheSideInsetsOfTheScreenAsItIsNow) {
    const struct {
        kit::DeviceProfile profile;
        kit::Orientation orientation;
        double inset;
    } looks[] = {{kit::DeviceProfile::tablet(), kit::Orientation::Portrait, 106},
                 {kit::DeviceProfile::phone(), kit::Orientation::Portrait, 14},
                 {kit::DeviceProfile::phone(), kit::Orientation::Landscape, 14}};
    for (const auto& look : looks) {
        window->setProfile(look.profile, look.orientation);
        run();
        BVShowTradeMessage::showCloseSuccess({QStringLiteral("1Lots"), QStringLiteral("2.00"), QStringLiteral("Gold")});
        run();
        kit::View* banner = BVFloatingEntry::current();
        ASSERT_TRUE(qobject_cast<BVTradCloseSuccessView*>(banner));
        EXPECT_NEAR(banner->frame().width(), screenWidth() - 2 * scaledToWidth(look.inset), 0.5) << screenWidth();
        EXPECT_NEAR(banner->frame().height(), scaledToWidth(80), 0.5);
    }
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

// The detail strip's pill behind the tapped period is a flat fill of the theme's pill colour over
// the strip: nothing darker shows through it, and the strip under it keeps its own colour.
TEST(DetailPeriodStrip, TheTappedPeriodsPillIsAFlatFillOfTheTheme) {
    namespace K = BVUserDefaultsKey;
    const auto blend = [](const QColor& fill, const QColor& under) {
        const double a = fill.alphaF();
        return QColor::fromRgbF(float(a * fill.redF() + (1 - a) * under.redF()), float(a * fill.greenF() + (1 - a) * under.greenF()),
                                float(a * fill.blueF() + (1 - a) * under.blueF()));
    };
    const auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 && std::abs(a.blue() - b.blue()) <= 2;
    };
    for (int theme : {0, 1}) {
        kit::Theme::setIndex(theme);
        kit::Window window(kit::DeviceProfile::phone());
        window.setRootViewController(new kit::ViewController);
        window.makeKeyAndVisible();
        auto* strip = new BVPSPositionsButtonViewV2;
        window.rootViewController()->view()->addSubview(strip);
        strip->setFrame({0, 100, 375, 40});
        window.layoutIfNeeded();
        kit::SegmentedControl* control = strip->segmentedView();
        const double cell = control->frame().width() / 7;
        const QPointF fourth = control->convertRect(control->bounds(), nullptr).topLeft() + QPointF(cell * 3.5, 20);
        bvtest::tap(&window, fourth);
        window.layoutIfNeeded();
        ASSERT_EQ(control->selectedSegmentIndex(), 3);

        const QImage picture = kit::renderView(strip, 2);
        const QColor page = GlobalPicker::themeBackgroundPage().at(theme);
        const QColor pill = blend(GlobalPicker::themePeriodPill().at(theme), page);
        const double left = control->frame().left() + cell * 3;
        // Inside the pill beside its title, and a point under its lower edge.
        const QColor inside = picture.pixelColor(int((left + 5) * 2), int(20 * 2));
        const QColor under = picture.pixelColor(int((left + cell / 2) * 2), int((40 - 1.25) * 2));
        EXPECT_TRUE(near(inside, pill)) << "theme " << theme << ": " << inside.name().toStdString() << " for " << pill.name().toStdString();
        EXPECT_TRUE(near(under, page)) << "theme " << theme << ": " << under.name().toStdString() << " for " << page.name().toStdString();
    }
    kit::Theme::setIndex(0);
    BVUserDefaults::set(2, K::kLineIndex);
    BVUserDefaults::set(QStringLiteral("5m"), K::kLinePeriod);
    BVUserDefaults::set(5, K::kLineInterval);
}

// Every period bar of the details announces a tapped period with itself as the sender, and whether
// it is the time-share line.
TEST(DetailPeriodBars, ATappedPeriodIsAnnouncedByItsBar) {
    namespace K = BVUserDefaultsKey;
    BVUserDefaults::set(2, K::kLineIndex);
    BVUserDefaults::set(1, K::kLineShowIndex);  // "4时" on the more button
    kit::Window window(kit::DeviceProfile::phone());
    window.setRootViewController(new kit::ViewController);
    window.makeKeyAndVisible();
    auto* buttons = new BVPSPositionsButtonView;
    auto* strip = new BVPSPositionsButtonViewV2;
    window.rootViewController()->view()->addSubview(buttons);
    window.rootViewController()->view()->addSubview(strip);
    buttons->setFrame({0, 100, 375, 24});
    strip->setFrame({0, 200, 375, 40});
    window.layoutIfNeeded();
    QList<std::pair<QObject*, bool>> posts;
    rx::DisposeBag bag;
    sys::observePosts(sys::NotificationCenter::defaultCenter(), BVNotificationName::kLineTimePeriod)
        .subscribe([&](const sys::Posted<BVPeriodChoice>& p) { posts.append({p.object.value<QObject*>(), p.payload.timeShare}); })
        .disposed(bag);
    const auto centre = [](kit::View* v) { return v->convertRect(v->bounds(), nullptr).center(); };
    kit::SegmentedControl* control = strip->segmentedView();
    const double cell = control->frame().width() / 7;

    struct Case {
        const char* what;
        std::function<QPointF()> where;
        QObject* sender;
        bool timeShare;
    };
    const Case cases[] = {
        {"a period button", [&] { return centre(buttons->button(3)); }, buttons, false},
        {"the more button's own period", [&] { return centre(buttons->moreButton()); }, buttons, false},
        {"the time-share button", [&] { return centre(buttons->button(1)); }, buttons, true},
        {"the strip's time-share period", [&] { return control->convertRect(control->bounds(), nullptr).topLeft() + QPointF(cell * 0.5, 20); }, strip, true},
        {"another of the strip's periods", [&] { return control->convertRect(control->bounds(), nullptr).topLeft() + QPointF(cell * 4.5, 20); }, strip, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        posts.clear();
        bvtest::tap(&window, c.where());
        window.layoutIfNeeded();
        EXPECT_EQ(posts, (QList<std::pair<QObject*, bool>>{{c.sender, c.timeShare}}));
    }
    BVUserDefaults::set(2, K::kLineIndex);
    BVUserDefaults::set(QStringLiteral("5m"), K::kLinePeriod);
    BVUserDefaults::set(5, K::kLineInterval);
    BVUserDefaults::set(100, K::kLineShowIndex);
}

// A tapped period's pill slides there from the period shown before over 0.3 s, the titles blending
// on the way; a period chosen on the landscape chart shows at once.
TEST_F(DetailViewsTest, TheStripsPillSlidesToATappedPeriod) {
    namespace K = BVUserDefaultsKey;
    BVUserDefaults::set(2, K::kLineIndex);
    auto* strip = new BVPSPositionsButtonViewV2;
    root->view()->addSubview(strip);
    strip->setFrame({0, 100, 375, 40});
    run();
    kit::SegmentedControl* control = strip->segmentedView();
    ASSERT_EQ(control->selectionPosition(), 1);
    const double cell = control->frame().width() / 7;
    bvtest::tap(window.get(), control->convertRect(control->bounds(), nullptr).topLeft() + QPointF(cell * 5.5, 20));
    EXPECT_EQ(control->selectedSegmentIndex(), 5);
    EXPECT_EQ(BVUserDefaults::integer(K::kLineIndex), 6) << "the choice is stored at once";
    EXPECT_NEAR(control->selectionPosition(), 1, 0.01) << "the pill starts where it was";
    run(150);
    const double halfway = control->selectionPosition();
    EXPECT_GT(halfway, 1.5);
    EXPECT_LT(halfway, 4.5);
    run(200);
    EXPECT_EQ(control->selectionPosition(), 5);
    EXPECT_EQ(control->drawnTitleColor(5), control->titleColor(true));

    BVUserDefaults::set(3, K::kLineIndex);
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::landscapeKLineTimePeriod);
    EXPECT_EQ(control->selectionPosition(), 2) << "the landscape chart's period at once";
    BVUserDefaults::set(2, K::kLineIndex);
    BVUserDefaults::set(QStringLiteral("5m"), K::kLinePeriod);
    BVUserDefaults::set(5, K::kLineInterval);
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

struct DetailScreensTest : DetailViewsTest {
    kit::NavigationController* navigation = nullptr;

    void SetUp() override {
        DetailViewsTest::SetUp();
        navigation = new kit::NavigationController(root);
        window->setRootViewController(navigation);
        window->layoutIfNeeded();
    }
};

// While the order loads, its page is covered below the bar; the answer takes the cover away.
TEST_F(DetailScreensTest, TheOrdersLoadCoversThePageUntilItsAnswer) {
    QJsonObject order = positionOrder("L1", "7", "1", "1", 1.1);
    order.insert("chicang2history", "0");
    requests->hold(BVCase::positionOrderDetail);
    auto* detail = new BVPositionDetailViewController;
    detail->setViewModel(std::make_shared<BVPositionDetailViewModel>(BVPositionDetailViewModel::Services::live(services())));
    detail->setOrdersn(QStringLiteral("L1"));
    navigation->pushViewController(detail, false);
    run();
    kit::View* cover = detail->view()->viewWithTag(BVLoading::coverTag);
    ASSERT_NE(cover, nullptr) << "the page is covered while the order loads";
    EXPECT_TRUE(cover->isVisibleTo(window.get()));
    EXPECT_GE(cover->convertRect(cover->bounds(), nullptr).top(), navigationBarTotalHeight() - 0.5) << "below the bar";
    requests->release(BVCase::positionOrderDetail, sys::JSON(order));
    run();
    EXPECT_EQ(detail->view()->viewWithTag(BVLoading::coverTag), nullptr);
    EXPECT_EQ(detail->rows().size(), 11);
}

// The change screen: the summary's colour behind the panel's rounded top, one-pixel hairlines in the
// summary, and a pull at the top that leaves the content where it is.
TEST_F(DetailScreensTest, TheChangeScreensPanelCornersHairlinesAndTopEdge) {
    kit::Theme::setIndex(0);
    auto* edit = new BVPSPositionsEditViewController;
    edit->setViewModel(std::make_shared<BVPSPositionsEditViewModel>(services()));
    edit->positionModel = BVPSPositionItemModel(sys::JSON(positionOrder("E1", "7", "1", "1", 1.1)));
    edit->tradeInfoModel = BVTradeInfoModel();
    navigation->pushViewController(edit, false);
    run();
    BVPositionsEditSynopsisView* summary = edit->synopsisView();
    const QRectF summaryFrame = summary->convertRect(summary->bounds(), nullptr);

    const QImage shot = kit::renderView(window.get(), 1);
    const QColor corner = shot.pixelColor(1, int(summaryFrame.bottom()) + 1);
    const QColor page = GlobalPicker::themeBackgroundPage().at(0);
    EXPECT_LE(std::abs(corner.red() - page.red()) + std::abs(corner.green() - page.green()) + std::abs(corner.blue() - page.blue()), 6)
        << "beside the rounded corner: " << corner.name().toStdString();
    EXPECT_GT(edit->setView()->shadow().opacity, 0) << "the panel casts its shadow";

    int hairlines = 0;
    for (QObject* child : summary->children()) {
        auto* line = qobject_cast<kit::View*>(child);
        if (!line || qobject_cast<kit::Label*>(line)) continue;
        const double thin = std::min(line->frame().width(), line->frame().height());
        if (thin < 2 && std::max(line->frame().width(), line->frame().height()) > 20) {
            EXPECT_DOUBLE_EQ(thin, hairlineWidth()) << "one device pixel";
            ++hairlines;
        }
    }
    EXPECT_EQ(hairlines, 3);
}

// A pull at the top of the change screen leaves its content where it is, also where the content is
// taller than the screen (both levels open, the phone on its side).
TEST_F(DetailScreensTest, PullingTheChangeScreenDownAtItsTopDoesNotMoveIt) {
    window->setOrientation(kit::Orientation::Landscape);
    QJsonObject order = positionOrder("E3", "7", "1", "1", 1.1);
    order.insert("stop_profit", "1.5");
    order.insert("stoploss", "0.9");
    auto* edit = new BVPSPositionsEditViewController;
    edit->setViewModel(std::make_shared<BVPSPositionsEditViewModel>(services()));
    edit->positionModel = BVPSPositionItemModel(sys::JSON(order));
    edit->tradeInfoModel = BVTradeInfoModel();
    navigation->pushViewController(edit, false);
    run();
    kit::ScrollView* scroll = edit->bgScrollView();
    ASSERT_GT(scroll->contentSize().height(), scroll->bounds().height()) << "the content can move";
    BVPositionsEditSynopsisView* summary = edit->synopsisView();
    const QRectF summaryFrame = summary->convertRect(summary->bounds(), nullptr);
    const QPointF from = summaryFrame.center();
    bvtest::mouse(window.get(), QEvent::MouseButtonPress, from);
    for (int step = 1; step <= 20; ++step) {
        run(16);
        bvtest::mouse(window.get(), QEvent::MouseMove, from + QPointF(0, 10 * step));
    }
    run(16);
    EXPECT_EQ(summary->convertRect(summary->bounds(), nullptr).top(), summaryFrame.top()) << "the finger still down";
    bvtest::mouse(window.get(), QEvent::MouseButtonRelease, from + QPointF(0, 200));
    run();
    EXPECT_EQ(edit->bgScrollView()->contentOffset().y(), 0);
}

// The detail's chart: the open price is taken at each full load and drawn right after the prices,
// before the latest-price line; a long press shows the plain price tag; the stored index chooses
// the time-share line; a quote's candle of the stored period carries the last bar on the closing
// side or starts a new one.
TEST_F(DetailViewsTest, TheHeadersChartTakesTheOpenPriceAtEachLoadAndItsLastBarFromQuotes) {
    namespace K = BVUserDefaultsKey;
    auto* header = new BVPositionDetailHeaderView;
    root->view()->addSubview(header);
    header->setFrame({0, 0, 375, 458});
    const auto bar = [](std::int64_t start, double close) {
        KLineModelV2 b;
        b.start = start;
        b.end = start + 900;
        b.open = b.low = 1;
        b.high = 2;
        b.close = b.last = close;
        return b;
    };
    const auto pricePane = [&] { return header->chartView()->descriptor().groups().at(0).charts; };
    const auto openPriceAt = [&]() -> std::pair<int, double> {
        const auto charts = pricePane();
        for (size_t i = 0; i < charts.size(); ++i)
            if (auto* open = charts[i].as<BVOpenPriceIndicator>()) return {int(i), open->openPrice};
        return {-1, 0};
    };

    header->setOpenPrice(1.2345);
    header->setLineData({bar(1000, 1.5), bar(1900, 1.6)});
    const auto [openIndex, openPrice] = openPriceAt();
    ASSERT_GE(openIndex, 0);
    EXPECT_DOUBLE_EQ(openPrice, 1.2345);
    const auto charts = pricePane();
    ASSERT_LT(size_t(openIndex) + 1, charts.size());
    EXPECT_TRUE(charts[size_t(openIndex) + 1].as<LatestPriceIndicator>()) << "the latest price follows the open price";
    bool plainTag = false, alertTag = false;
    for (const AnyChartRenderer& r : charts) {
        plainTag = plainTag || r.as<SelectedYIndicator>();
        alertTag = alertTag || r.as<MainSelectedYIndicator>();
    }
    EXPECT_TRUE(plainTag);
    EXPECT_FALSE(alertTag) << "no price-alert button on the long-press tag";
    header->setOpenPrice(2);
    EXPECT_DOUBLE_EQ(openPriceAt().second, 1.2345) << "nothing moves until the next full load";

    EXPECT_FALSE(header->isTimeShare());
    BVUserDefaults::set(1, K::kLineIndex);
    header->setLineData({bar(1000, 1.5)});
    EXPECT_TRUE(header->isTimeShare());
    EXPECT_DOUBLE_EQ(openPriceAt().second, 2);
    BVUserDefaults::set(2, K::kLineIndex);

    struct Case {
        const char* period;
        const char* orderType;
        std::int64_t candleStart;
        bool appended;
        double close;  // of the newest bar afterwards
    };
    const Case cases[] = {
        {"15m", "1", 1900, false, 7.5},  // within the last bar, sale side for a buy
        {"15m", "2", 1900, false, 7.4},  // buy side for a sell
        {"15m", "1", 2800, true, 7.5},   // at the last bar's end: a new bar
        {"2h", "1", 1900, false, 5.5},   // an unknown period takes the five-minute candle
    };
    for (const Case& c : cases) {
        BVUserDefaults::set(QString::fromLatin1(c.period), K::kLinePeriod);
        header->setOrderType(QString::fromLatin1(c.orderType));
        header->setLineData({bar(1000, 1.5), bar(1900, 1.6)});
        BVMarketSocketModel quote;
        BVSocketThreadModel thread;
        for (auto [candle, close] : {std::pair{&thread.fifteenMinutes, 7.0}, {&thread.fiveMinutes, 5.0}}) {
            candle->start = c.candleStart;
            candle->end = c.candleStart + 900;
            candle->date = c.candleStart;
            candle->maxSalePrice = candle->maxBuyPrice = 9;
            candle->minSalePrice = candle->minBuyPrice = 1;
            candle->openSalePrice = candle->openBuyPrice = 2;
            candle->closeSalePrice = close + 0.5;
            candle->closeBuyPrice = close + 0.4;
            candle->volume = 42;
        }
        quote.thread = thread;
        header->updateQuote(quote);
        EXPECT_DOUBLE_EQ(header->chartView()->data().back().close, 1.6) << "applied in a later turn of the main queue";
        QCoreApplication::sendPostedEvents();
        const QuoteList& data = header->chartView()->data();
        EXPECT_EQ(data.size(), c.appended ? 3u : 2u) << c.period << c.orderType;
        EXPECT_DOUBLE_EQ(data.back().close, c.close) << c.period << c.orderType;
        EXPECT_DOUBLE_EQ(data.back().volume, 42) << c.period << c.orderType;
        if (!c.appended) EXPECT_EQ(data.back().start, 1900) << "the bar keeps its times";
    }
    BVMarketSocketModel bare;
    header->updateQuote(bare);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(header->chartView()->data().size(), 2u) << "a quote without period candles changes nothing";
    BVUserDefaults::set(QVariant(), K::kLinePeriod);
    BVUserDefaults::set(QVariant(), K::kLineIndex);
}

// The change screen's summary ends 24 below its tallest caption, also where a caption wraps onto a
// second line; the take-profit block starts 10 below it. The profit's caption ends where its value
// ends, on the trailing side of the reading direction.
TEST_F(DetailScreensTest, TheChangeScreensSummaryEndsBelowItsTallestCaption) {
    const QString oldLanguage = sys::Localization::language();
    for (const QString language : {QStringLiteral("en"), QStringLiteral("pl"), QStringLiteral("ar")}) {
        BVLanguageManager::shared().setLanguage(language);
        window->setLanguage(language);
        auto* edit = new BVPSPositionsEditViewController;
        edit->setViewModel(std::make_shared<BVPSPositionsEditViewModel>(services()));
        edit->positionModel = BVPSPositionItemModel(sys::JSON(positionOrder("E2", "7", "1", "1", 1.1)));
        edit->tradeInfoModel = BVTradeInfoModel();
        navigation->pushViewController(edit, false);
        run();
        BVPositionsEditSynopsisView* summary = edit->synopsisView();
        const QRectF frame = summary->convertRect(summary->bounds(), nullptr);
        double lowest = 0;
        int lines = 0;
        for (const char* key : {"开仓价格", "当前价格", "浮动盈亏"})
            for (kit::Label* label : summary->findChildren<kit::Label*>())
                if (label->text() == sys::localized(QString::fromUtf8(key))) {
                    const QRectF caption = label->convertRect(label->bounds(), nullptr);
                    lowest = std::max(lowest, caption.bottom());
                    lines = std::max(lines, int(std::lround(caption.height() / label->sizeThatFits({1e6, 1e6}).height())));
                }
        ASSERT_GT(lowest, 0) << language.toStdString();
        EXPECT_NEAR(frame.bottom() - lowest, scaledToWidth(24), 0.5) << language.toStdString();
        const QRectF block = edit->takeProfitView()->convertRect(edit->takeProfitView()->bounds(), nullptr);
        EXPECT_NEAR(block.top() - frame.bottom(), scaledToWidth(10), 0.5) << language.toStdString();
        if (language == QLatin1String("pl")) EXPECT_GE(lines, 2) << "the case that wraps";
        kit::Label* floatCaption = nullptr;
        for (kit::Label* label : summary->findChildren<kit::Label*>())
            if (label->text() == sys::localized(QStringLiteral("浮动盈亏"))) floatCaption = label;
        ASSERT_NE(floatCaption, nullptr);
        const QRectF caption = floatCaption->convertRect(floatCaption->bounds(), nullptr);
        const QRectF value = summary->floatValueLabel()->convertRect(summary->floatValueLabel()->bounds(), nullptr);
        if (language == QLatin1String("ar")) EXPECT_NEAR(caption.left(), value.left(), 0.5);
        else EXPECT_NEAR(caption.right(), value.right(), 0.5) << language.toStdString();
        navigation->popViewController(false);
        run();
    }
    BVLanguageManager::shared().setLanguage(oldLanguage);
    window->setLanguage(oldLanguage);
}

// The detail's header is as tall as its card needs: where a caption of the card wraps (Arabic on a
// phone) the whole card still shows above the rows, 6 above the header's bottom.
TEST_F(DetailScreensTest, TheDetailsHeaderGrowsWithItsCard) {
    const QString oldLanguage = sys::Localization::language();
    QJsonObject order = positionOrder("L2", "7", "1", "1", 1.1);
    order.insert("chicang2history", "0");
    requests->answers[BVCase::positionOrderDetail] = sys::JSON(order);
    BVUserDefaults::set(true, BVUserDefaultsKey::positionIntroViewShow);
    for (const QString language : {QStringLiteral("en"), QStringLiteral("ar")}) {
        BVLanguageManager::shared().setLanguage(language);
        window->setLanguage(language);
        auto* detail = new BVPositionDetailViewController;
        detail->setViewModel(std::make_shared<BVPositionDetailViewModel>(BVPositionDetailViewModel::Services::live(services())));
        detail->setOrdersn(QStringLiteral("L2"));
        navigation->pushViewController(detail, false);
        run();
        BVPositionDetailHeaderView* header = detail->headerView();
        BVPositionDetailInfoView* card = header->infoView();
        const QRectF cardFrame = card->convertRect(card->bounds(), nullptr);
        double lowest = 0;
        for (kit::Label* label : card->findChildren<kit::Label*>())
            if (!label->isHidden() && !label->text().isEmpty()) lowest = std::max(lowest, label->convertRect(label->bounds(), nullptr).bottom());
        EXPECT_GE(cardFrame.bottom(), lowest + scaledToWidth(14) - 0.5) << language.toStdString() << " the captions fit in the card";
        const QRectF headerFrame = header->convertRect(header->bounds(), nullptr);
        EXPECT_NEAR(headerFrame.bottom() - cardFrame.bottom(), scaledToWidth(6), 0.5) << language.toStdString();
        kit::TableViewCell* first = detail->listTableView()->cellForRow(kit::IndexPath(0, 0));
        ASSERT_NE(first, nullptr);
        EXPECT_GE(first->convertRect(first->bounds(), nullptr).top(), headerFrame.bottom() - 0.5) << "the rows start below the header";
        navigation->popViewController(false);
        run();
    }
    BVLanguageManager::shared().setLanguage(oldLanguage);
    window->setLanguage(oldLanguage);
    BVUserDefaults::set(QVariant(), BVUserDefaultsKey::positionIntroViewShow);
}

// The profit explanation: the last term takes its sign's colour (a single term is the last one too),
// a text that is no number the neutral one; the sheet is as tall as its rows of terms (56 above, 26
// below, 44 more per row), keeps its height for terms that fill as many rows, cannot be dragged
// away and closes through its button.
TEST_F(DetailViewsTest, TheProfitExplanationColoursItsResultAndFollowsItsRows) {
    kit::Theme::setIndex(0);
    auto* sheet = new BVPLExplainViewController;
    sheet->titleStr = QStringLiteral("Floating P/L");
    presentPanModal(root, sheet);
    run();
    const auto show = [&](const QList<BVPLExplainModel>& terms) {
        sheet->reloadValues(terms);
        QCoreApplication::sendPostedEvents();
        run();
    };
    const auto lastValue = [&]() -> kit::Label* {
        kit::CollectionView* list = sheet->collectionView();
        auto* cell = qobject_cast<BVFormulaTermCell*>(list->cellForItem(kit::IndexPath::forItem(int(sheet->values().size()) - 1, 0)));
        return cell ? cell->valueLabel() : nullptr;
    };
    const auto& colours = BVTradeColorManager::shared();
    const struct {
        const char* value;
        QColor colour;
    } results[] = {{"$+12.30", colours.selfUpColor()}, {"$-12.30", colours.selfDownColor()}, {"$0.00", GlobalPicker::unchangedGrey()},
                   {"abc", GlobalPicker::unchangedGrey()}};
    for (const auto& result : results) {
        show({{QString::fromLatin1(result.value), QStringLiteral("Floating P/L")}});
        ASSERT_NE(lastValue(), nullptr);
        EXPECT_EQ(lastValue()->textColor(), result.colour) << result.value;
    }
    EXPECT_NEAR(sheet->currentPanModalHeight(), scaledToWidth(56 + 36 + 26), 0.5) << "one row";

    QList<BVPLExplainModel> row{{QStringLiteral("("), {}}, {QStringLiteral("1.2345"), QStringLiteral("Current price")},
                                {QStringLiteral("-"), {}}, {QStringLiteral("$+1.00"), QStringLiteral("Floating P/L")}};
    show(row);
    const double oneRow = sheet->currentPanModalHeight();
    EXPECT_NEAR(oneRow, scaledToWidth(56 + 36 + 26), 0.5);
    row.insert(1, {QStringLiteral("×"), {}});
    show(row);
    EXPECT_EQ(sheet->currentPanModalHeight(), oneRow) << "the same number of rows";
    QList<BVPLExplainModel> twoRows = row;
    for (int i = 0; i < 12; ++i) twoRows.insert(1, {QStringLiteral("123,456.78"), QStringLiteral("Contract size")});
    show(twoRows);
    EXPECT_GT(sheet->currentPanModalHeight(), oneRow + scaledToWidth(44) - 0.5) << "another row";
    EXPECT_EQ(std::fmod(std::round(sheet->currentPanModalHeight() - oneRow), std::round(scaledToWidth(44))), 0);

    // A drag down leaves the sheet; its button closes it.
    kit::View* bar = sheet->topView();
    const QPointF from = bar->convertRect(bar->bounds(), nullptr).center();
    bvtest::mouse(window.get(), QEvent::MouseButtonPress, from);
    for (int step = 1; step <= 15; ++step) {
        run(16);
        bvtest::mouse(window.get(), QEvent::MouseMove, from + QPointF(0, 20 * step));
    }
    bvtest::mouse(window.get(), QEvent::MouseButtonRelease, from + QPointF(0, 300));
    run();
    EXPECT_EQ(root->presentedViewController(), sheet) << "dragging does not close it";
    bvtest::tapOn(window.get(), sheet->closeButton());
    run();
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

// Dragged back to its oldest bar, the detail's chart asks for the bars before it, with the oldest
// bar's start, each time the chart shows its leading edge.
TEST_F(DetailViewsTest, TheHeadersChartAsksForOlderBarsAtItsOldestBar) {
    auto* header = new BVPositionDetailHeaderView;
    root->view()->addSubview(header);
    header->setFrame({0, 100, 375, 458});
    QList<qint64> asked;
    header->loadMoreData.asObservable().subscribe([&](qint64 start) { asked.append(start); }).disposed(objectDisposeBag(header));
    QuoteList bars;
    for (int i = 0; i < 200; ++i) {
        KLineModelV2 b;
        b.start = 1779200000 + i * 300;
        b.end = b.start + 300;
        b.open = b.low = 1;
        b.high = 2;
        b.close = b.last = 1.5;
        bars.push_back(b);
    }
    header->setLineData(bars);
    run();
    EXPECT_TRUE(asked.isEmpty()) << "the newest bars show";
    ChartView* chart = header->chartView();
    const QRectF area = chart->convertRect(chart->bounds(), nullptr);
    for (int drag = 0; drag < 12 && asked.isEmpty(); ++drag) {
        const QPointF from(area.left() + 40, area.center().y());
        bvtest::mouse(window.get(), QEvent::MouseButtonPress, from);
        for (int step = 1; step <= 10; ++step) {
            run(16);
            bvtest::mouse(window.get(), QEvent::MouseMove, from + QPointF(28 * step, 0));
        }
        bvtest::mouse(window.get(), QEvent::MouseButtonRelease, from + QPointF(280, 0));
        run(1000);
    }
    ASSERT_FALSE(asked.isEmpty()) << "the chart reached its oldest bar";
    EXPECT_EQ(asked.last(), 1779200000);
}

// The detail: a pull at the top of its list leaves it where it is; the stop-loss tip stands over the
// bottom bar until "修改" is tapped, which stores that it was dealt with, and the next detail opens
// without it.
TEST_F(DetailScreensTest, TheDetailsListStaysAtItsTopAndTheTipGoesWithTheFirstChange) {
    QJsonObject order = positionOrder("L3", "7", "1", "1", 1.1);
    order.insert("chicang2history", "0");
    requests->answers[BVCase::positionOrderDetail] = sys::JSON(order);
    requests->answers[BVCase::tradeNeedInfo] = sys::JSON(QJsonObject{{"unit_price", "0.01"}});
    const auto openDetail = [&] {
        auto* detail = new BVPositionDetailViewController;
        detail->setViewModel(std::make_shared<BVPositionDetailViewModel>(BVPositionDetailViewModel::Services::live(services())));
        detail->setOrdersn(QStringLiteral("L3"));
        navigation->pushViewController(detail, false);
        run();
        return detail;
    };
    BVPositionDetailViewController* detail = openDetail();
    ASSERT_EQ(detail->rows().size(), 11);
    BVPositionDetailHeaderView* header = detail->headerView();
    const double headerTop = header->convertRect(header->bounds(), nullptr).top();
    kit::TableViewCell* row = detail->listTableView()->cellForRow(kit::IndexPath(0, 0));
    ASSERT_NE(row, nullptr);
    const QPointF from = row->convertRect(row->bounds(), nullptr).center();
    bvtest::mouse(window.get(), QEvent::MouseButtonPress, from);
    for (int step = 1; step <= 20; ++step) {
        run(16);
        bvtest::mouse(window.get(), QEvent::MouseMove, from + QPointF(0, 10 * step));
    }
    run(16);
    EXPECT_EQ(header->convertRect(header->bounds(), nullptr).top(), headerTop) << "the finger still down";
    bvtest::mouse(window.get(), QEvent::MouseButtonRelease, from + QPointF(0, 200));
    run();

    ASSERT_NE(detail->introView(), nullptr);
    const QRectF tip = detail->introView()->convertRect(detail->introView()->bounds(), nullptr);
    kit::View* bar = detail->bottomView();
    EXPECT_NEAR(tip.bottom(), bar->convertRect(bar->bounds(), nullptr).top(), 0.5) << "over the bottom bar";
    kit::Button* change = detail->bottomView()->resumeButton();
    bvtest::tapOn(window.get(), change);
    run();
    ASSERT_TRUE(qobject_cast<BVPSPositionsEditViewController*>(navigation->topViewController())) << "the change screen";
    EXPECT_TRUE(!detail->introView() || !detail->introView()->superview());
    EXPECT_FALSE(BVPositionIntroView::shouldShow());
    navigation->popToRootViewController(false);
    run();
    EXPECT_EQ(openDetail()->introView(), nullptr) << "the next detail opens without the tip";
}

// The change screen of an order with no levels: both blocks closed; a save sends both prices empty,
// hands the empty texts to the opener, leaves and then toasts its success. Of an order with a
// take-profit: that block opens with its price to the order's decimals; switching the other block
// on brings its proposal and the 190 it opens to, switching it off closes it again.
TEST_F(DetailScreensTest, TheChangeScreensBlocksSaveAndReturn) {
    BVProgressHUD::hide();
    const auto openEdit = [&](const QJsonObject& order, std::function<void(const QString&, const QString&)> callback) {
        auto* edit = new BVPSPositionsEditViewController;
        edit->setViewModel(std::make_shared<BVPSPositionsEditViewModel>(services()));
        edit->positionModel = BVPSPositionItemModel(sys::JSON(order));
        edit->tradeInfoModel = bvtest::editInfo(QStringLiteral("0.0001"), 4);
        edit->callback = std::move(callback);
        navigation->pushViewController(edit, false);
        run();
        return edit;
    };
    const auto tapOn = [&](kit::View* view) {
        bvtest::tapOn(window.get(), view);
        run();
    };
    QList<std::pair<QString, QString>> saved;
    BVPSPositionsEditViewController* edit =
        openEdit(positionOrder("E4", "7", "1", "1", 1.1), [&](const QString& t, const QString& s) { saved.append({t, s}); });
    EXPECT_NEAR(edit->takeProfitHeight(), scaledToWidth(50), 0.5);
    EXPECT_NEAR(edit->stopLossHeight(), scaledToWidth(50), 0.5);
    requests->hold(BVCase::positionOrderSetStopProfitStopLoss);
    tapOn(edit->configButton());
    const QJsonObject body = requests->lastBody(BVCase::positionOrderSetStopProfitStopLoss);
    EXPECT_EQ(body.value("order_id").toString(), "id-E4");
    EXPECT_EQ(body.value("profit_price").toString(), "");
    EXPECT_EQ(body.value("loss_price").toString(), "");
    requests->release(BVCase::positionOrderSetStopProfitStopLoss, sys::JSON(QJsonValue()));
    time.scheduler->advanceBy(std::chrono::milliseconds(50));
    EXPECT_EQ(saved, (QList<std::pair<QString, QString>>{{QString(), QString()}}));
    EXPECT_EQ(navigation->topViewController(), root) << "the screen has left";
    EXPECT_NE(BVProgressHUD::shared()->text(), sys::localized(QStringLiteral("持仓修改成功"))) << "not yet";
    run(100);
    EXPECT_TRUE(BVProgressHUD::isShowNow());
    EXPECT_EQ(BVProgressHUD::shared()->text(), sys::localized(QStringLiteral("持仓修改成功")));
    EXPECT_EQ(BVProgressHUD::shared()->style(), BVProgressHUD::Success);
    BVProgressHUD::hide();

    QJsonObject withProfit = positionOrder("E5", "7", "1", "1", 1.1);
    withProfit.insert("stop_profit", "1.5");
    edit = openEdit(withProfit, {});
    EXPECT_TRUE(edit->takeProfitView()->offSwitch()->isOn());
    EXPECT_EQ(edit->takeProfitView()->defaultPrice.value(), "1.5000");
    EXPECT_GT(edit->takeProfitHeight(), scaledToWidth(50) + 0.5) << "open";
    EXPECT_FALSE(edit->stopLossView()->offSwitch()->isOn());
    EXPECT_NEAR(edit->stopLossHeight(), scaledToWidth(50), 0.5);
    tapOn(edit->stopLossView()->offSwitch());
    EXPECT_TRUE(edit->stopLossView()->offSwitch()->isOn());
    EXPECT_EQ(edit->stopLossView()->defaultPrice.value(), "1.0945") << "1.1 less half a percent";
    EXPECT_NEAR(edit->stopLossHeight(), scaledToWidth(190), 0.5);
    tapOn(edit->stopLossView()->offSwitch());
    EXPECT_NEAR(edit->stopLossHeight(), scaledToWidth(50), 0.5);
}

// The order closes while its change screen is open: the notice shows; "知道了" returns below the
// detail screen, "查看详情" does the same and then opens the closed order's history.
TEST_F(DetailScreensTest, TheChangeScreensClosedNoticeReturnsBelowTheDetail) {
    auto opened = std::make_shared<QList<QUrl>>();
    const auto forgetRoutes = qScopeGuard([] { BVURLNavigator::shared().reset(); });
    BVURLNavigator::shared().handle(QStringLiteral("bv://position/history/detail"), [opened](const QUrl& url, const QVariantMap&, QObject*) {
        opened->append(url);
        return true;
    });
    for (const bool details : {false, true}) {
        auto* below = new kit::ViewController;
        auto* detail = new BVPositionDetailViewController;
        auto* edit = new BVPSPositionsEditViewController;
        edit->setViewModel(std::make_shared<BVPSPositionsEditViewModel>(services()));
        edit->positionModel = BVPSPositionItemModel(sys::JSON(positionOrder("E6", "7", "1", "1", 1.1)));
        edit->tradeInfoModel = BVTradeInfoModel();
        navigation->setViewControllers({root, below, detail, edit}, false);
        run();
        BVMarketSocketTradeModel trade;
        trade.ordersn = QStringLiteral("E6");
        trade.saleType = QStringLiteral("2");
        trades.onNext(trade);
        run();
        auto* notice = qobject_cast<BVPositionDeliveredViewController*>(edit->presentedViewController());
        ASSERT_NE(notice, nullptr) << "the closed notice";
        kit::Button* button = details ? notice->detailButton() : notice->cancelButton();
        bvtest::tapOn(window.get(), button);
        run();
        EXPECT_EQ(navigation->topViewController(), below) << details;
        EXPECT_EQ(opened->size(), details ? 1 : 0);
    }
    ASSERT_EQ(opened->size(), 1);
    EXPECT_EQ(QUrlQuery(opened->first()).queryItemValue(QStringLiteral("a")), "E6");
}

// The change screen's summary from the order: the closing side's price as the current price, lots
// and unit joined, the profit with its sign, grouped, in its sign's colour (grey while the
// instrument does not trade, until the first live value); right-aligned, or left-aligned in a
// right-to-left language.
TEST_F(DetailViewsTest, TheChangeSummaryShowsTheOrderAndItsLiveProfit) {
    bvtest::LocaleScope english("en_US");
    const auto& colours = BVTradeColorManager::shared();
    const struct {
        const char* orderType;
        double profit;
        const char* status;
        const char* text;
        QColor colour;
        const char* current;
    } cases[] = {
        {"1", 12.5, "1", "$+12.50", colours.selfUpColor(), "1.3000"},
        {"2", -3, "1", "$-3.00", colours.selfDownColor(), "1.2000"},
        {"1", 0, "1", "$0.00", GlobalPicker::unchangedGrey(), "1.3000"},
        {"1", 1234.5, "1", "$+1,234.50", colours.selfUpColor(), "1.3000"},
        {"1", 12.5, "0", "$+12.50", GlobalPicker::inactiveGrey(), "1.3000"},
    };
    for (const auto& c : cases) {
        QJsonObject json = positionOrder("S1", "7", QString::fromLatin1(c.orderType), "2.5", 1.25);
        json.insert("buy_price", 1.2);
        json.insert("sale_price", 1.3);
        json.insert("status", QString::fromLatin1(c.status));
        BVPSPositionItemModel order{sys::JSON(json)};
        order.profitLoss = c.profit;
        BVPositionsEditSynopsisView summary;
        summary.configure(order);
        EXPECT_EQ(summary.floatValueLabel()->text(), c.text);
        EXPECT_EQ(summary.floatValueLabel()->textColor(), c.colour) << c.text << c.status;
        EXPECT_EQ(summary.nowValueLabel()->text(), c.current) << "the closing side";
        EXPECT_EQ(summary.openValueLabel()->text(), "1.2500");
        EXPECT_EQ(summary.effortLabel()->text(), "2.5lot");
        EXPECT_EQ(summary.floatValueLabel()->textAlignment(), kit::TextAlignment::Right);
    }
    BVPositionsEditSynopsisView summary;
    EXPECT_EQ(summary.titleLabel()->text(), "--");
    summary.setProfitLoss(-0.5);
    EXPECT_EQ(summary.floatValueLabel()->text(), "$-0.50");
    EXPECT_EQ(summary.floatValueLabel()->textColor(), colours.selfDownColor()) << "a live value takes its sign's colour";
    summary.setCurrentPrice(QStringLiteral("1,234.5600"));
    EXPECT_EQ(summary.nowValueLabel()->text(), "1,234.5600") << "as received";

    const QString oldLanguage = sys::Localization::language();
    BVLanguageManager::shared().setLanguage(QStringLiteral("ar"));
    BVPositionsEditSynopsisView rightToLeft;
    EXPECT_EQ(rightToLeft.floatValueLabel()->textAlignment(), kit::TextAlignment::Left);
    BVLanguageManager::shared().setLanguage(oldLanguage);
}

// An order the server reports as moved to the history opens its history page at once, without the
// push's slide, set to skip the detail on its way back; the detail's figures stay as they were.
TEST_F(DetailScreensTest, AnOrderMovedToTheHistoryOpensItsHistoryAtOnce) {
    struct Shows : kit::NavigationControllerDelegate {
        QList<std::pair<kit::ViewController*, bool>> shown;
        void willShow(kit::NavigationController*, kit::ViewController* vc, bool animated) override { shown.append({vc, animated}); }
    } shows;
    navigation->setDelegate(&shows);
    BVPositionsServices fake = services();
    BVRouteScreens::add(BVScreenName::positionHistoryDetail, [fake] { return new BVPSHistoryDetailViewController(fake); });
    // Screens opened by name slide in, as the app's route presenter pushes them.
    BVRouteScreens::setPresenter([this](QObject* screen, QObject*, BVRoutePresentation) {
        auto* pushed = qobject_cast<kit::ViewController*>(screen);
        if (pushed) navigation->pushViewController(pushed, true);
        return pushed != nullptr;
    });
    const auto forget = qScopeGuard([this] {
        navigation->setDelegate(nullptr);
        BVRouteScreens::reset();
    });
    QJsonObject order = positionOrder("M1", "7", "1", "1", 1.1);
    order.insert("chicang2history", "1");
    requests->answers[BVCase::positionOrderDetail] = sys::JSON(order);
    auto* detail = new BVPositionDetailViewController;
    detail->setViewModel(std::make_shared<BVPositionDetailViewModel>(BVPositionDetailViewModel::Services::live(services())));
    detail->setOrdersn(QStringLiteral("M1"));
    navigation->pushViewController(detail, false);
    run();
    auto* history = qobject_cast<BVPSHistoryDetailViewController*>(navigation->topViewController());
    ASSERT_NE(history, nullptr);
    const auto shown = std::find_if(shows.shown.cbegin(), shows.shown.cend(), [history](const auto& s) { return s.first == history; });
    ASSERT_NE(shown, shows.shown.cend());
    EXPECT_FALSE(shown->second) << "without animation";
    EXPECT_EQ(history->ordersn(), "M1");
    EXPECT_TRUE(history->popsBelowDetail());
    EXPECT_TRUE(detail->rows().isEmpty());
    EXPECT_EQ(navigation->viewControllers().size(), 3u) << "the detail stays below it";
}

// The detail's chart draws the price-pane indicators that are switched on and shown when it is made
// (never a sub-chart); a later change of the settings shows in the next header only.
TEST_F(DetailViewsTest, TheHeadersIndicatorsAreThoseStoredWhenItIsMade) {
    namespace K = BVUserDefaultsKey;
    for (K::Key k : {K::CYX, K::MA, K::EMA, K::BOLL, K::SAR, K::SUPER}) BVUserDefaults::set(true, k);
    for (K::Key k : {K::CYXS, K::EMAS, K::SARS, K::SUPERS}) BVUserDefaults::set(false, k);
    for (K::Key k : {K::MAS, K::BOLLS}) BVUserDefaults::set(true, k);
    BVPositionDetailHeaderView header;
    EXPECT_EQ(header.chartOptions(), ChartOption({ChartOption::ma, ChartOption::boll}));
    BVUserDefaults::set(true, K::SARS);
    EXPECT_EQ(header.chartOptions(), ChartOption({ChartOption::ma, ChartOption::boll})) << "fixed when made";
    BVPositionDetailHeaderView later;
    EXPECT_EQ(later.chartOptions(), ChartOption({ChartOption::ma, ChartOption::boll, ChartOption::sar}));
    for (K::Key k : {K::CYX, K::MA, K::EMA, K::BOLL, K::SAR, K::SUPER, K::CYXS, K::MAS, K::EMAS, K::BOLLS, K::SARS, K::SUPERS})
        BVUserDefaults::set(QVariant(), k);
}
