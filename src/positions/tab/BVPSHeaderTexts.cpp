#include "positions/tab/BVPSHeaderTexts.h"

#include "foundation/BVTradeColorManager.h"
#include "foundation/FundsPanelModel.h"
#include "foundation/NumberText.h"

namespace {

QString headerTwoDigits(double value) { return formattedDecimal(QString::asprintf("%f", value), 2); }

QString headerAmount(double value) { return QStringLiteral("$") + headerTwoDigits(value); }

const QColor kGaugeRed(236, 67, 86);
const QColor kGaugeOrange(255, 143, 31);
const QColor kGaugeGreen(20, 179, 116);

} // namespace

BVPSHeaderTexts headerTexts(const FundsPanelModel& panel) {
    BVPSHeaderTexts texts;
    texts.equity = headerAmount(panel.equity);
    texts.balance = headerAmount(panel.balance);
    texts.usableBalance = headerAmount(panel.usableBalance);
    texts.margin = headerAmount(panel.margin);
    texts.floatingPnL =
        (panel.floatingPnL > 0 ? QStringLiteral("$+") : QStringLiteral("$")) + headerTwoDigits(panel.floatingPnL);
    texts.marginLevel = panel.margin == 0 ? QStringLiteral("--%")
                                          : headerTwoDigits(panel.marginLevel * 100) + QStringLiteral("%");
    return texts;
}

QColor floatingPnLColor(double floatingPnL, int themeIndex) {
    if (floatingPnL > 0) return BVTradeColorManager::shared().selfUpColor();
    if (floatingPnL < 0) return BVTradeColorManager::shared().selfDownColor();
    return themeIndex == 0 ? QColor(255, 255, 255) : QColor(51, 51, 51);
}

BVPSMarginGauge marginGauge(const FundsPanelModel& panel) {
    if (panel.margin == 0) return {1.0, kGaugeGreen};
    const double fill = panel.marginLevel * 0.5;
    if (fill < 0.5) return {fill, kGaugeRed};
    if (fill < 1) return {fill, kGaugeOrange};
    return {fill, kGaugeGreen};  // also when the level is not a number
}
