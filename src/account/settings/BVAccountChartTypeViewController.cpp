/*
 * Sets up the chart type choice purely with data for BVSettingsChoiceScreen: the names and the
 * picture names run in the same order (solid, hollow, bamboo), so a new type belongs at the same
 * place in both lists.
 */
#include "account/settings/BVAccountChartTypeViewController.h"

#include "base/keys/BVBaseUserDefaultsKeys.h"

BVAccountChartTypeViewController::BVAccountChartTypeViewController(QObject* parent)
    : BVSettingsChoiceScreen({QStringLiteral("图表类型"),
                              {QStringLiteral("实心图"), QStringLiteral("空心图"), QStringLiteral("竹节图")},
                              {QStringLiteral("kline_type_solid"), QStringLiteral("kline_type_hollow"), QStringLiteral("kline_type_bamboo")},
                              BVUserDefaultsKey::mainChattypeKey,
                              49,
                              12,
                              {16, 30, 12, 16, 16, true, true}},
                             parent) {}

#include "moc_BVAccountChartTypeViewController.cpp"
