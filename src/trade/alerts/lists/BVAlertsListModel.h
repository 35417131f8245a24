#pragma once

#include <QList>
#include <QString>

namespace sys {
class JSON;
}

// One price alert of the user. Text fields take the JSON value's text ("" when absent); `jingdu`
// is read from its text as a decimal integer, 2 when empty or unreadable.
struct BVAlertsListModel {
    QString id;
    QString priceType;       // "1" buy price, anything else sell price
    QString price;
    QString frequency;       // "1" remind only once, anything else once a day
    QString futuresName;
    QString futuresId;
    QString priceDirection;  // "1" rising to the price, anything else falling
    int priceDigits = 2;

    BVAlertsListModel() = default;
    explicit BVAlertsListModel(const sys::JSON& json);
    static QList<BVAlertsListModel> list(const QList<sys::JSON>& array);
    friend bool operator==(const BVAlertsListModel&, const BVAlertsListModel&) = default;
};
