/*
 * Turns a candle list into the two row sections of the technical summary and picks the time shown
 * with them. The candles are parsed once into a price object, the oscillators are computed from it
 * in display order, and the moving averages follow from the same object.
 */
#include "trade/instrument/summary/BVTechnicalSummary.h"

#include "chart/model/KLineModel.h"
#include "foundation/formatting/DateText.h"
#include "trade/instrument/summary/BVTradeDetailIndicatorTools.h"
#include "foundation/models/trade/BVTradeDetailsDefaultModel.h"

QList<QList<BVProtocolDetailIndicatorModel>> technicalSummarySections(const QList<KLineModel>& candles, int fractionDigits) {
    using T = BVTradeDetailIndicatorTools;
    // Shared by every reading below, so RSI(14) and StochRSI(14) use one cached RSI series.
    const BVCandlePrices p = BVCandlePrices::of(std::span<const KLineModel>(candles.constData(), std::size_t(candles.size())));
    const std::pair<const char*, IndicatorReading> readings[] = {
        {"MACD(12,26,9)", T::macd(p)},       {"RSI(14)", T::rsi(p, 14)},    {"KDJ(9,3,3)", T::kd(p)},
        {"StochRSI(14)", T::stochRSI(p, 14, 14)}, {"ATR(14)", T::atr(p, 14)}, {"CCI(14)", T::cci(p, 14, 100)},
        {"WR(14)", T::williamsR(p)},         {"TRIX(12,20)", T::trix(p, 12, 20)},
    };
    QList<BVProtocolDetailIndicatorModel> oscillators;
    for (const auto& [name, reading] : readings) {
        // One empty reading drops both sections. A shortage of candles arrives instead as 0 with
        // noData, and that row stays.
        if (!reading) return {};
        oscillators.append({QString::fromLatin1(name), T::valueText(reading->first, fractionDigits), reading->second});
    }
    return {oscillators, T::movingAverageRows(p, fractionDigits)};
}

QString technicalSummaryUpdateTime(const QList<KLineModel>& candles, const BVTradeDetailsDefaultModel& basics, qint64 nowSeconds) {
    const bool closed = basics.status == QStringLiteral("0") || basics.tradeStatus == QStringLiteral("0");
    if (closed) return candles.isEmpty() ? QString() : timestampDateTimeText(candles.last().date);
    return timestampDateTimeText(QString::number(nowSeconds));
}
