#pragma once

#include <QList>
#include <QString>

namespace sys {
class JSON;
}

// One market watch as the watch list shows it; every field is the JSON value's text ("" when absent).
struct BVHubMarketMonitorModel {
    QString id;
    QString futuresID;
    QString futuresName;
    QString priceType;  // "1" buy price, anything else sell price
    QString tipType;
    QString frequency;

    BVHubMarketMonitorModel() = default;
    explicit BVHubMarketMonitorModel(const sys::JSON& json);
    static QList<BVHubMarketMonitorModel> list(const QList<sys::JSON>& array);
    friend bool operator==(const BVHubMarketMonitorModel&, const BVHubMarketMonitorModel&) = default;
};
