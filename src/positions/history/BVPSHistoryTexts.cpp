/*
 * Turns one position record into the ready-made strings and flags of a history row, filling the
 * fields of both row kinds whatever the status is.
 */
#include "positions/history/BVPSHistoryTexts.h"

#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "positions/pending/BVEntrustOrderTexts.h"
#include "sys/Localization.h"

BVPSHistoryTexts historyTexts(const BVPSPositionItemModel& record) {
    BVPSHistoryTexts texts;
    texts.cancelled = record.status == QLatin1String("-1");
    texts.title = record.futureName;
    texts.buy = record.isBuy();
    texts.lots = localizedDecimalText(record.nums) + QLatin1Char(' ') + record.tradeUnit;
    texts.leverage = record.multi + QLatin1Char('X');
    texts.date = positionDateText(record.endTime);
    texts.orderId = sys::localized(QStringLiteral("订单ID")) + QStringLiteral(": ") + record.ordersn;
    const int digits = int(record.priceDigits);
    texts.pendingPrice = QStringLiteral("@ ") + formattedText(record.price, digits);
    const auto discount = strictDouble(record.discount);
    // Only a discount that reads as zero hides the coupon; text that is not a number still shows
    // it.
    texts.showsCoupon = !discount || *discount != 0;
    texts.openPrice = formattedText(record.price, digits);
    texts.closePrice = formattedText(record.saleprice, digits);
    // The plus is added for gains alone, so 12.5 becomes "$+12.50", while a minus comes with the
    // formatted number. Zero and unreadable text both take the flat tone.
    const auto profit = strictDouble(record.ykprice);
    texts.profit = (profit && *profit > 0 ? QStringLiteral("$+") : QStringLiteral("$")) + formattedDecimal(record.ykprice, 2);
    texts.tone = !profit || *profit == 0 ? BVPSProfitTone::flat : (*profit > 0 ? BVPSProfitTone::rise : BVPSProfitTone::fall);
    return texts;
}
