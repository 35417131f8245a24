#pragma once

#include "base/model/BVBaseViewModel.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "positions/services/BVPositionsServices.h"

#include <QList>
#include <QSet>
#include <QString>
#include <memory>

// A group of the open-positions list: one instrument in one direction.
struct BVPSGroupKey {
    QString futureId;
    QString orderType;
    static BVPSGroupKey of(const BVPSPositionModel& group) { return {group.futureId, group.orderType}; }
    friend bool operator==(const BVPSGroupKey&, const BVPSGroupKey&) = default;
};

// The open-positions list: mirrors the store's groups, reprices the groups of each live quote and
// carries out the close buttons, at once when quick close is on, else through a confirmation.
// Taps name their order by number and their group by instrument and direction; a tap for an order
// or group whose quick close is still running is ignored.
class BVPSPositionViewModel : public BVBaseViewModel {
public:
    struct PSPositionInput {
        rx::Observable<BVPSGroupKey> closeGroupTrigger;
        rx::Observable<QString> closeTrigger;  // order number
    };
    struct Update {
        int index = -1;
        BVPSPositionModel group;
    };
    struct PSPositionOutput {
        rx::Observable<QList<BVPSPositionModel>> list;  // every change, quotes included
        rx::Observable<rx::Unit> reloadData;            // once at binding and per list from the store
        rx::Observable<Update> updateItemCell;          // a repriced group and its index in `list`
        rx::Observable<BVPSPositionModel> presentGroupOrder;
        rx::Observable<BVPSPositionItemModel> presentOrder;
    };

    explicit BVPSPositionViewModel(BVPositionsServices services = BVPositionsServices::live());
    ~BVPSPositionViewModel() override;

    PSPositionOutput transform(const PSPositionInput& input);
    // Before transform: only the groups of this quote code (an instrument's own list).
    void showOnly(const QString& quoteCode);

    // The list as last published to the main thread.
    QList<BVPSPositionModel> currentList() const;

    struct Private;

private:
    rx::Observable<rx::Unit> quickCloseGroup(const BVPSPositionModel& group, const QString& account);
    rx::Observable<rx::Unit> quickCloseOrder(const BVPSPositionItemModel& order);
    BVPositionsServices m_services;
    Private* d_func() const;
};
