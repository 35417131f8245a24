#pragma once

#include "base/model/BVBaseViewModel.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "positions/closing/BVCloseSheetEngine.h"
#include "positions/services/BVPositionsServices.h"

#include <memory>

// The confirmation sheet of one order: its texts, its profit net of the overnight fee from the
// order's quotes (grey while its instrument does not trade), and the close on confirmation. A
// confirmation while a close runs, or after the order closed, sends nothing.
class BVClosePositionAlertViewModel : public BVBaseViewModel {
public:
    struct Input {
        rx::Observable<BVPSPositionItemModel> model;
        rx::Observable<rx::Unit> confirmClosePosition;
    };
    // The sheet's texts (`side` the direction), profit and close (see BVCloseSheetEngine). The
    // texts start empty; `riseFall` starts with the order's stored profit.
    using Output = BVCloseSheetEngine::Output;

    explicit BVClosePositionAlertViewModel(BVPositionsServices services = BVPositionsServices::live());
    ~BVClosePositionAlertViewModel() override;

    Output transform(const Input& input);

private:
    BVPositionsServices m_services;
    BVCloseSheetEngine m_engine;
};
