#pragma once

#include <QJsonObject>

// Instruments whose records show each state of the instrument page's panels: a market opening
// within half an hour (JPN225), a paused one (HK50), an unreadable next opening (UK100), five-day
// schedules (shares with type "1", indices with type "2"), an index with three dividends (NAS100)
// and a sentiment without any traders (US30). Each adjusts the record an instrument route built.
namespace SimPanelSeeds {

void adjustBasics(const QJsonObject& inst, QJsonObject& record);
void adjustTradeTimes(const QJsonObject& inst, QJsonObject& record);
void adjustInfo(const QJsonObject& inst, QJsonObject& info);
void adjustSentiment(const QJsonObject& inst, QJsonObject& record);

} // namespace SimPanelSeeds
