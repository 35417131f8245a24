#pragma once

#include "base/model/BVBaseViewModel.h"
#include "rx/Rx.h"
#include "trade/instrument/summary/BVProtocolDetailIndicatorModel.h"

#include <QList>
#include <memory>

class BVClock;
struct BVTradeDetailsDefaultModel;
struct KLineModel;

// The technical summary's rows and update time: each new candle list, with the instrument's latest
// basic record, gives the oscillator and moving-average sections and the time of the summary (the
// last candle's for a closed instrument, else now). Candles before any basics give nothing; new
// basics alone recompute nothing.
class BVTradeDetailIndicatorViewModel : public BVBaseViewModel {
public:
    struct IndicatorInput {
        rx::Observable<QList<KLineModel>> indicatorModel;
        rx::Observable<BVTradeDetailsDefaultModel> defaultModel;
    };
    struct IndicatorOutput {
        rx::Driver<QString> updateTime;                                      // "" at first
        rx::Driver<QList<QList<BVProtocolDetailIndicatorModel>>> indicators;  // no section at first
    };

    struct Services {
        std::shared_ptr<BVClock> clock; // an open instrument's update time
        // The app's clock.
        static Services live();
    };

    explicit BVTradeDetailIndicatorViewModel(Services services = Services::live());
    ~BVTradeDetailIndicatorViewModel() override;

    IndicatorOutput transform(const IndicatorInput& input);

private:
    std::shared_ptr<BVClock> m_clock;
};
