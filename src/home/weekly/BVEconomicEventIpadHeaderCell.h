#pragma once

#include "home/weekly/BVEconomicEventRowCell.h"

// The first row of a tablet day card, with the day's heading.
class BVEconomicEventIpadHeaderCell : public BVEconomicEventRowCell {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("HeaderCell");
    explicit BVEconomicEventIpadHeaderCell(const QString& identifier = reuseIdentifier) : BVEconomicEventRowCell(Kind::header, true, identifier) {}
};
