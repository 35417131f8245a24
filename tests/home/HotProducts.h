#pragma once
// Hot instruments for the home card's tests: `count` coins "C0", "C1", … priced 1.00.
#include "foundation/models/trade/BVProductModel.h"

#include <QList>

inline QList<BVProductModel> hotProductsForTests(int count = 7) {
    QList<BVProductModel> hot;
    for (int i = 0; i < count; ++i) {
        BVProductModel p;
        p.id = QString::number(100 + i);
        p.productCode = p.quoteCode = QStringLiteral("C%1").arg(i);
        p.name = p.productCode;
        p.priceDigits = 2;
        p.buyPrice = p.buyClosePrice = 1.0;
        hot.append(p);
    }
    return hot;
}
