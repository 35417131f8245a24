#include "positions/tab/BVPSHeaderTexts.h"

#include "foundation/formatting/DecimalNumber.h"
#include "foundation/formatting/LockedNumberFormatter.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/TextColors.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "foundation/settings/BVTradeColorManager.h"

#include <charconv>
#include <cmath>

namespace {

// Two digits with grouping in one locale, rounded (halves to even) from the value's six-digit
// fixed text, as every amount of the header is.
class HeaderDigits {
public:
    explicit HeaderDigits(const QLocale& locale) : m_formatter(cachedNumberFormatter(2, true, &locale)) {}
    QString twoDigits(double value) const {
        if (!std::isfinite(value)) return QString();
        if (value == 0) value = 0;  // no "-0.00"
        char buffer[400];  // the largest double has 309 integer digits
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6).ptr;
        const auto number = DecimalNumber::parse(QString::fromLatin1(buffer, end - buffer));
        return number ? m_formatter->string(*number) : QString();
    }
    QString amount(double value) const { return QStringLiteral("$") + twoDigits(value); }
    QString profit(double value) const { return (value > 0 ? QStringLiteral("$+") : QStringLiteral("$")) + twoDigits(value); }
    QString level(const FundsPanelModel& panel) const {
        return panel.margin == 0 ? QStringLiteral("--%") : twoDigits(panel.marginLevel * 100) + QStringLiteral("%");
    }

private:
    std::shared_ptr<LockedNumberFormatter> m_formatter;
};

} // namespace

BVPSHeaderTexts headerTexts(const FundsPanelModel& panel) { return BVPSHeaderTextCache().texts(panel); }

const BVPSHeaderTexts& BVPSHeaderTextCache::texts(const FundsPanelModel& panel) {
    const QLocale locale;
    const bool all = !m_panel || !(locale == m_locale);
    const HeaderDigits digits(locale);
    const auto changed = [&](double FundsPanelModel::*field) { return all || (*m_panel).*field != panel.*field; };
    if (changed(&FundsPanelModel::equity)) m_texts.equity = digits.amount(panel.equity);
    if (changed(&FundsPanelModel::balance)) m_texts.balance = digits.amount(panel.balance);
    if (changed(&FundsPanelModel::usableBalance)) m_texts.usableBalance = digits.amount(panel.usableBalance);
    if (changed(&FundsPanelModel::margin)) m_texts.margin = digits.amount(panel.margin);
    if (changed(&FundsPanelModel::floatingPnL)) m_texts.floatingPnL = digits.profit(panel.floatingPnL);
    if (changed(&FundsPanelModel::margin) || changed(&FundsPanelModel::marginLevel)) m_texts.marginLevel = digits.level(panel);
    m_panel = panel;
    m_locale = locale;
    return m_texts;
}

QColor floatingPnLColor(double floatingPnL, int themeIndex) {
    if (floatingPnL > 0) return BVTradeColorManager::shared().selfUpColor();
    if (floatingPnL < 0) return BVTradeColorManager::shared().selfDownColor();
    return GlobalPicker::themeTextPrimary().at(themeIndex);
}

BVPSMarginGauge marginGauge(const FundsPanelModel& panel) {
    if (panel.margin == 0) return {1.0, GlobalPicker::safeGreen()};
    const double fill = panel.marginLevel * 0.5;
    if (fill < 0.5) return {fill, GlobalPicker::warningRed()};
    if (fill < 1) return {fill, GlobalPicker::highlightOrange()};
    return {fill, GlobalPicker::safeGreen()};  // also when the level is not a number
}
