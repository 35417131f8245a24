#pragma once

#include "base/BVBaseViewModel.h"
#include "trade/panels/BVProtocolDetailIndicatorModel.h"

#include <QList>
#include <functional>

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

    // `now` gives the Unix seconds of an open instrument's update time; tests hand in a clock.
    explicit BVTradeDetailIndicatorViewModel(std::function<qint64()> now = {});
    ~BVTradeDetailIndicatorViewModel() override;

    IndicatorOutput transform(const IndicatorInput& input);

private:
    std::function<qint64()> m_now;
};
