/*
 * Supplies the type panel's choices and hands on the chosen code.
 */
#include "account/funds/BVFundsDetailStateFilterView.h"

BVFundsDetailStateFilterView::BVFundsDetailStateFilterView(QWidget* parent) : BVDetailOrderFilterView(config(), parent) {}

BVDetailOrderFilterConfig BVFundsDetailStateFilterView::config() {
    // Titles and codes pair by position, so both lists must keep the same length and order: the
    // third title, 盈亏, goes with "3". No choice sends "2".
    return {{{QStringLiteral("类型"),
              {QStringLiteral("全部"), QStringLiteral("抵金券"), QStringLiteral("盈亏"), QStringLiteral("入金"), QStringLiteral("活动赠金"),
               QStringLiteral("佣金划转"), QStringLiteral("出金")},
              {QString(), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
               QStringLiteral("7")}}},
            QStringLiteral("全部"),
            258,
            206};
}

void BVFundsDetailStateFilterView::deliver(const QStringList& codes) {
    // An empty list gives an empty text here, the same as choosing all kinds.
    if (orderConfig) orderConfig(codes.value(0));
}

#include "moc_BVFundsDetailStateFilterView.cpp"
