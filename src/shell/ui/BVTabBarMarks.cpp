/*
 * Stateless functions that work out the tab bar's count, badge text and dot from the data passed
 * in.
 */
#include "shell/ui/BVTabBarMarks.h"

#include "foundation/models/account/BVUserModel.h"
#include "foundation/models/trade/BVPSPositionModel.h"

namespace BVTabBarMarks {

int positionsBadgeCount(const QList<BVPSPositionModel>& groups) {
    int total = 0;
    for (const BVPSPositionModel& group : groups) total += static_cast<int>(group.list.size());
    return total;
}

QString badgeText(int count, int maxCount) {
    if (count < 1) return {};
    // At the default limit 99 stays "99" and 100 becomes "99+".
    return count > maxCount ? QString::number(maxCount) + QLatin1Char('+') : QString::number(count);
}

bool meTabDotVisible(bool allSeen, const std::optional<BVUserModel>& user) {
    if (!user) return !allSeen;
    // Anything but the text "0", an empty one included, counts as new.
    const bool nothingNew = user->msgNums == QLatin1String("0") && user->hasLatest == QLatin1String("0");
    return !(allSeen && nothingNew);
}

} // namespace BVTabBarMarks
