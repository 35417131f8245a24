#pragma once

#include <QColor>
#include <QString>

// A funds change's amount as its cards and detail show it: "$" before a negative amount and "$+"
// before every other (zero and text that is not a number included), then the amount with two
// fraction digits and grouping in the current locale ("" for text that is not a number). The
// amount is read as C-locale text that must be a number as a whole and not start with a blank.
struct BVFundsAmountText {
    QString text;
    QColor color;  // fundsDecrease when negative, else fundsIncrease

    static BVFundsAmountText of(const QString& amount);
};
