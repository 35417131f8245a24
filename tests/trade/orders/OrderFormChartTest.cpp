// The order form's chart: its period bar, its price pane, the live bar and the candle loads of
// the page's view model.
#include "base/model/ActivityIndicator.h"
#include "base/display/ScreenMetrics.h"
#include "chart/host/BVChartLoadingView.h"
#include "chart/host/BVChartNoDataView.h"
#include "chart/keys/BVChartUserDefaultsKeys.h"
#include "chart/model/InstrumentReference.h"
#include "chart/overlays/LatestPriceIndicator.h"
#include "chart/overlays/SelectionIndicators.h"
#include "chart/view/ChartDescriptor.h"
#include "chart/view/ChartView.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "foundation/stores/BVChartPreferences.h"
#include "kit/View.h"
#include "kit/control/SegmentedControl.h"
#include "kit/controller/Screenshot.h"
#include "kit/theme/Theme.h"
#include "chart/keys/BVChartNotificationNames.h"
#include <QImage>
#include <cmath>
#include "network/BVAPI.h"
#include "rx/Rx.h"
#include "socket/BVMarketSocketModel.h"
#include "support/FakeRequests.h"
#include "support/VirtualTime.h"
#include "sys/JSON.h"
#include "sys/NotificationCenter.h"
#include "trade/orderform/BVTradeConfigCandles.h"
#include "trade/orderform/BVTradeConfigChartView.h"
#include "base/orderform/OrderFormStyle.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

namespace K = BVUserDefaultsKey;

KLineModelV2 orderChartBar(std::int64_t start, double close) {
    KLineModelV2 bar;
    bar.start = start;
    bar.end = start + 300;
    bar.open = bar.high = bar.low = bar.close = bar.last = close;
    return bar;
}

BVMarketSocketModel fiveMinuteQuote(std::int64_t start, double buyClose, double saleClose) {
    BVSocketKLineModel candle;
    candle.start = start;
    candle.end = start + 300;
    candle.period = 5;
    candle.date = start;
    candle.openBuyPrice = candle.minBuyPrice = buyClose - 1;
    candle.maxBuyPrice = candle.closeBuyPrice = buyClose;
    candle.openSalePrice = candle.minSalePrice = saleClose - 1;
    candle.maxSalePrice = candle.closeSalePrice = saleClose;
    BVMarketSocketModel quote;
    quote.thread = BVSocketThreadModel();
    quote.thread->fiveMinutes = candle;
    return quote;
}

// Taps segment `index` of the bar through the window's mouse events.
void tapPeriod(kit::View& root, BVTradeConfigButtonView& bar, int index) {
    kit::SegmentedControl* control = bar.segmentedView();
    const QRectF frame = control->frame();
    const QPointF p = bar.frame().topLeft() + frame.topLeft() + QPointF(frame.width() / 7 * (index + 0.5), frame.height() / 2);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, p, root.mapToGlobal(p), Qt::LeftButton, type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(&root, &e);
    }
}

struct StoredPeriod {
    StoredPeriod(int index, const char* period) {
        BVUserDefaults::set(index, K::kLineIndex);
        BVUserDefaults::set(QString::fromLatin1(period), K::kLinePeriod);
    }
    ~StoredPeriod() {
        BVUserDefaults::set(2, K::kLineIndex);
        BVUserDefaults::set(QStringLiteral("5m"), K::kLinePeriod);
    }
};

} // namespace

TEST(OrderFormPeriodBar, OpensOnTheStoredPeriodStoresAChoiceAndFollowsTheLandscapeChart) {
    StoredPeriod stored(2, "5m");
    kit::View root;
    root.setFrame({0, 0, 375, 812});
    auto* bar = new BVTradeConfigButtonView;
    root.addSubview(bar);
    bar->setFrame({0, 100, 375, 24});
    root.layoutIfNeeded();
    std::vector<int> selected;
    rx::DisposeBag bag;
    QList<QVariant> states;
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::kLineTimePeriod, [&](const sys::Notification& n) {
        states.append(n.userInfo.value(QStringLiteral("state")));
        // The interval is in the store before anyone hears of the change.
        selected.push_back(BVChartPreferences::shared().kLineInterval);
    }, bag);
    EXPECT_EQ(bar->segmentedView()->selectedSegmentIndex(), 1);  // "5分"
    EXPECT_TRUE(states.isEmpty());                               // opening announces nothing

    const struct {
        int index;
        QString period;
        int minutes;
        int stored;
        bool timeShare;
    } rows[] = {{0, "1m", 1, 1, true}, {6, "1m", 1, 7, false}, {5, "1d", 1440, 6, false}};
    for (const auto& row : rows) {
        tapPeriod(root, *bar, row.index);
        EXPECT_EQ(BVUserDefaults::string(K::kLinePeriod), row.period);
        EXPECT_EQ(BVUserDefaults::integer(K::kLineInterval), row.minutes);
        EXPECT_EQ(BVUserDefaults::integer(K::kLineIndex), row.stored);
        ASSERT_FALSE(states.isEmpty());
        EXPECT_EQ(states.last().toBool(), row.timeShare);
        EXPECT_EQ(selected.back(), row.minutes);
    }

    BVUserDefaults::set(4, K::kLineIndex);
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::landscapeKLineTimePeriod);
    EXPECT_EQ(bar->segmentedView()->selectedSegmentIndex(), 3);  // "30分"
}

