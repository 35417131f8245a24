/*
 * Gives the base row its take-profit title and the heading of its out-of-range explanation,
 * leaving `b` to the owner.
 */
#include "trade/strategies/order/BVTakeProfitRowView.h"

#include "kit/text/Label.h"
#include "sys/Localization.h"

BVTakeProfitRowView::BVTakeProfitRowView(QWidget* parent) : BVBaseRowView(parent) {
    tpTitleLabel()->setText(sys::localized(QStringLiteral("止盈")));
    a = sys::localized(QStringLiteral("止盈价格超出范围"));
}

#include "moc_BVTakeProfitRowView.cpp"
