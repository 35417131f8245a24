// The voucher card both voucher choosers show: its value and unit stay on the card whatever the
// value's length, and its frames mirror in a right-to-left language.
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVVoucherCard.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/models/account/BVDepositCouponsItemModel.h"
#include "kit/Font.h"
#include "kit/text/Label.h"
#include "kit/image/ImageView.h"

#include <QFontMetricsF>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr double kWidth = 343, kHeight = 101;

// Laid out at 343 × 101; `direction` is the widget direction a container may have set for itself,
// which the card's placement does not follow: the interface language decides.
std::unique_ptr<BVVoucherCard> laidOutCard(const QString& money, std::optional<Qt::LayoutDirection> direction = std::nullopt) {
    auto card = std::make_unique<BVVoucherCard>();
    if (direction) card->setLayoutDirection(*direction);
    BVDepositCouponsItemModel voucher;
    voucher.id = QStringLiteral("8812");
    voucher.name = QStringLiteral("Deposit bonus");
    voucher.money = money;
    card->configure(voucher);
    card->timeLabel()->setText(QStringLiteral("2026-12-31"));
    card->setMarked(true);
    card->setFrame({0, 0, kWidth, kHeight});
    card->layoutIfNeeded();
    return card;
}

QRectF mirroredIn(const QRectF& r, double width) { return {width - r.right(), r.top(), r.width(), r.height()}; }

} // namespace

TEST(VoucherCard, TheUnitFollowsTheValueOnTheCardAndALongValueIsSetSmaller) {
    const double fullSize = scaledToWidth(24);
    struct Case {
        const char* money;
        bool smaller;  // set below the full size to fit
        bool whole;    // the value's text fits its frame
    } cases[] = {{"5", false, true}, {"200", false, true}, {"1000.5", true, true}, {"25000", true, true},
                 {"123456789012.25", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        const auto card = laidOutCard(QString::fromLatin1(c.money));
        const QRectF value = card->valueLabel()->frame(), unit = card->unitLabel()->frame();
        EXPECT_DOUBLE_EQ(value.left(), kWidth - scaledToWidth(102)) << "the value keeps its leading edge in the stub";
        EXPECT_NEAR(unit.left() - value.right(), scaledToWidth(2), 1e-9) << "the unit just after the value, not over it";
        EXPECT_LE(unit.right(), kWidth - scaledToWidth(14)) << "the unit stays inside the card";
        EXPECT_GT(unit.width(), 0);
        EXPECT_DOUBLE_EQ(unit.bottom(), value.bottom() - scaledToWidth(2));
        EXPECT_DOUBLE_EQ(value.bottom(), kHeight - scaledToWidth(14));
        const QFont font = card->valueLabel()->font();
        if (c.smaller) {
            EXPECT_LT(kit::fontSize(font), fullSize);
            EXPECT_GE(kit::fontSize(font), fullSize / 2);
        } else {
            EXPECT_DOUBLE_EQ(kit::fontSize(font), std::round(fullSize));
        }
        const double textWidth = QFontMetricsF(font).horizontalAdvance(card->valueLabel()->text());
        EXPECT_EQ(textWidth <= value.width(), c.whole) << textWidth << " in " << value.width();
    }
}

TEST(VoucherCard, RightToLeftMirrorsNameIdValueUnitCheckAndTime) {
    const auto leftToRight = laidOutCard(QStringLiteral("1000.5"));
    const auto views = [](const BVVoucherCard& card) {
        return std::vector<std::pair<const char*, kit::View*>>{{"name", card.titleLabel()}, {"id", card.idLabel()},
                                                               {"value", card.valueLabel()}, {"unit", card.unitLabel()},
                                                               {"check", card.iconImageView()}, {"time", card.timeLabel()}};
    };
    const auto ltr = views(*leftToRight);
    BVLanguageManager::shared().setLanguage(QStringLiteral("ar"));
    for (const auto direction : {std::optional<Qt::LayoutDirection>(), std::optional(Qt::LeftToRight)}) {
        SCOPED_TRACE(direction ? "in a left-to-right container" : "inheriting the direction");
        const auto rightToLeft = laidOutCard(QStringLiteral("1000.5"), direction);
        const auto rtl = views(*rightToLeft);
        for (size_t i = 0; i < ltr.size(); ++i) {
            SCOPED_TRACE(ltr[i].first);
            EXPECT_FALSE(ltr[i].second->frame().isEmpty());
            EXPECT_EQ(rtl[i].second->frame(), mirroredIn(ltr[i].second->frame(), kWidth));
        }
        // The stub is on the left: the id across it, the check mark in its top corner, the unit before the value.
        EXPECT_DOUBLE_EQ(rightToLeft->idLabel()->frame().left(), 0);
        EXPECT_DOUBLE_EQ(rightToLeft->idLabel()->frame().width(), scaledToWidth(117));
        EXPECT_DOUBLE_EQ(rightToLeft->iconImageView()->frame().left(), scaledToWidth(14));
        EXPECT_DOUBLE_EQ(rightToLeft->titleLabel()->frame().right(), kWidth - scaledToWidth(15));
        EXPECT_LE(rightToLeft->unitLabel()->frame().right(), rightToLeft->valueLabel()->frame().left());
    }
}
