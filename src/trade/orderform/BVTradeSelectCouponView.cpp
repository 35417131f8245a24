#include "trade/orderform/BVTradeSelectCouponView.h"

#include "base/display/DesignValues.h"
#include "base/display/ScreenMetrics.h"
#include "base/palette/Opacities.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/money/BVDepositPanelValueView.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "sys/Localization.h"
#include "base/orderform/OrderFormStyle.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the voucher row, scaled to the screen width where used (or by
// OrderFormStyle::addLabel for its font size).
struct OrderVoucherRowStyle {
    double iconLeading = 16;
    double iconSize = 16;
    double textFont = Design::bodyFont; // the prompt and the count
    double gap = 4;             // after the icon, and before the arrow
    double valueHeight = 20;    // the voucher's amount
};
constexpr OrderVoucherRowStyle kOrderVoucherRow{};

} // namespace

BVTradeSelectCouponView::BVTradeSelectCouponView(QWidget* parent) : kit::Button(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevatedAlt());
    // The icon and the arrow turn round in a right-to-left language, as the language stands when the row is made.
    const bool mirrored = isInterfaceRightToLeft();
    const kit::Image icon = kit::Image::named(QStringLiteral("coupon_icon")).withRenderingMode(kit::Image::RenderingMode::Template);
    m_icon = new kit::ImageView(mirrored ? icon.horizontallyFlipped() : icon);
    m_icon->setTintColor(GlobalPicker::highlightOrange());
    addSubview(m_icon);
    m_icon->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kOrderVoucherRow.iconLeading));
        make.centerY().equalToSuperview();
        make.size().equalTo(QSizeF(scaledToWidth(kOrderVoucherRow.iconSize), scaledToWidth(kOrderVoucherRow.iconSize)));
    });
    m_tip = OrderFormStyle::addLabel(this, sys::localized(QStringLiteral("选择抵金券")), kOrderVoucherRow.textFont);
    m_tip->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_icon->anchors().trailing()).offset(scaledToWidth(kOrderVoucherRow.gap));
        make.centerY().equalToSuperview();
    });
    auto* arrow = m_arrow = OrderFormStyle::addChoiceArrow(this);
    if (mirrored) arrow->setImage(arrow->image().horizontallyFlipped());
    m_value = new kit::Label;
    m_value->setFont(appFont(scaledToWidth(kOrderVoucherRow.textFont), kit::FontWeight::Medium));
    m_value->setTextColor(GlobalPicker::highlightOrange());
    addSubview(m_value);
    m_value->makeConstraints([arrow](kit::ConstraintMaker& make) {
        make.trailing().equalTo(arrow->anchors().leading()).offset(-scaledToWidth(kOrderVoucherRow.gap));
        make.centerY().equalToSuperview();
    });
    m_valueView = new BVDepositPanelValueView;
    m_valueView->setUserInteractionEnabled(false);
    addSubview(m_valueView);
    m_valueView->makeConstraints([arrow](kit::ConstraintMaker& make) {
        make.trailing().equalTo(arrow->anchors().leading()).offset(-scaledToWidth(kOrderVoucherRow.gap));
        make.centerY().equalToSuperview();
        make.height().equalTo(scaledToWidth(kOrderVoucherRow.valueHeight));
    });
    OrderFormStyle::addBottomHairline(this);
}

void BVTradeSelectCouponView::couponEnable(bool on) {
    m_valueView->setEnable(on);
    m_icon->setTintColor(on ? GlobalPicker::highlightOrange() : GlobalPicker::themeTextFaded().current());
    m_tip->setAlpha(on ? Opacity::secondaryText : Opacity::fadedText);
}

void BVTradeSelectCouponView::couponValue(const QString& value) {
    const std::optional<double> number = strictDouble(value);
    const bool none = number && *number == 0;
    m_value->setHidden(!none);
    m_valueView->setHidden(none);
    m_valueView->titleLabel()->setText(value.isEmpty() ? QString() : localizedDecimalText(value) + QStringLiteral(" USD"));
    m_tip->setText(sys::localized(value.isEmpty() ? QStringLiteral("选择抵金券") : QStringLiteral("抵金券")));
}

void BVTradeSelectCouponView::couponCount(int count) { m_value->setText(QString::number(count) + sys::localized(QStringLiteral("张"))); }

#include "moc_BVTradeSelectCouponView.cpp"
