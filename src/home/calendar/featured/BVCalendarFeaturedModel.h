#pragma once

#include <QList>
#include <QString>

namespace sys {
class JSON;
}

// One hot release of the featured page and of an economy's list. Texts are read leniently;
// `actualTrend` takes each element of its array as a number (numeric text and Booleans too, anything
// else 0). `isAdd` is set by the view models when the device calendar holds a reminder of `title`.
struct BVCalendarFeaturedHotModel {
    QString id;
    QString eventId;
    QString countryCode;
    QString title;
    QString datetime;
    QString previous;
    QString forecast;
    QString actual;
    QList<double> actualTrend;
    bool isAdd = false;

    BVCalendarFeaturedHotModel() = default;
    explicit BVCalendarFeaturedHotModel(const sys::JSON& json);
    static QList<BVCalendarFeaturedHotModel> list(const QList<sys::JSON>& array);
    friend bool operator==(const BVCalendarFeaturedHotModel&, const BVCalendarFeaturedHotModel&) = default;
};

// One release of a main economy on the featured page.
struct BVCalendarFeaturedMainItemModel {
    QString id;
    QString eventId;
    QString countryCode;
    QString title;
    QString datetime;
    QString actual;

    BVCalendarFeaturedMainItemModel() = default;
    explicit BVCalendarFeaturedMainItemModel(const sys::JSON& json);
    friend bool operator==(const BVCalendarFeaturedMainItemModel&, const BVCalendarFeaturedMainItemModel&) = default;
};

// The releases of the six main economies, each in the server's order.
struct BVCalendarFeaturedMainModel {
    QList<BVCalendarFeaturedMainItemModel> AU, CN, EMU, JP, UK, US;

    BVCalendarFeaturedMainModel() = default;
    explicit BVCalendarFeaturedMainModel(const sys::JSON& json);
    // The list of an economy code ("US", "EMU", ...); empty for another code.
    QList<BVCalendarFeaturedMainItemModel> economy(const QString& code) const;
};

struct BVCalendarFeaturedModel {
    QList<BVCalendarFeaturedHotModel> hotEvents;
    BVCalendarFeaturedMainModel mainEvents;

    BVCalendarFeaturedModel() = default;
    explicit BVCalendarFeaturedModel(const sys::JSON& json);
};

// The featured answer: its content under "list".
struct BVCalendarPageModel {
    BVCalendarFeaturedModel list;

    BVCalendarPageModel() = default;
    explicit BVCalendarPageModel(const sys::JSON& json);
};

// One economy as the featured page shows it: code, localised name and its releases.
struct BVCalendarEconomyModel {
    QString countryCode;
    QString countryName;
    QList<BVCalendarFeaturedMainItemModel> list;
};
