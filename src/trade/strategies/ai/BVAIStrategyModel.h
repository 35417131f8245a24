#pragma once

#include "chart/model/KLineModelV2.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace sys {
class JSON;
}

// The chart pattern a strategy was detected as. The number ("1" to "10", in declaration order)
// names the pattern's icon, its introduction text and its guide page.
enum class BVAnalysisType {
    doubleBottom,
    doubleTop,
    headShouldersBottom,
    headShouldersTop,
    tripleBottom,
    tripleTop,
    bullishPennant,
    bearishPennant,
    bullishFlag,
    bearishFlag,
};

namespace BVAnalysisTypes {
// Every case, in declaration order.
const QList<BVAnalysisType>& allCases();
// Exact, case-sensitive match of the server's raw value ("DOUBLE_BOTTOM"); nothing otherwise.
std::optional<BVAnalysisType> fromRawValue(const QString& raw);
QString rawValue(BVAnalysisType type);
QString typeNumber(BVAnalysisType type);
// The localisation key of the pattern's introduction.
QString introductionKey(BVAnalysisType type);
} // namespace BVAnalysisTypes

// One AI strategy: a chart pattern found on an instrument and period, with its levels and, once it
// has played out, the price and time it ended at. Prices and times stay text as the server sent
// them; the views format them (BVAIStrategyDisplay). Building never fails.
struct BVAIStrategyModel {
    QString id;
    QString futuresId;
    QString name;
    QString productCode;
    QString period;
    QString trend;
    QString pattern;
    std::optional<BVAnalysisType> analysisType;
    QString hitPrice;
    QString entryPrice;
    QString takeProfit;
    QString stopLoss;
    QString analysis;
    QString hitAnalysis;
    QString score;
    QuoteList threadData;
    QStringList times;
    int priceDigits = 2;
    QString createTime;
    QString hitTime;
    QString profitPerLot;
    QString conclusion;

    BVAIStrategyModel() = default;
    explicit BVAIStrategyModel(const sys::JSON& json);

    // "1" is a rising signal; every other text is falling.
    bool isBuy() const { return trend == QLatin1String("1"); }
    friend bool operator==(const BVAIStrategyModel&, const BVAIStrategyModel&) = default;
};

// One record per element, order kept; anything but an array gives none.
QList<BVAIStrategyModel> makeAIStrategyModels(const sys::JSON& json);
QList<BVAIStrategyModel> makeAIStrategyModels(const QList<sys::JSON>& list);

// The decimal count of the price digits key (BVJSONKey::priceDigits): an optional sign and digits only, within 64 bits; else 2.
int strategyDigits(const QString& text);
