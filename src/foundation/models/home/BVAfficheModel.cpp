/*
 * Reads the announcement popup from the server's JSON and keeps one copy of it as compact JSON in
 * the settings store. Saving, loading and removing all use the same settings key, so a save
 * replaces the earlier record.
 */
#include "foundation/models/home/BVAfficheModel.h"

#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/BVJSONText.h"

#include <QDebug>

BVAfficheModel::BVAfficheModel(const sys::JSON& json)
    : id(json["id"].stringValue()),
      title(json["title"].stringValue()),
      content(json["content"].stringValue()),
      nums(json["nums"].stringValue()),
      showPageIdArr(BVJSONText::stringList(json["show_pageid_arr"])) {}

void BVAfficheModel::save() const {
    // These key names are the stored format. load() lists and reads the same names, so a change
    // here must be made there too.
    const QJsonObject object{{"id", id}, {"title", title}, {"content", content}, {"nums", nums},
                             {"showPageIdArr", BVJSONText::toArray(showPageIdArr)}};
    BVUserDefaults::set(QJsonDocument(object).toJson(QJsonDocument::Compact), BVUserDefaultsKey::afficheAlertKey);
    qDebug().noquote() << "User model saved successfully.";
}

std::optional<BVAfficheModel> BVAfficheModel::load() {
    const auto object = BVJSONText::storedObject(BVUserDefaults::data(BVUserDefaultsKey::afficheAlertKey),
                                                 {"id", "title", "content", "nums", "showPageIdArr"});
    if (!object) return std::nullopt;
    const sys::JSON json{QJsonValue(*object)};
    // The fields are filled by hand because the JSON constructor expects the server's names: it
    // looks for show_pageid_arr, while the store holds showPageIdArr, and the page list would come
    // back empty.
    BVAfficheModel model;
    model.id = json["id"].stringValue();
    model.title = json["title"].stringValue();
    model.content = json["content"].stringValue();
    model.nums = json["nums"].stringValue();
    model.showPageIdArr = BVJSONText::stringList(json["showPageIdArr"]);
    return model;
}

void BVAfficheModel::remove() { BVUserDefaults::set(QVariant(), BVUserDefaultsKey::afficheAlertKey); }
