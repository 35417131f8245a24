/*
 * Only supplies the row's title; the rest comes from BVIndicatorButton.
 */
#include "chart/host/BVQuotesButton.h"

BVQuotesButton::BVQuotesButton(QWidget* parent) : BVIndicatorButton(QStringLiteral("行情设置"), parent) {}

#include "moc_BVQuotesButton.cpp"
