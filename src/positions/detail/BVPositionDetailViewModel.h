#pragma once

#include "base/model/ActivityIndicator.h"
#include "base/model/BVBaseViewModel.h"
#include "chart/model/KLineModel.h"
#include "chart/model/KLineModelV2.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/models/trade/BVTradeInfoModel.h"
#include "positions/detail/BVPositionDetailFigures.h"
#include "positions/services/BVPositionsServices.h"

#include <QDateTime>
#include <memory>
#include <optional>
#include <vector>

struct BVMarketSocketModel;

// The open-order detail: loads the order (and notices that it moved to the history), its candles
// (older pages on request, again on a period change or a return to the foreground), keeps its figures
// live from its quotes, hears of its close elsewhere, and turns the screen's taps into what the next
// screen needs, or closes at once when quick close is on. Figures are built and quotes applied on
// the main thread.
class BVPositionDetailViewModel : public BVBaseViewModel {
public:
    struct PositionDetailInput {
        rx::Observable<QString> ordersn;
        rx::Observable<rx::Unit> fetchData;
        rx::Observable<rx::Unit> editTrigger;
        rx::Observable<rx::Unit> closeTrigger;
        rx::Observable<QString> takeProfit;
        rx::Observable<QString> stopLoss;
        rx::Observable<qint64> loadMoreData;  // start of the oldest bar shown
        rx::Observable<rx::Unit> shareTrigger;
    };
    struct EditData {
        BVPSPositionItemModel order;
        BVTradeInfoModel info;
    };
    struct ShareData {
        std::vector<KLineModel> bars;
        BVPSPositionItemModel order;
        double netProfitLoss = 0;
        double currentPrice = 0;
    };
    // Main thread. Lists start empty, texts empty, `isMovedToHistory` false.
    struct PositionDetailOutput {
        rx::Observable<QuoteList> lineModel;
        rx::Observable<QuoteList> prependModel;
        rx::Observable<QList<BVTradeSuccessModel>> listData;
        rx::Observable<BVPSPositionItemModel> positionModel;
        rx::Observable<BVMarketSocketModel> socketModel;
        rx::Observable<QString> currentPrice;
        rx::Observable<double> profitLoss;
        rx::Observable<double> netProfitLoss;
        rx::Observable<QList<BVPLExplainModel>> pLModel;
        rx::Observable<QList<BVPLExplainModel>> netPLModel;
        rx::Observable<bool> isMovedToHistory;
        rx::Observable<QString> positionDeliveredSubject;
        rx::Observable<EditData> pushEdit;
        rx::Observable<BVPSPositionItemModel> presentOrder;
        rx::Observable<rx::Unit> closeUpdateSuccess;
        rx::Observable<ShareData> modeShareVC;
    };
    // The positions' services, and what the detail reads of the app beyond them.
    struct Services : BVPositionsServices {
        std::function<QString()> period;            // the stored chart period
        rx::Observable<rx::Unit> candleReloads;      // a period change or a return to the foreground
        std::function<bool()> rightToLeft;
        // The app's own; over other positions' services, the app's period, reloads and direction.
        static Services live();
        static Services live(BVPositionsServices positions);
    };

    explicit BVPositionDetailViewModel(Services services = Services::live());
    ~BVPositionDetailViewModel() override;

    PositionDetailOutput transform(const PositionDetailInput& input);

    ActivityIndicator kLineLoading;  // the first candle load of each order

    struct Private;

private:
    // The requests the detail makes, each catching its own failure.
    rx::Observable<BVPSPositionItemModel> orderDetail(const QString& ordersn);
    rx::Observable<QuoteList> candles(const BVPSPositionItemModel& order, const QString& time, const ActivityIndicator& progress);
    rx::Observable<EditData> editData(const BVPSPositionItemModel& order);
    rx::Observable<rx::Unit> closeNow(const BVPSPositionItemModel& order, const QString& account);
    rx::Observable<std::vector<KLineModel>> posterBars(const BVPSPositionItemModel& order);
    // The codes the streams follow and the chart's shared instrument, from a new order.
    void follow(const BVPSPositionItemModel& order);
    Services m_services;
    Private* d_func() const;
};

// The candle side of an order's chart: "buy" for a sell order ("2"), else "sale".
QString detailCandleSide(const QString& orderType);
