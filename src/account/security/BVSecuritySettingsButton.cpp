#include "account/security/BVSecuritySettingsButton.h"

#include "account/bindings/BVChangePasswordTipsView.h"
#include "account/bindings/BVChangePasswordViewController.h"
#include "account/bindings/BVVerifyPasswordBaseViewController.h"
#include "account/bindings/BVChangeVerifyPasswordViewController.h"
#include "account/palette/AccountPalette.h"
#include "account/security/BVSecurityRowParts.h"
#include "account/security/BVSecuritySafetyShowViewController.h"
#include "base/display/DesignValues.h"
#include "base/palette/Opacities.h"
#include "base/text/AppFont.h"
#include "base/alert/BVAlertView.h"
#include "base/button/ButtonLayout.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "base/graphic/BVSecurityArrow.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/Switch.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

using BVSecurityRowParts::mirrored;

namespace {

// Design lengths of a binding card (phone or e-mail), scaled to the screen's width.
struct BindingCardStyle {
    double inset = 14;          // the type icon and the value from the card's leading side and top
    double arrowInset = 12;     // the arrow from the trailing side
    double arrowSide = 12;
    double stateSide = 20;      // the bound or unbound mark before the arrow
    double stateGap = 2;
    double valueBottom = 12;    // the masked value from the card's bottom
    double valueRoom = 21;      // what the value leaves at the trailing side
    double valueFont = Design::bodyFont;
};
constexpr BindingCardStyle kBindingCard;
constexpr double kBindingCardRadius = 12;  // not scaled

} // namespace

BVSecuritySettingsButton::BVSecuritySettingsButton(const QString& value, const QString& typeImageName, QWidget* parent)
    : kit::Button(parent), m_type(new kit::ImageView(kit::Image::named(typeImageName))), m_arrow(makeSecurityArrow()),
      m_state(new kit::ImageView), m_value(new kit::Label(value)) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setCornerRadius(kBindingCardRadius);
    setClipsToBounds(true);
    for (kit::View* v : std::initializer_list<kit::View*>{m_type, m_arrow, m_state, m_value}) {
        v->setUserInteractionEnabled(false);
        addSubview(v);
    }
    kit::themeTextColor(m_value, GlobalPicker::themeTextPrimary());
    setBound(false);
}

void BVSecuritySettingsButton::setValue(const QString& value) { m_value->setText(value); }

QString BVSecuritySettingsButton::value() const { return m_value->text(); }

void BVSecuritySettingsButton::setBound(bool bound) {
    setSelected(bound);
    if (bound)
        m_state->setImage(kit::Image::named(QStringLiteral("security_ok")).withTintColor(GlobalPicker::contactVerifiedMark()));
    else
        m_state->setImage(kit::Image::named(QStringLiteral("security_no")));
    m_value->setAlpha(bound ? Opacity::fadedText : 1.0);
    setNeedsLayout();
}

void BVSecuritySettingsButton::layoutSubviews() {
    kit::Button::layoutSubviews();
    m_value->setFont(appFont(scaledToWidth(kBindingCard.valueFont), isSelected() ? kit::FontWeight::Regular : kit::FontWeight::Medium));
    const double w = bounds().width(), h = bounds().height();
    const QSizeF type = m_type->intrinsicContentSize();
    const double inset = scaledToWidth(kBindingCard.inset);
    m_type->setFrame(mirrored({inset, inset, type.width(), type.height()}, w));
    const double mid = inset + type.height() / 2;
    const double arrow = scaledToWidth(kBindingCard.arrowSide), state = scaledToWidth(kBindingCard.stateSide);
    m_arrow->setFrame(mirrored({w - scaledToWidth(kBindingCard.arrowInset) - arrow, mid - arrow / 2, arrow, arrow}, w));
    m_state->setFrame(mirrored({w - scaledToWidth(kBindingCard.arrowInset) - arrow - scaledToWidth(kBindingCard.stateGap) - state, mid - state / 2, state, state}, w));
    const double valueHeight = m_value->intrinsicContentSize().height();
    m_value->setFrame(mirrored({inset, h - scaledToWidth(kBindingCard.valueBottom) - valueHeight, w - inset - scaledToWidth(kBindingCard.valueRoom), valueHeight}, w));
}

#include "moc_BVSecuritySettingsButton.cpp"
