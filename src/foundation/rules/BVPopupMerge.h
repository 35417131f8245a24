#pragma once

#include "foundation/models/home/BVAfficheModel.h"
#include "foundation/models/home/BVHomeActiveModel.h"
#include "foundation/models/home/BVHomeCouponModel.h"
#include "foundation/models/trade/BVProductModel.h"

#include <QList>
#include <optional>

// How a fetched home popup list meets the popup kept in the settings store. Only the first record
// counts; another id than the stored one's replaces the stored record. The same id keeps the stored
// record with its display counter (a count already used up stays used up) and takes from the
// server what the rule says:
//  - startup: the texts and the page list, and the record is stored again; an empty list removes
//    the stored record;
//  - languageChange: only the texts of the new language (announcement title and content, activity
//    picture, coupon name); the stored copy is not rewritten and an empty list changes nothing.
// Each returns the record to publish, none for an empty list.
enum class BVPopupMergeRule { startup, languageChange };

std::optional<BVAfficheModel> mergeAffichePopup(const QList<BVAfficheModel>& fetched, BVPopupMergeRule rule = BVPopupMergeRule::startup);
std::optional<BVHomeActiveModel> mergeActivePopup(const QList<BVHomeActiveModel>& fetched,
                                                  BVPopupMergeRule rule = BVPopupMergeRule::startup);
std::optional<BVHomeCouponModel> mergeCouponPopup(const QList<BVHomeCouponModel>& fetched,
                                                  BVPopupMergeRule rule = BVPopupMergeRule::startup);

// The instrument categories as the market screens list them: a blank first one (their hot-list
// tab) before the server's.
QList<BVProductCategoryModel> categoriesWithHotTab(const QList<BVProductCategoryModel>& fetched);

// The display counter after one more showing: the 64-bit whole number of `count` (0 when empty,
// not a decimal integer with an optional sign, or beyond 64 bits) minus one, as text.
QString countedDown(const QString& count);
