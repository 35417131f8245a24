// The detail page on a navigation and its change screen: the load's cover, the change screen's panel,
// blocks, summary and closed notice, the header's card, chart and indicators, and the profit explanation.
#include "PositionDetailViewsFixture.h"
#include "PositionsFixture.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "positions/detail/BVPositionDetailViewModel.h"
#include "base/display/ScreenMetrics.h"
#include "chart/keys/BVChartUserDefaultsKeys.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/ViewController.h"
#include "positions/closing/BVPositionDeliveredViewController.h"
#include "positions/detail/BVPSPositionsEditViewModel.h"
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
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include <QScopeGuard>
#include <functional>
#include <QUrlQuery>
#include "kit/collection/CollectionView.h"
#include "chart/overlays/OrderPriceIndicator.h"
#include "chart/overlays/LatestPriceIndicator.h"
#include "chart/overlays/SelectionIndicators.h"
#include "chart/view/ChartView.h"
#include "socket/BVMarketSocketModel.h"
#include "foundation/models/trade/BVTradeInfoModel.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/Screenshot.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "support/TestSupport.h"
#include "support/Taps.h"
#include "positions/detail/BVPLExplainViewController.h"
#include "positions/detail/BVPositionDetailHeaderView.h"
#include "positions/endpoints/BVPositionsEndpoints.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/routing/BVURLNavigator.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "sys/Localization.h"

#include <QCoreApplication>

namespace {

using bvtest::positionOrder;

} // namespace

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
        if (!c.appended) {
            EXPECT_EQ(data.back().start, 1900) << "the bar keeps its times";
        }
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
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("pl"), QStringLiteral("ar")}) {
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
        if (language == QLatin1String("pl")) {
            EXPECT_GE(lines, 2) << "the case that wraps";
        }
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
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("ar")}) {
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
