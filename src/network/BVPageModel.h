#pragma once

#include "sys/JSON.h"

#include <QList>
#include <QString>

// One page of a paged list. The counters stay text; each endpoint fills one of the two row lists.
struct BVPageModel {
    QString total;
    QString perPage;
    QString currentPage;
    QString lastPage;
    QList<sys::JSON> list;
    QList<sys::JSON> data;

    BVPageModel() = default;
    explicit BVPageModel(const sys::JSON& json);
};
