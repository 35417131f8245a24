/*
 * Maps a verdict to its localised word, looked up by the Chinese source text.
 */
#include "trade/instrument/summary/TradeSignal.h"

#include "sys/Localization.h"

QString displayText(TradeSignal signal) {
    switch (signal) {
    case TradeSignal::buy: return sys::localized(QStringLiteral("买入"));
    case TradeSignal::sell: return sys::localized(QStringLiteral("卖出"));
    case TradeSignal::neutral: return sys::localized(QStringLiteral("中性"));
    case TradeSignal::overbought: return sys::localized(QStringLiteral("超买"));
    case TradeSignal::oversold: return sys::localized(QStringLiteral("超卖"));
    case TradeSignal::highVolatility: return sys::localized(QStringLiteral("高波动"));
    case TradeSignal::lowVolatility: return sys::localized(QStringLiteral("低波动"));
    // The switch has no default, so a compiler can warn when a new verdict lacks its word. Values
    // that match no case also end at the dashes.
    case TradeSignal::noData: break;
    }
    return QStringLiteral("--");
}
