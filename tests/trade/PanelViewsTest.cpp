#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "foundation/keys/BVUserDefaults.h"
#include "trade/keys/BVTradeUserDefaultsKeys.h"
#include "foundation/formatting/FormatPercent.h"
#include "foundation/formatting/DateText.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/ImageView.h"
#include "kit/controller/ViewController.h"
#include "kit/list/TableView.h"
#include "base/sheet/BVPanModal.h"
#include "kit/list/TableViewCell.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Screenshot.h"
#include "rx/Rx.h"
#include "support/TestSupport.h"
#include "support/Looks.h"
#include "support/WindowTest.h"
#include "support/Taps.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "sys/TimeZone.h"
#include "trade/instrument/page/BVTradeDetailDataViewModel.h"
#include "trade/panels/BVDataPriceChangeView.h"
#include "trade/panels/BVDataTradeSentimentView.h"
#include "trade/panels/BVDataView.h"
#include "trade/panels/BVDetailView.h"
#include "trade/panels/BVIndexView.h"
#include "foundation/BVLanguageManager.h"
#include "trade/panels/BVIndicatorPieChartView.h"
#include "trade/panels/BVNextOpenTimeView.h"
#include "trade/panels/BVOpenInfoView.h"
#include "trade/panels/BVPriceRangeView.h"
#include "trade/panels/BVTradeClosedDetailViewController.h"
#include "base/display/ScreenMetrics.h"
#include "trade/panels/BVTradeClosedView.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QCoreApplication>
#include <cmath>
#include <QPointer>
#include <QUrlQuery>
#include <numbers>

namespace {

constexpr double gaugePi = std::numbers::pi;

BVTradeDetailDividenDetail dividendOf(const char* time, const char* name, const char* perLot) {
    BVTradeDetailDividenDetail d;
    d.dividendTime = QString::fromUtf8(time);
    d.dividendName = QString::fromUtf8(name);
    d.pricePerLot = QString::fromUtf8(perLot);
    return d;
}
double degreesOf(double radians) { return radians * 180 / gaugePi; }

QStringList labelTexts(QWidget* in) {
    QStringList out;
    for (kit::Label* label : in->findChildren<kit::Label*>()) out << label->text();
    return out;
}

// A panel placed in the phone window (375 points wide) with the kit's clock in virtual time.
class PanelViewTest : public bvtest::WindowTest {
protected:
    kit::ViewController* screen = new kit::ViewController;
    void SetUp() override {
        window->setRootViewController(screen);
        run(0);
    }
    template <class V>
    V* place(V* view, QRectF frame) {
        screen->view()->addSubview(view);
        view->setFrame(frame);
        run(0);
        return view;
    }
};

} // namespace

TEST(SignalGauge, AnglesAndVerdicts) {
    struct Case {
        int buy, sell, neutral;
        double degrees;
        TradeSignal verdict;
    };
    const Case cases[] = {
        {0, 0, 0, 0, TradeSignal::neutral},     {5, 0, 0, 90, TradeSignal::buy},         {0, 3, 0, -90, TradeSignal::sell},
        {0, 0, 8, 0, TradeSignal::neutral},     {3, 1, 2, 36, TradeSignal::buy},         {4, 2, 8, 18, TradeSignal::neutral},
        {1, 0, 4, 29.999999999999993, TradeSignal::neutral}, {0, 1, 4, -29.999999999999993, TradeSignal::neutral},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.buy << "," << c.sell << "," << c.neutral);
        const double angle = gaugeNeedleAngle(c.buy, c.sell, c.neutral);
        EXPECT_NEAR(degreesOf(angle), c.degrees, 1e-9);
        EXPECT_EQ(gaugeVerdict(angle), c.verdict);
    }
    EXPECT_EQ(degreesOf(gaugeNeedleAngle(1, 0, 4)), 29.999999999999993);
}

TEST_F(PanelViewTest, GaugeSwingsFromTheSellEndAndANewSwingReplacesTheRunningOne) {
    auto* gauge = place(new BVIndicatorPieChartView, {0, 0, 375, 190});
    EXPECT_NEAR(gauge->shownNeedleAngle(), -gaugePi / 2, 1e-9);
    gauge->totolCount = {3, 1, 2};
    gauge->updateGauge();
    EXPECT_NEAR(gauge->shownNeedleAngle(), -gaugePi / 2, 1e-6);
    run(500);
    const double midway = gauge->shownNeedleAngle();
    EXPECT_GT(midway, -gaugePi / 2);
    EXPECT_LT(midway, gaugePi / 5);
    run(600);
    EXPECT_NEAR(degreesOf(gauge->shownNeedleAngle()), 36, 1e-6);
    EXPECT_EQ(gauge->valueLabel()->text(), sys::localized(QStringLiteral("买入")));
    EXPECT_EQ(gauge->buyLabel()->text(), sys::localized(QStringLiteral("买入")) + "(3)");

    gauge->totolCount = {0, 0, 0};
    gauge->updateGauge();
    run(1100);
    EXPECT_NEAR(gauge->shownNeedleAngle(), 0, 1e-6);
    EXPECT_EQ(gauge->valueLabel()->text(), sys::localized(QStringLiteral("中性")));
    EXPECT_EQ(gauge->neutralLabel()->text(), sys::localized(QStringLiteral("中性")) + "(0)");
}

// The needle turns about the middle of its foot, which stands on the dial's bottom edge: straight
// up, its hub ends at that edge and nothing of it shows below.
TEST_F(PanelViewTest, GaugeNeedleStandsOnTheDialsBottomEdge) {
    auto* gauge = place(new BVIndicatorPieChartView, {0, 0, 375, 190});
    gauge->totolCount = {0, 0, 0};
    gauge->updateGauge();
    run(1100);
    const QImage shot = kit::renderView(gauge, 1);
    const QColor needle = GlobalPicker::themeTextPrimary().at(0), page = GlobalPicker::themeBackgroundPage().at(0);
    const auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 40;
    };
    const int middle = 375 / 2, foot = 100; // the dial is 100 high
    EXPECT_TRUE(near(shot.pixelColor(middle, foot - 5), needle)) << "the hub, just above the edge";
    for (int y = foot + 1; y < foot + 8; ++y) EXPECT_TRUE(near(shot.pixelColor(middle, y), page)) << y;
}

