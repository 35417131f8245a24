#pragma once

#include <QString>

// One labelled value of a profit-and-loss explanation sheet, built by the sheets themselves.
struct BVPLExplainModel {
    QString value;
    QString title;

    // The single-line width the item needs: its value in the semibold system face at scaled 14 with
    // digits of equal width, or its title in the app's regular face at scaled 12, whichever is wider.
    double itemWidth() const;
};
