#pragma once

#include "base/model/BVBaseViewModel.h"
#include "foundation/models/trade/BVTradeDetailInfoModel.h"
#include "base/instrument/BVTradeDetailLayout.h"
#include "rx/Rx.h"

struct BVTradeDetailsDefaultModel;
struct BVProductTradeTimeModel;
struct BVTradeDetailsPanelDataModel;

// The texts of the contract details tab: the introduction, the ten title/value rows and the
// dividend block, from the instrument's contract details record.
class BVTradeDetailInfoViewModel : public BVBaseViewModel {
public:
    struct InfoInput {
        rx::Observable<BVTradeDetailInfoModel> infoModel;
        rx::Observable<BVTradeDetailsDefaultModel> defaultModel;
        rx::Observable<BVProductTradeTimeModel> tradeTimeModel;
        rx::Observable<BVTradeDetailsPanelDataModel> panelDataModel;  // accepted, not read
    };
    struct InfoOutput {
        rx::Driver<QString> description;
        rx::Driver<QList<BVTradeSuccessModel>> detailList;
        rx::Driver<QString> dividendTitle;
        rx::Driver<QList<BVTradeDetailDividenDetail>> dividendValue;
    };

    InfoOutput transform(const InfoInput& input);
};
