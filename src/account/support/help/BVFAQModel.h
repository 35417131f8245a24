#pragma once

#include <QList>
#include <QString>

namespace sys { class JSON; }

// One question of a help-centre category, as listed.
struct BVFAQItemModel {
    QString id;  // sent as "id" to load the article
    QString title;
    QString description;
    QString updatetime;

    BVFAQItemModel() = default;
    explicit BVFAQItemModel(const sys::JSON& json);
};

// One help-centre category with its questions in server order. `isSelect` (the card is open) is
// the list's own state: false after decoding.
struct BVFAQModel {
    bool isSelect = false;
    QString name;
    QList<BVFAQItemModel> article;

    BVFAQModel() = default;
    explicit BVFAQModel(const sys::JSON& json);
};
