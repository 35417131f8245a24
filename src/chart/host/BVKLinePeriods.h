#pragma once

#include "chart/keys/BVChartNotificationNames.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>

// The periods of the instrument chart's tab bar. The choice lives in the settings store, so every
// chart of the app shares it; the first and the last tab both load one-minute bars and differ in
// the drawing (a time-share line for the first, candles for the last).
struct BVKLinePeriod {
    const char* title;  // localisation source text
    const char* period; // as the server names it
    int minutes;
};

namespace BVKLinePeriods {

const std::array<BVKLinePeriod, 7>& tabs();
// The localised titles of the seven tabs, in their order.
QStringList makePeriodTitleDataSource();

// The stored tab, counted from 0; none for a stored "KLineIndex" outside 1 to 7.
std::optional<int> storedTabIndex();
// The stored period text, "5m" when none is stored.
QString storedPeriod();
// Whether the stored tab is the time-share line.
bool isTimeShare();

// Stores tab `index` (period, minutes and "KLineIndex" = index + 1), gives the app-wide store its
// minutes and posts `notification` ("kLineTimePeriod" from the instrument page,
// "landscapeKLineTimePeriod" from the landscape screen), saying whether it is the time-share tab.
void selectPeriod(int index, const sys::Event<BVPeriodChoice>& notification, const QVariant& sender = {});

} // namespace BVKLinePeriods

// The chart period of an order by its age in minutes: "1m" up to 30, "5m" below 120, "15m"
// below 360, "30m" below 720, "1h" below 1800, else `fallback` (also for a negative age).
QString periodForOrderAge(double minutes, const QString& fallback);
