#pragma once

#include <QString>

namespace sys { class JSON; }

// The total of a records query: the net change over all its pages, as the server's text.
struct BVAmountAllModel {
    QString totalChange;

    BVAmountAllModel() = default;
    explicit BVAmountAllModel(const sys::JSON& json);
};
