#pragma once

#include "trade/instrument/summary/BVProtocolDetailIndicatorModel.h"

#include <QList>
#include <QString>

struct KLineModel;
struct BVTradeDetailsDefaultModel;

// The technical summary's two sections from one candle list: the eight oscillators ("MACD(12,26,9)",
// "RSI(14)", "KDJ(9,3,3)", "StochRSI(14)", "ATR(14)", "CCI(14)", "WR(14)", "TRIX(12,20)") and the
// moving averages, values with the instrument's decimals.
QList<QList<BVProtocolDetailIndicatorModel>> technicalSummarySections(const QList<KLineModel>& candles, int fractionDigits);

// The summary's time: the last candle's for a closed instrument ("" without candles), else now.
QString technicalSummaryUpdateTime(const QList<KLineModel>& candles, const BVTradeDetailsDefaultModel& basics, qint64 nowSeconds);
