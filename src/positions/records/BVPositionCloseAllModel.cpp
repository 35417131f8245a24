/*
 * Reads a close-all answer into groups of order numbers and flattens them on request: [[a, b],
 * [c]] gives a, b, c, with repeated numbers kept.
 */
#include "positions/records/BVPositionCloseAllModel.h"

#include "sys/JSON.h"

BVPositionCloseAllModel::BVPositionCloseAllModel(const sys::JSON& json) {
    for (const sys::JSON& inner : json["order_sn_list"].arrayValue()) {
        QStringList numbers;
        for (const sys::JSON& number : inner.arrayValue()) numbers.append(number.stringValue());
        orderSnList.append(numbers);
    }
}

QStringList BVPositionCloseAllModel::allOrderNumbers() const {
    QStringList all;
    for (const QStringList& inner : orderSnList) all.append(inner);
    return all;
}
