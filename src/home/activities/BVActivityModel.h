#pragma once

#include "foundation/models/account/BVTermsPreviewModel.h"

#include <QList>
#include <QString>
#include <utility>

namespace sys {
class JSON;
}

// One instrument a voucher of an activity is limited to.
struct BVActivityProductModel {
    QString id;
    QString name;

    BVActivityProductModel() = default;
    explicit BVActivityProductModel(const sys::JSON& json);
    friend bool operator==(const BVActivityProductModel&, const BVActivityProductModel&) = default;
};

// One task of a voucher: its target (`price`) and what the user has reached (`perform`), both
// numbers as text, and the route where it is done ("bv://account/deposit": a deposit task, whose
// values are money).
struct BVActivityRule {
    QString id;
    QString name;
    QString price;
    QString perform;
    QString tips;
    QString pageUrl;
    QString isComplete;  // "1" when done

    BVActivityRule() = default;
    explicit BVActivityRule(const sys::JSON& json);
    friend bool operator==(const BVActivityRule&, const BVActivityRule&) = default;
};

// One voucher of an activity; `isGet` "1" once the user holds it.
struct BVActivityCoupon {
    QString id;
    QString name;
    QString description;
    QString money;
    QString minAmount;
    QString maxAmount;
    QString label;
    QString validtime;
    QString isGet;
    QList<BVActivityRule> rules;
    QList<BVActivityProductModel> product;

    BVActivityCoupon() = default;
    explicit BVActivityCoupon(const sys::JSON& json);
    // Every task done (false for a voucher without tasks).
    bool allRulesComplete() const;
    friend bool operator==(const BVActivityCoupon&, const BVActivityCoupon&) = default;
};

// One activity of the activity centre. Every scalar is the key's text: numbers as their decimal
// text, Booleans as "true"/"false", anything else "". Lists that are no arrays read empty.
struct BVActivityModel {
    QString id;
    QString title;
    QString aimage;
    QString description;
    QString content;  // the rules text
    QString createtime;
    QString status;
    QString starttime;
    QString endtime;  // seconds since 1970
    QString listPageUrl;
    QString loginView;  // "1": only for a signed-in user
    QList<BVActivityCoupon> coupons;

    BVActivityModel() = default;
    explicit BVActivityModel(const sys::JSON& json);
    // Every voucher held (true for an activity without vouchers).
    bool allClaimed() const;
    friend bool operator==(const BVActivityModel&, const BVActivityModel&) = default;
};

// The answer of a voucher pick-up: the funds change it made.
struct BVActivityPickUpModel {
    QString amountLogId;

    BVActivityPickUpModel() = default;
    explicit BVActivityPickUpModel(const sys::JSON& json);
};

// The rules card that closes an activity's voucher sections: the activity's rules text and the
// general legal statement its link opens.
struct BVActivityDetailSectionFooterModel {
    QString content;
    BVTermsPreviewModel clauseModel;
};

// An activity as its page shows it: its vouchers, then the rules card.
using BVActivityDetailGroup = std::pair<QList<BVActivityCoupon>, BVActivityDetailSectionFooterModel>;
