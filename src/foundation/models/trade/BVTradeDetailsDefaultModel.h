#pragma once

#include <QList>
#include <QString>

namespace sys {
class JSON;
}

// One activity that includes the instrument.
struct BVTradeProductActivity {
    QString activityId;
    QString productDetailTitle;

    BVTradeProductActivity() = default;
    explicit BVTradeProductActivity(const sys::JSON& json);
    friend bool operator==(const BVTradeProductActivity&, const BVTradeProductActivity&) = default;
};

// The instrument's basic record ("app.future/base_detail"). The instrument counts as closed when
// `status` or `tradeStatus` is "0".
struct BVTradeDetailsDefaultModel {
    QString id;
    QString typeid_;
    QString name;
    QString productCode;
    QString quoteCode;  // the instrument's code in the quote stream
    QString feature;
    QString tradeStatus;
    QString status;
    int priceDigits = 2;   // price decimals
    QString closeTime;
    QString nextOpenTime;
    QString selected; // "1": in the user's watchlist
    QString tdateType;
    QString fixationNums;
    QString hasVolume;
    QList<BVTradeProductActivity> productActivity;

    BVTradeDetailsDefaultModel() = default;
    explicit BVTradeDetailsDefaultModel(const sys::JSON& json);
    friend bool operator==(const BVTradeDetailsDefaultModel&, const BVTradeDetailsDefaultModel&) = default;

    bool isClosed() const;
};
