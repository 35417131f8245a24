/*
 * Decodes one day and its changes, appending them in the order they arrive.
 */
#include "account/funds/BVFundsDetailSectionModel.h"

#include "sys/JSON.h"

BVFundsDetailSectionModel::BVFundsDetailSectionModel(const sys::JSON& json) : date(json["date"].stringValue()) {
    for (const sys::JSON& element : json["list"].arrayValue()) list.append(BVFundsDetailModel(element));
}
