#pragma once

#include "trade/indicators/BVIndicatorOrderModel.h"

#include <QString>
#include <optional>

// The indicator settings list: the two groups in their stored order, with a switch, a gear and a
// drag handle per indicator. Moves and switches are stored at once; the charts hear of them when
// the screen is left.
class BVIndicatorSettingsViewModel {
public:
    BVIndicatorSettingsViewModel() : m_order(false) {}

    BVIndicatorOrderModel& order() { return m_order; }
    // Every way out of the screen: "kLineIndicatorSettUpdate", changed or not.
    void leave() { BVIndicatorOrderModel::announce(); }

    // The parameter screen a gear opens, from the fixed table of eleven; nothing for another name.
    static std::optional<QString> parameterScreen(const QString& name);

private:
    BVIndicatorOrderModel m_order;
};
