#pragma once

#include "account/checkout/BVCheckoutModels.h"

#include <QList>
#include <optional>

// The rows of the grouped method sheet from the server's flat method list: the methods outside any
// group first, heaviest first, then one row per group (by the group weight of its first method,
// heaviest first) with its methods heaviest first. Equal weights keep server order.
QList<BVDepositWayListItem> makeWayListItems(const QList<BVDepositWayModel>& ways);

// The method the sheet's three indices (row, method within the group, bank) name, with
// `bankSelectIndex` set to the bank index; none when the row or the group index is out of range.
std::optional<BVDepositWayModel> resolveSelectedWay(const QList<BVDepositWayModel>& ways, int row, int wayIndex, int bankIndex);

// A weight: optional sign and ASCII digits within 64 bits; anything else weighs 0.
qint64 depositWayWeight(const QString& text);
