#include "shell/startup/BVStartupRecords.h"

#include "network/BVJSONAble.h"
#include "network/BVPageModel.h"

BVStartupRecords::BVStartupRecords() = default;
BVStartupRecords::BVStartupRecords(const BVStartupRecords&) = default;
BVStartupRecords::BVStartupRecords(BVStartupRecords&&) noexcept = default;
BVStartupRecords& BVStartupRecords::operator=(const BVStartupRecords&) = default;
BVStartupRecords& BVStartupRecords::operator=(BVStartupRecords&&) noexcept = default;
BVStartupRecords::~BVStartupRecords() = default;

BVTradeLists::BVTradeLists() = default;
BVTradeLists::BVTradeLists(const BVTradeLists&) = default;
BVTradeLists::BVTradeLists(BVTradeLists&&) noexcept = default;
BVTradeLists& BVTradeLists::operator=(const BVTradeLists&) = default;
BVTradeLists& BVTradeLists::operator=(BVTradeLists&&) noexcept = default;
BVTradeLists::~BVTradeLists() = default;

namespace BVStartupDecode {

using Records = BVStartupRecords;
using Json = const sys::JSON&;
using List = const QList<sys::JSON>&;

void socket(Json json, Records& r) { r.socket = BVSocketModel(json); }
void categories(List list, Records& r) { r.categories = recordList<BVProductCategoryModel>(list); }
void affiches(List list, Records& r) { r.affiches = recordList<BVAfficheModel>(list); }
void activities(List list, Records& r) { r.activities = recordList<BVHomeActiveModel>(list); }
void coupons(List list, Records& r) { r.coupons = recordList<BVHomeCouponModel>(list); }
void hotProducts(const BVPageModel& page, Records& r) { r.hotProducts = recordList<BVProductModel>(page.data); }
void countries(List list, Records& r) { r.countries = recordList<BVCountryModel>(list); }
void ipInfo(Json json, Records& r) { r.ipInfo = BVIpInfoModel(json); }
void user(Json json, Records& r) { r.user = BVUserModel(json); }
void versionInfo(Json json, Records& r) { r.versionInfo = BVVersionInfoModel(json); }
void openScreenAd(Json json, Records& r) { r.openScreenAd = BVOpenScreenAdsModel(json); }
void withdrawConfig(Json json, Records& r) { r.withdrawConfig = BVWithdrawConfigModel(json); }
void statement(Json json, Records& r) { r.statement = BVStatementModel(json); }
void webUrls(Json json, Records& r) { r.webUrls = BVWebViewUrlConfig(json); }

void positions(List list, BVTradeLists& t) { t.positions = recordList<BVPSPositionModel>(list); }
void pendingOrders(List list, BVTradeLists& t) { t.pendingOrders = recordList<BVPSPositionItemModel>(list); }
void userProducts(List list, BVTradeLists& t) { t.userProducts = recordList<BVProductModel>(list); }
void tradeHotProducts(const BVPageModel& page, BVTradeLists& t) { t.hotProducts = recordList<BVProductModel>(page.data); }

} // namespace BVStartupDecode
