#pragma once

#include "home/weekly/BVEconomicEventRowCell.h"

// A tablet row that carries the events' heading.
class BVEconomicEventIpadFooterCell : public BVEconomicEventRowCell {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("FooterCell");
    explicit BVEconomicEventIpadFooterCell(const QString& identifier = reuseIdentifier) : BVEconomicEventRowCell(Kind::footer, true, identifier) {}
};
