/*
 * Decodes a help-centre category and its questions from JSON, appending one item for each entry of
 * "article" in the order received.
 */
#include "account/support/help/BVFAQModel.h"

#include "sys/JSON.h"

BVFAQItemModel::BVFAQItemModel(const sys::JSON& json)
    : id(json["id"].stringValue()), title(json["title"].stringValue()), description(json["description"].stringValue()),
      updatetime(json["updatetime"].stringValue()) {}

BVFAQModel::BVFAQModel(const sys::JSON& json) : name(json["name"].stringValue()) {
    for (const sys::JSON& item : json["article"].arrayValue()) article.append(BVFAQItemModel(item));
}
