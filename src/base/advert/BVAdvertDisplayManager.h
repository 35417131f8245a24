#pragma once

#include "foundation/models/home/BVAdvertModel.h"

#include <QList>
#include <QString>

// How often each advert of a page was handed to its carousel on this device, in the settings
// store under the page's prefix followed by the advert's id ("PositionAdvert", "AccountAdvert").
class BVAdvertDisplayManager {
public:
    explicit BVAdvertDisplayManager(QString prefix) : prefix(std::move(prefix)) {}
    QString prefix;

    int shownCount(const QString& id) const;
    void setShownCount(const QString& id, int count) const;
    // At least one advert is below its allowed number of showings. Only reads.
    bool hasAdvertToShow(const QList<BVAdvertModel>& adverts) const;
    // The adverts that may still show, in order, each counted as shown once more.
    QList<BVAdvertModel> takeShowable(const QList<BVAdvertModel>& adverts) const;
};

// What a tap on an advert opens: the sign-in when the advert asks for it and nobody is signed in,
// else its page when that is a registered route or an https address; "" for none.
QString advertTapRoute(const BVAdvertModel& advert, bool loggedIn);
