// The pending order's detail bar (modify and cancel about the centre, the cancel asked first) and
// the summary over its change form (name, badges, lots, and the two prices about a centre line).
#include "base/alert/BVAlertView.h"
#include "chart/host/BVChartLoadingView.h"
#include "chart/host/BVChartNoDataView.h"
#include "chart/model/KLineModelV2.h"
#include "chart/overlays/LatestPriceIndicator.h"
#include "chart/overlays/OrderPriceIndicator.h"
#include "chart/overlays/SelectionIndicators.h"
#include "chart/render/SARChart.h"
#include "chart/view/ChartDescriptor.h"
#include "chart/view/ChartView.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "chart/keys/BVChartUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/BVLanguageManager.h"
#include "kit/image/ImageView.h"
#include "positions/palette/PositionsPalette.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/ViewController.h"
#include "kit/scroll/ScrollView.h"
#include "foundation/models/trade/BVTradeInfoModel.h"
#include "positions/pending/BVEntrustOrderEditViewController.h"
#include "kit/controller/Window.h"
#include "kit/text/Label.h"
#include "positions/pending/BVDetailRowsView.h"
#include "positions/pending/BVEntrustDeleteAlertView.h"
#include "positions/pending/BVEntrustOrderDetailViews.h"
#include "positions/pending/BVEntrustOrderEditSynopsisView.h"
#include "rx/Rx.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "support/Taps.h"
#include "sys/Localization.h"
#include "base/model/ActivityIndicator.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <gtest/gtest.h>

namespace {

struct PendingBarTest : bvtest::WindowTest {
    kit::ViewController* root = new kit::ViewController;
    BVEntrustOrderDetailBottomView* bar = nullptr;

