#include "positions/list/BVPSPositionTexts.h"

#include "foundation/BVPSPositionModel.h"
#include "foundation/BVTradeColorManager.h"
#include "foundation/DateText.h"
#include "foundation/NumberText.h"
#include "foundation/PositionProfit.h"
#include "foundation/TextHelpers.h"
#include "sys/Localization.h"

#include <QLocale>

QColor profitToneColor(BVPSProfitTone tone) {
    switch (tone) {
    case BVPSProfitTone::closed: return QColor::fromRgbF(0.6f, 0.6f, 0.6f);
    case BVPSProfitTone::rise: return BVTradeColorManager::shared().selfUpColor();
    case BVPSProfitTone::fall: return BVTradeColorManager::shared().selfDownColor();
    case BVPSProfitTone::flat: break;
    }
    return QColor(137, 150, 170);
}

QString positionProfitText(double profitLoss) {
    const QString prefix = profitLoss > 0 ? QStringLiteral("$+") : QStringLiteral("$");
    return prefix + formattedDecimal(QString::number(profitLoss, 'g', QLocale::FloatingPointShortest), 2);
}

BVPSProfitTone positionProfitTone(double profitLoss, const QString& status, const QString& tradeStatus) {
    if (status == QLatin1String("0") || tradeStatus == QLatin1String("0")) return BVPSProfitTone::closed;
    if (profitLoss > 0) return BVPSProfitTone::rise;
    if (profitLoss < 0) return BVPSProfitTone::fall;
    return BVPSProfitTone::flat;
}

BVPSOrderTexts orderTexts(const BVPSPositionItemModel& order) {
    BVPSOrderTexts texts;
    texts.buy = order.isBuy();
    texts.showsNew = order.isNew != QLatin1String("0");
    const auto discount = strictDouble(order.discount);
    texts.showsCoupon = !discount || *discount != 0;
    texts.lots = localizedDecimalText(order.nums) + QLatin1Char(' ') + order.tradeUnit;
    texts.leverage = order.multi + QLatin1Char('X');
    texts.orderId = QStringLiteral("ID: ") + order.ordersn;
    const QString when = strictDouble(order.createTime) ? timestampDateTimeText(order.createTime) : QString();
    texts.date = sys::localized(QStringLiteral("日期")) + QStringLiteral(": ") + when;
    const int digits = int(order.jingdu);
    texts.openPrice = formattedText(order.price, digits);
    texts.nowPrice = formattedText(texts.buy ? order.sellPrice : order.buyPrice, digits);
    texts.profit = positionProfitText(order.profitLoss);
    texts.tone = positionProfitTone(order.profitLoss, order.status, order.tradeStatus);
    return texts;
}

BVPSGroupTexts groupTexts(const BVPSPositionModel& group) {
    BVPSGroupTexts texts;
    texts.name = group.name;
    texts.count = QString::number(group.list.size());
    texts.lots = group.nums + QLatin1Char(' ') + group.tradeUnit;
    const int digits = int(group.jingdu);
    const bool buy = group.orderType == QLatin1String("1");
    texts.nowPrice = formattedText(buy ? group.salePrice : group.buyPrice, digits);
    if (const auto average = groupAverageOpenPrice(group)) texts.openPrice = formattedText(*average, digits);
    texts.profit = positionProfitText(group.tootalProfitLoss);
    texts.tone = positionProfitTone(group.tootalProfitLoss, group.status, group.tradeStatus);
    texts.showsNew = group.isNew;
    return texts;
}
