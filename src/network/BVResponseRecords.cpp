/*
 * Reads the upload and socket answers field by field; the port too is kept as text.
 */
#include "network/BVResponseRecords.h"

#include "sys/JSON.h"

BVAuthenModel::BVAuthenModel(const sys::JSON& json) : url(json["url"].stringValue()) {}

BVSocketModel::BVSocketModel(const sys::JSON& json)
    : protocolType(json["protocol"].stringValue()), ip(json["ip"].stringValue()), port(json["port"].stringValue()) {}
