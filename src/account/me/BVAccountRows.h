#pragma once

#include <QList>
#include <QString>

// What a me-page menu row opens.
enum class BVAccountItemType { security, invite, activity, coupon, language, settings, monitoring, faq, customerService, feedback, about, none };

// One menu row: its title (looked up when the menu is built), its icon for the dark and the light
// theme, and what it opens.
struct BVAccountModel {
    QString title;
    QString darkIcon;
    QString lightIcon;
    BVAccountItemType type = BVAccountItemType::none;
    friend bool operator==(const BVAccountModel&, const BVAccountModel&) = default;
};
using BVAccountSection = QList<BVAccountModel>;
