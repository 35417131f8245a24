#pragma once

#include <QColor>
#include <QString>
#include <optional>

namespace sys {
class JSON;
}
struct BVMarketSocketModel;

// The instrument's price record ("app.future/price"), also built from a live quote.
struct BVTradeDetailsPanelDataModel {
    double openPrice = 0;
    double closePrice = 0;
    double maxPrice = 0;
    double minPrice = 0;
    double buyPrice = 0;
    double salePrice = 0;

    BVTradeDetailsPanelDataModel() = default;
    explicit BVTradeDetailsPanelDataModel(const sys::JSON& json);
    explicit BVTradeDetailsPanelDataModel(const BVMarketSocketModel& quote);
    friend bool operator==(const BVTradeDetailsPanelDataModel&, const BVTradeDetailsPanelDataModel&) = default;
};

// One value of the price panel as shown.
struct BVTradeDetailsPanelDataItemModel {
    QString value;
    std::optional<QColor> color;
    friend bool operator==(const BVTradeDetailsPanelDataItemModel&, const BVTradeDetailsPanelDataItemModel&) = default;
};

// The price panel as shown: current price, change, open, previous close, high and low.
struct BVTradeDetailsPanelDataShowModel {
    BVTradeDetailsPanelDataItemModel current;
    BVTradeDetailsPanelDataItemModel rate;
    BVTradeDetailsPanelDataItemModel open;
    BVTradeDetailsPanelDataItemModel close;
    BVTradeDetailsPanelDataItemModel max;
    BVTradeDetailsPanelDataItemModel min;
    friend bool operator==(const BVTradeDetailsPanelDataShowModel&, const BVTradeDetailsPanelDataShowModel&) = default;
};
