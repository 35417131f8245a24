#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace sys {
class JSON;
}

// One news category: the id the news list asks with, and its title.
struct BVHomeNewsCategoryModel {
    QString id;
    QString name;

    BVHomeNewsCategoryModel() = default;
    BVHomeNewsCategoryModel(QString id, QString name) : id(std::move(id)), name(std::move(name)) {}
    explicit BVHomeNewsCategoryModel(const sys::JSON& json);
};

// One instrument an article mentions; the changes stay text as the server wrote them.
struct BVHomeNewsInstrumentModel {
    QString symbol;
    QString name;
    QString dailyChangeInPercentage;
    QString dailyChangeInValue;

    BVHomeNewsInstrumentModel() = default;
    explicit BVHomeNewsInstrumentModel(const sys::JSON& json);
};

// One news article, as the news lists and the article page receive it.
struct BVHomeNewsModel {
    QString id;
    QString topicId;
    QString title;
    QString content;    // HTML
    QString thumbnail;  // image address
    QString time;       // Unix seconds as text
    bool isTop = false;
    bool isHot = false;
    QString upCount;
    QString downCount;
    QString source;
    QList<BVHomeNewsInstrumentModel> instruments; // in the server's order
    QString upDown;

    BVHomeNewsModel() = default;
    explicit BVHomeNewsModel(const sys::JSON& json);
};

// An article's time (`time`, Unix seconds as decimal text) as its row shows it against `now`: "刚刚"
// under a minute (also for a time ahead), then minutes and hours ago, today; "昨天" and the time
// for yesterday; else the date and time in the language's pattern. Empty for any other text.
QString newsTimeText(const QString& time, const QDateTime& now);

// One flash-news item; `cellHeight` is the height its summary needs in the list row.
struct BVHomeBreakingModel {
    QString id;
    QString title;
    QString summary;
    QString createTime;  // whole seconds since 1970 (the server sends milliseconds)
    QString importantLevel;  // any text marks the item important
    double cellHeight = 0;

    BVHomeBreakingModel() = default;
    explicit BVHomeBreakingModel(const sys::JSON& json, std::optional<double> screenWidth = std::nullopt);
    bool isImportant() const { return !importantLevel.isEmpty(); }
    // The height of `summary` in a list row on a screen `screenWidth` wide.
    static double summaryHeight(const QString& summary, std::optional<double> screenWidth = std::nullopt);
};

// The commentary of one flash-news item.
struct BVHomeBreakingDetailModel {
    QString summary;
    QString aiNarrate;

    BVHomeBreakingDetailModel() = default;
    explicit BVHomeBreakingDetailModel(const sys::JSON& json);
};
