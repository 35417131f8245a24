#pragma once

#include <QColor>
#include <QString>
#include <optional>
#include <utility>

enum class BVAnalysisType;
struct BVAIStrategyModel;

// How every AI strategy view shows a strategy's values: the direction's colour and arrow, the
// period, the pattern's icon and introduction, prices, times and the outcome's key phrase.
namespace BVAIStrategyDisplay {

// The rise colour for trend "1", else the fall colour, as the colour preference holds them now.
QColor directionColor(const QString& trend);
// "direction_red" for a rising trend, else "direction_green".
QString directionArrowImage(const QString& trend);
// The period with every "m" replaced by the localised minute word.
QString periodText(const QString& period);
// "ai_icon" and the pattern's number; "ai_icon1" without a pattern kind.
QString patternIconName(const std::optional<BVAnalysisType>& type);
// The pattern's number, "1" without a pattern kind.
QString patternNumber(const std::optional<BVAnalysisType>& type);
// The localised introduction of the pattern of number `typeId`; the first when it is not one.
QString patternIntroduction(const QString& typeId);
// Grouped with the strategy's digits; "" when the text is not a number.
QString priceText(const QString& price, int priceDigits);
// The interface language's date and time; "" when not a number of seconds.
QString timeText(const QString& seconds);
// "$ " and the profit with 2 decimals, grouped ("$ " alone when not a number).
QString profitPerLotText(const QString& profit);
// The first "触发止盈", else the first "触发止损": (start, length) in the text; nothing without either.
std::optional<std::pair<int, int>> outcomeHighlight(const QString& hitAnalysis);
// The localised "买入" for a buy, "卖出" for a sell.
QString sideWord(const QString& trend);
// The localised `formatKey` with every "66" replaced by `price` and the pattern in its "%1".
QString outOfRangeExplanation(const QString& formatKey, const QString& pattern, const QString& price);

// The localised "PatternIs" with the pattern in its placeholder (the text alone without one).
QString patternTitle(const QString& pattern);

} // namespace BVAIStrategyDisplay
