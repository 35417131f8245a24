#include "positions/list/BVPSPositionTexts.h"

#include "foundation/formatting/DateText.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/palette/StateColors.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/models/trade/PositionProfit.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "sys/Localization.h"

#include <QLocale>
#include <cmath>

QColor profitToneColor(BVPSProfitTone tone) {
    switch (tone) {
    case BVPSProfitTone::closed: return GlobalPicker::inactiveGrey();
    case BVPSProfitTone::rise: return BVTradeColorManager::shared().selfUpColor();
    case BVPSProfitTone::fall: return BVTradeColorManager::shared().selfDownColor();
    case BVPSProfitTone::flat: break;
    }
    return GlobalPicker::unchangedGrey();
}

QString positionProfitText(double profitLoss) {
    const QString prefix = profitLoss > 0 ? QStringLiteral("$+") : QStringLiteral("$");
    if (!std::isfinite(profitLoss)) return prefix;
    if (profitLoss == 0) profitLoss = 0;  // no "-0.00"
    return prefix + formattedText(profitLoss, 2);
}

BVPSProfitTone positionProfitTone(double profitLoss, const QString& status, const QString& tradeStatus) {
    if (status == QLatin1String("0") || tradeStatus == QLatin1String("0")) return BVPSProfitTone::closed;
    if (profitLoss > 0) return BVPSProfitTone::rise;
    if (profitLoss < 0) return BVPSProfitTone::fall;
    return BVPSProfitTone::flat;
}

QString orderDateTitle() { return sys::localized(QStringLiteral("日期")); }

void fillOrderFixedTexts(BVPSOrderTexts& texts, const BVPSPositionItemModel& order, const QString& dateTitle) {
    fillOrderBadges(texts, order);
    texts.orderId = QStringLiteral("ID: ") + order.ordersn;
    texts.date = orderDateText(dateTitle, order.createTime);
    texts.openPrice = formattedText(order.price, int(order.priceDigits));
}

void fillOrderQuoteTexts(BVPSOrderTexts& texts, const BVPSPositionItemModel& order) {
    texts.nowPrice = formattedText(texts.buy ? order.sellPrice : order.buyPrice, int(order.priceDigits));
    texts.profit = positionProfitText(order.profitLoss);
    texts.tone = positionProfitTone(order.profitLoss, order.status, order.tradeStatus);
}

void fillOrderBadges(BVOrderBadgeTexts& texts, const BVPSPositionItemModel& order) {
    texts.buy = order.isBuy();
    texts.showsNew = order.isNew != QLatin1String("0");
    const auto discount = strictDouble(order.discount);
    texts.showsCoupon = !discount || *discount != 0;
    texts.lots = localizedDecimalText(order.nums) + QLatin1Char(' ') + order.tradeUnit;
    texts.leverage = order.multi + QLatin1Char('X');
}

QString orderDateText(const QString& title, const QString& seconds) {
    const QString when = strictDouble(seconds) ? timestampDateTimeText(seconds) : QString();
    return title + QStringLiteral(": ") + when;
}

BVPSOrderTexts orderTexts(const BVPSPositionItemModel& order) {
    BVPSOrderTexts texts;
    fillOrderFixedTexts(texts, order, orderDateTitle());
    fillOrderQuoteTexts(texts, order);
    return texts;
}

BVPSGroupTexts groupTexts(const BVPSPositionModel& group) {
    BVPSGroupTexts texts;
    texts.name = group.name;
    texts.count = QString::number(group.list.size());
    texts.lots = group.nums + QLatin1Char(' ') + group.tradeUnit;
    const int digits = int(group.priceDigits);
    const bool buy = group.orderType == QLatin1String("1");
    texts.nowPrice = formattedText(buy ? group.salePrice : group.buyPrice, digits);
    if (const auto average = groupAverageOpenPrice(group)) texts.openPrice = formattedText(*average, digits);
    texts.profit = positionProfitText(group.totalProfitLoss);
    texts.tone = positionProfitTone(group.totalProfitLoss, group.status, group.tradeStatus);
    texts.showsNew = group.isNew;
    return texts;
}
