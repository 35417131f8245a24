#pragma once

#include <QString>

// The verdict of one technical indicator, in the order the summary rows and the gauge count them.
enum class TradeSignal { buy, sell, neutral, overbought, oversold, highVolatility, lowVolatility, noData };

// The word a summary row shows for the verdict: localised, but "--" for noData.
QString displayText(TradeSignal signal);
