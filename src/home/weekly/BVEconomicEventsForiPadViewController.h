#pragma once

#include "home/weekly/BVEconomicEventsViewController.h"

// The weekly financial calendar in its tablet form.
class BVEconomicEventsForiPadViewController : public BVEconomicEventsScreen {
    Q_OBJECT
public:
    explicit BVEconomicEventsForiPadViewController(QObject* parent = nullptr) : BVEconomicEventsScreen(true, parent) {}
};
