#include "positions/list/BVPSOrderTextCache.h"

#include "foundation/models/trade/BVPSPositionItemModel.h"

#include <QLocale>

// What the fixed texts were worked out from.
struct BVPSOrderTextCache::Fixed {
    QString ordersn, isNew, discount, nums, tradeUnit, multi, createTime, orderType;
    double price = 0;
    qint64 priceDigits = 0;
    QString dateTitle;
    QLocale locale;
    BVPSOrderTexts texts;

    bool sameAs(const BVPSPositionItemModel& order, const QString& title, const QLocale& current) const {
        return ordersn == order.ordersn && isNew == order.isNew && discount == order.discount && nums == order.nums
               && tradeUnit == order.tradeUnit && multi == order.multi && createTime == order.createTime
               && orderType == order.orderType && price == order.price && priceDigits == order.priceDigits && dateTitle == title
               && locale == current;
    }
};

BVPSOrderTextCache::BVPSOrderTextCache() = default;
BVPSOrderTextCache::~BVPSOrderTextCache() = default;

const BVPSOrderTexts& BVPSOrderTextCache::texts(const BVPSPositionItemModel& order) {
    const QString title = orderDateTitle();
    const QLocale locale;
    if (!m_fixed || !m_fixed->sameAs(order, title, locale)) {
        auto fixed = std::make_unique<Fixed>();
        fixed->ordersn = order.ordersn;
        fixed->isNew = order.isNew;
        fixed->discount = order.discount;
        fixed->nums = order.nums;
        fixed->tradeUnit = order.tradeUnit;
        fixed->multi = order.multi;
        fixed->createTime = order.createTime;
        fixed->orderType = order.orderType;
        fixed->price = order.price;
        fixed->priceDigits = order.priceDigits;
        fixed->dateTitle = title;
        fixed->locale = locale;
        fillOrderFixedTexts(fixed->texts, order, title);
        m_fixed = std::move(fixed);
    }
    fillOrderQuoteTexts(m_fixed->texts, order);
    return m_fixed->texts;
}
