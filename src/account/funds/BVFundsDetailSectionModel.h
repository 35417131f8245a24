#pragma once

#include "account/funds/BVFundsDetailModel.h"

#include <QList>
#include <QString>

namespace sys { class JSON; }

// One day of funds changes as the day-grouped list sends it: the day (Unix seconds, as text) and
// its changes in the server's order. `isSelect` is the list's own: whether the day is expanded.
struct BVFundsDetailSectionModel {
    bool isSelect = false;
    QString date;
    QList<BVFundsDetailModel> list;

    BVFundsDetailSectionModel() = default;
    explicit BVFundsDetailSectionModel(const sys::JSON& json);
};
