/*
 * Builds the news and flash-news records from the server's JSON and derives what their rows need
 * for display. Most fields are copied as text; the exceptions are a flash item's time, cut from
 * milliseconds to seconds, and its row height, measured once while the record is built.
 * newsTimeText is a separate step that turns an article's stored seconds into wording relative to
 * a given moment.
 */
#include "home/news/BVHomeNewsModel.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/BVLanguageManager.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

#include <cmath>

namespace {

// Design lengths of a flash row's summary, scaled to the screen width where used.
struct BreakingSummaryStyle {
    double rowInset = 14;     // the row from the list's sides
    double textLeading = 34;  // the text from the row's leading edge
    double textTrailing = 14; // the text from the row's trailing edge
    double font = 14;
};
constexpr BreakingSummaryStyle kBreakingSummary{};

} // namespace

BVHomeNewsCategoryModel::BVHomeNewsCategoryModel(const sys::JSON& json)
    : id(json["id"].stringValue()), name(json["name"].stringValue()) {}

BVHomeNewsInstrumentModel::BVHomeNewsInstrumentModel(const sys::JSON& json)
    : symbol(json["symbol"].stringValue()), name(json["name"].stringValue()),
      dailyChangeInPercentage(json["dailyChangeInPercentage"].stringValue()), dailyChangeInValue(json["dailyChangeInValue"].stringValue()) {}

BVHomeNewsModel::BVHomeNewsModel(const sys::JSON& json)
    : id(json["id"].stringValue()), topicId(json["topicId"].stringValue()), title(json["title"].stringValue()),
      content(json["content"].stringValue()), thumbnail(json["thumbnail"].stringValue()), time(json["time"].stringValue()),
      isTop(json["isTop"].boolValue()), isHot(json["isHot"].boolValue()), upCount(json["upCount"].stringValue()),
      downCount(json["downCount"].stringValue()), source(json["source"].stringValue()), upDown(json["upDown"].stringValue()) {
    for (const sys::JSON& instrument : json["instruments"].arrayValue()) instruments.append(BVHomeNewsInstrumentModel(instrument));
}

QString newsTimeText(const QString& time, const QDateTime& now) {
    static const QRegularExpression decimal(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    if (!decimal.match(time).hasMatch()) return QString();
    bool ok = false;
    const double seconds = time.toDouble(&ok);
    // Text such as "1e999" fits the pattern but is too large for a double, so it ends here.
    if (!ok || !std::isfinite(seconds)) return QString();
    // Moved into the time zone of now, so that the date comparisons below use the same calendar
    // day.
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(qint64(std::floor(seconds * 1000))).toTimeZone(now.timeZone());
    const QDate today = now.date();
    if (at.date() == today) {
        // The day is checked before the age: at 00:05 an article from 23:55 reads as yesterday,
        // not as 10 minutes ago. Within today, 59 seconds is just now, 150 seconds gives 150 / 60
        // = 2 minutes and 7199 seconds gives 1 hour. A time later today has a negative age and so
        // falls under the first case.
        const qint64 ago = qint64(std::floor(double(at.msecsTo(now)) / 1000));
        if (ago < 60) return sys::localized(QStringLiteral("刚刚"));
        if (ago < 3600) return sys::localized(QStringLiteral("分钟前")).arg(QString::number(ago / 60));
        return sys::localized(QStringLiteral("小时前")).arg(QString::number(ago / 3600));
    }
    if (at.date() == today.addDays(-1)) return sys::localized(QStringLiteral("昨天")) + QStringLiteral(" ") + QLocale().toString(at.time(), QStringLiteral("HH:mm"));
    const QString language = BVLanguageManager::shared().currentLanguage();
    // The prefix test also takes tags with a script or region, such as "zh-Hans". Any language
    // other than these two gets the English pattern.
    if (language.startsWith(QLatin1String("ar"))) return QLocale(QStringLiteral("ar_SA")).toString(at, QStringLiteral("MM-dd HH:mm"));
    if (language.startsWith(QLatin1String("zh"))) return QLocale(QStringLiteral("zh_CN")).toString(at, QStringLiteral("MM月dd日 HH:mm"));
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(at, QStringLiteral("dd MMM, HH:mm"));
}

// Measures the wrapped text at the width the row leaves for it; an empty summary takes no space.
// The insets and the font are scaled by the same screen width, so both must match what the row
// itself uses or text will be cut off.
double BVHomeBreakingModel::summaryHeight(const QString& summary, std::optional<double> width) {
    if (summary.isEmpty()) return 0;
    const double screen = width.value_or(screenWidth());
    const BreakingSummaryStyle& style = kBreakingSummary;
    // At scale 1 the row's insets and the text's margins take 2 x 14 + 34 + 14 = 76, so a screen
    // 375 wide leaves 299.
    const double textWidth = screen - scaledToWidth(2 * style.rowInset + style.textLeading + style.textTrailing, screen);
    // Rounded up, so that a fraction of a point cannot clip the last line.
    return std::ceil(wrappedTextHeight(summary, appFont(scaledToWidth(style.font, screen)), textWidth));
}

// The height is computed from the member summary, which works because summary is declared before
// cellHeight in the struct; keep that order. The division drops the remainder: 1700000000999 ms
// becomes "1700000000".
BVHomeBreakingModel::BVHomeBreakingModel(const sys::JSON& json, std::optional<double> screenWidth)
    : id(json["id"].stringValue()), title(json["title"].stringValue()), summary(json["summary"].stringValue()),
      createTime(QString::number(json["createTime"].intValue(0) / 1000)), importantLevel(json["importantLevel"].stringValue()),
      cellHeight(summaryHeight(summary, screenWidth)) {}

BVHomeBreakingDetailModel::BVHomeBreakingDetailModel(const sys::JSON& json)
    : summary(json["summary"].stringValue()), aiNarrate(json["aiNarrate"].stringValue()) {}
