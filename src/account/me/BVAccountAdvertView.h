#pragma once

#include "base/advert/BVAdvertCarouselView.h"

#include <functional>

// The me page's advert carousel ("AccountAdvert" counters): opens an advert's page (or the sign-in
// first, for an advert that asks for it) and closes by sliding away.
class BVAccountAdvertView : public BVAdvertCarouselView {
    Q_OBJECT
public:
    explicit BVAccountAdvertView(QWidget* parent = nullptr);

    // Replaces the carousel's adverts with those of the list that may still show, counting each.
    void configure(const QList<BVAdvertModel>& adverts) { showAdverts(adverts, false); }
    void tapItem(int index) override;
    // Slides the view away to the right, removes it and then tells `closeCallback`.
    void closeButtonAction();
    std::function<void()> closeCallback;

    void layoutSubviews() override;

protected:
    void closeTapped() override { closeButtonAction(); }
};
