#pragma once

#include "home/weekly/BVEconomicEventRowCell.h"

// A plain record row of a phone day card.
class BVEconomicEventsItemCell : public BVEconomicEventRowCell {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("cell");
    explicit BVEconomicEventsItemCell(const QString& identifier = reuseIdentifier) : BVEconomicEventRowCell(Kind::item, false, identifier) {}
};
