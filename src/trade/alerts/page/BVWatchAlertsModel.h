#pragma once

#include <QString>

namespace sys {
class JSON;
}

// The market-watch setting of one instrument as the server stores it; every field is the JSON
// value's text ("" when absent). `tipType` holds "1" (rapid rise or fall) and/or "2" (new 48-hour
// high or low); `frequency` "1" at most once a day, "2" no limit.
struct BVWatchAlertsModel {
    QString id;
    QString futuresId;
    QString priceType;
    QString tipType;
    QString frequency;
    QString futuresName;

    BVWatchAlertsModel() = default;
    explicit BVWatchAlertsModel(const sys::JSON& json);
    friend bool operator==(const BVWatchAlertsModel&, const BVWatchAlertsModel&) = default;
};
