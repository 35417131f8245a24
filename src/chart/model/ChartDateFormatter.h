#pragma once

#include "chart/model/Quote.h"

#include <QString>
#include <QTimeZone>

// A date format with its time zone, for the texts of bar times.
struct ChartDateFormatter {
    QString format;
    QTimeZone timeZone;

    QString string(ChartTimePoint date) const;

    // Daily charts show the day in the exchange's zone ("dd/MM/yyyy", Asia/Shanghai), every other
    // period the day and minute in the device's zone ("dd/MM/yyyy HH:mm"); read from the stored
    // "KLinePeriod" at the moment of the call.
    static ChartDateFormatter forStoredPeriod();
};