    void SetUp() override {
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        bar = new BVEntrustOrderDetailBottomView;
        root->view()->addSubview(bar);
        bar->setFrame({0, 700, 375, scaledToWidth(64) + 34});
        run();
    }
    void TearDown() override {
        BVAlertView::hideAlert();
        BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
        WindowTest::TearDown();
    }
    void tap(kit::View* v) {
        window->layoutIfNeeded();
        bvtest::tapOn(window.get(), v);
        run();
    }
    BVEntrustDeleteAlertView* question() const { return qobject_cast<BVEntrustDeleteAlertView*>(BVAlertView::shared().showView()); }
};

// Modify on the leading half, cancel on the trailing half, each 8 from the centre and 16 from its
// side, 10 from the top and 44 high; the bar itself is clear. Mirrored in Arabic.
TEST_F(PendingBarTest, TheButtonsStandEightFromTheCentreOnAClearBar) {
    EXPECT_EQ(bar->backgroundColor().alpha(), 0) << "the page shows through the bar";
    const double centre = 375.0 / 2;
    const double s = scaledToWidth(1);
    struct Case { const char* language; kit::Button* left; kit::Button* right; };
    for (const Case& c : {Case{"en", bar->editButton(), bar->deleteButton()}, Case{"ar", bar->deleteButton(), bar->editButton()}}) {
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(c.language));
        bar->setNeedsLayout();
        bar->layoutIfNeeded();
        SCOPED_TRACE(c.language);
        EXPECT_NEAR(c.left->frame().left(), 16 * s, 0.01);
        EXPECT_NEAR(c.left->frame().right(), centre - 8 * s, 0.01);
        EXPECT_NEAR(c.right->frame().left(), centre + 8 * s, 0.01);
        EXPECT_NEAR(c.right->frame().right(), 375 - 16 * s, 0.01);
        for (kit::Button* button : {c.left, c.right}) {
            EXPECT_NEAR(button->frame().top(), 10 * s, 0.01);
            EXPECT_NEAR(button->frame().height(), 44 * s, 0.01);
            EXPECT_EQ(button->borderColor(), GlobalPicker::themeBlueColor());
            EXPECT_EQ(button->borderWidth(), 1);
            EXPECT_EQ(button->cornerRadius(), 10);
            EXPECT_TRUE(button->clipsToBounds());
            EXPECT_EQ(button->titleColor(), GlobalPicker::themeBlueColor());
            EXPECT_NEAR(button->titleLabel()->font().pointSizeF(), appFont(14 * s, kit::FontWeight::Medium).pointSizeF(), 0.01);
            EXPECT_EQ(button->titleLabel()->font().weight(), appFont(14 * s, kit::FontWeight::Medium).weight());
        }
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    EXPECT_EQ(bar->editButton()->title(), sys::localized("修改"));
    EXPECT_EQ(bar->deleteButton()->title(), sys::localized("撤销"));
}

// Each confirmed question is one event, to those listening then; a declined one is none.
TEST_F(PendingBarTest, ACancelIsAnnouncedOncePerConfirmation) {
    int early = 0;
    rx::DisposeBag bag;
    bar->deleteTrigger.asObservable().subscribe([&](const rx::Unit&) { ++early; }).disposed(bag);
    tap(bar->deleteButton());
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(question()->tipLabel()->text(), BVEntrustDeleteAlertView::questionText(QString())) << "no name before the host sets one";
    question()->cancelButtonAction();
    run();
    EXPECT_EQ(early, 0) << "declined";

    bar->title = QStringLiteral("Gold");
    tap(bar->deleteButton());
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(question()->tipLabel()->text(), BVEntrustDeleteAlertView::questionText("Gold"));
    question()->sureButtonAction();
    run();
    EXPECT_EQ(early, 1);
    int late = 0;
    bar->deleteTrigger.asObservable().subscribe([&](const rx::Unit&) { ++late; }).disposed(bag);
    EXPECT_EQ(late, 0) << "an earlier confirmation is not handed to a later listener";
    tap(bar->deleteButton());
    ASSERT_NE(question(), nullptr) << "the next tap asks again";
    question()->sureButtonAction();
    run();
    EXPECT_EQ(early, 2);
    EXPECT_EQ(late, 1);
}

BVPSPositionItemModel pendingSummaryOrder(const QString& orderType, const QString& nums) {
    BVPSPositionItemModel order;
    order.futureName = QStringLiteral("Gold");
    order.orderType = orderType;
    order.multi = QStringLiteral("100");
    order.nums = nums;
    order.tradeUnit = QStringLiteral("Lots");
    order.priceDigits = 3;
    order.price = 1234.5;
    order.buyPrice = 1240.25;
    order.sellPrice = 1239.75;
    return order;
}

// The summary fills from the order: a buy's current price is its buy price (where it fills), a
// sell's its sell price; lots without trailing zeros right before the unit; the pending price at
// the instrument's decimals. Each value stands centred on its caption, the two columns a quarter of
// the card from the centre line whatever their lengths, and a live price replaces the current one.
TEST_F(PendingBarTest, TheSummaryShowsTheOrderInTwoColumnsAboutItsCentre) {
    bvtest::LocaleScope english{"en_US"};
    auto* summary = new BVEntrustOrderEditSynopsisView;
    root->view()->addSubview(summary);
    summary->setFrame({0, 100, 375, scaledToWidth(136)});
    run();
    EXPECT_TRUE(summary->titleLabel()->text().isEmpty()) << "empty until filled";
    EXPECT_EQ(summary->nowLabel()->text(), sys::localized("当前价格"));
    EXPECT_EQ(summary->ballLabel()->text(), sys::localized("挂单价格"));

    struct Case { const char* orderType; const char* nums; const char* lots; const char* now; };
    for (const Case& c : {Case{"1", "1.50", "1.5Lots", "1,240.250"}, Case{"2", "2.0", "2Lots", "1,239.750"},
                          Case{"x", "3", "3Lots", "1,239.750"}}) {
        SCOPED_TRACE(c.orderType);
        summary->configure(pendingSummaryOrder(QString::fromLatin1(c.orderType), QString::fromLatin1(c.nums)));
        run();
        EXPECT_EQ(summary->titleLabel()->text(), "Gold");
        EXPECT_EQ(summary->effortLabel()->text(), c.lots);
        EXPECT_EQ(summary->nowValueLabel()->text(), c.now);
        EXPECT_EQ(summary->ballValueLabel()->text(), "1,234.500");
    }
    summary->setCurrentPrice(QStringLiteral("1,241.000 and more"));
    run();
    EXPECT_EQ(summary->nowValueLabel()->text(), "1,241.000 and more") << "shown as received";

    const double centre = 375.0 / 2, offset = (375 - scaledToWidth(32)) / 4;
    EXPECT_NEAR(summary->verticalLineView()->frame().center().x(), centre, 1);
    EXPECT_NEAR(summary->nowLabel()->frame().center().x(), centre - offset, 0.01);
    EXPECT_NEAR(summary->ballLabel()->frame().center().x(), centre + offset, 0.01);
    EXPECT_NEAR(summary->nowValueLabel()->frame().center().x(), summary->nowLabel()->frame().center().x(), 0.01);
    EXPECT_NEAR(summary->ballValueLabel()->frame().center().x(), summary->ballLabel()->frame().center().x(), 0.01);
    for (kit::Label* caption : {summary->nowLabel(), summary->ballLabel()})
        EXPECT_NEAR(caption->frame().bottom(), summary->bounds().height() - scaledToWidth(24), 1);
    EXPECT_NEAR(summary->nowLabel()->frame().top() - summary->nowValueLabel()->frame().bottom(), scaledToWidth(6), 0.01);
}

// The detail's information card keeps a layout of its own: the name 16 from the card's side with the
// arrow 6 after it (pointing the other way in Arabic), the badges 4 under the name, the hairline 10
// under them at 16 from both sides in the primary text colour at 0.2, the two figures 14 under it in
// the two halves of the line, each caption 6 under its figure with the information icon 4 after the
// current price's caption, and the column divider from 10 under the hairline to 10 above the bottom.
TEST_F(PendingBarTest, TheDetailCardLaysOutItsOwnRowsAndColumns) {
    bvtest::LocaleScope english{"en_US"};
    const double s = scaledToWidth(1);
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(language));
        auto* card = new BVEntrustOrderDetailInfoView;
        root->view()->addSubview(card);
        const double width = 375 - 32 * s, height = 120 * s;
        card->setFrame({16 * s, 100, width, height});
        card->configure(pendingSummaryOrder(QStringLiteral("1"), QStringLiteral("1.5")));
        run();
        card->layoutIfNeeded();
        const bool rtl = QString::fromLatin1(language) == QLatin1String("ar");
        // Frames as read from the leading edge.
        const auto lead = [&](kit::View* v) {
            const QRectF f = v->frame();
            return rtl ? QRectF(width - f.right(), f.top(), f.width(), f.height()) : f;
        };
        EXPECT_EQ(card->cornerRadius(), 14);
        EXPECT_EQ(card->backgroundColor(), GlobalPicker::themeBackgroundElevated().current());
        EXPECT_NEAR(lead(card->titleLabel()).left(), 16 * s, 0.01);
        EXPECT_NEAR(card->titleLabel()->frame().top(), 10 * s, 0.01);
        ASSERT_FALSE(card->rightImageView()->isHidden());
        EXPECT_FALSE(card->rightImageView()->image().isNull());
        EXPECT_NEAR(lead(card->rightImageView()).left(), lead(card->titleLabel()).right() + 6 * s, 0.01);
        EXPECT_NEAR(card->rightImageView()->frame().width(), 7 * s, 0.01);
        EXPECT_NEAR(card->rightImageView()->frame().center().y(), card->titleLabel()->frame().center().y(), 0.01);
        const kit::View* line = card->lineView();
        EXPECT_NEAR(lead(card->lineView()).left(), 16 * s, 0.01);
        EXPECT_NEAR(line->frame().width(), width - 32 * s, 0.01);
        EXPECT_NEAR(line->frame().top(), (10 + 20 + 4 + 15 + 10) * s, 0.01);
        EXPECT_EQ(line->backgroundColor(), GlobalPicker::themePositionsFigureDivider().current());
        const double column = (width - 32 * s) / 2;
        EXPECT_NEAR(lead(card->nowValueLabel()).left(), 16 * s, 0.01);
        EXPECT_NEAR(lead(card->nowValueLabel()).width(), column, 0.01);
        EXPECT_NEAR(lead(card->ballValueLabel()).left(), 16 * s + column, 0.01);
        for (kit::Label* value : {card->nowValueLabel(), card->ballValueLabel()})
            EXPECT_NEAR(value->frame().top() - line->frame().bottom(), 14 * s, 0.01);
        EXPECT_NEAR(card->nowLabel()->frame().top() - card->nowValueLabel()->frame().bottom(), 6 * s, 0.01);
        EXPECT_NEAR(card->ballLabel()->frame().top() - card->ballValueLabel()->frame().bottom(), 6 * s, 0.01);
        EXPECT_NEAR(lead(card->ballLabel()).left(), lead(card->ballValueLabel()).left() + 6 * s, 0.01);
        EXPECT_NEAR(lead(card->infoImageView()).left(), lead(card->nowLabel()).right() + 4 * s, 0.01);
        EXPECT_NEAR(card->infoImageView()->frame().center().y(), card->nowLabel()->frame().center().y(), 0.01);
        EXPECT_NEAR(card->infoButton()->frame().center().x(), card->infoImageView()->frame().center().x(), 0.01);
        EXPECT_NEAR(card->verticalLineView()->frame().top() - line->frame().bottom(), 10 * s, 0.01);
        EXPECT_NEAR(card->verticalLineView()->frame().bottom(), height - 10 * s, 0.01);
        EXPECT_NEAR(card->verticalLineView()->frame().center().x(), width / 2, 0.5);
        delete card;
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}

