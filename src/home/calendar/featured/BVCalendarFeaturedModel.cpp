/*
 * Turns the calendar's JSON into the records shown by the featured page and by an economy's own
 * page. The models nest: the page holds its featured part, which holds the hot releases and the
 * main releases grouped by economy. Arrays go through recordList, so each record type needs only a
 * constructor from one JSON object.
 */
#include "home/calendar/featured/BVCalendarFeaturedModel.h"

#include "network/BVJSONAble.h"
#include "sys/JSON.h"

// The figures and the time stay text as received and are formatted only when shown. isAdd is not
// read from the JSON here.
BVCalendarFeaturedHotModel::BVCalendarFeaturedHotModel(const sys::JSON& json)
    : id(json["id"].stringValue()),
      eventId(json["eventId"].stringValue()),
      countryCode(json["countryCode"].stringValue()),
      title(json["title"].stringValue()),
      datetime(json["datetime"].stringValue()),
      previous(json["previous"].stringValue()),
      forecast(json["forecast"].stringValue()),
      actual(json["actual"].stringValue()) {
    // Each entry adds one value in the order received. The card relies on both: it needs three
    // values to draw a line and compares the last two for its direction.
    for (const sys::JSON& value : json["actualTrend"].arrayValue()) actualTrend.append(value.doubleValue(0));
}

QList<BVCalendarFeaturedHotModel> BVCalendarFeaturedHotModel::list(const QList<sys::JSON>& array) {
    return recordList<BVCalendarFeaturedHotModel>(array);
}

// A tile shows only the published value, so the previous and forecast figures and the trend are
// not read.
BVCalendarFeaturedMainItemModel::BVCalendarFeaturedMainItemModel(const sys::JSON& json)
    : id(json["id"].stringValue()),
      eventId(json["eventId"].stringValue()),
      countryCode(json["countryCode"].stringValue()),
      title(json["title"].stringValue()),
      datetime(json["datetime"].stringValue()),
      actual(json["actual"].stringValue()) {}

BVCalendarFeaturedMainModel::BVCalendarFeaturedMainModel(const sys::JSON& json)
    : AU(recordList<BVCalendarFeaturedMainItemModel>(json["AU"].arrayValue())),
      CN(recordList<BVCalendarFeaturedMainItemModel>(json["CN"].arrayValue())),
      EMU(recordList<BVCalendarFeaturedMainItemModel>(json["EMU"].arrayValue())),
      JP(recordList<BVCalendarFeaturedMainItemModel>(json["JP"].arrayValue())),
      UK(recordList<BVCalendarFeaturedMainItemModel>(json["UK"].arrayValue())),
      US(recordList<BVCalendarFeaturedMainItemModel>(json["US"].arrayValue())) {}

// The match is exact and case-sensitive: "EMU" gives the euro area's releases, while "emu" or a
// code not listed gives an empty list. A new economy needs a line here as well as its member and
// its key in the constructor.
QList<BVCalendarFeaturedMainItemModel> BVCalendarFeaturedMainModel::economy(const QString& code) const {
    if (code == QLatin1String("AU")) return AU;
    if (code == QLatin1String("CN")) return CN;
    if (code == QLatin1String("EMU")) return EMU;
    if (code == QLatin1String("JP")) return JP;
    if (code == QLatin1String("UK")) return UK;
    if (code == QLatin1String("US")) return US;
    return {};
}

BVCalendarFeaturedModel::BVCalendarFeaturedModel(const sys::JSON& json)
    : hotEvents(recordList<BVCalendarFeaturedHotModel>(json["hotEvents"].arrayValue())), mainEvents(json["mainEvents"]) {}

BVCalendarPageModel::BVCalendarPageModel(const sys::JSON& json) : list(json["list"]) {}
