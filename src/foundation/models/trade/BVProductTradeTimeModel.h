#pragma once

#include <QList>
#include <QStringList>

namespace sys {
class JSON;
}

// One trading period, its start and end as sent (seconds).
struct BVTimeIntervalModel {
    double startTime = 0;
    double endTime = 0;

    BVTimeIntervalModel() = default;
    explicit BVTimeIntervalModel(const sys::JSON& json);
    friend bool operator==(const BVTimeIntervalModel&, const BVTimeIntervalModel&) = default;
};

// The instrument's trading hours ("app.future/get_trade_time_list"): one list of period texts per
// day, and the periods as numbers.
struct BVProductTradeTimeModel {
    QList<QStringList> timeText;
    QList<BVTimeIntervalModel> timeList;

    BVProductTradeTimeModel() = default;
    explicit BVProductTradeTimeModel(const sys::JSON& json);
    friend bool operator==(const BVProductTradeTimeModel&, const BVProductTradeTimeModel&) = default;
};
