/*
 * A single subscription feeds two relays, which transform hands out as drivers, so late
 * subscribers start from the last time and rows. The subscription goes into the view model's
 * dispose bag, and calling transform again adds another independent one with relays of its own.
 */
#include "trade/instrument/summary/BVTradeDetailIndicatorViewModel.h"

#include "chart/model/KLineModel.h"
#include "foundation/device/BVClock.h"
#include "trade/instrument/summary/BVTechnicalSummary.h"
#include "foundation/models/trade/BVTradeDetailsDefaultModel.h"

#include <QDebug>

BVTradeDetailIndicatorViewModel::Services BVTradeDetailIndicatorViewModel::Services::live() { return {BVClock::app()}; }

BVTradeDetailIndicatorViewModel::BVTradeDetailIndicatorViewModel(Services services) : m_clock(std::move(services.clock)) {}

BVTradeDetailIndicatorViewModel::~BVTradeDetailIndicatorViewModel() {
    qDebug().noquote() << "deinit BVTradeDetailIndicatorViewModel.cpp";
}

BVTradeDetailIndicatorViewModel::IndicatorOutput BVTradeDetailIndicatorViewModel::transform(const IndicatorInput& input) {
    using Sections = QList<QList<BVProtocolDetailIndicatorModel>>;
    rx::BehaviorRelay<Sections> indicators{Sections()};
    rx::BehaviorRelay<QString> updateTime{QString()};
    // The subscription holds its own share of the clock, so the closure needs no pointer to this
    // view model.
    const std::shared_ptr<BVClock> clock = m_clock;
    input.indicatorModel
        .withLatestFrom(input.defaultModel,
                        [](const QList<KLineModel>& candles, const BVTradeDetailsDefaultModel& basics) { return std::pair{candles, basics}; })
        .subscribe([indicators, updateTime, clock](const std::pair<QList<KLineModel>, BVTradeDetailsDefaultModel>& in) {
            // The time goes out before the rows, as two separate steps: between them the new time
            // stands beside the old rows.
            updateTime.accept(technicalSummaryUpdateTime(in.first, in.second, clock->secondsSinceEpoch()));
            indicators.accept(technicalSummarySections(in.first, in.second.priceDigits));
        })
        .disposed(disposeBag());
    return {updateTime.asDriver(), indicators.asDriver()};
}
