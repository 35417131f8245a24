#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <optional>

// Instruments whose records show each state of the instrument page's panels: a market opening
// within half an hour (JPN225), a paused one (HK50), an unreadable next opening (UK100), five-day
// schedules (shares with type "1", indices with type "2"), an index with three dividends (NAS100)
// and a sentiment without any traders (US30). Each adjusts the record an instrument route built.
namespace SimPanelSeeds {

// Whether the instrument is one of the three whose market the seeds hold closed, whatever its hours.
bool isHeldClosed(const QJsonObject& inst);
// `hours` are the instrument's weekly sessions; an open instrument gets the end of its session as
// its closing time.
void adjustBasics(const QJsonObject& inst, const QJsonArray& hours, QJsonObject& record);
void adjustTradeTimes(const QJsonObject& inst, QJsonObject& record);
void adjustInfo(const QJsonObject& inst, QJsonObject& info);
void adjustSentiment(const QJsonObject& inst, QJsonObject& record);

// When trading that is running at `now` (UTC) stops: the end of the session holding `now`,
// carried on through sessions that begin within a minute of the previous one's end (a day's
// 23:59 then the next day's 00:00); none when no session holds `now`.
std::optional<QDateTime> sessionEnd(const QJsonArray& hours, const QDateTime& now);

} // namespace SimPanelSeeds
