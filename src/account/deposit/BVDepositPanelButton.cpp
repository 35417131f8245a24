/*
 * Lays out the voucher row as a single button and switches it between two states: no voucher
 * chosen, where the count is shown, and one chosen, where its money is shown on a tile. The count
 * and the tile share the same place before the arrow, and updateCouponMoney decides which is
 * visible. updateCouponEnabled changes only the colours and the fading. Fonts and constraints are
 * taken again when the screen's width differs from the recorded one.
 */
#include "account/deposit/BVDepositPanelButton.h"

#include "account/palette/AccountPalette.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/money/BVDepositPanelValueView.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the voucher row, scaled where used.
struct VoucherRowStyle {
    double edgeInset = 14;
    double iconSide = 16;
    double arrowSide = 12;
    double gap = 4;
    double tileHeight = 20;
    double font = 14;
};
constexpr VoucherRowStyle kDepositPanelRow{};
constexpr double kFadedAlpha = 0.5;
constexpr double kTipAlpha = 0.8;

} // namespace

BVDepositPanelButton::BVDepositPanelButton(QWidget* parent) : kit::Button(parent) {
    // Template rendering lets the tint colour the picture, so the arrow can follow the theme and
    // the voucher icon can change colour with its state.
    const kit::Image arrow = kit::Image::named(QStringLiteral("arrow_right")).withRenderingMode(kit::Image::RenderingMode::Template);
    // The direction is read once, here, so the arrow keeps the side it was built for.
    m_arrow = new kit::ImageView(isInterfaceRightToLeft() ? arrow.horizontallyFlipped() : arrow);
    kit::themeTintColor(m_arrow, GlobalPicker::themeTextPrimary());
    m_icon = new kit::ImageView(kit::Image::named(QStringLiteral("coupon_icon")).withRenderingMode(kit::Image::RenderingMode::Template));
    m_icon->setTintColor(GlobalPicker::highlightOrange());
    m_tip = new kit::Label(sys::localized(QStringLiteral("领取抵金券")));
    m_tip->setFont(appFont(scaledToWidth(kDepositPanelRow.font)));
    m_tip->setAlpha(kTipAlpha);
    kit::themeTextColor(m_tip, GlobalPicker::themeTextPrimary());
    m_value = new kit::Label;
    m_value->setFont(appFont(scaledToWidth(kDepositPanelRow.font), kit::FontWeight::Medium));
    m_value->setTextColor(GlobalPicker::highlightOrange());
    m_valueView = new BVDepositPanelValueView;
    m_valueView->setUserInteractionEnabled(false);
    // The row starts with no voucher chosen, so the tile is hidden and the count label shows.
    m_valueView->setHidden(true);
    // The children take no touches, so a tap anywhere on the row belongs to the button itself.
    for (kit::View* v : std::initializer_list<kit::View*>{m_arrow, m_icon, m_tip, m_value, m_valueView}) {
        v->setUserInteractionEnabled(false);
        addSubview(v);
    }
    applyScaledLengths();
}

// The row's fonts and lengths at the screen's width; again when the width changes.
void BVDepositPanelButton::applyScaledLengths() {
    // Recorded first, so layoutSubviews does not run this again until the width really changes.
    m_scaledWidth = screenWidth();
    m_tip->setFont(appFont(scaledToWidth(kDepositPanelRow.font)));
    m_value->setFont(appFont(scaledToWidth(kDepositPanelRow.font), kit::FontWeight::Medium));
    // Remaking replaces the constraints of the earlier width; adding new ones would leave two sets
    // in conflict.
    m_icon->remakeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kDepositPanelRow.edgeInset));
        make.centerY().equalToSuperview();
        make.size().equalTo(QSizeF(scaledToWidth(kDepositPanelRow.iconSide), scaledToWidth(kDepositPanelRow.iconSide)));
    });
    m_tip->remakeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_icon->anchors().trailing()).offset(scaledToWidth(kDepositPanelRow.gap));
        make.centerY().equalToSuperview();
    });
    m_arrow->remakeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kDepositPanelRow.edgeInset));
        make.centerY().equalToSuperview();
        make.size().equalTo(QSizeF(scaledToWidth(kDepositPanelRow.arrowSide), scaledToWidth(kDepositPanelRow.arrowSide)));
    });
    m_valueView->remakeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalTo(m_arrow->anchors().leading()).offset(-scaledToWidth(kDepositPanelRow.gap));
        make.centerY().equalToSuperview();
        make.height().equalTo(scaledToWidth(kDepositPanelRow.tileHeight));
    });
    // Same trailing edge and centre as the tile above, which works because just one of the two is
    // visible at a time.
    m_value->remakeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalTo(m_arrow->anchors().leading()).offset(-scaledToWidth(kDepositPanelRow.gap));
        make.centerY().equalToSuperview();
    });
}

void BVDepositPanelButton::layoutSubviews() {
    // New constraints must be in place before the base class lays the row out, or this pass would
    // still use the old lengths.
    if (m_scaledWidth != screenWidth()) applyScaledLengths();
    kit::Button::layoutSubviews();
}

void BVDepositPanelButton::updateCouponEnabled(bool enabled) {
    m_valueView->setEnable(enabled);
    // Theme index 0 takes the first faded colour and any other index the second.
    m_icon->setTintColor(enabled ? GlobalPicker::highlightOrange() : GlobalPicker::themeDepositIconFaded().at(kit::Theme::index() == 0 ? 0 : 1));
    m_tip->setAlpha(enabled ? kTipAlpha : kFadedAlpha);
}

void BVDepositPanelButton::updateCouponMoney(const QString& money) {
    const bool none = money.isEmpty();
    // The two are switched as a pair, so the count and the money never stand over each other.
    m_value->setHidden(!none);
    m_valueView->setHidden(none);
    // The text is cleared along with hiding, so no earlier amount stays in the tile. Money that
    // reads as 50 is shown as +50 USD.
    m_valueView->titleLabel()->setText(none ? QString() : QStringLiteral("+") + localizedDecimalText(money) + QStringLiteral(" USD"));
    m_tip->setText(sys::localized(none ? QStringLiteral("领取抵金券") : QStringLiteral("抵金券")));
}

// Changes the text alone: the count may be updated while it is hidden, and is then right when the
// voucher is dropped.
void BVDepositPanelButton::updateCouponCount(int count) { m_value->setText(QString::number(count) + sys::localized(QStringLiteral("张"))); }

#include "moc_BVDepositPanelButton.cpp"
