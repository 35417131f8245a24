#pragma once

#include "base/model/BVBaseViewModel.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/models/trade/BVTradeInfoModel.h"
#include "positions/services/BVPositionsServices.h"

#include <QList>
#include <QString>
#include <memory>

// The pending-order page of the positions tab. It mirrors the store's pending orders, keeps their
// side prices live from the quotes (one lookup per quote), prepares what the change screen needs
// for an edit tap, and cancels an order: one cancellation at a time, of the order named when its
// confirmation was shown, after which the pending orders are reloaded into the store.
class BVEntrustOrderViewModel : public BVBaseViewModel {
public:
    struct EntrustOrderInput {
        rx::Observable<int> editTrigger;        // row index of an edit tap
        rx::Observable<QString> deleteTrigger;  // order id of a confirmed cancellation
    };
    struct EditData {
        BVPSPositionItemModel order;
        BVTradeInfoModel tradeInfo;
        BVTradeMarginLevelModel marginLevel;
    };
    struct Update {
        int index = -1;
        BVPSPositionItemModel row;
    };
    struct EntrustOrderOutput {
        rx::Observable<QList<BVPSPositionItemModel>> list;  // the rows with live prices
        rx::Observable<rx::Unit> reloadData;                // once at binding and per store change
        rx::Observable<EditData> pushEdit;
        rx::Observable<Update> updateItemCell;              // one repriced row
    };

    explicit BVEntrustOrderViewModel(BVPositionsServices services = BVPositionsServices::live());
    ~BVEntrustOrderViewModel() override;

    EntrustOrderOutput transform(const EntrustOrderInput& input);

    // Whether a cancellation is on its way (later confirmations are ignored meanwhile).
    bool isCancelling() const;

    struct Private;

private:
    rx::Observable<rx::Unit> cancel(const QString& orderId, const QString& account);
    BVPositionsServices m_services;
    Private* d_func() const;
};
