/*
 * Decodes the adverts of a carousel, singly or as a list. The number of showings comes as text and
 * is the one field turned into a number.
 */
#include "foundation/models/home/BVAdvertModel.h"

#include "foundation/models/JSONRecords.h"
#include "sys/JSON.h"

namespace {

int showCountOf(const QString& text) {
    bool ok = false;
    // The flag tells a real zero from a failed conversion: "0" stays 0, while "" and "2.5" fail
    // and give 1.
    const int value = text.toInt(&ok);
    return ok ? value : 1;
}

} // namespace

BVAdvertModel::BVAdvertModel(const sys::JSON& json)
    : id(json["id"].stringValue()),
      pageUrl(json["banner_page_url"].stringValue()),
      showNums(showCountOf(json["show_nums"].stringValue())),
      showPageid(json["show_pageid"].stringValue()),
      aimage(json["aimage"].stringValue()),
      dimage(json["dimage"].stringValue()),
      adpic(json["adpic"].stringValue()),
      loginView(json["login_view"].stringValue()) {}

QList<BVAdvertModel> BVAdvertModel::list(const sys::JSON& array) { return recordsOfElements<BVAdvertModel>(array.arrayValue()); }
