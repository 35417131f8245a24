#include "trade/market/BVMarketPriceText.h"

#include "base/display/RightToLeft.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/Rounding.h"
#include "foundation/keys/BVUserDefaults.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"

#include <algorithm>
#include <cmath>

BVMarketPriceText BVMarketPriceText::make(const BVProductModel& row, bool sellSide, bool roundedChange) {
    const int digits = int(std::clamp<qint64>(row.priceDigits, 0, 10));
    const double price = sellSide ? row.salePrice : row.buyPrice;
    const double close = sellSide ? row.sellClosePrice : row.buyClosePrice;
    BVMarketPriceText text;
    text.price = price;
    text.roundedPrice = roundToDecimals(price, digits);
    text.change = roundedChange ? text.roundedPrice - roundToDecimals(close, digits) : price - close;
    // The difference of two rounded prices carries float noise; it is rounded again to compare.
    const double shownChange = roundToDecimals(text.change, digits + 2);
    const QString sign = shownChange > 0 ? QStringLiteral("+") : QString();
    text.trend = shownChange > 0 ? BVMarketTrend::rise : shownChange < 0 ? BVMarketTrend::fall : BVMarketTrend::unchanged;
    text.priceText = formattedText(price, digits);
    // Right to left, a left-to-right mark first keeps the sign before the number ("+0.41%", not "0.41%+").
    const QString lead = isInterfaceRightToLeft() ? QString(QChar(0x200E)) + sign : sign;
    text.changeText = lead + formattedText(shownChange, digits);
    text.percentText = close == 0 ? QStringLiteral("--") : lead + formattedText(shownChange / close * 100, 2) + QLatin1Char('%');
    return text;
}

bool marketShowsSellSide() { return BVUserDefaults::integer(BVUserDefaultsKey::priceDisplayKey) != 0; }

QString spreadText(const BVProductModel& row) {
    const int digits = int(std::clamp<qint64>(row.priceDigits, 0, 10));
    return formattedText((row.buyPrice - row.salePrice) * std::pow(10.0, digits), 0);
}

bool isMarketClosed(const BVProductModel& row) {
    return row.status == QLatin1String("0") || row.tradeStatus == QLatin1String("0");
}
