#pragma once

#include "base/model/BVBaseViewModel.h"
#include "base/recordfilter/BVDetailTimeRange.h"
#include "positions/services/BVPositionsServices.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

struct BVPSPositionItemModel;
struct BVPSPositionModel;

// The positions tab: loads what the selected segment shows into the app-wide store on each pull,
// closes every open order on a confirmed close-all, and derives the account kind, the covers and
// the segment counts from the store.
class BVPositionsViewModel : public BVBaseViewModel {
public:
    struct PositionsInput {
        rx::Observable<int> segmentSelectIndex;        // 0 open, 1 pending, 2 history
        rx::Observable<rx::Unit> closeAllPosition;
        rx::Observable<BVDetailTimeRange> queryTime;  // a chosen history range, resolved at each request
        rx::Observable<std::pair<QString, QString>> queryOrder;     // (status, order type)
        rx::Observable<QString> queryBreed;                         // instrument id
    };
    struct PositionsOutput {
        rx::Observable<QString> demoAccount;
        rx::Observable<bool> unverifiedHide;
        rx::Observable<bool> hasNoPosition;
        rx::Observable<std::pair<int, int>> orderNumber;  // (open orders, pending orders)
        rx::Observable<QList<BVPSPositionItemModel>> resetHistoryList;
    };

    explicit BVPositionsViewModel(BVPositionsServices services = BVPositionsServices::live());
    ~BVPositionsViewModel() override;

    PositionsOutput transform(const PositionsInput& input);


private:
    struct State;
    rx::Observable<rx::Unit> loadSegment(const std::shared_ptr<State>& state);
    rx::Observable<rx::Unit> closeAll(const QString& account);
    BVPositionsServices m_services;
};

// The counts the tab's badges show: every open order over all groups, and the pending orders.
std::pair<int, int> positionOrderCounts(const QList<BVPSPositionModel>& groups, qsizetype pending);
