#pragma once

#include "base/model/BVBaseViewModel.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "positions/closing/BVCloseSheetEngine.h"
#include "positions/services/BVPositionsServices.h"

#include <memory>

// The confirmation sheet of a group (one instrument in one direction): its texts, the summed profit
// of its orders net of overnight fees from the group's quotes, and one close of the whole group on
// confirmation, in the account the store shows at the tap. A confirmation while a close runs, or
// after the group closed, sends nothing.
class BVCloseGroupAlertViewModel : public BVBaseViewModel {
public:
    struct Input {
        rx::Observable<BVPSPositionModel> model;
        rx::Observable<rx::Unit> confirmClosePosition;
    };
    // The sheet's texts (`side` the direction), profit and close (see BVCloseSheetEngine); a group
    // has no leverage, so `leverage` stays empty.
    using Output = BVCloseSheetEngine::Output;

    explicit BVCloseGroupAlertViewModel(BVPositionsServices services = BVPositionsServices::live());
    ~BVCloseGroupAlertViewModel() override;

    Output transform(const Input& input);

private:
    BVPositionsServices m_services;
    BVCloseSheetEngine m_engine;
};

// The group's profit at a quote, unrounded: every order whose lots, quantity, rate and overnight fee
// all read as numbers, its fee deducted.
double groupCloseProfit(const BVPSPositionModel& group, double buyPrice, double salePrice);