// The pill behind the chosen period has corners of radius 4, in both themes.
TEST(OrderFormPeriodBar, ThePillBehindTheChosenPeriodHasCornersOfFour) {
    StoredPeriod stored(2, "5m");
    for (int theme : {0, 1}) {
        SCOPED_TRACE(theme);
        kit::Theme::setIndex(theme);
        kit::View root;
        root.setFrame({0, 0, 375, 100});
        auto* bar = new BVTradeConfigButtonView;
        root.addSubview(bar);
        bar->setFrame({0, 0, 375, 24});
        root.layoutIfNeeded();
        const double scale = 2;
        const QImage picture = kit::renderView(bar, scale);
        const QRectF control = bar->segmentedView()->frame();
        const double cell = control.width() / 7;
        const QRectF pill = QRectF(control.left() + cell, control.top(), cell, control.height()).adjusted(2, 2, -2, -2);
        const QColor track = picture.pixelColor(int((pill.left() - 1) * scale), int(pill.center().y() * scale));
        // Where the pill's colour starts on a row, from a little outside it.
        const auto start = [&](int y) {
            const auto differs = [&](int x) {
                const QColor c = picture.pixelColor(x, y);
                return std::abs(c.red() - track.red()) + std::abs(c.green() - track.green()) + std::abs(c.blue() - track.blue()) > 12;
            };
            int x = int((pill.left() - 1) * scale);
            while (x < pill.center().x() * scale && !differs(x)) ++x;
            return x / scale;
        };
        // Measured against the side's own start halfway down, where the corners do not reach: a
        // corner of 4 starts 4 - sqrt(4^2 - 3^2) = 1.35 in one point below the top (one of 6
        // would start 2.68 in) and 2.06 in half a point below it (a square one 0).
        const int top = int(pill.top() * scale);
        const double side = start(int(pill.center().y() * scale));
        EXPECT_LT(start(top + int(scale)) - side, 1.75) << "one point below the top";
        EXPECT_GT(start(top + int(scale / 2)) - side, 1.0) << "half a point below the top";
    }
    kit::Theme::setIndex(0);
}

TEST(OrderFormChart, ThePricePaneHasTheOrderChartsTagsAndTheStoredIndicators) {
    StoredPeriod stored(2, "5m");
    for (K::Key k : {K::CYXS, K::SARS, K::SUPERS}) BVUserDefaults::set(true, k);
    for (K::Key k : {K::MAS, K::EMAS, K::BOLLS}) BVUserDefaults::set(false, k);
    BVUserDefaults::set(true, K::MA);  // a switched-on indicator is not drawn without its shown flag
    setPriceDigits(5);
    BVTradeConfigChartView chart;
    EXPECT_FALSE(chart.isTimeShare());
    EXPECT_EQ(chart.chartOptions(), ChartOption({ChartOption::supportResistance, ChartOption::sar, ChartOption::superTrend}));

    const auto& groups = chart.chartView()->descriptor().groups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_DOUBLE_EQ(groups[0].height, scaledToWidth(260));
    EXPECT_EQ(groups[0].preferredFormatter->format(1.5), QStringLiteral("1.50000"));
    bool plainTag = false, alertTag = false;
    const LatestPriceIndicator* latest = nullptr;
    for (const AnyChartRenderer& r : groups[0].charts) {
        plainTag = plainTag || r.as<SelectedYIndicator>();
        alertTag = alertTag || r.as<MainSelectedYIndicator>();
        if (auto* l = r.as<LatestPriceIndicator>()) latest = l;
    }
    EXPECT_TRUE(plainTag);
    EXPECT_FALSE(alertTag);
    ASSERT_TRUE(latest);
    EXPECT_EQ(latest->themeFillColor.at(0), QColor("#2C3136"));
    EXPECT_EQ(latest->themeFillColor.at(1), QColor("#FFFFFF"));

    // Whole numbers with no decimals.
    setPriceDigits(0);
    chart.lineModel({orderChartBar(600, 10)});
    EXPECT_EQ(chart.chartView()->descriptor().groups()[0].preferredFormatter->format(12.6), QStringLiteral("13"));
    setPriceDigits(2);
}

