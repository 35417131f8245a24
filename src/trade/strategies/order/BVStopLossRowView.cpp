/*
 * Gives the base row its stop-loss title and the heading of its out-of-range explanation, leaving
 * `b` to the owner.
 */
#include "trade/strategies/order/BVStopLossRowView.h"

#include "kit/text/Label.h"
#include "sys/Localization.h"

BVStopLossRowView::BVStopLossRowView(QWidget* parent) : BVBaseRowView(parent) {
    tpTitleLabel()->setText(sys::localized(QStringLiteral("止损")));
    a = sys::localized(QStringLiteral("止损价格超出范围"));
}

#include "moc_BVStopLossRowView.cpp"
