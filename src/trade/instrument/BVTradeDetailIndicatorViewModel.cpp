#include "trade/instrument/BVTradeDetailIndicatorViewModel.h"

#include "chart/model/KLineModel.h"
#include "trade/instrument/BVTradeDetailsDefaultModel.h"
#include "trade/panels/BVTechnicalSummary.h"

#include <QDateTime>
#include <QDebug>

BVTradeDetailIndicatorViewModel::BVTradeDetailIndicatorViewModel(std::function<qint64()> now)
    : m_now(now ? std::move(now) : [] { return QDateTime::currentSecsSinceEpoch(); }) {}

BVTradeDetailIndicatorViewModel::~BVTradeDetailIndicatorViewModel() {
    qDebug().noquote() << "deinit BVTradeDetailIndicatorViewModel.cpp";
}

BVTradeDetailIndicatorViewModel::IndicatorOutput BVTradeDetailIndicatorViewModel::transform(const IndicatorInput& input) {
    using Sections = QList<QList<BVProtocolDetailIndicatorModel>>;
    rx::BehaviorRelay<Sections> indicators{Sections()};
    rx::BehaviorRelay<QString> updateTime{QString()};
    const std::function<qint64()> now = m_now;
    input.indicatorModel
        .withLatestFrom(input.defaultModel,
                        [](const QList<KLineModel>& candles, const BVTradeDetailsDefaultModel& basics) { return std::pair{candles, basics}; })
        .subscribe([indicators, updateTime, now](const std::pair<QList<KLineModel>, BVTradeDetailsDefaultModel>& in) {
            updateTime.accept(technicalSummaryUpdateTime(in.first, in.second, now()));
            indicators.accept(technicalSummarySections(in.first, in.second.jingdu));
        })
        .disposed(disposeBag());
    return {updateTime.asDriver(), indicators.asDriver()};
}
