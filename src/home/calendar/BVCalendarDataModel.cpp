/*
 * Turns calendar JSON into plain records and derives two display values from their text, the star
 * count and the effect wording. Fields stay as text here, so parsing happens where a value is
 * needed.
 */
#include "home/calendar/BVCalendarDataModel.h"

#include "network/BVJSONAble.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

#include <algorithm>

BVCalendarDataModel::BVCalendarDataModel(const sys::JSON& json)
    : id(json["id"].intValue()),
      type(json["type"].stringValue()),
      datetime(json["datetime"].stringValue()),
      title(json["title"].stringValue()),
      content(json["content"].stringValue()),
      previous(json["previous"].stringValue()),
      forecast(json["forecast"].stringValue()),
      actual(json["actual"].stringValue()),
      countryCode(json["countryCode"].stringValue()),
      currencyName(json["currencyName"].stringValue()),
      direction(json["direction"].stringValue()),
      impactLevel(json["impactLevel"].stringValue()),
      instrumentName(json["instrumentName"].stringValue()),
      instrumentSymbol(json["instrumentSymbol"].stringValue()),
      language(json["language"].stringValue()) {}

QList<BVCalendarDataModel> BVCalendarDataModel::list(const QList<sys::JSON>& array) { return recordList<BVCalendarDataModel>(array); }

int BVCalendarDataModel::impactStars() const {
    bool ok = false;
    const qint64 level = impactLevel.trimmed().toLongLong(&ok);
    if (!ok) return 0;
    // Clamped while still 64 bits wide, so a huge level cannot wrap in the narrowing to int:
    // "9000000000" gives 3 and "-7" gives -1.
    return int(std::clamp<qint64>(level, -1, 3));
}

QString calendarEffectText(const QString& direction, const QString& currencyName) {
    if (direction == QLatin1String("slight")) return sys::localized(QStringLiteral("影响较小"));
    // An empty direction would also take the negative wording, so callers check for it first. A
    // localized format without "%@" comes back unchanged, without the currency.
    QString format = sys::localized(direction == QLatin1String("up") ? QStringLiteral("利好") : QStringLiteral("利空"));
    return format.replace(QStringLiteral("%@"), currencyName);
}
