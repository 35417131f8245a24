/*
 * Only supplies the row's title; the rest comes from BVIndicatorButton.
 */
#include "chart/host/BVTradeSetButton.h"

BVTradeSetButton::BVTradeSetButton(QWidget* parent) : BVIndicatorButton(QStringLiteral("交易设置"), parent) {}

#include "moc_BVTradeSetButton.cpp"
