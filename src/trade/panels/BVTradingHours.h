#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

class QDateTime;

// The weekly trading hours and the next opening of the instrument on screen, as the banner, the
// closing-time row, the contract details tab and the trading-hours sheet show them.

// Seven rows, Monday first, each {"a": day name, "b": that day's hours}. A seven-entry schedule
// gives its own weekend; a shorter one gives Saturday and Sunday "休市" when `tdateType` is "1",
// else Monday's hours. Days a schedule of fewer than five entries cannot fill read "".
QList<QMap<QString, QString>> tradingDayTable(const std::optional<QStringList>& weekTimeArray,
                                              const std::optional<QString>& tdateType);

// Today's row: Monday 0 ... Sunday 6, in the time zone of `now`.
int tradingTodayIndex(const QDateTime& now);

enum class BVNextOpeningState { paused, invalidTime, opened, openingSoon, openingLater };

struct BVNextOpening {
    BVNextOpeningState state = BVNextOpeningState::invalidTime;
    double openingTime = 0; // Unix seconds, when read
    double remaining = 0;   // seconds from now to the opening, when read
};

// Where an instrument stands towards its next opening at `nowSeconds` (Unix): paused for trade
// status "0", else by the opening time read as a whole C-locale number: unreadable, passed, within
// the last 30 minutes (counting down), or later.
BVNextOpening nextOpening(const QString& tradeStatus, const QString& nextOpenTime, double nowSeconds);

// "mm:ss" of whole seconds, truncated toward zero.
QString countdownText(double seconds);

// The moment the opening lies so close that the banner counts down.
inline constexpr double countdownWindowSeconds = 1800;
