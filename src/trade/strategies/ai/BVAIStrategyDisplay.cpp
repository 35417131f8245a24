/*
 * Turns a strategy's raw text fields into what the views draw, through free functions that keep no
 * state. Colour, arrow and side word all ask rising(), so the three agree on one reading of the
 * trend. Texts with placeholders are looked up first and filled afterwards, so the lookup key does
 * not depend on the values.
 */
#include "trade/strategies/ai/BVAIStrategyDisplay.h"

#include "foundation/formatting/DateText.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "sys/Localization.h"
#include "trade/strategies/ai/BVAIStrategyModel.h"

namespace BVAIStrategyDisplay {

namespace {
// An exact match: any text other than "1", such as "01", counts as falling; there is no third
// state.
bool rising(const QString& trend) { return trend == QLatin1String("1"); }
} // namespace

QColor directionColor(const QString& trend) {
    const BVTradeColorManager& colors = BVTradeColorManager::shared();
    return rising(trend) ? colors.selfUpColor() : colors.selfDownColor();
}

QString directionArrowImage(const QString& trend) {
    return rising(trend) ? QStringLiteral("direction_red") : QStringLiteral("direction_green");
}

QString periodText(const QString& period) {
    // A copy, because replace() edits in place. The match is case-sensitive: "15m" changes, "1M"
    // stays.
    QString text = period;
    return text.replace(QLatin1Char('m'), sys::localized(QStringLiteral("分")));
}

QString patternNumber(const std::optional<BVAnalysisType>& type) {
    return type ? BVAnalysisTypes::typeNumber(*type) : QStringLiteral("1");
}

QString patternIconName(const std::optional<BVAnalysisType>& type) { return QStringLiteral("ai_icon") + patternNumber(type); }

QString patternIntroduction(const QString& typeId) {
    bool ok = false;
    const int number = typeId.toInt(&ok);
    const QList<BVAnalysisType>& cases = BVAnalysisTypes::allCases();
    // Numbers start at 1 and the list at 0, so "3" picks index 2, while "0", "abc" or a number
    // past the end gives the first kind. The list must not be empty, as first() needs an element.
    const BVAnalysisType type = ok && number >= 1 && number <= cases.size() ? cases.at(number - 1) : cases.first();
    return sys::localized(BVAnalysisTypes::introductionKey(type));
}

QString priceText(const QString& price, int priceDigits) { return formattedDecimal(price, priceDigits, true); }

QString timeText(const QString& seconds) { return timestampDateTimeText(seconds); }

QString profitPerLotText(const QString& profit) { return QStringLiteral("$ ") + formattedDecimal(profit, 2, true); }

std::optional<std::pair<int, int>> outcomeHighlight(const QString& hitAnalysis) {
    // The order of the phrases decides, not their place in the text: with "触发止损" at 0 and "触发止盈"
    // at 8 the result is (8, 4).
    for (const QString& phrase : {QStringLiteral("触发止盈"), QStringLiteral("触发止损")}) {
        const int at = int(hitAnalysis.indexOf(phrase));
        if (at >= 0) return std::pair(at, int(phrase.size()));
    }
    return std::nullopt;
}

QString sideWord(const QString& trend) {
    return sys::localized(rising(trend) ? QStringLiteral("买入") : QStringLiteral("卖出"));
}

QString outOfRangeExplanation(const QString& formatKey, const QString& pattern, const QString& price) {
    // The pattern goes in after the price, so a "66" inside the pattern's own text stays as it is.
    QString text = sys::localized(formatKey);
    QStringList pieces = text.split(QStringLiteral("%1"));
    for (QString& piece : pieces) piece.replace(QStringLiteral("66"), price);
    // The pattern fills each gap that the split left; a format without "%1" is one piece, so the
    // pattern does not appear.
    return pieces.join(pattern);
}

QString patternTitle(const QString& pattern) {
    const QString format = sys::localized(QStringLiteral("PatternIs"));
    return format.contains(QLatin1String("%1")) ? QString(format).replace(QLatin1String("%1"), pattern) : format;
}

} // namespace BVAIStrategyDisplay