TEST(OrderFormChart, TheTimeShareLineIsChosenByTheStoredPeriodAtEachNewList) {
    StoredPeriod stored(1, "1m");
    BVTradeConfigChartView chart;
    EXPECT_TRUE(chart.isTimeShare());
    BVUserDefaults::set(3, K::kLineIndex);
    EXPECT_TRUE(chart.isTimeShare());  // nothing changes until new bars arrive
    chart.lineModel({orderChartBar(600, 10)});
    EXPECT_FALSE(chart.isTimeShare());
}

TEST(OrderFormChart, LiveQuotesMoveTheNewestBarOnTheOrdersSideAndLateCandlesAreDropped) {
    StoredPeriod stored(2, "5m");
    BVTradeConfigChartView chart;
    // Before any bars a quote changes nothing.
    chart.socketModel(fiveMinuteQuote(900, 11, 10));
    EXPECT_TRUE(chart.chartView()->data().empty());

    chart.lineModel({orderChartBar(600, 10), orderChartBar(900, 10)});
    chart.orderType(2);
    chart.socketModel(fiveMinuteQuote(900, 12, 11));
    ASSERT_EQ(chart.chartView()->data().size(), 2u);
    EXPECT_DOUBLE_EQ(chart.chartView()->data().back().close, 11);  // the sale side
    EXPECT_EQ(chart.chartView()->data().back().start, 900);

    chart.orderType(1);
    chart.socketModel(fiveMinuteQuote(900, 12.5, 11));
    EXPECT_DOUBLE_EQ(chart.chartView()->data().back().close, 12.5);  // the buy side

    // A candle that starts at the bar's end opens a new bar.
    chart.socketModel(fiveMinuteQuote(1200, 13, 12));
    ASSERT_EQ(chart.chartView()->data().size(), 3u);
    EXPECT_EQ(chart.chartView()->data().back().start, 1200);

    // A late candle of an earlier bar leaves the newest bar as it is.
    chart.socketModel(fiveMinuteQuote(900, 99, 99));
    ASSERT_EQ(chart.chartView()->data().size(), 3u);
    EXPECT_DOUBLE_EQ(chart.chartView()->data().back().close, 13);
    EXPECT_EQ(chart.chartView()->data().back().start, 1200);

    // A quote without period candles changes nothing.
    chart.socketModel(BVMarketSocketModel());
    EXPECT_DOUBLE_EQ(chart.chartView()->data().back().close, 13);
}

TEST(OrderFormChart, CoversAndOlderBarsAtTheLeadingEdge) {
    StoredPeriod stored(2, "5m");
    BVTradeConfigChartView chart;
    chart.setFrame({0, 0, 375, 330});
    chart.layoutIfNeeded();
    chart.showNoData(true);
    chart.showLoading(false);
    EXPECT_FALSE(chart.noDataView()->isHidden());
    EXPECT_TRUE(chart.loadingView()->isHidden());
    // No data leaves the period bar uncovered; loading covers it.
    EXPECT_LE(chart.noDataView()->frame().bottom(), chart.buttonView()->frame().top());
    EXPECT_GE(chart.loadingView()->frame().bottom(), chart.buttonView()->frame().bottom());
    // The three hairlines (at the top, under the chart, under the periods) are one device pixel high.
    int hairlines = 0;
    for (QObject* child : chart.children()) {
        auto* line = dynamic_cast<kit::View*>(child);
        if (!line || line->frame().height() >= 1.5 || line->frame().width() != 375) continue;
        EXPECT_DOUBLE_EQ(line->frame().height(), hairlineWidth()) << line->frame().y();
        ++hairlines;
    }
    EXPECT_EQ(hairlines, 3);

    std::vector<qint64> wanted;
    rx::DisposeBag bag;
    bag.insert(chart.loadMoreData.asObservable().subscribe([&](qint64 t) { wanted.push_back(t); }));
    chart.chartView()->onWillDisplayRange({0, 10});
    EXPECT_TRUE(wanted.empty());  // no bars, no request
    QuoteList bars;
    for (int i = 0; i < 300; ++i) bars.push_back(orderChartBar(600 + 300 * i, 10));  // wider than the chart
    chart.lineModel(bars);
    chart.chartView()->setContentOffset({0, 0});
    chart.chartView()->onWillDisplayRange({0, 5});
    ASSERT_EQ(wanted.size(), 1u);
    EXPECT_EQ(wanted[0], 600);
    chart.prependModel({orderChartBar(300, 9)});
    EXPECT_EQ(chart.chartView()->data().size(), 301u);
    EXPECT_EQ(chart.chartView()->data().front().start, 300);
}

