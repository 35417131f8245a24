#pragma once

#include <QList>
#include <QString>

namespace sys { class JSON; }

// One advert of a page's carousel. `showNums` is how often this device may show it: 1 when the
// server's text is empty or not a whole number.
struct BVAdvertModel {
    QString id;
    QString pageUrl;  // a "bv://" route or a web address
    int showNums = 1;
    QString showPageid;
    QString aimage;
    QString dimage;
    QString adpic;      // the picture the carousel shows
    QString loginView;  // "1": a logged-out user signs in first

    BVAdvertModel() = default;
    explicit BVAdvertModel(const sys::JSON& json);
    // One record per element of an array answer, in order; anything but an array gives none.
    static QList<BVAdvertModel> list(const sys::JSON& array);
    friend bool operator==(const BVAdvertModel&, const BVAdvertModel&) = default;
};
