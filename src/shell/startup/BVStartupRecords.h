#pragma once

#include "foundation/models/home/BVAfficheModel.h"
#include "foundation/models/account/BVCountryModel.h"
#include "foundation/models/home/BVHomeActiveModel.h"
#include "foundation/models/home/BVHomeCouponModel.h"
#include "foundation/models/account/BVIpInfoModel.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/models/trade/BVProductModel.h"
#include "foundation/models/account/BVStatementModel.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/models/account/BVVersionInfoModel.h"
#include "foundation/models/home/BVWebViewUrlConfig.h"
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

    // Out of line, so that users of the records do not each compile the members' copies.
    BVStartupRecords();
    BVStartupRecords(const BVStartupRecords&);
    BVStartupRecords(BVStartupRecords&&) noexcept;
    BVStartupRecords& operator=(const BVStartupRecords&);
    BVStartupRecords& operator=(BVStartupRecords&&) noexcept;
    ~BVStartupRecords();
};

// The answers of the third stage of a logged-in load.
struct BVTradeLists {
    QList<BVPSPositionModel> positions;
    QList<BVPSPositionItemModel> pendingOrders;
    QList<BVProductModel> userProducts;
    QList<BVProductModel> hotProducts;

    BVTradeLists();
    BVTradeLists(const BVTradeLists&);
    BVTradeLists(BVTradeLists&&) noexcept;
    BVTradeLists& operator=(const BVTradeLists&);
    BVTradeLists& operator=(BVTradeLists&&) noexcept;
    ~BVTradeLists();
};

struct BVPageModel;

// Each answer of the load written into its record, one function an answer.
namespace BVStartupDecode {
void socket(const sys::JSON& json, BVStartupRecords& records);
void categories(const QList<sys::JSON>& list, BVStartupRecords& records);
void affiches(const QList<sys::JSON>& list, BVStartupRecords& records);
void activities(const QList<sys::JSON>& list, BVStartupRecords& records);
void coupons(const QList<sys::JSON>& list, BVStartupRecords& records);
void hotProducts(const BVPageModel& page, BVStartupRecords& records);
void countries(const QList<sys::JSON>& list, BVStartupRecords& records);
void ipInfo(const sys::JSON& json, BVStartupRecords& records);
void user(const sys::JSON& json, BVStartupRecords& records);
void versionInfo(const sys::JSON& json, BVStartupRecords& records);
void openScreenAd(const sys::JSON& json, BVStartupRecords& records);
void withdrawConfig(const sys::JSON& json, BVStartupRecords& records);
void statement(const sys::JSON& json, BVStartupRecords& records);
void webUrls(const sys::JSON& json, BVStartupRecords& records);

void positions(const QList<sys::JSON>& list, BVTradeLists& lists);
void pendingOrders(const QList<sys::JSON>& list, BVTradeLists& lists);
void userProducts(const QList<sys::JSON>& list, BVTradeLists& lists);
void tradeHotProducts(const BVPageModel& page, BVTradeLists& lists);
} // namespace BVStartupDecode
