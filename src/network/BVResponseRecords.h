#pragma once

#include "sys/JSON.h"

#include <QString>

// An answer whose payload nobody needs: the request only has to succeed.
struct BVResponseNormalModel {
    BVResponseNormalModel() = default;
    explicit BVResponseNormalModel(const sys::JSON&) {}
};

// The answer of an image upload: where the server stored the image.
struct BVAuthenModel {
    QString url;

    BVAuthenModel() = default;
    explicit BVAuthenModel(const sys::JSON& json) : url(json["url"].stringValue()) {}
};

// The address of the live data streams, handed out at start-up.
struct BVSocketModel {
    QString protocolType;
    QString ip;
    QString port;

    BVSocketModel() = default;
    explicit BVSocketModel(const sys::JSON& json)
        : protocolType(json["protocol"].stringValue()), ip(json["ip"].stringValue()), port(json["port"].stringValue()) {}
    friend bool operator==(const BVSocketModel&, const BVSocketModel&) = default;
};
