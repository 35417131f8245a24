#pragma once

#include "home/weekly/BVEconomicEventRowCell.h"

// A plain record row of a tablet day card.
class BVEconomicEventsIpadItemCell : public BVEconomicEventRowCell {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("ItemCell");
    explicit BVEconomicEventsIpadItemCell(const QString& identifier = reuseIdentifier) : BVEconomicEventRowCell(Kind::item, true, identifier) {}
};