// The dial runs from sell on the left to buy on the right in either writing direction, and so do
// the words at its ends.
TEST_F(PanelViewTest, GaugeEndWordsSitAtTheirEndsInBothDirections) {
    for (const char* language : {"en", "ar"}) {
        BVLanguageManager::shared().setLanguage(language);
        window->setLanguage(language);
        auto* gauge = place(new BVIndicatorPieChartView, {0, 0, 375, 190});
        const QRectF sell = gauge->dropLabel()->frame(), buy = gauge->riseLabel()->frame();
        EXPECT_LT(sell.right(), 375 / 2.0 - 100) << language;
        EXPECT_GT(buy.left(), 375 / 2.0 + 100) << language;
        EXPECT_GE(sell.left(), 0) << language;
        EXPECT_LE(buy.right(), 375) << language;
    }
    BVLanguageManager::shared().setLanguage("en");
    window->setLanguage("en");
}

// The dial's inner ring whitens the segments under it by the ring's share of white (0.43), and
// leaves the outer band of each segment in its own colour.
TEST_F(PanelViewTest, GaugeRingWhitensTheSegmentsUnderIt) {
    auto* gauge = place(new BVIndicatorPieChartView, {0, 0, 375, 190});
    const QImage shot = kit::renderView(gauge, 1);
    // Near the buy end, 5 degrees above the dial's bottom line: the ring at 90 % of the radius, the
    // bare segment at 98 %.
    const QPointF centre(375 / 2.0, 100);
    const auto at = [&](double share) {
        const double angle = 5 * gaugePi / 180, r = 100 * share;
        return shot.pixelColor(QPoint(int(centre.x() + r * std::cos(angle)), int(centre.y() - r * std::sin(angle))));
    };
    const QColor bare = at(0.98), ringed = at(0.905);
    EXPECT_EQ(bare, BVTradeColorManager::shared().selfUpColor());
    for (int channel : {0, 1, 2}) {
        const auto value = [channel](const QColor& c) { return channel == 0 ? c.red() : channel == 1 ? c.green() : c.blue(); };
        if (255 - value(bare) < 60) continue; // too little room to measure the whitening
        EXPECT_NEAR(double(value(ringed) - value(bare)) / (255 - value(bare)), 0.43, 0.03) << channel;
    }
}

// A switch of the rise and fall colours while the gauge reads sell: the counters take the new
// colours at once and the verdict the rise colour, until the next update gives it its own again.
TEST_F(PanelViewTest, GaugeTakesNewRiseAndFallColoursAtOnce) {
    auto* gauge = place(new BVIndicatorPieChartView, {0, 0, 375, 190});
    gauge->totolCount = {0, 3, 0};
    gauge->updateGauge();
    const qint64 scheme = BVUserDefaults::integer(BVUserDefaultsKey::tradeTypeKey);
    BVUserDefaults::set(scheme == 0 ? 1 : 0, BVUserDefaultsKey::tradeTypeKey);
    BVTradeColorManager::shared().reloadColors();
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::switchTradeColor);
    const BVTradeColorManager& colours = BVTradeColorManager::shared();
    EXPECT_EQ(gauge->buyLabel()->textColor(), colours.selfUpColor());
    EXPECT_EQ(gauge->sellLabel()->textColor(), colours.selfDownColor());
    EXPECT_EQ(gauge->valueLabel()->textColor(), colours.selfUpColor());
    gauge->updateGauge();
    EXPECT_EQ(gauge->valueLabel()->textColor(), colours.selfDownColor());
    BVUserDefaults::set(scheme, BVUserDefaultsKey::tradeTypeKey);
    BVTradeColorManager::shared().reloadColors();
}

TEST_F(PanelViewTest, SummaryCountsOnlyBuySellAndNeutral) {
    auto* panel = place(new BVIndexView, {0, 0, 375, BVIndexView::contentHeight()});
    using S = TradeSignal;
    const QList<QList<BVProtocolDetailIndicatorModel>> sections{
        {{"MACD(12,26,9)", "1", S::buy}, {"RSI(14)", "80", S::overbought}, {"KDJ(9,3,3)", "5", S::sell}, {"ATR(14)", "1", S::lowVolatility}},
        {{"MA5", "1", S::neutral}, {"MA120", "0", S::noData}, {"MA10", "1", S::buy}},
    };
    panel->showIndicators(sections);
    EXPECT_EQ(panel->headerSource, (QList<QList<int>>{{1, 1, 0}, {1, 0, 1}}));
    EXPECT_EQ(panel->totolCount, (QList<int>{2, 1, 1}));
    EXPECT_EQ(panel->listTableView()->numberOfSections(), 2);

    panel->showIndicators({});
    EXPECT_EQ(panel->totolCount, (QList<int>{0, 0, 0}));
    EXPECT_EQ(panel->listTableView()->numberOfSections(), 0);

    // Each tap on a period, also on the chosen one again, stores it and fires once.
    window->makeKeyAndVisible();
    int triggers = 0;
    panel->indexIndicatorTrigger().subscribe([&](const rx::Unit&) { ++triggers; });
    kit::Button* fifteen = panel->buttonView()->button(3);
    for (int expected : {1, 2}) {
        bvtest::tapOn(window.get(), fifteen);
        run(0);
        EXPECT_EQ(triggers, expected);
    }
    EXPECT_EQ(BVUserDefaults::string(BVUserDefaultsKey::detailIndicatorPeriod), QStringLiteral("15m"));
    EXPECT_TRUE(fifteen->isSelected());
}

