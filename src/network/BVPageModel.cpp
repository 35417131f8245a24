/*
 * Reads the counters as text and both row lists, whichever of them the endpoint fills.
 */
#include "network/BVPageModel.h"

BVPageModel::BVPageModel(const sys::JSON& json)
    : total(json["total"].stringValue()),
      perPage(json["per_page"].stringValue()),
      currentPage(json["current_page"].stringValue()),
      lastPage(json["last_page"].stringValue()),
      list(json["list"].arrayValue()),
      data(json["data"].arrayValue()) {}
