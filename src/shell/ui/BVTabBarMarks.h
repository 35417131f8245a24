#pragma once

#include <QList>
#include <QString>
#include <optional>

struct BVPSPositionModel;
struct BVUserModel;

namespace BVTabBarMarks {

// The number of open positions over all groups; the Positions tab shows it when at least 1.
int positionsBadgeCount(const QList<BVPSPositionModel>& groups);
// The text of a count badge: the count up to `maxCount`, then "99+" style; empty below 1.
QString badgeText(int count, int maxCount = 99);
// The Me tab's dot: shown until the user has opened all four marked settings entries (security,
// market, trade, theme), and for a user with unread messages or news.
bool meTabDotVisible(bool allSettingsSeen, const std::optional<BVUserModel>& user);

} // namespace BVTabBarMarks