TEST_F(PanelViewTest, SentimentBarsFollowTheirShares) {
    auto* panel = place(new BVDataTradeSentimentView, {16, 0, 343, 82});
    EXPECT_EQ(panel->sellValueLabel()->text(), QStringLiteral("--%"));
    struct Case {
        double share;
        double extra; // the gap added to share x width
        QString text;
    };
    for (const Case& c : {Case{0.6, 3.5, "60%"}, {0.96, 0, "96%"}, {0.05, 3.5, "5%"}, {0.95, 3.5, "95%"}, {1, 0, "100%"}, {0.04, 0, "4%"}}) {
        panel->applySeller(c.share);
        run(0);
        EXPECT_NEAR(panel->sellView()->frame().width(), c.share * 343 + c.extra, 1e-3) << c.share;
        EXPECT_EQ(panel->sellValueLabel()->text(), c.text);
    }
    // Zero totals give no share: "--%" and no bar.
    panel->applyBuyer(std::nan(""));
    run(0);
    EXPECT_EQ(panel->bugValueLabel()->text(), QStringLiteral("--%"));
    EXPECT_EQ(panel->buyView()->frame().width(), 0);
    EXPECT_TRUE(panel->buyView()->outline({10, 6}).isEmpty());
    // Shapes: slanted from 0.05 up to below 1, a rounded rectangle otherwise.
    BVDataSellView bar;
    BVDataBuyView buyBar;
    for (double v : {0.05, 0.5, 0.99}) {
        bar.value = buyBar.value = v;
        EXPECT_FALSE(bar.outline({100, 6}).contains(QPointF(99, 0.5))) << v; // the slant cuts the top corner
        EXPECT_FALSE(buyBar.outline({100, 6}).contains(QPointF(4, 5.5))) << v; // and the buy bar's bottom one
        EXPECT_TRUE(buyBar.outline({100, 6}).contains(QPointF(4, 0.5))) << v;
        EXPECT_TRUE(buyBar.outline({100, 6}).contains(QPointF(99, 3))) << v;
    }
    for (double v : {0.0, 0.04, 1.0}) {
        bar.value = buyBar.value = v;
        EXPECT_TRUE(bar.outline({100, 6}).contains(QPointF(99, 0.5 + 2))) << v;
        EXPECT_TRUE(bar.outline({100, 6}).contains(QPointF(96, 0.5))) << v;
        EXPECT_TRUE(buyBar.outline({100, 6}).contains(QPointF(4, 5.5))) << v;
    }
}

TEST_F(PanelViewTest, SentimentFiguresTakeNewRiseAndFallColoursAtOnce) {
    auto* panel = place(new BVDataTradeSentimentView, {16, 0, 343, 82});
    panel->applySeller(0.6);
    const qint64 scheme = BVUserDefaults::integer(BVUserDefaultsKey::tradeTypeKey);
    BVUserDefaults::set(scheme == 0 ? 1 : 0, BVUserDefaultsKey::tradeTypeKey);
    BVTradeColorManager::shared().reloadColors();
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::switchTradeColor);
    EXPECT_EQ(panel->sellValueLabel()->textColor(), BVTradeColorManager::shared().selfDownColor());
    EXPECT_EQ(panel->bugValueLabel()->textColor(), QColor(137, 150, 170)) << "no buyers' share yet: still neutral";
    BVUserDefaults::set(scheme, BVUserDefaultsKey::tradeTypeKey);
    BVTradeColorManager::shared().reloadColors();
}

// The closing-time row shows the pushed time (nothing for a value that is not a number), and a tap
// near its info button, inside the enlarged area, opens the hours sheet with the pushed schedule.
TEST_F(PanelViewTest, TheClosingTimeRowShowsItsTimeAndOpensTheHoursSheet) {
    window->makeKeyAndVisible();
    forgetDeviceFacts();  // this phone's bottom inset, as the app reads it
    auto* row = place(new BVNextOpenTimeView, {0, 200, 375, 34});
    row->closeTimeBinder().onNext(QStringLiteral("1700000000"));
    EXPECT_FALSE(row->valueLabel()->text().isEmpty());
    row->closeTimeBinder().onNext(QStringLiteral("soon"));
    EXPECT_EQ(row->valueLabel()->text(), QString());
    const QStringList week{QStringLiteral("1,00:00,23:59")};
    row->weekTimeArrayBinder().onNext(week);
    row->tdateTypeBinder().onNext(QStringLiteral("1"));
    run(0);
    const QRectF button = row->infoButton()->convertRect(row->infoButton()->bounds(), nullptr);
    bvtest::tap(window.get(), button.center() + QPointF(button.width() / 2 + 12, 0));
    run();
    auto* sheet = qobject_cast<BVTradeClosedDetailViewController*>(screen->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->weekTimeArray, std::optional(week));
    EXPECT_EQ(sheet->tdateType, std::optional(QStringLiteral("1")));
    // Its height holds the bottom safe area once: its "知道了" stands 6 above it.
    const QRectF frame = sheet->view()->convertRect(sheet->view()->bounds(), nullptr);
    EXPECT_NEAR(frame.height(), BVTradeClosedDetailViewController::sheetContentHeight(), 1);
    EXPECT_NEAR(frame.bottom(), window->bounds().height(), 1);
    EXPECT_GT(bottomSafeAreaInset(), 0);
}

