#pragma once

#include <QList>
#include <QString>

namespace sys {
class JSON;
}

// One entry of the economic calendar: a data release, an event or a market holiday of one
// country, as the calendar's list and detail answers carry it. Texts are read leniently (a number
// gives its decimal text, anything missing the empty text); `id` is read as an integer (0 when it
// is no number). `isAdd` is not sent: the list view models set it when the device calendar holds a
// reminder with the same title.
struct BVCalendarDataModel {
    qint64 id = 0;
    QString type;
    QString datetime;     // Unix seconds in decimal, a fraction allowed
    QString title;
    QString content;
    QString previous;
    QString forecast;
    QString actual;       // empty while not yet published
    QString countryCode;
    QString currencyName;
    QString direction;    // "up", "slight", another word (negative) or empty (no effect to show)
    QString impactLevel;  // an integer; anything else counts as 0
    QString instrumentName;
    QString instrumentSymbol;
    QString language;
    bool isAdd = false;

    BVCalendarDataModel() = default;
    explicit BVCalendarDataModel(const sys::JSON& json);
    static QList<BVCalendarDataModel> list(const QList<sys::JSON>& array);
    friend bool operator==(const BVCalendarDataModel&, const BVCalendarDataModel&) = default;

    // The importance as filled stars out of three (0 when the text is no integer).
    int impactStars() const;
};

// The effect tag's text for a direction: "slight" a small effect, "up" positive for the currency,
// any other word negative for it (the currency goes into the text's placeholder).
QString calendarEffectText(const QString& direction, const QString& currencyName);
