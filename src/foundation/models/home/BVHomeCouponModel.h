#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace sys { class JSON; }

// The coupon popup of the home page. One is kept in the settings store between runs; its
// `showNums` counts down the showings left.
struct BVHomeCouponModel {
    QString id;
    QString name;
    QString description;
    QString money;
    QString label;
    QString validTime;
    QString minAmount;
    QString maxAmount;
    QString pageUrl;
    QString showNums;
    QStringList showPageIdArr;
    QString aImage;
    QString cateName;
    QString dImage;

    BVHomeCouponModel() = default;
    explicit BVHomeCouponModel(const sys::JSON& json);

    void save() const;  // under "CouponAlertKey"
    static std::optional<BVHomeCouponModel> load();
    static void remove();

    friend bool operator==(const BVHomeCouponModel&, const BVHomeCouponModel&) = default;
};
