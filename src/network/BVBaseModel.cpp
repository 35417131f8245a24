/*
 * Splits an answer's JSON into its envelope fields; `list` stays empty unless listReading fills it
 * from `response`.
 */
#include "network/BVBaseModel.h"

BVBaseModel::BVBaseModel(const sys::JSON& json)
    : code(json["code"].intValue()),
      message(json["message"].stringValue()),
      response(json["response"]),
      time(json["time"].stringValue()) {}

BVBaseModel BVBaseModel::listReading(const sys::JSON& json) {
    BVBaseModel model(json);
    model.list = model.response.arrayValue();
    return model;
}
