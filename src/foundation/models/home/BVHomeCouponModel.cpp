/*
 * Reads the coupon popup from the server's JSON and keeps one copy of it as compact JSON in the
 * settings store. One table names each text field with its server key and its stored key, and
 * decoding, saving and loading all loop over it. The page list is not a text, so each of the three
 * handles it separately after or beside the loop.
 */
#include "foundation/models/home/BVHomeCouponModel.h"

#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/BVJSONText.h"

#include <QDebug>

namespace {

// (record field, server key, stored key) for the text fields, in declaration order.
struct TextField {
    // Names a field of the record type, not of one object; the loops below apply it to the record
    // at hand.
    QString BVHomeCouponModel::*member;
    const char* serverKey;
    const char* storedKey;
};

// One row makes a text field take part in decoding, saving and loading alike. The minimum amount,
// for example, arrives as "min_amount" and is stored and loaded as "minAmount". A text field
// without a row is neither read nor stored.
const TextField kTextFields[] = {
    {&BVHomeCouponModel::id, "id", "id"},
    {&BVHomeCouponModel::name, "name", "name"},
    {&BVHomeCouponModel::description, "description", "description"},
    {&BVHomeCouponModel::money, "money", "money"},
    {&BVHomeCouponModel::label, "label", "label"},
    {&BVHomeCouponModel::validTime, "validtime", "validTime"},
    {&BVHomeCouponModel::minAmount, "min_amount", "minAmount"},
    {&BVHomeCouponModel::maxAmount, "max_amount", "maxAmount"},
    {&BVHomeCouponModel::pageUrl, "page_url", "pageUrl"},
    {&BVHomeCouponModel::showNums, "show_nums", "showNums"},
    {&BVHomeCouponModel::aImage, "aimage", "aImage"},
    {&BVHomeCouponModel::cateName, "cate_name", "cateName"},
    {&BVHomeCouponModel::dImage, "dimage", "dImage"},
};

} // namespace

BVHomeCouponModel::BVHomeCouponModel(const sys::JSON& json) {
    // The dot binds tighter than the member-pointer operator, so field.member is looked up first
    // and then applied to this record.
    for (const TextField& field : kTextFields) this->*field.member = json[QLatin1String(field.serverKey)].stringValue();
    showPageIdArr = BVJSONText::stringList(json["show_pageid_arr"]);
}

void BVHomeCouponModel::save() const {
    QJsonObject object;
    for (const TextField& field : kTextFields) object.insert(QLatin1String(field.storedKey), this->*field.member);
    object.insert(QStringLiteral("showPageIdArr"), BVJSONText::toArray(showPageIdArr));
    BVUserDefaults::set(QJsonDocument(object).toJson(QJsonDocument::Compact), BVUserDefaultsKey::couponAlertKey);
    qDebug().noquote() << "User model saved successfully.";
}

std::optional<BVHomeCouponModel> BVHomeCouponModel::load() {
    // The required names come from the same table that save() writes from, plus the page list, so
    // the two can't drift apart when a row is added.
    QStringList required{QStringLiteral("showPageIdArr")};
    for (const TextField& field : kTextFields) required.append(QLatin1String(field.storedKey));
    const auto object = BVJSONText::storedObject(BVUserDefaults::data(BVUserDefaultsKey::couponAlertKey), required);
    if (!object) return std::nullopt;
    const sys::JSON json{QJsonValue(*object)};
    BVHomeCouponModel model;
    // The same loop as in the constructor, but with the stored keys; the server keys would miss
    // fields such as validTime, which is sent as "validtime".
    for (const TextField& field : kTextFields) model.*field.member = json[QLatin1String(field.storedKey)].stringValue();
    model.showPageIdArr = BVJSONText::stringList(json["showPageIdArr"]);
    return model;
}

void BVHomeCouponModel::remove() { BVUserDefaults::set(QVariant(), BVUserDefaultsKey::couponAlertKey); }