namespace {

// The candle loads of the order form on a counted fake broker.
struct CandleBroker {
    bvtest::VirtualTime time;
    QStringList sent;  // "side period time" per request
    bool fail = false;
    bool hold = false;
    rx::PublishSubject<sys::JSON> held;
    ActivityIndicator chartLoading, blocking;
    rx::PublishSubject<bool> trigger;
    rx::BehaviorSubject<int> side{1};
    rx::PublishSubject<qint64> more;
    std::vector<QuoteList> lists, older;
    rx::DisposeBag bag;

    rx::Single<sys::JSON> request(const BVAPI& api) {
        const QJsonObject body = api.body().value_or(QJsonObject());
        sent.append(body.value("price_type").toString() + ' ' + body.value("period").toString() + ' ' + body.value("time").toString());
        EXPECT_EQ(body.value("size").toVariant().toInt(), 1000);
        if (fail) return rx::Single<sys::JSON>::error(rx::Error{"test", 500, "bars", {}});
        if (hold) return held.asObservable().take(1).asSingle();
        return rx::Single<sys::JSON>::just(sys::JSON(QJsonArray{"1700000000,2,1,1,2,2,10"}));
    }
    std::shared_ptr<bvtest::FakeRequests> requests() {
        auto fake = std::make_shared<bvtest::FakeRequests>();
        fake->respond = [this](const BVAPI& api) { return std::optional(request(api)); };
        return fake;
    }
    void open() {
        const auto out = BVTradeConfigCandles::bind({trigger.asObservable(), side.asObservable(), more.asObservable(),
                                                     [] { return QStringLiteral("101"); },
                                                     requests(), &chartLoading, &blocking},
                                                    bag);
        bag.insert(out.lineModel.drive([this](const QuoteList& l) { lists.push_back(l); }));
        bag.insert(out.prependModel.drive([this](const QuoteList& l) { older.push_back(l); }));
        time.flush();
    }
    void show(bool on) {
        trigger.onNext(on);
        time.flush();
    }
};

} // namespace

TEST(OrderFormCandles, ShowingLoadsOnceASideChangeMakesThemStaleAndEventsReload) {
    StoredPeriod stored(2, "5m");
    CandleBroker b;
    b.open();
    EXPECT_TRUE(b.sent.isEmpty());  // nothing while the chart is hidden
    b.show(true);
    EXPECT_EQ(b.sent, QStringList({"buy 5m "}));
    EXPECT_EQ(b.lists.size(), 1u);
    b.show(false);
    b.show(true);
    EXPECT_EQ(b.sent.size(), 1);  // shown again with bars and the same side: no reload

    // Hidden, a side change loads nothing until the chart shows again.
    b.show(false);
    b.side.onNext(2);
    b.time.flush();
    EXPECT_EQ(b.sent.size(), 1);
    b.show(true);
    EXPECT_EQ(b.sent.last(), "sale 5m ");
    // Shown, it reloads at once.
    b.side.onNext(1);
    b.time.flush();
    EXPECT_EQ(b.sent.last(), "buy 5m ");
    EXPECT_EQ(b.sent.size(), 3);

    // The period and the app's activity reload with the side now, shown or not.
    b.show(false);
    BVUserDefaults::set(QStringLiteral("1h"), K::kLinePeriod);
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::kLineTimePeriod);
    b.time.flush();
    EXPECT_EQ(b.sent.last(), "buy 1h ");
    EXPECT_EQ(b.lists.size(), 4u);
}

TEST(OrderFormCandles, AFailedOrEmptyLoadDeliversNothingAndOlderPagesComeOneAtATime) {
    StoredPeriod stored(2, "5m");
    CandleBroker b;
    b.open();
    b.fail = true;
    b.show(true);
    EXPECT_EQ(b.sent.size(), 1);
    EXPECT_TRUE(b.lists.empty());
    b.fail = false;
    b.show(false);
    b.show(true);  // still no bars: showing loads again
    EXPECT_EQ(b.lists.size(), 1u);

    b.hold = true;
    b.more.onNext(1699990000);
    b.more.onNext(1699980000);  // ignored while the first page loads
    b.time.flush();
    EXPECT_EQ(b.sent.last(), "buy 5m 1699990000");
    EXPECT_EQ(b.sent.size(), 3);
    EXPECT_EQ(b.blocking.count(), 1);
    b.held.onNext(sys::JSON(QJsonArray{"1699900000,2,1,1,2,2,10"}));
    b.time.flush();
    EXPECT_EQ(b.older.size(), 1u);
    EXPECT_EQ(b.blocking.count(), 0);
    b.hold = false;
    b.more.onNext(1699980000);
    b.time.flush();
    EXPECT_EQ(b.older.size(), 2u);
}
