/*
 * Turns the JSON of one rebate into a record of texts, and that record into what the screen shows.
 * The constructor reads the fields once; the functions below it keep no record of their own and
 * work only from what they are handed. The detail screen takes its rows from build and fills the
 * level and ratio rows through levelName and ratePercent, while formulaValues reuses ratePercent
 * for its ratio factor.
 */
#include "account/rebates/BVEarningsDetailModel.h"

#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

#include <QRegularExpression>

// Amounts and the ratio stay as text, so no binary rounding happens before they are formatted.
// Several keys differ from their fields: "pingcang_time" fills closedTime, "jingdu" priceDigits
// and "qhname" futureName.
BVEarningsDetailModel::BVEarningsDetailModel(const sys::JSON& json)
    : id(json["id"].stringValue()), userid(json["userid"].stringValue()), fromuid(json["fromuid"].stringValue()), level(json["level"].stringValue()),
      price(json["price"].stringValue()), rate(json["rate"].stringValue()), ordersn(json["ordersn"].stringValue()),
      spreadPrice(json["spread_price"].stringValue()), tradeNums(json["trade_nums"].stringValue()), createtime(json["createtime"].stringValue()),
      nickname(json["nickname"].stringValue()), createtimeText(json["createtime_text"].stringValue()),
      closedTime(json["pingcang_time"].stringValue()), nums(json["nums"].stringValue()), snums(json["snums"].stringValue()),
      tradingId(json["trading_id"].stringValue()), priceDigits(int(json["jingdu"].intValue())), uniOrdersn(json["uniordersn"].stringValue()),
      orderType(json["ordertype"].stringValue()), futureName(json["qhname"].stringValue()), beforeAmount(json["before_amount"].stringValue()),
      afterAmount(json["after_amount"].stringValue()), status(json["status"].stringValue()), remark(json["remark"].stringValue()),
      ratio(json["ratio"].stringValue()), moneyCode(json["money_code"].stringValue()) {}

namespace BVEarningsDetailRows {

QList<BVEarningsDetailItemModel> build(const BVEarningsDetailModel& model) {
    // The order is a contract: the screen picks each value by its index. Index 0 is the large
    // amount at the top and index 5 the same amount as a row, so the repeated title must stay.
    QStringList keys{QStringLiteral("佣金金额"), QStringLiteral("好友ID"),     QStringLiteral("佣金等级"), QStringLiteral("佣金比例"),
                     QStringLiteral("账变前余额"), QStringLiteral("佣金金额"), QStringLiteral("账变后余额"), QStringLiteral("领取时间"),
                     QStringLiteral("订单ID")};
    // Goes in before the trade row, because the screen looks for the state at the second last
    // place: index 9 of 11 rows.
    if (model.status == QLatin1String("3")) keys << QStringLiteral("状态");
    keys << QStringLiteral("好友交易明细");
    QList<BVEarningsDetailItemModel> rows;
    for (const QString& key : keys) rows.append({sys::localized(key) + QStringLiteral(": "), model});
    return rows;
}

QString levelName(const QString& level) {
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
    int value = 1;
    // Text that isn't a whole number keeps the 1 set above. One too long for an int converts to 0
    // and so comes back as written.
    if (whole.match(level).hasMatch()) value = level.toInt();
    switch (value) {
    case 1: return sys::localized(QStringLiteral("一级会员"));
    case 2: return sys::localized(QStringLiteral("二级会员"));
    case 3: return sys::localized(QStringLiteral("三级会员"));
    default: return level;
    }
}

QString ratePercent(const QString& rate) {
    static const QRegularExpression decimal(QStringLiteral("^([+-]?)([0-9]*)(?:\\.([0-9]*))?$"));
    const QRegularExpressionMatch match = decimal.match(rate);
    QString digits;
    bool negative = false;
    // The pattern also accepts an empty text, a lone sign or a lone point, so at least one digit
    // is required here.
    if (match.hasMatch() && !(match.captured(2).isEmpty() && match.captured(3).isEmpty())) {
        negative = match.captured(1) == QLatin1String("-");
        QString whole = match.captured(2);
        // Padding guarantees two digits to move across the point: "1.5" gives "1" and "50", hence
        // 150%, and "0.12345" gives "012" and "345", hence 12.345%.
        QString fraction = match.captured(3).leftJustified(2, QLatin1Char('0'));
        whole += fraction.left(2);
        fraction = fraction.mid(2);
        while (whole.size() > 1 && whole.startsWith(QLatin1Char('0'))) whole.remove(0, 1);
        while (fraction.endsWith(QLatin1Char('0'))) fraction.chop(1);
        if (whole.isEmpty()) whole = QStringLiteral("0");
        // The exact decimal text, then written as the language writes numbers (grouping, digits).
        digits = fraction.isEmpty() ? whole : whole + QLatin1Char('.') + fraction;
        // Drops the sign of "-0.00". It must run before localising, which may change the digits
        // compared here.
        if (digits == QLatin1String("0")) negative = false;
        digits = localizedDecimalText(digits);
    } else {
        digits = QStringLiteral("0");
    }
    return (negative ? QStringLiteral("-") : QString()) + digits + QStringLiteral("%");
}

QList<BVPLExplainModel> formulaValues(const BVEarningsDetailModel& model) {
    const auto L = [](const char* key) { return sys::localized(QString::fromUtf8(key)); };
    const BVPLExplainModel times{QStringLiteral("×"), {}};
    QList<BVPLExplainModel> values{{localizedDecimalText(model.nums), L("交易数量")},
                                   times,
                                   {localizedDecimalText(model.snums), L("合约大小")},
                                   times,
                                   {formattedDecimal(model.spreadPrice, model.priceDigits), L("价差金额")},
                                   times,
                                   {ratePercent(model.rate), L("佣金比例")}};
    // An empty currency code also counts as not USD and adds the rate.
    if (model.moneyCode != QLatin1String("USD")) {
        values.append(times);
        values.append({localizedDecimalText(model.ratio), L("汇率") + QStringLiteral("(") + model.moneyCode + QStringLiteral("/USD)")});
    }
    values.append({QStringLiteral("="), {}});
    // The result is the amount as sent, not a product worked out here.
    values.append({QStringLiteral("$") + formattedDecimal(model.price, 2), L("佣金金额")});
    return values;
}

} // namespace BVEarningsDetailRows
