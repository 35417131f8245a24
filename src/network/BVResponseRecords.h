#pragma once

#include <QString>

namespace sys {
class JSON;
}

// An answer whose payload nobody needs: the request only has to succeed.
struct BVResponseNormalModel {
    BVResponseNormalModel() = default;
    explicit BVResponseNormalModel(const sys::JSON&) {}
};

// The answer of an image upload: where the server stored the image.
struct BVAuthenModel {
    QString url;

    BVAuthenModel() = default;
    explicit BVAuthenModel(const sys::JSON& json);
};

// The address of the live data streams, handed out at start-up.
struct BVSocketModel {
    QString protocolType;
    QString ip;
    QString port;

    BVSocketModel() = default;
    explicit BVSocketModel(const sys::JSON& json);
    friend bool operator==(const BVSocketModel&, const BVSocketModel&) = default;
};
