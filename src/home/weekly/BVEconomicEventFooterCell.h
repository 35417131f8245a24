#pragma once

#include "home/weekly/BVEconomicEventRowCell.h"

// A phone row that carries the events' heading.
class BVEconomicEventFooterCell : public BVEconomicEventRowCell {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("FooterCell");
    explicit BVEconomicEventFooterCell(const QString& identifier = reuseIdentifier) : BVEconomicEventRowCell(Kind::footer, false, identifier) {}
};
