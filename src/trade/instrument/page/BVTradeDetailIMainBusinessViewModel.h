#pragma once

#include "base/model/BVBaseViewModel.h"
#include "foundation/models/trade/BVProductTradeTimeModel.h"
#include "foundation/models/trade/BVTradeDetailsDefaultModel.h"
#include "rx/Rx.h"

#include <QStringList>
#include <optional>

namespace sys {
class NotificationCenter;
}

// The instrument page's layout: tab titles and the offset a tab scrolls to, the tab of the scroll
// position, the tab strip's fade, the bar's code-strip row, the chart area's height and the
// height of the whole content, from the page's scroll offset, its section heights and the
// instrument's basic record.
class BVTradeDetailIMainBusinessViewModel : public BVBaseViewModel {
public:
    struct MainBusinessInput {
        rx::Observable<rx::Unit> klinkHeight;
        rx::Observable<double> strategyHeight;
        rx::Observable<double> detailHeight;
        rx::Observable<int> titleSelectIndex;
        rx::Observable<double> scrollViewOffset;
        rx::Observable<BVTradeDetailsDefaultModel> defaultModel;
        rx::Observable<BVProductTradeTimeModel> tradeTimeModel;
        rx::Observable<int> aiStrategyCount;
    };
    struct MainBusinessOutput {
        rx::Driver<QStringList> segmentedTitle;
        rx::Driver<QStringList> weekTimeArray;
        rx::Driver<QString> tdateType;
        rx::Driver<int> navCodeIndex;
        rx::Driver<int> priceDigits;
        rx::Driver<QString> closeTime;
        rx::Driver<double> scrollViewHeight;
        rx::Driver<double> scrollViewOffset;
        rx::Driver<int> titleOffsetIndex;
        rx::Driver<double> segmentedAlpha;
        rx::Driver<double> kLineHeight;
        rx::Driver<std::optional<BVTradeProductActivity>> activityModel;
    };

    struct Services {
        sys::NotificationCenter* notifications = nullptr;  // the chart height slider's moves
        static Services live();
    };

    explicit BVTradeDetailIMainBusinessViewModel(Services services = Services::live());
    ~BVTradeDetailIMainBusinessViewModel() override;

    MainBusinessOutput transform(const MainBusinessInput& input);

private:
    struct Private;
    Private* d_func() const;
};
