/*
 * Fills a content page from four keys of the object it is given, leaving the HTML unparsed.
 */
#include "foundation/models/account/BVTermsPreviewModel.h"

#include "sys/JSON.h"

BVTermsPreviewModel::BVTermsPreviewModel(const sys::JSON& json)
    : title(json["title"].stringValue()), description(json["description"].stringValue()), updatetime(json["updatetime"].stringValue()),
      content(json["content"].stringValue()) {}
