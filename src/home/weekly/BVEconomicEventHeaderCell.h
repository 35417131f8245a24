#pragma once

#include "home/weekly/BVEconomicEventRowCell.h"

// The first row of a phone day card, with the day's heading.
class BVEconomicEventHeaderCell : public BVEconomicEventRowCell {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("HeaderCell");
    explicit BVEconomicEventHeaderCell(const QString& identifier = reuseIdentifier) : BVEconomicEventRowCell(Kind::header, false, identifier) {}
};