// The change screen of an order with a take-profit opens that block by itself; pushed like its
// openers push it, the form still starts at its top with the summary in view, rather than scrolled
// to an end worked out before the screen had a size.
TEST_F(PendingBarTest, TheChangeScreenOfAnOrderWithATakeProfitStartsAtItsTop) {
    auto* navigation = new kit::NavigationController(new kit::ViewController);
    window->setRootViewController(navigation);
    run();
    BVPSPositionItemModel order = pendingSummaryOrder(QStringLiteral("1"), QStringLiteral("1.5"));
    order.id = QStringLiteral("7");
    order.ordersn = QStringLiteral("BV7");
    order.stopProfit = QStringLiteral("1300");
    BVTradeInfoModel info;
    info.multi = QStringLiteral("10,100");
    info.buyNums = {QStringLiteral("1"), QStringLiteral("2")};
    info.unitPrice = QStringLiteral("0.001");
    info.priceDigits = 3;
    auto* edit = new BVEntrustOrderEditViewController;
    edit->positionModel = order;
    edit->tradeInfoModel = info;
    edit->marginLevelModel = BVTradeMarginLevelModel();
    navigation->pushViewController(edit, true);
    run(2000);
    auto* scroll = edit->view()->findChild<kit::ScrollView*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, 0));
    EXPECT_EQ(edit->synopsisView()->titleLabel()->text(), "Gold");
    const QRectF summary = edit->synopsisView()->convertRect(edit->synopsisView()->bounds(), nullptr);
    EXPECT_TRUE(window->bounds().intersects(summary)) << "the summary is in view";

    // A pull down at the top of the form does not move it, neither under the finger nor after.
    const QRectF area = scroll->convertRect(scroll->bounds(), nullptr);
    const double x = area.center().x();
    bvtest::mouse(window.get(), QEvent::MouseButtonPress, {x, area.top() + 40});
    double lowest = 0;
    for (double y = area.top() + 50; y <= area.top() + 240; y += 10) {
        bvtest::mouse(window.get(), QEvent::MouseMove, {x, y});
        run(16);
        lowest = std::min(lowest, scroll->contentOffset().y());
    }
    bvtest::mouse(window.get(), QEvent::MouseButtonRelease, {x, area.top() + 240});
    run(1000);
    EXPECT_EQ(lowest, 0) << "held at the top under the finger";
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, 0));
}

