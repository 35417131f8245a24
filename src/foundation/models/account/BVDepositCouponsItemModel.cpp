#include "foundation/models/account/BVDepositCouponsItemModel.h"

#include "sys/JSON.h"

namespace {

struct CouponTextField {
    QString BVDepositCouponsItemModel::*member;
    const char* key;
};

const CouponTextField kCouponTextFields[] = {
    {&BVDepositCouponsItemModel::id, "id"},
    {&BVDepositCouponsItemModel::name, "name"},
    {&BVDepositCouponsItemModel::description, "description"},
    {&BVDepositCouponsItemModel::money, "money"},
    {&BVDepositCouponsItemModel::label, "label"},
    {&BVDepositCouponsItemModel::validtime, "validtime"},
    {&BVDepositCouponsItemModel::minAmount, "min_amount"},
    {&BVDepositCouponsItemModel::maxAmount, "max_amount"},
    {&BVDepositCouponsItemModel::cateName, "cate_name"},
    {&BVDepositCouponsItemModel::expiretime, "expiretime"},
    {&BVDepositCouponsItemModel::showPageid, "show_pageid"},
    {&BVDepositCouponsItemModel::tradeNums, "trade_nums"},
    {&BVDepositCouponsItemModel::useTime, "usetime"},
    {&BVDepositCouponsItemModel::orderId, "order_id"},
    {&BVDepositCouponsItemModel::ordersn, "ordersn"},
    {&BVDepositCouponsItemModel::orderStatus, "order_status"},
};

// A string as it is, a number in its decimal text; anything else (a Boolean, an object) "".
QString couponText(const sys::JSON& value) { return value.isString() || value.isNumber() ? value.stringValue() : QStringLiteral(""); }

} // namespace

BVDepositCouponsProductModel::BVDepositCouponsProductModel(const sys::JSON& json)
    : name(json["name"].stringValue()), id(json["id"].stringValue()) {}

BVDepositCouponsItemModel::BVDepositCouponsItemModel(const sys::JSON& json) {
    for (const CouponTextField& field : kCouponTextFields) this->*field.member = couponText(json[field.key]);
    for (const sys::JSON& element : json["product"].arrayValue()) product.append(BVDepositCouponsProductModel(element));
}

QList<BVDepositCouponsItemModel> BVDepositCouponsItemModel::list(const sys::JSON& array) {
    QList<BVDepositCouponsItemModel> out;
    for (const sys::JSON& element : array.arrayValue()) out.append(BVDepositCouponsItemModel(element));
    return out;
}
