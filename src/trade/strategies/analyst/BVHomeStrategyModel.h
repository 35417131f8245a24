#pragma once

#include <QByteArray>
#include <QList>
#include <QSizeF>
#include <QString>
#include <expected>
#include <optional>

// One analyst strategy as the home page's cards show it. Read strictly: every text key must be
// present and hold a JSON string; "size", when present and not null, is [width, height].
struct BVHomeStrategyModel {
    QString description;
    QString id;
    QString darkImage;
    QString period;
    QString symbol;
    QString link;
    QString symbolName;
    QString time;
    QString title;
    QString image;
    QString dailyChangeInPercentage;
    QString direction;
    std::optional<QSizeF> size;
    friend bool operator==(const BVHomeStrategyModel&, const BVHomeStrategyModel&) = default;
};

// The list of the shipped strategy file: {"resultList": [...]}.
struct BVHomeStrategyResponseData {
    QList<BVHomeStrategyModel> resultList;

    // The whole list, or the first violation as an error text; never a partial list.
    static std::expected<BVHomeStrategyResponseData, QString> decode(const QByteArray& json);
    // The same keys back; "size" only when set.
    QByteArray encode() const;
    // The file shipped in the resources (":/strategy.json").
    static std::expected<BVHomeStrategyResponseData, QString> shipped();
    friend bool operator==(const BVHomeStrategyResponseData&, const BVHomeStrategyResponseData&) = default;
};
