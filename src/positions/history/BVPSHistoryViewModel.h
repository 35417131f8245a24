#pragma once

#include "base/model/BVRefreshViewModel.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "base/recordfilter/BVDetailTimeRange.h"
#include "positions/services/BVPositionsServices.h"
#include "base/model/ActivityIndicator.h"

#include <QList>
#include <QString>
#include <memory>
#include <utility>

// The position history of the current account: closed positions and cancelled pending orders, in
// pages of 20, narrowed by a date range, a status and side pair and an instrument. Every load sends
// the filters in force; the page counter moves only when a page has arrived. A cancelled record
// can be deleted by its id.
class BVPSHistoryViewModel : public BVRefreshViewModel {
public:
    struct PSHistoryInput {
        rx::Observable<QString> deleteItem;  // id of a cancelled record chosen in its menu
        rx::Observable<rx::Unit> otherRefresh;
        rx::Observable<rx::Unit> reloadTrigger;
        rx::Observable<rx::Unit> getData;
        rx::Observable<QList<BVPSPositionItemModel>> resetHistoryList;
        rx::Observable<BVDetailTimeRange> queryTime;
        rx::Observable<std::pair<QString, QString>> queryOrder;  // (status, side)
        rx::Observable<QString> queryBreed;                      // instrument id, "" for all
    };
    struct PSHistoryOutput {
        rx::Observable<QList<BVPSPositionItemModel>> list;
        rx::Observable<rx::Unit> moveTop;
    };

    explicit BVPSHistoryViewModel(BVPositionsServices services = BVPositionsServices::live());
    ~BVPSHistoryViewModel() override;

    PSHistoryOutput transform(const PSHistoryInput& input);

    // The blocking overlay of filter loads and deletes.
    ActivityIndicator queryLoading;

    struct Private;

private:
    BVPositionsServices m_services;
    Private* d_func() const;
};
