#pragma once

#include <QList>
#include <QString>

namespace sys { class JSON; }

// One instrument of the market lists. Prices and states are changed in place by live quotes and
// instrument-state pushes; the rest is fixed once decoded.
struct BVProductModel {
    QString id;
    QString typeid_;  // "typeid": the instrument's category
    QString name;
    QString productCode;  // instrument code
    QString quoteCode;  // quote code
    QString feature;
    QString thumb;
    QString maxMulti;
    QString tradeStatus;
    QString status;
    QString selected;
    qint64 priceDigits = 2;  // price decimals
    QString nextTime;
    QString closeTime;
    QString inventory;
    QList<double> threadData;
    QString priceReminder;
    QString fixation;
    bool isSelect = false;
    qint64 date = 0;
    QString ut = QStringLiteral("0");
    double buyClosePrice = 0;
    double sellClosePrice = 0;
    double maxPrice = 0;
    double minPrice = 0;
    double buyPrice = 0;
    double salePrice = 0;
    double totalVolume = 1.0;
    double openPrice = 1.0;
    bool originData = true;

    BVProductModel() = default;
    explicit BVProductModel(const sys::JSON& json);

    // One instrument per element of an array answer; anything but an array gives none.
    static QList<BVProductModel> list(const sys::JSON& array);
    static QList<BVProductModel> list(const QList<sys::JSON>& elements);
};

// One page of an instrument search: how many instruments were found in all ("total", 0 unless a
// whole number) and this page's ("data").
struct BVProductSearchPage {
    qsizetype total = 0;
    QList<BVProductModel> rows;

    BVProductSearchPage() = default;
    BVProductSearchPage(qsizetype total, QList<BVProductModel> rows) : total(total), rows(std::move(rows)) {}
    explicit BVProductSearchPage(const sys::JSON& json);
};

// An industry group of a region.
struct BVProductCategoryIndustryModel {
    QString id;
    QString name;

    BVProductCategoryIndustryModel() = default;
    explicit BVProductCategoryIndustryModel(const sys::JSON& json);
};

// A region group of a market category.
struct BVProductCategoryCountryModel {
    QString id;
    QString name;
    QString code;  // flag image name
    QList<BVProductCategoryIndustryModel> industry;

    BVProductCategoryCountryModel() = default;
    explicit BVProductCategoryCountryModel(const sys::JSON& json);
};

// A market category with its region groups.
struct BVProductCategoryModel {
    QString id;
    QString name;
    QList<BVProductCategoryCountryModel> country;

    BVProductCategoryModel() = default;
    explicit BVProductCategoryModel(const sys::JSON& json);
};
