#pragma once

// Internal to the layout: the shared state behind LayoutConstraint handles.
#include "kit/View.h"
#include "kit/LayoutConstraint.h"
#include "kit/LayoutGuide.h"

#include <QPointer>

namespace kit {

class LayoutEngine;

struct LayoutConstraint::Private {
    Anchor first;
    Anchor second; // attribute None: a constant alone
    QPointer<View> firstOwner, secondOwner; // the views (or the guides' owners), to notice deletion
    LayoutRelation relation = LayoutRelation::Equal;
    double multiplier = 1;
    double constant = 0;
    float priority = 1000;
    bool active = false;
    bool reported = false; // an unsatisfiable report was printed once already
    LayoutEngine* engine = nullptr;

    View* ownerView() const { return firstOwner.data(); }
    bool itemsAlive() const {
        return firstOwner && (second.attribute == Attribute::None || secondOwner);
    }
};

} // namespace kit
