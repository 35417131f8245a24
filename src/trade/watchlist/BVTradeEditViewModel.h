#pragma once

#include "base/model/BVBaseViewModel.h"
#include "foundation/models/trade/BVProductModel.h"
#include "rx/Rx.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

class BVRequestService;

// The watchlist edit screen's list: reorder, pin, mark, remove and one save. The save sends the
// removed ids (in the order they were removed) and then the order of what remains ("" when
// nothing does). A delete that succeeded is not sent again when the sort after it failed: the
// next save sends only the sort.
class BVTradeEditViewModel : public BVBaseViewModel {
public:
    struct TradeEditInput {
        rx::Observable<QStringList> original;             // the ids at opening
        rx::Observable<QList<BVProductModel>> dataList;   // each edit of the screen
        rx::Observable<bool> allSelectedRelay;
        rx::Observable<rx::Unit> deleteRelay;
        rx::Observable<rx::Unit> confirmSubject;
    };
    struct TradeEditOutput {
        rx::Observable<bool> hasChange;
        rx::Observable<QList<BVProductModel>> list;  // each new current list, not the one at binding
        rx::Observable<bool> isAllSelected;
        rx::Observable<bool> isAnySelected;
        rx::Observable<rx::Unit> confirmSuccess;
        rx::Observable<bool> noData;
    };

    BVTradeEditViewModel();
    explicit BVTradeEditViewModel(std::shared_ptr<BVRequestService> requests);
    ~BVTradeEditViewModel() override;
    TradeEditOutput transform(const TradeEditInput& input);

private:
    struct Private;
    std::shared_ptr<BVRequestService> m_requests;
    Private* d_func() const;
};

// "a,b,c" of the records' ids.
QString joinedIds(const QList<BVProductModel>& rows);