// A tap on the card opens its instrument's page from the card's screen; a tap on the information
// icon opens only the current price's explanation; before an order is shown a tap opens nothing.
TEST_F(PendingBarTest, TheDetailCardOpensTheInstrumentAndTheIconOnlyTheExplanation) {
    auto opened = std::make_shared<QStringList>();
    for (const char* route : {"bv://trade/product/detail", "bv://page/keywords"})
        BVURLNavigator::shared().handle(QString::fromLatin1(route), [opened](const QUrl& url, const QVariantMap&, QObject*) {
            opened->append(QUrl::fromPercentEncoding(url.toEncoded()));
            return true;
        });
    auto* screen = new kit::ViewController;
    auto* navigation = new kit::NavigationController(screen);
    window->setRootViewController(navigation);
    auto* card = new BVEntrustOrderDetailInfoView;
    screen->view()->addSubview(card);
    card->setFrame({16, 300, 343, 120});
    run();
    const auto tapAt = [&](QPointF point) {
        window->layoutIfNeeded();
        bvtest::tap(window.get(), point);
        run();
    };
    const QPointF cardPoint = card->convertRect(card->bounds(), nullptr).topLeft() + QPointF(300, 20);
    tapAt(cardPoint);
    EXPECT_TRUE(opened->isEmpty()) << "nothing to open before an order";
    BVPSPositionItemModel order = pendingSummaryOrder(QStringLiteral("1"), QStringLiteral("1.5"));
    order.futureId = QStringLiteral("101");
    order.productCode = QStringLiteral("XAUUSD");
    card->configure(order);
    run();
    tapAt(cardPoint);
    EXPECT_EQ(*opened, QStringList{QStringLiteral("bv://trade/product/detail?a=101&b=XAUUSD")});
    opened->clear();
    kit::View* icon = card->infoImageView();
    tapAt(icon->convertRect(icon->bounds(), nullptr).center());
    ASSERT_EQ(opened->size(), 1) << "the icon opens the explanation alone";
    EXPECT_EQ(opened->first(), QUrl::fromPercentEncoding(QUrl(BVEntrustOrderDetailInfoView::priceExplanationRoute()).toEncoded()));
}

