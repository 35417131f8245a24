/*
 * Builds the fixed choices of the order panel; labels and values are paired by index, so a new
 * choice needs an entry at the same place in both lists.
 */
#include "positions/history/BVPSHistoryFilterModels.h"

BVDetailOrderFilterConfig historyOrderFilterConfig() {
    const QString all = QStringLiteral("全部");
    return {{{QStringLiteral("状态"), {all, QStringLiteral("已平仓"), QStringLiteral("已撤销")},
              {QString(), QStringLiteral("2"), QStringLiteral("-1")}},
             {QStringLiteral("方向"), {all, QStringLiteral("买入"), QStringLiteral("卖出")},
              {QString(), QStringLiteral("1"), QStringLiteral("2")}}},
            QStringLiteral("订单"),
            226,
            172};
}
