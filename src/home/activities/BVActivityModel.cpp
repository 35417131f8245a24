#include "home/activities/BVActivityModel.h"

#include "sys/JSON.h"

#include <algorithm>

namespace {

template <class Record>
QList<Record> activityRecords(const sys::JSON& array) {
    QList<Record> out;
    for (const sys::JSON& element : array.arrayValue()) out.append(Record(element));
    return out;
}

} // namespace

BVActivityProductModel::BVActivityProductModel(const sys::JSON& json) : id(json["id"].stringValue()), name(json["name"].stringValue()) {}

BVActivityRule::BVActivityRule(const sys::JSON& json)
    : id(json["id"].stringValue()), name(json["name"].stringValue()), price(json["price"].stringValue()),
      perform(json["perform"].stringValue()), tips(json["tips"].stringValue()), pageUrl(json["page_url"].stringValue()),
      isComplete(json["is_complete"].stringValue()) {}

BVActivityCoupon::BVActivityCoupon(const sys::JSON& json)
    : id(json["id"].stringValue()), name(json["name"].stringValue()), description(json["description"].stringValue()),
      money(json["money"].stringValue()), minAmount(json["min_amount"].stringValue()), maxAmount(json["max_amount"].stringValue()),
      label(json["label"].stringValue()), validtime(json["validtime"].stringValue()), isGet(json["is_get"].stringValue()),
      rules(activityRecords<BVActivityRule>(json["rules"])), product(activityRecords<BVActivityProductModel>(json["product"])) {}

bool BVActivityCoupon::allRulesComplete() const {
    return !rules.isEmpty() && std::all_of(rules.begin(), rules.end(), [](const BVActivityRule& r) { return r.isComplete == QLatin1String("1"); });
}

BVActivityModel::BVActivityModel(const sys::JSON& json)
    : id(json["id"].stringValue()), title(json["title"].stringValue()), aimage(json["aimage"].stringValue()),
      description(json["description"].stringValue()), content(json["content"].stringValue()), createtime(json["createtime"].stringValue()),
      status(json["status"].stringValue()), starttime(json["starttime"].stringValue()), endtime(json["endtime"].stringValue()),
      listPageUrl(json["list_page_url"].stringValue()), loginView(json["login_view"].stringValue()),
      coupons(activityRecords<BVActivityCoupon>(json["coupon"])) {}

bool BVActivityModel::allClaimed() const {
    return std::all_of(coupons.begin(), coupons.end(), [](const BVActivityCoupon& c) { return c.isGet == QLatin1String("1"); });
}

BVActivityPickUpModel::BVActivityPickUpModel(const sys::JSON& json) : amountLogId(json["amount_log_id"].stringValue()) {}
