#pragma once

#include <QList>
#include <optional>

class BVGlobalDataManager;
struct BVBillInfo;
struct BVPSPositionItemModel;
struct BVPSPositionModel;

// Puts freshly loaded lists into the store: the open positions, then the pending orders when given,
// then the money summary, in that order (observers of the bill see the new positions). Main thread.
// Defined beside the store.
void publishPositions(BVGlobalDataManager& store, const QList<BVPSPositionModel>& positions, const BVBillInfo& bill,
                      const std::optional<QList<BVPSPositionItemModel>>& pending = std::nullopt);
void publishPositions(const QList<BVPSPositionModel>& positions, const BVBillInfo& bill);
