#pragma once

#include "base/model/BVBaseViewModel.h"
#include "chart/model/KLineModelV2.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/models/trade/BVPLExplainModel.h"
#include "positions/services/BVPositionsServices.h"
#include "base/instrument/BVTradeDetailLayout.h"

#include <QList>
#include <QString>
#include <utility>

// One finished order: a closed position (thirteen rows and its profit explained, gross and net)
// or a cancelled pending order (seven rows); on a share tap the prices of the instrument up to the
// close, for the share card.
class BVPSHistoryDetailViewModel : public BVBaseViewModel {
public:
    struct Input {
        QString ordersn;
        rx::Observable<rx::Unit> getData;
        rx::Observable<rx::Unit> shareTrigger;
    };
    struct Output {
        rx::Observable<QList<BVTradeSuccessModel>> list;
        rx::Observable<BVPSPositionItemModel> model;
        rx::Observable<QList<BVPLExplainModel>> netPLModel;
        rx::Observable<QList<BVPLExplainModel>> pLModel;
        rx::Observable<std::pair<QuoteList, BVPSPositionItemModel>> modeShareVC;
    };

    explicit BVPSHistoryDetailViewModel(BVPositionsServices services = BVPositionsServices::live());
    ~BVPSHistoryDetailViewModel() override;

    Output transform(const Input& input);

    static QList<BVTradeSuccessModel> closedRows(const BVPSPositionItemModel& order);
    static QList<BVTradeSuccessModel> cancelledRows(const BVPSPositionItemModel& order);
    // r × c × q × diff, unrounded.
    static double grossProfit(const BVPSPositionItemModel& order);
    static QList<BVPLExplainModel> grossExplanation(const BVPSPositionItemModel& order);
    static QList<BVPLExplainModel> netExplanation(const BVPSPositionItemModel& order);
    // "$+1.50", "$-1.50", "$0.00".
    static QString signedMoney(double value);
    // The bar period of a share card's price line over the order's life; "" when unknown.
    static QString shareCandlePeriod(const QString& openTime, const QString& closeTime);

private:
    struct Private;
    Private* d_func() const;
};
