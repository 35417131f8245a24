#pragma once

#include "foundation/BVAfficheModel.h"
#include "foundation/BVHomeActiveModel.h"
#include "foundation/BVHomeCouponModel.h"

#include <QList>
#include <optional>

// How a fetched home popup list meets the popup kept in the settings store. Only the first record
// counts. The same id keeps the stored display counter (a count already used up stays used up)
// and takes the server's texts; another id replaces the stored record. An empty list removes the
// stored record. Each returns the record to publish, none for an empty list.
std::optional<BVAfficheModel> mergeAffichePopup(const QList<BVAfficheModel>& fetched);
std::optional<BVHomeActiveModel> mergeActivePopup(const QList<BVHomeActiveModel>& fetched);
std::optional<BVHomeCouponModel> mergeCouponPopup(const QList<BVHomeCouponModel>& fetched);

// The display counter after one more showing: the 64-bit whole number of `count` (0 when empty,
// not a decimal integer with an optional sign, or beyond 64 bits) minus one, as text.
QString countedDown(const QString& count);