// The chart header's two covers stand over chart and strip from the start until their binding
// targets first hide them: the loading cover until the candles' load ends, the no-data cover until
// a first page with bars arrives (an empty one keeps it).
TEST_F(PendingBarTest, TheChartHeadersCoversStandUntilTheirTargetsHideThem) {
    auto* header = new BVEntrustOrderDetailHeaderView;
    root->view()->addSubview(header);
    header->setFrame({0, 100, 375, scaledToWidth(458)});
    run();
    auto* loading = header->findChild<BVChartLoadingView*>();
    ASSERT_NE(loading, nullptr);
    EXPECT_FALSE(loading->isHidden());
    EXPECT_FALSE(header->noDataView()->isHidden());
    header->setLoading(false);
    header->replaceKLineData({});
    run();
    EXPECT_TRUE(loading->isHidden());
    EXPECT_FALSE(header->noDataView()->isHidden()) << "an empty first page keeps it";
    KLineModelV2 bar;
    bar.open = bar.close = bar.high = bar.low = bar.last = 1;
    bar.start = 1700000000;
    bar.end = bar.start + 299;
    header->replaceKLineData({bar});
    run();
    EXPECT_TRUE(header->noDataView()->isHidden());
}

// The chart header draws the price-pane indicators switched on and shown when it is made, never a
// sub-chart; the pending-price line lies over the price content, under the latest-price line and
// the long-press overlays, and a long press shows the plain price tag without the alert button.
TEST_F(PendingBarTest, TheChartHeaderDrawsTheStoredIndicatorsUnderItsPendingLine) {
    namespace K = BVUserDefaultsKey;
    const QList<K::Key> keys{K::CYX, K::MA, K::EMA, K::BOLL, K::SAR, K::SUPER, K::VOL, K::CYXS, K::MAS, K::EMAS, K::BOLLS, K::SARS, K::SUPERS, K::VOLS};
    for (K::Key k : keys) BVUserDefaults::set(true, k);
    for (K::Key k : {K::CYXS, K::MAS, K::EMAS, K::SUPERS}) BVUserDefaults::set(false, k);
    BVUserDefaults::set(false, K::BOLL);  // shown, but switched off
    auto* header = new BVEntrustOrderDetailHeaderView;
    root->view()->addSubview(header);
    header->setFrame({0, 100, 375, scaledToWidth(458)});
    header->setOpenPrice(1.5);
    run();
    EXPECT_EQ(header->chartOptions(), ChartOption({ChartOption::sar}));
    const auto charts = header->chartView()->descriptor().groups().at(0).charts;
    int sar = -1, pending = -1, latest = -1;
    bool plainTag = false, alertTag = false;
    for (size_t i = 0; i < charts.size(); ++i) {
        if (charts[i].as<SARChart>()) sar = int(i);
        if (charts[i].as<BVEntrustPriceIndicator>()) pending = int(i);
        if (charts[i].as<LatestPriceIndicator>()) latest = int(i);
        plainTag = plainTag || charts[i].as<SelectedYIndicator>();
        alertTag = alertTag || charts[i].as<MainSelectedYIndicator>();
    }
    EXPECT_GE(sar, 0) << "the stored SAR is drawn";
    ASSERT_GE(pending, 0);
    EXPECT_LT(sar, pending) << "over the price content";
    EXPECT_EQ(latest, pending + 1) << "the latest-price line follows the pending line";
    EXPECT_TRUE(plainTag);
    EXPECT_FALSE(alertTag) << "no price-alert button on the long-press tag";
    EXPECT_DOUBLE_EQ(charts[size_t(pending)].as<BVEntrustPriceIndicator>()->openPrice, 1.5);
    for (K::Key k : keys) BVUserDefaults::set(QVariant(), k);
}

