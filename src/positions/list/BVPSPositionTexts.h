#pragma once

#include <QColor>
#include <QString>

struct BVPSPositionItemModel;
struct BVPSPositionModel;

// What a position card shows, worked out apart from the views so that cells, tests and benchmarks
// share it.

// The colour kind of a profit: grey while the instrument does not trade, else by its sign.
enum class BVPSProfitTone { closed, rise, fall, flat };
QColor profitToneColor(BVPSProfitTone tone);

// "$+1,234.50", "$-5.00", "$0.00": two digits and grouping in the current locale.
QString positionProfitText(double profitLoss);
BVPSProfitTone positionProfitTone(double profitLoss, const QString& status, const QString& tradeStatus);

// The side, "NEW" and coupon badges and the lots and leverage of an order card, alike on the
// position cards and the pending-order cards.
struct BVOrderBadgeTexts {
    bool buy = false;
    bool showsNew = true;
    bool showsCoupon = true;
    QString lots;     // "0.1 EUR"
    QString leverage; // "100X"

    friend bool operator==(const BVOrderBadgeTexts&, const BVOrderBadgeTexts&) = default;
};
void fillOrderBadges(BVOrderBadgeTexts& texts, const BVPSPositionItemModel& order);
// "<title>: " and the date and time of Unix seconds in the language's format; the date part is
// empty when the text is not a number.
QString orderDateText(const QString& title, const QString& seconds);

// One order's row: the single-order card and the rows of an unfolded group.
struct BVPSOrderTexts : BVOrderBadgeTexts {
    QString orderId;  // "ID: …"
    QString date;     // "日期: …"
    QString openPrice;
    QString nowPrice;
    QString profit;
    BVPSProfitTone tone = BVPSProfitTone::flat;

    friend bool operator==(const BVPSOrderTexts&, const BVPSOrderTexts&) = default;
};
BVPSOrderTexts orderTexts(const BVPSPositionItemModel& order);
// The two halves of orderTexts: what quotes do not move (the date under `dateTitle`) and what they move.
void fillOrderFixedTexts(BVPSOrderTexts& texts, const BVPSPositionItemModel& order, const QString& dateTitle);
void fillOrderQuoteTexts(BVPSOrderTexts& texts, const BVPSPositionItemModel& order);
// The title of an order's date in the current language.
QString orderDateTitle();

// A group's summary row. `openPrice` is empty when the average cannot be derived (the card then
// keeps the text it had).
struct BVPSGroupTexts {
    QString name;
    QString count;
    QString lots;
    QString nowPrice;
    QString openPrice;
    QString profit;
    BVPSProfitTone tone = BVPSProfitTone::flat;
    bool showsNew = false;
};
BVPSGroupTexts groupTexts(const BVPSPositionModel& group);
