#pragma once

#include <QString>

namespace sys { class JSON; }

// One customer-service channel: its card's title and second line, its icon, the address a tap
// opens and the one tried when the system cannot open that. `status` and `weigh` are kept, unread.
struct BVServiceModel {
    QString id;
    QString name;
    QString account;
    QString thumb;
    QString status;
    QString weigh;
    QString url;
    QString appurl;

    BVServiceModel() = default;
    explicit BVServiceModel(const sys::JSON& json);
};
