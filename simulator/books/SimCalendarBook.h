#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

// The economic calendar's days. Every day is seeded from its date, so any date has the same
// entries each time: 0 to 140 releases over several economies, a few events and holidays, the
// past ones with their actual value and its direction. A day is made once and kept, so that the
// pages of a week read the week's days rather than make them again.
class SimCalendarBook {
public:
    struct Entry {
        qint64 id = 0;
        QString type;
        qint64 datetime = 0;
        QString title;
        QString content;
        QString previous, forecast, actual;
        QString countryCode, currencyName, direction;
        int impact = 1;
        int indicator = -1; // the release's indicator, for trends
    };

    // Ids: day index × 1000 + the entry's number: releases 0–199, events 200–299, holidays 300–399;
    // the releases of a day busier than 200 (a benchmark's week) go on at 400–999.
    static constexpr qint64 kIdsPerDay = 1000;
    static constexpr qint64 kDaySeconds = 86400;

    // The entries of UTC day `day` (days since the epoch) in time order, those at or before `now`
    // with their actual value; `releasesPerDay` when given is the day's number of releases.
    QList<Entry> day(qint64 day, qint64 now, std::optional<int> releasesPerDay);
    // The entries starting in [from, to], in time order; none for a window of more than 62 days.
    QList<Entry> window(qint64 from, qint64 to, qint64 now, std::optional<int> releasesPerDay);
    // A page of the window's entries that `keeps` takes (all without it): how many it takes in
    // all, and the `count` of them from the `first`-th on, as the window gives them. `keeps` sees
    // an entry as made, without its published value. Only the page's entries are copied, so that
    // each page of a busy week costs what it holds.
    struct Page {
        qsizetype total = 0;
        QList<Entry> entries;
    };
    Page page(qint64 from, qint64 to, qint64 now, std::optional<int> releasesPerDay, const std::function<bool(const Entry&)>& keeps,
              qsizetype first, qsizetype count);

    // How many days have been made (not taken from those kept).
    int daysMade() const { return m_daysMade; }

private:
    // A day as made, every release's published value kept apart until its time has come.
    struct Made {
        Entry entry;
        QString published, publishedDirection;
    };
    const QList<Made>& made(qint64 day, std::optional<int> releasesPerDay);
    // The entry as it stands at `now`: with its published value once its time has come.
    static Entry asAt(const Made& made, qint64 now);

    QHash<std::pair<qint64, int>, QList<Made>> m_days; // by day and releases a day (-1: its own)
    int m_daysMade = 0;
};
