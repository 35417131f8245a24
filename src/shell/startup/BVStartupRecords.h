#pragma once

#include "foundation/BVAfficheModel.h"
#include "foundation/BVCountryModel.h"
#include "foundation/BVHomeActiveModel.h"
#include "foundation/BVHomeCouponModel.h"
#include "foundation/BVIpInfoModel.h"
#include "foundation/BVPSPositionModel.h"
#include "foundation/BVProductModel.h"
#include "foundation/BVStatementModel.h"
#include "foundation/BVUserModel.h"
#include "foundation/BVVersionInfoModel.h"
#include "foundation/BVWebViewUrlConfig.h"
#include "network/BVResponseRecords.h"
#include "shell/records/BVOpenScreenAdsModel.h"
#include "shell/records/BVWithdrawConfigModel.h"

#include <QList>
#include <optional>

// The answers of the first two stages of the start-up load. The logged-out load fills the hot
// list and leaves coupons and user empty; the logged-in load fills coupons and user instead.
struct BVStartupRecords {
    BVSocketModel socket;
    QList<BVProductCategoryModel> categories;
    QList<BVAfficheModel> affiches;
    QList<BVHomeActiveModel> activities;
    QList<BVHomeCouponModel> coupons;
    QList<BVProductModel> hotProducts;
    QList<BVCountryModel> countries;
    BVIpInfoModel ipInfo;
    BVVersionInfoModel versionInfo;
    std::optional<BVUserModel> user;
    BVOpenScreenAdsModel openScreenAd;
    BVWithdrawConfigModel withdrawConfig;
    BVStatementModel statement;
    BVWebViewUrlConfig webUrls;
};

// The answers of the third stage of a logged-in load.
struct BVTradeLists {
    QList<BVPSPositionModel> positions;
    QList<BVPSPositionItemModel> pendingOrders;
    QList<BVProductModel> userProducts;
    QList<BVProductModel> hotProducts;
};
