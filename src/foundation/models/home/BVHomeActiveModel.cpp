/*
 * Reads the activity popup from the server's JSON and keeps one copy of it as compact JSON in the
 * settings store. The server's key names and the stored ones differ in part, so the constructor
 * handles the first form and load() the second. Saving, loading and removing share one settings
 * key.
 */
#include "foundation/models/home/BVHomeActiveModel.h"

#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/BVJSONText.h"

#include <QDebug>

namespace {
// The names load() asks for, spelled as save() writes them; the two must stay in step.
const QStringList kStoredKeys = {"id", "pageUrl", "showNums", "aimage", "dimage", "adpic", "showPageIdArr"};
}

BVHomeActiveModel::BVHomeActiveModel(const sys::JSON& json)
    : id(json["id"].stringValue()),
      pageUrl(json["page_url"].stringValue()),
      showNums(json["show_nums"].stringValue()),
      aimage(json["aimage"].stringValue()),
      dimage(json["dimage"].stringValue()),
      adpic(json["adpic"].stringValue()),
      showPageIdArr(BVJSONText::stringList(json["show_pageid_arr"])) {}

void BVHomeActiveModel::save() const {
    const QJsonObject object{{"id", id},         {"pageUrl", pageUrl}, {"showNums", showNums},
                             {"aimage", aimage}, {"dimage", dimage},   {"adpic", adpic},
                             {"showPageIdArr", BVJSONText::toArray(showPageIdArr)}};
    // The store holds a snapshot. A later change to the record, such as a lower showNums, reaches
    // it only through another save().
    BVUserDefaults::set(QJsonDocument(object).toJson(QJsonDocument::Compact), BVUserDefaultsKey::activeAlertKey);
    qDebug().noquote() << "User model saved successfully.";
}

std::optional<BVHomeActiveModel> BVHomeActiveModel::load() {
    const auto object = BVJSONText::storedObject(BVUserDefaults::data(BVUserDefaultsKey::activeAlertKey), kStoredKeys);
    if (!object) return std::nullopt;
    const sys::JSON json{QJsonValue(*object)};
    // The JSON constructor would not do here: it looks for page_url, show_nums and
    // show_pageid_arr, so the address, the count and the page list would be lost. The id and the
    // three image fields have the same key in both forms.
    BVHomeActiveModel model;
    model.id = json["id"].stringValue();
    model.pageUrl = json["pageUrl"].stringValue();
    model.showNums = json["showNums"].stringValue();
    model.aimage = json["aimage"].stringValue();
    model.dimage = json["dimage"].stringValue();
    model.adpic = json["adpic"].stringValue();
    model.showPageIdArr = BVJSONText::stringList(json["showPageIdArr"]);
    return model;
}

void BVHomeActiveModel::remove() { BVUserDefaults::set(QVariant(), BVUserDefaultsKey::activeAlertKey); }
