#pragma once

#include "base/model/BVBaseViewModel.h"
#include "chart/model/KLineModelV2.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/models/trade/BVTradeInfoModel.h"
#include "positions/pending/BVEntrustOrderEditViewModel.h"
#include "positions/services/BVPositionsServices.h"
#include "base/instrument/BVTradeDetailLayout.h"
#include "base/model/ActivityIndicator.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

struct BVMarketSocketModel;

// One pending order's detail: loads the order by its number and its instrument's candles of the
// stored period on its side, builds the six rows, keeps the current side price live, hears when
// the order fills, prepares the change screen, folds a saved change into the shown order and
// cancels the order (one cancellation per confirmation).
class BVEntrustOrderDetailViewModel : public BVBaseViewModel {
public:
    struct EditData {
        BVPSPositionItemModel order;
        BVTradeInfoModel tradeInfo;
        BVTradeMarginLevelModel marginLevel;
    };
    struct PositionDetailInput {
        QString ordersn;
        rx::Observable<rx::Unit> fetchData;
        rx::Observable<rx::Unit> editTrigger;
        rx::Observable<rx::Unit> deleteTrigger;
        rx::Observable<BVEntrustOrderEditModel> editSuccessSubject;
        rx::Observable<qint64> loadMoreData;
    };
    struct PositionDetailOutput {
        rx::Observable<std::vector<KLineModelV2>> lineModel;
        rx::Observable<QList<BVTradeSuccessModel>> listData;
        rx::Observable<BVPSPositionItemModel> positionModel;
        rx::Observable<EditData> pushEdit;
        rx::Observable<rx::Unit> deleteSuccess;
        rx::Observable<BVMarketSocketModel> socketModel;
        rx::Observable<QString> orderType;
        rx::Observable<std::vector<KLineModelV2>> prependModel;
        rx::Observable<QString> entrustDeliveredSubject;
        rx::Observable<QString> currentPrice;
    };

    // The positions' services, and what the detail reads of the app beyond them.
    struct Services : BVPositionsServices {
        std::function<QString()> period;        // the stored chart period
        rx::Observable<rx::Unit> candleReloads;  // a period change or a return to the foreground
        // The app's own; over other positions' services, the app's period and reloads.
        static Services live();
        static Services live(BVPositionsServices positions);
    };

    explicit BVEntrustOrderDetailViewModel(Services services = Services::live());
    ~BVEntrustOrderDetailViewModel() override;

    PositionDetailOutput transform(const PositionDetailInput& input);

    // The first candle load only.
    ActivityIndicator kLineLoading;

    // The six rows of an order.
    static QList<BVTradeSuccessModel> detailRows(const BVPSPositionItemModel& order);

    struct Private;

private:
    // The requests the detail makes, each catching its own failure (the candles as none, or with
    // `emptyOnFailure` as an empty list).
    rx::Observable<QuoteList> candles(const BVPSPositionItemModel& order, const QString& time, const ActivityIndicator& progress,
                                      bool emptyOnFailure);
    rx::Observable<EditData> editData(const BVPSPositionItemModel& order);
    rx::Observable<rx::Unit> cancel(const BVPSPositionItemModel& order, const QString& account);
    Private* d_func() const;
};
