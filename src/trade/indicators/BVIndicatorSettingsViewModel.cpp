/*
 * Turns an indicator's name into its parameter screen's class name by a table lookup.
 */
#include "trade/indicators/BVIndicatorSettingsViewModel.h"

#include "trade/indicators/BVIndicatorTable.h"

std::optional<QString> BVIndicatorSettingsViewModel::parameterScreen(const QString& name) {
    const BVIndicatorInfo* info = BVIndicatorTable::byName(name);
    if (!info) return std::nullopt;
    return QString(info->screenClass);
}