// The week's rows: each day's hours stand in their column 90 from the leading edge, and a day name
// longer than that column ("Wednesday", "Donnerstag") pushes its hours on rather than run into them.
TEST_F(PanelViewTest, TheHoursSheetKeepsEachDaysHoursClearOfItsName) {
    bvtest::LooksRestored restored;
    window->makeKeyAndVisible();
    for (const char* language : {"en", "de"}) {
        BVLanguageManager::shared().setLanguage(language);
        auto* sheet = new BVTradeClosedDetailViewController;
        QStringList week;
        for (int day = 0; day < 7; ++day) week.append(QStringLiteral("09:00-17:%1").arg(day, 2, 10, QLatin1Char('0')));
        sheet->weekTimeArray = week;
        presentPanModal(screen, sheet);
        run();
        sheet->view()->layoutIfNeeded();
        int rows = 0;
        bool pushed = false;
        for (int day = 0; day < 7; ++day) {
            kit::Label* hours = nullptr;
            for (kit::Label* label : sheet->tableView()->findChildren<kit::Label*>())
                if (label->text() == week[day] && label->isVisibleTo(window.get())) hours = label;
            if (!hours) continue;
            const QRectF shown = hours->convertRect(hours->bounds(), sheet->view());
            kit::Label* name = nullptr;
            for (kit::Label* label : hours->superview()->findChildren<kit::Label*>())
                if (label != hours && label->superview() == hours->superview() && !label->text().isEmpty()) name = label;
            ASSERT_NE(name, nullptr) << language << day;
            const QRectF title = name->convertRect(QRectF(QPointF(), name->sizeThatFits({1000, 100})), sheet->view());
            EXPECT_GE(shown.left(), title.right() + scaledToWidth(8) - 0.5) << language << " " << name->text().toStdString();
            EXPECT_GE(shown.left(), scaledToWidth(90) - 0.5);
            pushed = pushed || shown.left() > scaledToWidth(90) + 0.5;
            ++rows;
        }
        EXPECT_GT(rows, 3) << language;
        EXPECT_TRUE(pushed) << language << ": a long day name moves its hours";
        dismissPanModal(sheet, false);
        run();
    }
}

TEST(PriceChangeTexts, SignsColoursAndPlaceholders) {
    bvtest::LocaleScope english("en_US");
    EXPECT_EQ(priceChangeText(0.3), QStringLiteral("+0.30%"));
    EXPECT_EQ(priceChangeText(-1.256), QStringLiteral("-1.26%"));
    EXPECT_EQ(priceChangeText(0), QStringLiteral("0.00%"));
    EXPECT_EQ(priceChangeText(1234.5), QStringLiteral("+1,234.50%"));
    EXPECT_EQ(priceChangeText(std::nan("")), QStringLiteral("--%"));
    EXPECT_EQ(priceChangeColor(0), QColor(137, 150, 170));
    EXPECT_EQ(sentimentShareText(std::numeric_limits<double>::infinity()), QStringLiteral("--%"));
}

// Right to left a signed figure keeps its sign in front: the text starts left to right.
TEST_F(PanelViewTest, SignedFiguresKeepTheirSignRightToLeft) {
    for (const char* language : {"en", "ar"}) {
        BVLanguageManager::shared().setLanguage(language);
        auto* change = place(new BVDataPriceChangeView, {0, 0, 375, 100});
        change->apply({0.3, -1.256, 0});
        const QString mark = QString(language) == "ar" ? QString(QChar(0x200E)) : QString();
        EXPECT_EQ(change->fiveView()->valueLabel()->text(), mark + "+0.30%") << language;
        EXPECT_EQ(change->sixtyView()->valueLabel()->text(), mark + "-1.26%") << language;
    }
    BVLanguageManager::shared().setLanguage("en");
}

TEST(PriceRangeMarker, PositionOnAPhone) {
    EXPECT_DOUBLE_EQ(priceMarkerOffset(0.5, 375), 183.5);
    EXPECT_DOUBLE_EQ(priceMarkerOffset(1.3, 375), 16 + 335);
    EXPECT_DOUBLE_EQ(priceMarkerOffset(-0.2, 375), 16);
    EXPECT_DOUBLE_EQ(priceMarkerOffset(std::nan(""), 375), 16);
}

