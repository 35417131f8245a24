#pragma once

#include "base/advert/BVAdvertCarouselView.h"
#include "base/advert/BVAdvertDisplayManager.h"

#include <functional>

// How often each positions advert was handed to a carousel, under "PositionAdvert" followed by the
// advert's id.
struct BVPSAdvertDisplayManager : BVAdvertDisplayManager {
    BVPSAdvertDisplayManager() : BVAdvertDisplayManager(QStringLiteral("PositionAdvert")) {}
};

// The positions header's advert carousel: opens an advert's page (or the sign-in first, for an
// advert that asks for it); its close tab tells `closeAdvert`.
class BVPSAdvertView : public BVAdvertCarouselView {
    Q_OBJECT
public:
    explicit BVPSAdvertView(QWidget* parent = nullptr);

    // Appends the adverts that may still show (their counters raised), then reloads.
    void setAdverts(const QList<BVAdvertModel>& adverts) { showAdverts(adverts, true); }
    // What a tap on item `index` opens: the sign-in when the advert asks for it and nobody is
    // signed in, else its page when that is a registered route or an https address; "" for none.
    QString routeForTap(int index, bool loggedIn) const;
    void tapItem(int index) override;
    std::function<void()> closeAdvert;

    void layoutSubviews() override;

protected:
    void closeTapped() override {
        if (closeAdvert) closeAdvert();
    }
};