// The detail's six rows: only the order-number row carries a copy button; a take-profit or stop
// loss that is not set reads "未设置" dimmed, a set one in the text colour.
TEST_F(PendingBarTest, OnlyTheOrderNumberRowCopiesAndUnsetLevelsAreDimmed) {
    auto* rows = new BVDetailRowsView;
    root->view()->addSubview(rows);
    const QString unset = sys::localized("未设置");
    const auto titled = [](const char* key) { return sys::localized(QString::fromUtf8(key)) + QLatin1Char(':'); };
    rows->setRows({{titled("交易账户"), sys::localized("真实账户")}, {titled("订单ID"), QStringLiteral("BV1")},
                   {titled("创建时间"), QStringLiteral("30 Dec 2026, 19:32:23")}, {titled("止盈"), QStringLiteral("1.10000")},
                   {titled("止损"), unset}, {titled("抵金券"), QStringLiteral("$0.00")}});
    rows->setFrame({0, 100, 375, rows->contentHeight()});
    run();
    const QList<kit::Button*> copies = rows->findChildren<kit::Button*>(QStringLiteral("copy"));
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(copies.first()->parent(), rows->valueLabel(1)->parent()) << "in the order-number row";
    EXPECT_EQ(rows->valueLabel(4)->text(), unset);
    EXPECT_EQ(rows->valueLabel(4)->textColor(), GlobalPicker::themePositionsHint().current());
    EXPECT_EQ(rows->valueLabel(3)->textColor(), GlobalPicker::themeTextPrimary().current());
}

} // namespace