// Each range row shows its prices with the instrument's decimals and puts its marker by the
// position, held to the bar; the 5-minute row fades its bar and marker to 0.5 and keeps its texts.
TEST_F(PanelViewTest, PriceRangeRowsShowTheirPricesAndPlaceTheirMarkers) {
    bvtest::LocaleScope english("en_US");
    auto* ranges = place(new BVPriceRangeView, {0, 0, 375, 150});
    ranges->fiveMinutes().onNext({1234.5, 1300, 0.5, 2});
    ranges->today().onNext({1, 2, 1.3, 0});
    run(0);
    const auto marker = [](BVDataPriceValueView* row) { return row->findChild<kit::ImageView*>(); };
    const auto texts = [](BVDataPriceValueView* row) {
        QStringList out;
        for (kit::Label* label : row->findChildren<kit::Label*>()) out << label->text();
        return out;
    };
    ASSERT_TRUE(marker(ranges->fiveView()) && marker(ranges->todayView()));
    EXPECT_DOUBLE_EQ(marker(ranges->fiveView())->frame().left(), 183.5);
    EXPECT_DOUBLE_EQ(marker(ranges->todayView())->frame().left(), 16 + 335);
    EXPECT_TRUE(texts(ranges->fiveView()).contains("1,234.50") && texts(ranges->fiveView()).contains("1,300.00"));
    EXPECT_TRUE(texts(ranges->todayView()).contains("1") && texts(ranges->todayView()).contains("2"));
    EXPECT_DOUBLE_EQ(marker(ranges->fiveView())->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(marker(ranges->todayView())->alpha(), 1.0);
    for (kit::Label* label : ranges->fiveView()->findChildren<kit::Label*>()) EXPECT_DOUBLE_EQ(label->alpha(), 1.0);
    ranges->fiveMinutes().onNext({1, 2, std::nan(""), 2});
    run(0);
    EXPECT_DOUBLE_EQ(marker(ranges->fiveView())->frame().left(), 16) << "no position: at the bar's start";
}

TEST_F(PanelViewTest, OpeningStripSizesItsColumnsByTheWidestText) {
    auto* strip = place(new BVOpenInfoView, {0, 0, 375, 60});
    EXPECT_EQ(BVOpenInfoView::pairGap(QStringLiteral("12345.67")), 16);  // 8 units
    EXPECT_EQ(BVOpenInfoView::pairGap(QStringLiteral("123456.78")), 10); // 9 units
    BVTradeDetailsPanelDataShowModel display;
    display.current = {"2345.67", QColor(Qt::green)};
    display.rate = {"+1.2%", QColor(Qt::green)};
    display.open = {"1", {}};
    display.close = {"2345.00", QColor(Qt::red)};
    display.max = {"2399.99", {}};
    display.min = {"2", {}};
    strip->apply(display);
    run(0);
    EXPECT_DOUBLE_EQ(strip->highView()->frame().width(), strip->lowView()->frame().width());
    EXPECT_DOUBLE_EQ(strip->openView()->frame().width(), strip->closeView()->frame().width());
    EXPECT_GT(strip->openView()->frame().width(), strip->highView()->frame().width() - 1e-9 - 100);
    EXPECT_EQ(strip->nowPriceLabel()->textColor(), QColor(Qt::green));
    EXPECT_NE(strip->closeView()->valueLabel()->textColor(), QColor(Qt::red));
}

TEST_F(PanelViewTest, ContractDetailsHeightCountsEveryPart) {
    auto* tab = place(new BVDetailView, {0, 0, 375, 800});
    EXPECT_EQ(tab->currentDetailHeight(), 516);
    const QList<BVTradeSuccessModel> rows{{"杠杆", "1-100X"}, {"隔夜费", "0.01&0.02&1800000000"}, {"交易时段", "1&09:00-12:00,,13:00-17:00"}};
    tab->setDescribeStr(QString());
    EXPECT_EQ(tab->describeStr, QStringLiteral(" "));
    const double folded = tab->currentDetailHeight();
    tab->setValueList(rows);
    const double withSessions = tab->currentDetailHeight();
    EXPECT_DOUBLE_EQ(withSessions - folded, 16 * 2 + 8 * 2); // two sessions: the empty piece is left out

    // Three dividends: a 282-point section, and the height still holds name, introduction and rows.
    tab->setDividends({dividendOf("1800000000", "US Tech 100", "0.884"), dividendOf("x", "DAX", "1"), dividendOf("1800000000", "CAC", "2")});
    EXPECT_DOUBLE_EQ(tab->profitHeight, 282);
    EXPECT_DOUBLE_EQ(tab->currentDetailHeight(), withSessions + 282);
    tab->setUnfold(true);
    tab->setUnfold(false);
    EXPECT_DOUBLE_EQ(tab->currentDetailHeight(), withSessions + 282);
    EXPECT_DOUBLE_EQ(BVDetailView::rowHeight(2, rows), 20 + 16 * 3 + 8 * 2 + 16);
    EXPECT_DOUBLE_EQ(BVDetailView::rowHeight(1, rows), 101);
    EXPECT_DOUBLE_EQ(BVDetailView::rowHeight(0, rows), 38);
}

// The kind of each row follows its place: the last row lists the sessions, the one before it the
// overnight fee, every other row is plain; so one row is a sessions row alone, two rows a fee row
// and a sessions row.
TEST_F(PanelViewTest, ContractRowsTakeTheirKindFromTheirPlace) {
    auto* tab = place(new BVDetailView, {0, 0, 375, 800});
    const BVTradeSuccessModel plain{"杠杆", "1-100X"}, fee{"隔夜费", "0.01&0.02&1800000000"}, sessions{"交易时段", "2&09:00-12:00"};
    const struct {
        QList<BVTradeSuccessModel> rows;
        QStringList kinds;
    } cases[] = {
        {{sessions}, {"TimeCell"}},
        {{fee, sessions}, {"FeeCell", "TimeCell"}},
        {{plain, plain, fee, sessions}, {"DetailCell", "DetailCell", "FeeCell", "TimeCell"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kinds.join(",").toStdString());
        tab->setValueList(c.rows);
        run(0);
        QStringList kinds;
        for (int row = 0; row < int(c.rows.size()); ++row) {
            kit::TableViewCell* cell = tab->tableView()->cellForRow(kit::IndexPath{0, row});
            kinds << (cell ? cell->reuseIdentifier() : QString());
        }
        EXPECT_EQ(kinds, c.kinds);
        kit::TableViewCell* last = tab->tableView()->cellForRow(kit::IndexPath{0, int(c.rows.size()) - 1});
        ASSERT_NE(last, nullptr);
        EXPECT_TRUE(labelTexts(last).contains(sys::localized("周一至周日") + "\n09:00-12:00")) << "a type other than 1 reads every day";
    }
}

// The introduction folds to three lines ending in the link "...More", dots and word one link; a tap on
// it (on a dot too) shows the whole text ending in " Less", whose tap folds it again; a tap on the
// text itself does nothing. A short text shows no link while folded.
TEST_F(PanelViewTest, TheIntroductionsLinksFoldAndUnfoldIt) {
    window->makeKeyAndVisible();
    auto* tab = place(new BVDetailView, {0, 0, 375, 800});
    QString intro;
    for (int i = 0; i < 40; ++i) intro += QStringLiteral("Sentence %1 of the introduction. ").arg(i);
    tab->setDescribeStr(intro);
    run(0);
    kit::Label* label = nullptr;
    for (kit::Label* candidate : tab->findChildren<kit::Label*>())
        if (candidate->text().startsWith(QStringLiteral("Sentence 0"))) label = candidate;
    ASSERT_NE(label, nullptr);
    const QString more = QStringLiteral("...") + sys::localized(QStringLiteral("展开"));
    const QString less = QStringLiteral(" ") + sys::localized(QStringLiteral("收起"));
    const auto linkOf = [&](const QString& value) {
        for (const kit::AttributedText::Run& r : label->attributedText().runs())
            if (r.attributes.link == value) return label->attributedText().string().mid(r.start, r.length);
        return QString();
    };
    // A point of the label showing the character at `index`, in the window.
    const auto pointOf = [&](int index) {
        tab->layoutIfNeeded();
        for (double y = 1; y < label->bounds().height(); y += 2)
            for (double x = 1; x < label->bounds().width(); x += 1)
                if (label->characterIndexAt({x, y}) == index) return label->convertPoint({x, y}, nullptr);
        return QPointF(-1, -1);
    };
    ASSERT_TRUE(label->text().endsWith(more));
    EXPECT_EQ(linkOf(QStringLiteral("more")), more);
    EXPECT_EQ(label->attributedText().attributesAt(int(label->text().size() - more.size())).color.value_or(QColor()), GlobalPicker::themeBlueColor());
    const double folded = tab->currentDetailHeight();

    bvtest::tap(window.get(), pointOf(2));  // the text: nothing
    run(0);
    EXPECT_TRUE(label->text().endsWith(more));
    bvtest::tap(window.get(), pointOf(int(label->text().size() - more.size())));  // the first dot
    run(0);
    ASSERT_TRUE(label->text().endsWith(less));
    EXPECT_TRUE(label->text().startsWith(intro.trimmed()));
    EXPECT_EQ(linkOf(QStringLiteral("less")), less);
    EXPECT_GT(tab->currentDetailHeight(), folded + 50);
    bvtest::tap(window.get(), pointOf(int(label->text().size() - 1)));
    run(0);
    EXPECT_TRUE(label->text().endsWith(more));
    EXPECT_DOUBLE_EQ(tab->currentDetailHeight(), folded);

    tab->setDescribeStr(QStringLiteral("Short."));
    run(0);
    EXPECT_EQ(linkOf(QStringLiteral("more")), QString());
}

// A table deletes the footer it lets go of: the tab keeps its dividend footer through a swap out
// and back (an instrument with dividends, one without, the first again), and one never shown
// still goes with the tab.
TEST_F(PanelViewTest, ContractDetailsFootersLiveAsLongAsTheTab) {
    auto* plain = place(new BVDetailView, {0, 0, 375, 800});
    QPointer<BVDetailViewFooterView> unused = plain->dataFootView();
    delete plain;
    EXPECT_FALSE(unused);

    auto* tab = place(new BVDetailView, {0, 0, 375, 800});
    QPointer<BVDetailViewFooterView> dividends = tab->dataFootView();
    const QList<BVTradeDetailDividenDetail> rows{dividendOf("1800000000", "US Tech 100", "0.884")};
    for (const QList<BVTradeDetailDividenDetail>& list : {rows, QList<BVTradeDetailDividenDetail>{}, rows}) {
        tab->setDividends(list);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(dividends) << list.size();
        EXPECT_EQ(dividends->isHidden(), list.isEmpty());
        EXPECT_DOUBLE_EQ(tab->tableView()->tableFooterView()->frame().height(), tab->profitHeight);
    }
    EXPECT_DOUBLE_EQ(tab->profitHeight, BVDetailViewFooterView::sectionHeight(1));
    delete tab;
    EXPECT_FALSE(dividends);
}

// The info marks of the contract rows and the dividend rows stand out from the page in the dark theme
// as well as in the light one.
TEST_F(PanelViewTest, RowInfoMarksShowInBothThemes) {
    auto* tab = place(new BVDetailView, {0, 0, 375, 700});
    tab->setDescribeStr(QStringLiteral("Gold"));
    tab->setValueList({{"杠杆", "1-100X"}, {"隔夜费", "0.01&0.02&1800000000"}, {"交易时段", "1&09:00-12:00"}});
    tab->setDividends({dividendOf("1800000000", "US Tech 100", "0.884")});
    run();
    kit::TableViewCell* row = tab->tableView()->cellForRow(kit::IndexPath{0, 0});
    kit::TableViewCell* dividend = tab->dataFootView()->showTableView()->cellForRow(kit::IndexPath{0, 0});
    ASSERT_TRUE(row && dividend);
    for (int theme : {0, 1}) {
        kit::Theme::setIndex(theme);
        run(0);
        const QImage shot = kit::renderView(tab, 1);
        const QColor page = GlobalPicker::themeBackgroundPage().at(theme);
        for (kit::TableViewCell* cell : {row, dividend}) {
            kit::Button* mark = cell->findChild<kit::Button*>();
            ASSERT_NE(mark, nullptr);
            const QRect box = mark->convertRect(mark->bounds(), tab).toAlignedRect();
            int strongest = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x) {
                    const QColor c = shot.pixelColor(x, y);
                    strongest = std::max(strongest, std::abs(c.red() - page.red()) + std::abs(c.green() - page.green()) + std::abs(c.blue() - page.blue()));
                }
            EXPECT_GT(strongest, 200) << "theme " << theme;
        }
    }
    kit::Theme::setIndex(0);
}

TEST(ContractDetailRows, StructuredValues) {
    const QString buy = sys::localized(QStringLiteral("买入")), sell = sys::localized(QStringLiteral("卖出"));
    const QString charging = sys::localized(QStringLiteral("收取时间"));
    EXPECT_EQ(overnightFeeLines(QStringLiteral("0.01&0.02&abc")),
              (QStringList{buy + ": 0.01%", sell + ": 0.02%", charging + ": "}));
    // Missing parts read empty; nothing fails.
    EXPECT_EQ(overnightFeeLines(QStringLiteral("0.01")), (QStringList{buy + ": 0.01%", sell + ": %", charging + ": "}));
    const QString weekdays = sys::localized(QStringLiteral("周一至周五")), everyDay = sys::localized(QStringLiteral("周一至周日"));
    EXPECT_EQ(tradingSessionsText(QStringLiteral("1&a,,b")), weekdays + "\na\n\nb");
    EXPECT_EQ(tradingSessionsText(QStringLiteral("&a")), everyDay + "\na");
    EXPECT_EQ(tradingSessionsText(QStringLiteral("1 &a")), everyDay + "\na");
    EXPECT_EQ(tradingSessionsText(QStringLiteral("1")), weekdays + "\n");
    EXPECT_EQ(tradingSessionCount(QStringLiteral("1&a,,b")), 2);
    // Each dividend explains itself.
    const QString tech = dividendNoticeText(dividendOf("x", "US Tech 100", "0.884")), dax = dividendNoticeText(dividendOf("x", "DAX", "1.5"));
    EXPECT_TRUE(tech.contains("US Tech 100") && tech.contains("0.884"));
    EXPECT_TRUE(dax.contains("DAX") && dax.contains("1.5"));
}

// ---- The market-closed banner, in virtual time

namespace {

class ClosedBannerTest : public PanelViewTest {
protected:
    static constexpr qint64 startSeconds = 1'800'000'000;
    std::shared_ptr<rx::TestScheduler> ticks = rx::TestScheduler::make(rx::TimePoint(startSeconds * 1000));
    BVTradeClosedView* banner = nullptr;
    void SetUp() override {
        PanelViewTest::SetUp();
        banner = place(new BVTradeClosedView, {0, 0, 375, 46});
        banner->setSchedulers(ticks, ticks);
    }
    void push(const QString& status, const QString& next) {
        BVTradeDetailsDefaultModel model;
        model.tradeStatus = status;
        model.nextOpenTime = next;
        banner->defaultModelBinder().onNext(model);
        ticks->advanceBy(std::chrono::milliseconds(0));
    }
    static QString opensIn(const char* time) {
        return sys::localized(QStringLiteral("距离开市还剩")).replace(QStringLiteral("%1"), QString::fromLatin1(time));
    }
    QString bottom() const { return banner->bottomLabel()->text(); }
};

} // namespace

TEST_F(ClosedBannerTest, CountsDownInTheLastHalfHour) {
    push("1", QString::number(startSeconds + 1799.9, 'f', 1));
    EXPECT_EQ(bottom(), opensIn("29:59"));
    ticks->advanceBy(std::chrono::seconds(1));
    EXPECT_EQ(bottom(), opensIn("29:58"));
    ticks->advanceBy(std::chrono::seconds(1737));
    EXPECT_EQ(bottom(), opensIn("01:01"));
    ticks->advanceBy(std::chrono::seconds(62));
    EXPECT_EQ(bottom(), sys::localized(QStringLiteral("市场已开市")));
    EXPECT_FALSE(banner->isCountingDown());
}

TEST_F(ClosedBannerTest, ALanguageWithoutThisTextStillShowsTheTimeLeft) {
    const QString language = sys::Localization::language();
    sys::Localization::setLanguage(QStringLiteral("zh-HK")); // no table: the bare source, without a placeholder
    push("1", QString::number(startSeconds + 754));
    EXPECT_EQ(bottom(), QStringLiteral("距离开市还剩 12:34"));
    sys::Localization::setLanguage(language);
}

TEST_F(ClosedBannerTest, StatesOfARecord) {
    push("1", QString::number(startSeconds + 1800));
    EXPECT_TRUE(bottom().startsWith(sys::localized(QStringLiteral("开市时间")) + ": "));
    EXPECT_FALSE(banner->isCountingDown());
    push("1", QString::number(startSeconds));
    EXPECT_EQ(bottom(), sys::localized(QStringLiteral("市场已开市")));
    push("1", QStringLiteral("soon"));
    EXPECT_EQ(bottom(), QStringLiteral("无效的时间"));
    EXPECT_FALSE(banner->stateImageView()->isHidden());

    // Paused beats an unreadable time; the lower line turns red and the triangle goes.
    push("0", QStringLiteral("soon"));
    const QStringList pieces = sys::localized(QStringLiteral("暂停交易-仅提供报价参考，不支持交易")).split('-', Qt::SkipEmptyParts);
    EXPECT_EQ(banner->topLabel()->text(), pieces.first());
    EXPECT_EQ(bottom(), pieces.last());
    EXPECT_EQ(banner->bottomLabel()->textColor(), QColor(235, 66, 86));
    EXPECT_TRUE(banner->stateImageView()->isHidden());
    // A closed record after it brings the closed title and the theme colour back.
    push("1", QString::number(startSeconds + 4000));
    EXPECT_EQ(banner->topLabel()->text(), sys::localized(QStringLiteral("市场关闭-仅接受挂单交易")));
    EXPECT_NE(banner->bottomLabel()->textColor(), QColor(235, 66, 86));
}

TEST_F(ClosedBannerTest, ANewRecordCancelsTheCountdown) {
    push("1", QString::number(startSeconds + 600));
    EXPECT_EQ(bottom(), opensIn("10:00"));
    push("1", QString::number(startSeconds + 7200));
    const QString later = bottom();
    ticks->advanceBy(std::chrono::seconds(5));
    EXPECT_EQ(bottom(), later);
    EXPECT_FALSE(banner->isCountingDown());
}

// A change of zone writes the awaited opening again, in the new zone, whatever the line showed of it:
// its time, the countdown (which its next tick brings back) or that the market has opened. A line
// about an unreadable or paused record stays.
TEST_F(ClosedBannerTest, ATimeZoneChangeWritesTheOpeningTimeAgain) {
    const QString openingLine = sys::localized(QStringLiteral("开市时间")) + ": ";
    const auto changeZone = [] { sys::NotificationCenter::defaultCenter().post(sys::timeZoneDidChangeNotification); };
    push("1", QStringLiteral("soon"));
    changeZone();
    EXPECT_EQ(bottom(), QStringLiteral("无效的时间"));
    push("0", QString::number(startSeconds + 7200));
    const QString paused = bottom();
    changeZone();
    EXPECT_EQ(bottom(), paused);

    push("1", QString::number(startSeconds + 7200));
    banner->bottomLabel()->setText(QString());
    changeZone();
    EXPECT_EQ(bottom(), openingLine + timestampDateTimeText(QString::number(startSeconds + 7200)));

    push("1", QString::number(startSeconds + 600));
    changeZone();
    EXPECT_TRUE(bottom().startsWith(openingLine)) << bottom().toStdString();
    ticks->advanceBy(std::chrono::seconds(1));
    EXPECT_EQ(bottom(), opensIn("09:59"));

    push("1", QString::number(startSeconds - 60));
    EXPECT_EQ(bottom(), sys::localized(QStringLiteral("市场已开市")));
    changeZone();
    EXPECT_EQ(bottom(), openingLine + timestampDateTimeText(QString::number(startSeconds - 60)));
}

// A tap on the banner opens the trading-hours sheet with the pushed schedule, also before any
// record; while trading is paused it does nothing.
TEST_F(ClosedBannerTest, ATapOpensTheHoursUnlessTradingIsPaused) {
    window->makeKeyAndVisible();
    const QStringList week{QStringLiteral("09:00-17:00")};
    banner->weekTimeArrayBinder().onNext(week);
    banner->tdateTypeBinder().onNext(QStringLiteral("1"));
    const auto tapBanner = [&] {
        bvtest::tapOn(window.get(), banner);
        run();
        auto* sheet = qobject_cast<BVTradeClosedDetailViewController*>(screen->presentedViewController());
        const bool opened = sheet != nullptr;
        if (sheet) {
            EXPECT_EQ(sheet->weekTimeArray, std::optional(week));
            dismissPanModal(sheet, false);
            run();
        }
        return opened;
    };
    EXPECT_TRUE(tapBanner()) << "before any record";
    push("0", QString::number(startSeconds + 7200));
    EXPECT_FALSE(tapBanner()) << "paused";
    push("1", QString::number(startSeconds + 7200));
    EXPECT_TRUE(tapBanner()) << "closed";
}

// Every info button of the panels opens its explanation from the page that shows it: the glossary
// sheet's route with the heading and the text, or, on the sessions row, the trading-hours sheet.
TEST_F(PanelViewTest, InfoButtonsOpenTheirExplanationFromThePage) {
    std::vector<std::pair<QUrl, QObject*>> opened;
    appNavigator().handle(QStringLiteral("bv://page/keywords"), [&](const QUrl& url, const QVariantMap&, QObject* context) {
        opened.emplace_back(url, context);
        return true;
    });
    auto* sentiment = place(new BVDataTradeSentimentView, {16, 0, 343, 82});
    auto* change = place(new BVDataPriceChangeView, {0, 82, 375, 104});
    auto* tab = place(new BVDetailView, {0, 190, 375, 620});
    tab->setDescribeStr(QStringLiteral("Gold"));
    tab->setValueList({{sys::localized("杠杆"), "1-100X"}, {sys::localized("合约大小"), "100 oz"},
                       {QStringLiteral("Any title"), "0.01&0.02&1800000000"}, {sys::localized("交易时段"), "1&09:00-12:00"}});
    const BVTradeDetailDividenDetail dividend = dividendOf("1800000000", "US Tech 100", "0.884");
    tab->setDividends({dividend});
    run();
    const auto rowButton = [&](int row) -> kit::Button* {
        kit::TableViewCell* cell = tab->tableView()->cellForRow(kit::IndexPath{0, row});
        return cell ? cell->findChild<kit::Button*>() : nullptr;
    };
    const struct {
        const char* name;
        std::function<kit::Button*()> button;
        QString title, text;
    } cases[] = {
        {"sentiment", [&] { return sentiment->tipInfoButton(); }, sys::localized("免责声明"), sys::localized("交易情绪免责声明描述")},
        {"price change", [&] { return change->warnButton(); }, sys::localized("价格涨跌幅"),
         [] {
             const QString format = sys::localized("价格涨跌幅描述");
             return format.contains(QLatin1String("%1")) ? format.arg(formatPercent(0, 1)) : format;
         }()},
        {"leverage row", [&] { return rowButton(0); }, sys::localized("杠杆"), sys::localized("杠杆描述")},
        {"contract row", [&] { return rowButton(1); }, sys::localized("合约大小"), sys::localized("合约大小描述")},
        {"fee row", [&] { return rowButton(2); }, QStringLiteral("Any title"), sys::localized("隔夜费描述")},
        // A dividend's notice tells of that dividend, headed by its name.
        {"dividend row",
         [&]() -> kit::Button* {
             kit::TableViewCell* cell = tab->dataFootView()->showTableView()->cellForRow(kit::IndexPath{0, 0});
             return cell ? cell->findChild<kit::Button*>() : nullptr;
         },
         QStringLiteral("US Tech 100"), dividendNoticeText(dividend)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        kit::Button* button = c.button();
        ASSERT_NE(button, nullptr);
        bvtest::tapOn(window.get(), button);
        run();
        ASSERT_EQ(opened.size(), 1u);
        const QUrlQuery query(opened.front().first);
        EXPECT_EQ(opened.front().first.toString(QUrl::RemoveQuery), "bv://page/keywords");
        EXPECT_EQ(query.queryItemValue(QStringLiteral("a"), QUrl::FullyDecoded), c.title);
        EXPECT_EQ(query.queryItemValue(QStringLiteral("b"), QUrl::FullyDecoded), c.text);
        EXPECT_EQ(opened.front().second, screen);
    }
    // The sessions row opens the trading-hours sheet instead.
    opened.clear();
    kit::Button* sessions = rowButton(3);
    ASSERT_NE(sessions, nullptr);
    bvtest::tapOn(window.get(), sessions);
    run();
    EXPECT_TRUE(opened.empty());
    EXPECT_NE(qobject_cast<BVTradeClosedDetailViewController*>(screen->presentedViewController()), nullptr);
    appNavigator().reset();
}
