// One quote tick on an open position's detail: the view model's figures and both explanations,
// and the header it feeds (the chart's last bar, the card's current price and net result), laid
// out phone-wide offscreen. Ticks alternate between two prices, so every tick changes the figures.
// Time per tick on one core (the time column); `figures` counts the net results the header took.
#include "network/BVAPI.h"
#include "positions/detail/BVPositionDetailHeaderView.h"
#include "positions/detail/BVPositionDetailViewModel.h"
#include "positions/endpoints/BVPositionsEndpoints.h"
#include "positions/results/BVCloseSuccessManage.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "socket/BVMarketSocketModel.h"
#include "support/BenchMain.h"
#include "support/PositionsBenchApp.h"
#include "sys/JSON.h"

#include <QJsonArray>
#include <QJsonObject>
#include <memory>

namespace {

QJsonArray detailBars(qint64 end) {
    QJsonArray bars;
    for (int i = 0; i < 300; ++i) {
        const double close = 1.10 + 0.0004 * (i % 11);
        bars.append(QStringLiteral("%1,%2,%3,%4,%5,%5,10").arg(end - (300 - i) * 900).arg(close + 0.001).arg(close - 0.001).arg(close).arg(close));
    }
    return bars;
}

struct DetailScreen : bench::PositionsBenchApp {
    rx::PublishSubject<QString> noLevels;
    rx::PublishSubject<qint64> noMore;
    std::unique_ptr<BVPositionDetailViewModel> viewModel;
    std::unique_ptr<BVPositionDetailHeaderView> header;
    rx::DisposeBag bag;
    long long figures = 0;
    qint64 now = QDateTime::currentSecsSinceEpoch();

    DetailScreen() {
        const QJsonObject order{{"id", "1"}, {"ordersn", "D1"}, {"qhid", "3"}, {"hq_prono", "EURUSD"}, {"qhname", "EUR/USD"},
                                {"ordertype", "1"}, {"nums", "0.5"}, {"price", 1.1}, {"snums", "100000"}, {"rate", "1"},
                                {"geye_amount", "-0.5"}, {"jingdu", "5"}, {"multi", "100"}, {"moni", "1"}, {"trade_unit", "lot"},
                                {"createtime", QString::number(now - 3 * 3600)}, {"chicang2history", "0"}};
        const QJsonArray bars = detailBars(now);
        BVPositionDetailViewModel::Services services{this->services([order, bars](const BVAPI& api) {
            if (api.kind() == BVCase::positionOrderDetail) return rx::Single<sys::JSON>::just(sys::JSON(order));
            if (api.kind() == BVCase::kLineData) return rx::Single<sys::JSON>::just(sys::JSON(bars));
            return rx::Single<sys::JSON>::just(sys::JSON(QJsonArray()));
        })};
        services.period = [] { return QStringLiteral("15m"); };
        services.candleReloads = never.asObservable();
        services.rightToLeft = [] { return false; };
        viewModel = std::make_unique<BVPositionDetailViewModel>(std::move(services));
        header = std::make_unique<BVPositionDetailHeaderView>();
        header->setFrame({0, 0, 375, 458});
        rx::PublishSubject<rx::Unit> fetch;
        const auto out = viewModel->transform({rx::just(QStringLiteral("D1")), fetch.asObservable(), never.asObservable(),
                                               never.asObservable(), noLevels.asObservable(), noLevels.asObservable(),
                                               noMore.asObservable(), never.asObservable()});
        BVPositionDetailHeaderView* h = header.get();
        bag.insert(out.positionModel.subscribe([h](const BVPSPositionItemModel& o) {
            h->setOpenPrice(o.price);
            h->setPricePrecision(int(o.priceDigits));
            h->setOrderType(o.orderType);
            h->infoView()->setPosition(o);
        }));
        bag.insert(out.lineModel.subscribe([h](const QuoteList& bars) { h->setLineData(bars); }));
        bag.insert(out.socketModel.subscribe([h](const BVMarketSocketModel& q) { h->updateQuote(q); }));
        bag.insert(out.netPLModel.subscribe([h](const QList<BVPLExplainModel>& v) { h->infoView()->setNetPLModel(v); }));
        bag.insert(out.pLModel.subscribe([](const QList<BVPLExplainModel>&) {}));
        bag.insert(out.currentPrice.subscribe([h](const QString& t) { h->infoView()->setCurrentPrice(t); }));
        bag.insert(out.netProfitLoss.subscribe([this, h](double v) {
            h->infoView()->setNetProfitLoss(v);
            ++figures;
        }));
        bag.insert(out.listData.subscribe([](const QList<BVTradeSuccessModel>&) {}));
        account.demoAccount().accept("1");
        fetch.onNext(rx::Unit());
        header->layoutIfNeeded();
    }
};

void BM_DetailQuoteTick(benchmark::State& state) {
    DetailScreen screen;
    BVMarketSocketModel quotes[2];
    for (int i = 0; i < 2; ++i) {
        quotes[i].quoteCode = QStringLiteral("EURUSD");
        quotes[i].buyPrice = 1.1021 + 0.0003 * i;
        quotes[i].salePrice = quotes[i].buyPrice - 0.0001;
        quotes[i].date = screen.now;
    }
    int next = 0;
    for (auto _ : state) {
        screen.quotes->publish(quotes[next]);
        next ^= 1;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["figures"] = double(screen.figures);
}
BENCHMARK(BM_DetailQuoteTick);

} // namespace

int main(int argc, char** argv) { return bench::run(argc, argv, true); }
