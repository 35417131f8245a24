#pragma once

#include <QString>

namespace sys { class JSON; }

// The client's public address as the server saw it, and that address's country code.
struct BVIpInfoModel {
    QString ip;
    QString country;

    BVIpInfoModel() = default;
    explicit BVIpInfoModel(const sys::JSON& json);
};
