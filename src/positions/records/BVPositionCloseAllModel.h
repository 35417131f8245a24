#pragma once

#include <QList>
#include <QStringList>

namespace sys { class JSON; }

// The answer to closing every open order: the order numbers being closed, grouped as the server
// sends them ("order_sn_list"). Anything that is not an array reads as an empty list.
struct BVPositionCloseAllModel {
    QList<QStringList> orderSnList;

    BVPositionCloseAllModel() = default;
    explicit BVPositionCloseAllModel(const sys::JSON& json);
    // Every order number, in the server's order.
    QStringList allOrderNumbers() const;
};
